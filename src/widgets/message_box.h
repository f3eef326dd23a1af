// The program's message boxes and the save question, with a way for tests to answer them.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace zarkelon {

// The application's name, the caption of its own messages and of the file and number reports.
inline constexpr const char* kApplicationCaption = "zarkelon1";

enum class MessageIcon { None, Information, Warning, Critical };

// A modal message with an OK button only.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                 MessageIcon icon = MessageIcon::None);

enum class SaveChoice { Save, Discard, Cancel };

// Asks whether to save before work is discarded: save, discard or cancel.
SaveChoice AskToSave(QWidget* parent, const QString& caption, const QString& text);

struct ShownMessage {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// While one exists, messages are recorded instead of shown and questions get `answer`, so
// that tests of modal code need no timers. Not nested; one at a time.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<ShownMessage> messages;
    std::vector<ShownMessage> questions;
    SaveChoice answer = SaveChoice::Cancel;
};

}  // namespace zarkelon
