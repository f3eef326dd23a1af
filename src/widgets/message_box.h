// The program's message boxes and its questions, with a way for tests to answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace zarkelon {

// The program's name as the user reads it: the caption of its own messages and of the file
// and number reports.
inline constexpr const char* kApplicationCaption = "Zarkelon";
// The program's name to the system: Qt's application name, which the window class (and so the
// desktop entry's StartupWMClass) and the settings file follow; it stays as installed copies
// know it.
inline constexpr const char* kApplicationName = "zarkelon1";

enum class MessageIcon { None, Information, Warning, Critical, Question };

// A modal message with an OK button only.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                 MessageIcon icon = MessageIcon::None);

enum class SaveChoice { Save, Discard, Cancel };

// Asks whether to save before work is discarded: "Сохранить" (the default button), "Не
// сохранять" or "Отмена"; Escape and the close box cancel.
SaveChoice AskToSave(QWidget* parent, const QString& caption, const QString& text);

enum class Reply { Yes, No, Cancel };

// Asks with "Да" (the default button), "Нет" and "Отмена"; Escape and the close box cancel.
// For work that a "Да" keeps before the step goes on.
Reply AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text,
                     MessageIcon icon = MessageIcon::Warning);

// Asks with "Да" and "Нет", for a step that throws something away: "Нет" is the default
// button, so that Enter, like Escape and the close box, keeps everything. True for "Да".
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text,
              MessageIcon icon = MessageIcon::Question);

// Asks with buttons of the caller's own texts, from left to right; `defaultIndex` is the one
// Enter presses, `escapeIndex` the one of Escape and the close box. The index of the button
// pressed. For a choice of more than yes or no ("Открыть только для чтения", "Открыть все
// равно", "Отмена").
int AskChoice(QWidget* parent, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultIndex, int escapeIndex,
              MessageIcon icon = MessageIcon::Question);

struct ShownMessage {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    QStringList buttons;    // a question's buttons from left to right; empty for a message
    QString defaultButton;  // the one Enter presses; empty for a message
};

// While one exists, messages are recorded instead of shown and questions are recorded and
// answered from the script, so that tests of modal code need no timers. Not nested; one at a
// time.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<ShownMessage> messages;
    std::vector<ShownMessage> questions;
    // The next replies, one per question in the order they are asked; the save question takes
    // Yes as "Сохранить" and No as "Не сохранять". When none is left, the save question gets
    // `answer` and the others the reply that changes nothing: Cancel, and No where there is no
    // Cancel.
    std::deque<Reply> replies;
    SaveChoice answer = SaveChoice::Cancel;
    // The next answers of AskChoice, by the index of the button; when none is left, its Escape
    // button.
    std::deque<int> choices;
};

}  // namespace zarkelon
