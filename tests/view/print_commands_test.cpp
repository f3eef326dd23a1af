// The print commands as a user runs them: Qt's print dialog and the preview's print button,
// printing to a PDF file through the checked writer, and output names that are no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/job_record.h"
#include "file_size_limit.h"
#include "modal_driver.h"
#include "print_steps.h"
#include "view/print_file_guard.h"
#include "view/zarkelon_view.h"
#include "widgets/message_box.h"
#include "worked.h"

namespace zarkelon {
namespace {

using testing::FileSizeLimit;
using testing::Overwrite;
using testing::PrintButton;
using testing::PrintToFile;
using namespace std::chrono_literals;

// A PDF of known bytes that a print must leave whole when it cannot replace it.
const QByteArray kOldPdf = "%PDF-1.4\n% the pages printed yesterday\n%%EOF\n";

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Pages of a PDF that Qt wrote: it writes each page object uncompressed.
int PdfPages(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n"));
}

// Opens `fifo` for reading if the test has not ended within a few seconds, which lets a print
// dialog that opened it for writing, and blocked there, go on: the test then fails on what
// follows instead of hanging. Tells whether it had to.
class FifoReaderWhenBlocked {
public:
    explicit FifoReaderWhenBlocked(std::string fifo)
        : thread_([this, fifo = std::move(fifo)] {
              std::unique_lock lock(mutex_);
              if (ended_cv_.wait_for(lock, 3s, [this] { return ended_; })) return;
              reader_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
              opened_ = true;
          }) {}
    ~FifoReaderWhenBlocked() {
        End();
        if (reader_ >= 0) ::close(reader_);
    }
    FifoReaderWhenBlocked(const FifoReaderWhenBlocked&) = delete;
    FifoReaderWhenBlocked& operator=(const FifoReaderWhenBlocked&) = delete;

    // Ends the wait; true when the reader had been opened before.
    bool End() {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        ended_cv_.notify_all();
        if (thread_.joinable()) thread_.join();
        return opened_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_cv_;
    bool ended_ = false;
    bool opened_ = false;
    int reader_ = -1;
    std::thread thread_;
};

class PrintCommandsTest : public ::testing::Test {
protected:
    PrintCommandsTest() {
        job = testing::EdgeJob();
        job.title = "Край";
        job.detailedOutput = true;
        EXPECT_TRUE(Calculate(job));
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList Names() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The message a print to `path` shows when the file cannot be written for `cause`.
    static QString NotPrinted(const QString& path, const char* cause) {
        return QStringLiteral("Не удается напечатать в файл «%1»: %2.")
            .arg(path, QString::fromUtf8(cause));
    }

    QTemporaryDir dir;
    JobRecord job;
    JobList list;
    CZarkelon1View view{job, list, PagePictures{}};
    MessageCapture messages;
};

// Printing to a file that cannot be written whole (here a file-size limit far below the PDF)
// leaves the old file byte for byte and no temporary, and says so, naming the file and the
// cause; a file that can be written gets the whole PDF with both pages.
TEST_F(PrintCommandsTest, PrintToAFileKeepsTheOldFileWhenTheNewOneDoesNotFit) {
    const QString kept = Path("отчет.pdf");
    WriteBytes(kept, kOldPdf);
    {
        const FileSizeLimit full(4096);
        EXPECT_TRUE(
            testing::DriveModals([&] { view.OnFilePrint(); },
                                 {[&](QWidget* modal) { PrintToFile(modal, kept); }, Overwrite}));
    }
    EXPECT_EQ(Bytes(kept), kOldPdf);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, QString::fromLatin1(kApplicationCaption));
    EXPECT_EQ(messages.messages[0].text.toStdString(),
              NotPrinted(kept, "превышен допустимый размер файла").toStdString());
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(Names(), QStringList{"отчет.pdf"});

