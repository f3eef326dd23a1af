// The interface dialog: its layout, the four independent radio buttons and the title checks.
#include "dialogs/interface_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>

#include "dialogs/help_icon.h"
#include "dialogs/help_notes.h"
#include "jobs/windows1251.h"
#include "widgets/dialog_units.h"
#include "widgets/group_frame.h"
#include "widgets/message_box.h"

namespace zarkelon {

// Typing and pasting stop at the limit, but a longer title put in when the dialog opens stays
// whole and may be shortened: the limit follows the text down to kMaxTitleLength.
class TitleLengthValidator : public QValidator {
public:
    explicit TitleLengthValidator(QObject* parent) : QValidator(parent) {}

    void Follow(qsizetype length) {
        limit_ = std::max<qsizetype>(CAppInterfaceDlg::kMaxTitleLength, length);
    }

    State validate(QString& input, int& pos) const override {
        const qsizetype excess = input.size() - limit_;
        if (excess <= 0) return Acceptable;
        // The characters just inserted end at the cursor; what does not fit is dropped.
        const qsizetype cut = std::min<qsizetype>(excess, pos);
        input.remove(pos - cut, cut);
        pos -= static_cast<int>(cut);
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    qsizetype limit_ = CAppInterfaceDlg::kMaxTitleLength;
};

namespace {

const QString kCaption = QStringLiteral("Интерфейс приложения");

QPushButton* MakeButton(QWidget* dialog, const DialogUnits& units, const char* name,
                        const char* text, QRect r) {
    auto* button = new QPushButton(QString::fromUtf8(text), dialog);
    button->setObjectName(QString::fromLatin1(name));
    PlaceControl(*button, units, r.x(), r.y(), r.width(), r.height());
    return button;
}

QRadioButton* MakeRadio(QWidget* dialog, const DialogUnits& units, const char* name,
                        const char* text, QRect r) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), dialog);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setAutoExclusive(false);  // each button is a group of its own
    PlaceControl(*radio, units, r.x(), r.y(), r.width(), r.height());
    return radio;
}

QLabel* MakeLabel(QWidget* dialog, const DialogUnits& units, const char* text, QRect r) {
    auto* label = new QLabel(QString::fromUtf8(text), dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*label, units, r.x(), r.y(), r.width(), r.height());
    return label;
}

// The first character of the title that has no Windows-1251 byte, or 0 when all have one.
char32_t FirstUnstorableCharacter(const QString& text) {
    for (const char32_t c : text.toUcs4())  // a stray surrogate comes as U+FFFD
        if (!EncodeWindows1251(QString::fromUcs4(&c, 1).toStdString())) return c;
    return 0;
}

}  // namespace

CAppInterfaceDlg::CAppInterfaceDlg(QWidget* parent) : QDialog(parent) {
    CreateControls();
}

// Template order, which is also the tab order.
void CAppInterfaceDlg::CreateControls() {
    const DialogUnits units = SetUpTemplate(*this, DialogFont(), 201, 146);
    setWindowTitle(kCaption);

    auto* ok = MakeButton(this, units, "ok", "OK", {144, 7, 50, 14});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CAppInterfaceDlg::accept);
    auto* cancel = MakeButton(this, units, "cancel", "Cancel", {144, 24, 50, 14});
    connect(cancel, &QPushButton::clicked, this, &CAppInterfaceDlg::reject);
    CreatePyramidGroup(units);
    CreateTitleAndOptions(units);
    // The icon replaces the text "Help" when the dialog opens.
    auto* help = MakeButton(this, units, "help1046", "", {166, 48, 28, 28});
    help->setAccessibleName(QStringLiteral("Help"));
    connect(help, &QPushButton::clicked, this, &CAppInterfaceDlg::OnHelp);
}

void CAppInterfaceDlg::CreatePyramidGroup(const DialogUnits& units) {
    none_ = MakeRadio(this, units, "radio1021", "Нет", {7, 26, 29, 10});
    MakeLabel(this, units, "Показать пирамиду продавливания:", {7, 13, 124, 8});
    middle_ = MakeRadio(this, units, "radio1022", "Внутри плана плиты", {39, 26, 83, 10});
    edge_ = MakeRadio(this, units, "radio1023", "На ребре", {39, 40, 69, 10});
    corner_ = MakeRadio(this, units, "radio1024", "На углу", {39, 54, 41, 10});
    for (QRadioButton* radio : {none_, middle_, edge_, corner_})
        connect(radio, &QRadioButton::clicked, this, [this, radio] { SelectRadio(radio); });
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("group1025"));
    FrameAsTemplateGroup(*group);
    PlaceControl(*group, units, 7, 7, 129, 65);
    group->lower();  // a frame only: the controls inside stay clickable
}

