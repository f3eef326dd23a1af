// The window of the current code's check: the page on a sheet, γb1, print, preview and PDF.
#include "dialogs/sp63_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "gfx/qpainter_surface.h"
#include "gfx/sp63_page_print.h"
#include "report/sp63_page.h"
#include "view/page_print.h"
#include "widgets/file_dialogs.h"
#include "widgets/list_title.h"
#include "widgets/message_box.h"

namespace zarkelon {

// The page as it prints, on white with a narrow margin, page units being pixels at zoom 1; the
// window zooms it to its width. The paper's own margins are left to the printout.
class Sp63Sheet : public QWidget {
public:
    static constexpr int kMargin = 16;
    static constexpr int kWidth = kSp63PageWidth + 2 * kMargin;
    static constexpr int kHeight = kSp63PageHeight + 2 * kMargin;

    Sp63Sheet(const JobInputs& job, const ListTitle& title, QWidget* parent)
        : QWidget(parent), job_(job), title_(title) {
        SetZoom(1);
    }

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom) {
        zoom_ = zoom;
        setFixedSize(static_cast<int>(std::lround(kWidth * zoom)),
                     static_cast<int>(std::lround(kHeight * zoom)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.scale(zoom_, zoom_);
        QPainterSurface surface(painter);
        DrawSp63Page(surface, DiagramTransform{1, 1, kMargin, kMargin}, job_, title_.GammaB1());
    }

private:
    const JobInputs& job_;
    const ListTitle& title_;
    double zoom_ = 1;
};

namespace {

QPushButton* AddButton(QHBoxLayout* row, QWidget* owner, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), owner);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text());
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QRadioButton* AddFactor(QHBoxLayout* row, QButtonGroup* group, QWidget* owner, const char* name,
                        const char* text, const char* spoken) {
    auto* button = new QRadioButton(QString::fromUtf8(text), owner);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromUtf8(spoken));
    button->setToolTip(QString::fromUtf8(spoken));
    group->addButton(button);
    row->addWidget(button);
    return button;
}

// The sheet's zoom to the window's width stays between these.
constexpr double kLeastZoom = 0.4;
constexpr double kGreatestZoom = 2;
// The window's width beyond the sheet's: its margins and the scroll bar.
constexpr int kSheetAllowance = 48;

ScreenDpi DpiOf(const QWidget& widget) {
    return ScreenDpi{widget.logicalDpiX(), widget.logicalDpiY()};
}

}  // namespace

Sp63Window::Sp63Window(const JobInputs& job, ListTitle& title, QWidget* parent)
    : QWidget(parent, Qt::Window), job_(job), title_(title) {
    setObjectName(QStringLiteral("sp63Window"));
    setWindowTitle(QStringLiteral("Проверка по СП 63.13330.2018"));
    setAccessibleName(windowTitle());

    auto* factors = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    longTerm_ = AddFactor(factors, group, this, "gammaLongTerm", "γb1 = 0.9 (длительные)",
                          "Коэффициент γb1 = 0.9, длительные нагрузки");
    shortTerm_ = AddFactor(factors, group, this, "gammaShortTerm", "γb1 = 1.0 (кратковременные)",
                           "Коэффициент γb1 = 1.0, кратковременные нагрузки");
    factors->addStretch(1);
    auto* commands = new QHBoxLayout;
    QPushButton* print = AddButton(commands, this, "printButton", "Печать...");
    QPushButton* preview = AddButton(commands, this, "previewButton", "Предв. просмотр");
    QPushButton* pdf = AddButton(commands, this, "exportPdfButton", "Экспорт в PDF...");
    commands->addStretch(1);

    sheet_ = new Sp63Sheet(job_, title_, this);
    sheet_->setObjectName(QStringLiteral("sp63Sheet"));
    sheet_->setAccessibleName(QStringLiteral("Страница проверки по СП 63"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sp63Scroll"));
    scroll_->setAccessibleName(QStringLiteral("Область страницы проверки"));
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setWidget(sheet_);
    scroll_->setAlignment(Qt::AlignHCenter);
    // The bar is always there, so that the sheet's zoom never changes with it.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(factors);
    layout->addLayout(commands);
    layout->addWidget(scroll_, 1);

    (title_.GammaB1() == kShortTermGammaB1 ? shortTerm_ : longTerm_)->setChecked(true);
    connect(longTerm_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) title_.SetGammaB1(kLongTermGammaB1);
    });
    connect(shortTerm_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) title_.SetGammaB1(kShortTermGammaB1);
    });
    // Another list, or its γb1 set elsewhere: the buttons and the page follow.
    connect(&title_, &ListTitle::changed, this, [this] {
        QRadioButton* chosen = title_.GammaB1() == kShortTermGammaB1 ? shortTerm_ : longTerm_;
        if (!chosen->isChecked()) {
            const QSignalBlocker quietLong(longTerm_);
            const QSignalBlocker quietShort(shortTerm_);
            chosen->setChecked(true);
        }
        ShowJob();
    });
    connect(print, &QPushButton::clicked, this, &Sp63Window::OnPrint);
    connect(preview, &QPushButton::clicked, this, &Sp63Window::OnPreview);
    connect(pdf, &QPushButton::clicked, this, &Sp63Window::OnExportPdf);

    // The sheet at its own size, in most of the screen's height.
    int height = Sp63Sheet::kHeight;
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() * 4 / 5);
    resize(Sp63Sheet::kWidth + kSheetAllowance, height);
    ShowJob();
}