    messages.messages.clear();
    const QString fresh = Path("новый.pdf");
    EXPECT_TRUE(testing::DriveModal([&] { view.OnFilePrint(); },
                                    [&](QWidget* modal) { PrintToFile(modal, fresh); }));
    EXPECT_TRUE(messages.messages.empty());
    const QByteArray pdf = Bytes(fresh);
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(PdfPages(pdf), 2);
}

// The preview's print button opens Qt's print dialog and prints through the same checked
// writer; the preview's own rendering of the pages, onto a printer that names a file, writes
// no file.
TEST_F(PrintCommandsTest, ThePreviewsPrintButtonPrintsThroughTheCheckedWriter) {
    const QString kept = Path("отчет.pdf");
    const QString rendered = Path("просмотр.pdf");
    WriteBytes(kept, kOldPdf);
    const FileSizeLimit full(4096);
    int previewed = 0;
    EXPECT_TRUE(testing::DriveModals(
        [&] { view.OnFilePrintPreview(); },
        {[&](QWidget* modal) {
             auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
             ASSERT_NE(preview, nullptr);
             auto* pages = preview->findChild<QPrintPreviewWidget*>();
             ASSERT_NE(pages, nullptr);
             preview->printer()->setOutputFormat(QPrinter::PdfFormat);
             preview->printer()->setOutputFileName(rendered);
             pages->updatePreview();
             previewed = pages->pageCount();
             EXPECT_FALSE(QFile::exists(rendered));
             QAction* print = PrintButton(*preview);
             ASSERT_NE(print, nullptr);
             print->trigger();  // the print dialog and Qt's question: the next steps
         },
         [&](QWidget* modal) { PrintToFile(modal, kept); }, Overwrite}));
    EXPECT_EQ(previewed, 2);
    EXPECT_EQ(Bytes(kept), kOldPdf);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.toStdString(),
              NotPrinted(kept, "превышен допустимый размер файла").toStdString());
    EXPECT_EQ(Names(), QStringList{"отчет.pdf"});
}

// An output file that is no regular file is refused when the print button is pressed, before
// Qt's own check opens it (a FIFO would block it until a reader comes), with a message naming
// it; the dialog stays open for another name. In Qt's print dialog and in the preview's alike.
TEST_F(PrintCommandsTest, AnOutputFileThatIsNoRegularFileIsRefusedAndTheDialogStaysOpen) {
    ASSERT_EQ(::mkfifo(Path("канал").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("папка")));
    ASSERT_TRUE(QFile::link(Path("канал"), Path("ссылка на канал")));
    ASSERT_TRUE(QFile::link(Path("нет такого"), Path("ссылка в никуда")));
    // A socket's name, as a program listening on it leaves it in the folder.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = Path("гнездо").toLocal8Bit();
    ASSERT_LT(static_cast<std::size_t>(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(),
                static_cast<std::size_t>(socketName.size()));
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listening);
    const QString notRegular = QStringLiteral("не является обычным файлом");
    const struct Case {
        QString name;
        QString cause;
    } cases[] = {
        {Path("канал"), notRegular},
        {Path("ссылка на канал"), notRegular},
        {Path("папка"), notRegular},
        {QStringLiteral("/dev/null"), notRegular},
        {Path("гнездо"), notRegular},
        {Path("ссылка в никуда"),
         QStringLiteral("символическая ссылка ведет к несуществующему файлу «%1»")
             .arg(Path("нет такого"))},
    };
    for (const bool inPreview : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << (inPreview ? "preview: " : "print: ") << c.name.toStdString());
            messages.messages.clear();
            FifoReaderWhenBlocked unblock(Path("канал").toStdString());
            bool stayedOpen = false;
            const testing::ModalStep refused = [&](QWidget* modal) {
                PrintToFile(modal, c.name);
                stayedOpen = modal->isVisible();
                if (modal->isVisible()) qobject_cast<QDialog*>(modal)->reject();
            };
            std::vector<testing::ModalStep> steps;
            if (inPreview) {
                steps.push_back([](QWidget* modal) {
                    auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                    ASSERT_NE(preview, nullptr);
                    QAction* print = PrintButton(*preview);
                    ASSERT_NE(print, nullptr);
                    print->trigger();
                    EXPECT_TRUE(preview->isVisible());  // the print was cancelled
                    preview->reject();
                });
            }
            steps.push_back(refused);
            EXPECT_TRUE(testing::DriveModals(
                [&] { inPreview ? view.OnFilePrintPreview() : view.OnFilePrint(); },
                std::move(steps)));
            EXPECT_FALSE(unblock.End()) << "the print dialog blocked on the FIFO";
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text.toStdString(),
                      QStringLiteral("Не удается записать файл «%1»: %2.")
                          .arg(c.name, c.cause)
                          .toStdString());
            EXPECT_EQ(messages.messages[0].icon, MessageIcon::Warning);
        }
    }
    EXPECT_FALSE(QFile::exists(Path("нет такого")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("канал").toStdString()));
}