void CAppInterfaceDlg::CreateTitleAndOptions(const DialogUnits& units) {
    titleEdit_ = new QLineEdit(this);
    titleEdit_->setObjectName(QStringLiteral("edit1036"));
    titleLimit_ = new TitleLengthValidator(titleEdit_);
    titleEdit_->setValidator(titleLimit_);
    connect(titleEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { titleLimit_->Follow(text.size()); });
    PlaceControl(*titleEdit_, units, 14, 94, 157, 14);
    MakeLabel(this, units, "Название работы:", {7, 79, 63, 8});
    detailed_ = new QCheckBox(QStringLiteral("Подробный вывод"), this);
    detailed_->setObjectName(QStringLiteral("check1042"));
    PlaceControl(*detailed_, units, 14, 120, 80, 10);
}

void CAppInterfaceDlg::showEvent(QShowEvent* event) {
    if (!initialised_) OnInitDialog();
    QDialog::showEvent(event);
}

void CAppInterfaceDlg::OnInitDialog() {
    initialised_ = true;
    FieldsToControls();
    auto* help = findChild<QPushButton*>(QStringLiteral("help1046"));
    help->setIcon(HelpIcon());
    help->setIconSize(QSize(32, 32));
}

void CAppInterfaceDlg::FieldsToControls() {
    middle_->setChecked(middleState == 0);
    none_->setChecked(noneState == 0);
    corner_->setChecked(cornerState == 0);
    edge_->setChecked(edgeState == 0);
    titleLimit_->Follow(title.size());  // before the text, which would be cut otherwise
    titleEdit_->setText(title);
    detailed_->setChecked(detailedOutput != 0);
}

bool CAppInterfaceDlg::ControlsToFields() {
    middleState = middle_->isChecked() ? 0 : -1;
    noneState = none_->isChecked() ? 0 : -1;
    cornerState = corner_->isChecked() ? 0 : -1;
    edgeState = edge_->isChecked() ? 0 : -1;
    if (!CheckTitle()) return false;
    title = titleEdit_->text();
    detailedOutput = detailed_->isChecked() ? 1 : 0;
    return true;
}

// A refused title keeps the dialog open with the whole title selected for correction.
bool CAppInterfaceDlg::CheckTitle() {
    const QString text = titleEdit_->text();
    QString message;
    if (text.size() > kMaxTitleLength) {
        message = QStringLiteral("Введите не более %1 символов.").arg(kMaxTitleLength);
    } else if (const char32_t c = FirstUnstorableCharacter(text); c != 0) {
        const QString code = QString::number(static_cast<uint>(c), 16).toUpper();
        message = QStringLiteral(
                      "Символ «%1» (U+%2) нельзя сохранить в файле работ. Название работы "
                      "может содержать только символы кодировки Windows-1251: русские и "
                      "латинские буквы, цифры и знаки препинания.")
                      .arg(QString::fromUcs4(&c, 1), code.rightJustified(4, QLatin1Char('0')));
    }
    if (message.isEmpty()) return true;
    ShowMessage(this, kCaption, message, MessageIcon::Warning);
    titleEdit_->setFocus();
    titleEdit_->selectAll();
    return false;
}

void CAppInterfaceDlg::accept() {
    if (ControlsToFields()) QDialog::accept();
}

void CAppInterfaceDlg::SelectRadio(QRadioButton* clicked) {
    for (QRadioButton* radio : {none_, middle_, edge_, corner_})
        radio->setChecked(radio == clicked);
}

void CAppInterfaceDlg::OnHelp() {
    CHelpApplIntrf note(this);
    note.exec();
}

void LoadInterfaceFields(const JobRecord& job, CAppInterfaceDlg& dialog) {
    dialog.noneState = job.pyramidView ? -1 : 0;
    if (job.pyramidView) {
        dialog.middleState = job.position == kPositionMiddle ? 0 : -1;
        dialog.edgeState = job.position == kPositionEdge ? 0 : -1;
        dialog.cornerState = job.position == kPositionCorner ? 0 : -1;
    }
    dialog.title = QString::fromStdString(job.title);
    dialog.detailedOutput = job.detailedOutput ? 1 : 0;
}

void StoreInterfaceFields(const CAppInterfaceDlg& dialog, JobRecord& job) {
    job.resultsValid = false;
    job.pyramidView = dialog.noneState != 0;
    if (job.pyramidView) {
        if (dialog.middleState == 0) {
            job.position = kPositionMiddle;
        } else if (dialog.edgeState == 0) {
            job.position = kPositionEdge;
        } else if (dialog.cornerState == 0 && job.position != kPositionAsymCorner) {
            job.position = kPositionCorner;  // the asymmetric corner is a corner already
        }
    }
    job.title = dialog.title.toStdString();
    job.detailedOutput = dialog.detailedOutput != 0;
}

bool RunInterfaceDialog(QWidget* parent, JobRecord& job) {
    CAppInterfaceDlg dialog(parent);
    LoadInterfaceFields(job, dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    StoreInterfaceFields(dialog, job);
    return true;
}

}  // namespace zarkelon