double Sp63Window::SheetZoom() const {
    return sheet_->Zoom();
}

bool Sp63Window::eventFilter(QObject* watched, QEvent* event) {
    // The sheet is as wide as the scroll area's client, at a zoom within reason.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        const double zoom = static_cast<double>(scroll_->viewport()->width()) / Sp63Sheet::kWidth;
        sheet_->SetZoom(std::clamp(zoom, kLeastZoom, kGreatestZoom));
    }
    return QWidget::eventFilter(watched, event);
}

QStringList Sp63Window::ShownLines() const {
    QStringList lines;
    const Sp63PageLayout page = LayOutSp63Page(job_, CheckBySp63(job_, title_.GammaB1()));
    for (const Sp63PageLine& line : page.lines) lines.push_back(QString::fromStdString(line.text));
    return lines;
}

void Sp63Window::ShowJob() {
    sheet_->setAccessibleDescription(ShownLines().join(QLatin1Char('\n')));
    sheet_->update();
}

void Sp63Window::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, 1);
    if (!AcceptPrintDialog(printer, this, 1)) return;
    PrintPagesOn(printer, Sp63Pages(job_, title_.GammaB1(), DpiOf(*this)), PageRange{1, 1}, this);
}

void Sp63Window::OnPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, 1);
    const std::vector<PagePainter> pages = Sp63Pages(job_, title_.GammaB1(), DpiOf(*this));
    RunPrintPreview(
        printer, this,
        [&pages](QPrinter& target) {
            PrintPageList(target, pages, {1, 1});
        },
        [this](QPrinter& target, QWidget* messageParent) {
            PrintPagesOn(target, Sp63Pages(job_, title_.GammaB1(), DpiOf(*this)), PageRange{1, 1},
                         messageParent);
        });
}

bool Sp63Window::WritePdf(const QString& path) {
    const auto reason =
        WritePagesPdf(path.toStdString(), Sp63Pages(job_, title_.GammaB1(), DpiOf(*this)),
                      Sp63PdfPaper(), PageRange{1, 1});
    if (!reason) return true;
    ShowMessage(this, QString::fromLatin1(kApplicationCaption),
                QStringLiteral("Не удается записать файл «%1»: %2.")
                    .arg(path, QString::fromStdString(*reason)),
                MessageIcon::Warning);
    return false;
}

void Sp63Window::OnExportPdf() {
    const QString path = ChoosePdfFileToSave(this, QStringLiteral("Экспорт в PDF"), suggestedPdf_);
    if (!path.isEmpty()) WritePdf(path);
}

}  // namespace zarkelon