// The PDF printed to a file is the one the printer would have written itself: the same paper,
// orientation, margins and resolution, and the pages chosen; only the time it was made may
// differ.
TEST_F(PrintCommandsTest, ThePdfIsTheOneThePrinterWouldWrite) {
    const struct Case {
        const char* name;
        QPrinter::PrinterMode mode;
        QPageLayout layout;
        int resolution;    // 0: the printer's own
        PageRange chosen;  // {0, 0}: all pages
        int pages;
    } cases[] = {
        {"A4 as Qt's dialog starts", QPrinter::HighResolution, QPageLayout(), 0, {0, 0}, 2},
        {"Letter across, wide margins, page 2",
         QPrinter::HighResolution,
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                     QMarginsF(20, 30, 40, 50), QPageLayout::Millimeter),
         0,
         {2, 2},
         1},
        {"A5 at 300 dpi",
         QPrinter::ScreenResolution,
         QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                     QPageLayout::Millimeter),
         300,
         {1, 2},
         2},
    };
    // Qt writes the time as a fixed number of digits, so the rest of the file does not move.
    const auto undated = [](QByteArray pdf) {
        const qsizetype at = pdf.indexOf("/CreationDate (D:");
        if (at >= 0) pdf.replace(at, pdf.indexOf(')', at) - at, "/CreationDate (D:");
        return pdf;
    };
    const auto setUp = [](QPrinter& printer, const Case& c, const QString& path) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (c.layout.isValid()) printer.setPageLayout(c.layout);
        if (c.resolution > 0) printer.setResolution(c.resolution);
        if (c.chosen.first > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.chosen.first, c.chosen.last);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString printed = Path("printed.pdf"), direct = Path("direct.pdf");
        QPrinter printer(c.mode);
        setUp(printer, c, printed);
        EXPECT_TRUE(view.PrintChosenPages(printer));
        QPrinter itself(c.mode);
        setUp(itself, c, direct);
        EXPECT_TRUE(view.Printer().PrintPages(
            itself, c.chosen.first > 0 ? c.chosen : PageRange{1, PageCount(job)}));
        const QByteArray pdf = Bytes(printed);
        EXPECT_EQ(PdfPages(pdf), c.pages);
        EXPECT_EQ(undated(pdf), undated(Bytes(direct)));
    }
    EXPECT_TRUE(messages.messages.empty());
}

// A printer whose painter cannot start (here one without a file to print into or a printer's
// name) is told, rather than passed over.
TEST_F(PrintCommandsTest, APrinterThatCannotStartIsTold) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(printer.outputFileName().isEmpty());
    ASSERT_TRUE(printer.printerName().isEmpty());
    EXPECT_FALSE(view.PrintChosenPages(printer));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.toStdString(), "Не удается начать печать.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Warning);
}

// The guard rewires a dialog once, however often it is asked, and leaves a dialog that is not
// built as it expects as Qt made it: there Qt's own check and OK go on as before.
TEST_F(PrintCommandsTest, TheGuardRewiresADialogOnceAndOnlyWhereItKnowsTheDialog) {
    ASSERT_EQ(::mkfifo(Path("канал").toLocal8Bit().constData(), 0600), 0);
    QPrinter printer(QPrinter::HighResolution);
    {
        QPrintDialog dialog(&printer);
        EXPECT_TRUE(GuardPrintFileName(dialog));
        EXPECT_TRUE(GuardPrintFileName(dialog));
        EXPECT_TRUE(testing::DriveModal([&] { dialog.exec(); },
                                        [&](QWidget* modal) {
                                            PrintToFile(modal, Path("канал"));
                                            EXPECT_TRUE(modal->isVisible());
                                            dialog.reject();
                                        }));
        EXPECT_EQ(messages.messages.size(), 1u);
    }
    QPrintDialog unknown(&printer);
    auto* name = unknown.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    name->setObjectName(QStringLiteral("renamed"));
    EXPECT_FALSE(GuardPrintFileName(unknown));
    const QString fresh = Path("новый.pdf");
    int result = QDialog::Rejected;
    EXPECT_TRUE(testing::DriveModal(
        [&] { result = unknown.exec(); },
        [&](QWidget* modal) {
            auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(fresh);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(printer.outputFileName(), fresh);
}

// A symbolic link to a regular file is a file to print to: the PDF goes to the file it leads
// to, and the link stays a link.
TEST_F(PrintCommandsTest, PrintingThroughALinkWritesTheFileItLeadsTo) {
    const QString target = Path("отчет.pdf");
    const QString link = Path("ссылка.pdf");
    WriteBytes(target, kOldPdf);
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(
        testing::DriveModals([&] { view.OnFilePrint(); },
                             {[&](QWidget* modal) { PrintToFile(modal, link); }, Overwrite}));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(PdfPages(Bytes(target)), 2);
}

}  // namespace
}  // namespace zarkelon
