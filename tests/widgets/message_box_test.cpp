// The questions of the message seam: their buttons, the default and the replies of Enter,
// Escape and each button in the real message box, and the capture's script.
#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "modal_driver.h"

namespace zarkelon {
namespace {

// The box's buttons from left to right as the user sees them, and the default one.
struct SeenBox {
    QStringList buttons;
    QString defaultButton;
    QString text;
};

// Reads the box as laid out on screen. QMessageBox does not list its buttons in their visual
// order, so they are sorted by x; that is only meaningful once the box is shown and laid out, so
// call this from inside a running modal.
SeenBox Look(QMessageBox& box) {
    SeenBox seen;
    QList<QAbstractButton*> buttons = box.buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* button : buttons) seen.buttons << button->text();
    // A box without a default button leaves the string empty, so the comparison in the test fails
    // instead of dereferencing null.
    if (box.defaultButton()) seen.defaultButton = box.defaultButton()->text();
    seen.text = box.text();
    return seen;
}

// Matches the whole text exactly, so a mnemonic's ampersand would count as a difference. A miss
// records a failure and returns null; Pressing then clicks nothing, and the modal driver closes
// the box that stays open.
QAbstractButton* ButtonReading(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text) return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// One way to answer a box: press Enter, Escape, close it, or click the button reading `text`.
struct Answer {
    // Shown in the trace of a failing case; the pointer is not owned, so it has to outlive the
    // Answer.
    const char* name;
    std::function<void(QMessageBox&)> answer;
};

// The lambda keeps the pointer, not a copy of the text, so pass a string literal or something else
// that lives as long as the Answer.
Answer Pressing(const char* text) {
    return {text, [text](QMessageBox& box) {
                if (auto* button = ButtonReading(box, QString::fromUtf8(text))) button->click();
            }};
}

// The key goes to the box itself and not to a button, so QDialog's own handling picks the default
// button; this is how the cases prove which button Enter triggers.
const Answer kEnter{"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }};
const Answer kEscape{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }};
const Answer kCloseBox{"close box", [](QMessageBox& box) { box.close(); }};

template <class Result>
Result AnswerBox(const std::function<Result()>& ask, const Answer& answer, SeenBox& seen) {
    // Value-initialised, so there is a defined result to return even if ask never gets to assign
    // one.
    Result result{};
    // ask blocks inside the modal's event loop, so the driver runs the second lambda while the box
    // is open; result is assigned only after the answer has closed it.
    testing::DriveModal([&] { result = ask(); },
                        [&](QWidget* modal) {
                            auto* box = qobject_cast<QMessageBox*>(modal);
                            // A fatal assertion returns from this lambda only; AnswerBox still
                            // goes on to return result.
                            ASSERT_NE(box, nullptr);
                            // Must come before the answer, which closes the box.
                            seen = Look(*box);
                            answer.answer(*box);
                        });
    return result;
}

TEST(MessageBoxTest, YesNoQuestionDefaultsToNoAndOnlyDaSaysYes) {
    const std::function<bool()> ask = [] {
        return AskYesNo(nullptr, QStringLiteral("c"), QStringLiteral("Удалить?"));
    };
    const std::pair<Answer, bool> cases[] = {
        {kEnter, false},          {kEscape, false},       {kCloseBox, false},
        {Pressing("Нет"), false}, {Pressing("Да"), true},
    };
    for (const auto& [answer, yes] : cases) {
        SCOPED_TRACE(answer.name);
        // Fresh for each case: if no message box is seen, the fields stay empty and the checks
        // fail rather than pass on the previous case's values.
        SeenBox seen;
        EXPECT_EQ(AnswerBox(ask, answer, seen), yes);
        EXPECT_EQ(seen.buttons, (QStringList{"Да", "Нет"}));
        EXPECT_EQ(seen.defaultButton, QStringLiteral("Нет"));
        EXPECT_EQ(seen.text, QStringLiteral("Удалить?"));
    }
}

TEST(MessageBoxTest, YesNoCancelQuestionDefaultsToYesAndEscapeCancels) {
    const std::function<Reply()> ask = [] {
        return AskYesNoCancel(nullptr, QStringLiteral("c"), QStringLiteral("Добавить?"));
    };
    // Escape and the close box must give Cancel and not No, so that leaving the question stays
    // distinct from declining it.
    const std::pair<Answer, Reply> cases[] = {
        {kEnter, Reply::Yes},         {kEscape, Reply::Cancel},
        {kCloseBox, Reply::Cancel},   {Pressing("Да"), Reply::Yes},
        {Pressing("Нет"), Reply::No}, {Pressing("Отмена"), Reply::Cancel},
    };
    for (const auto& [answer, reply] : cases) {
        SCOPED_TRACE(answer.name);
        SeenBox seen;
        EXPECT_EQ(AnswerBox(ask, answer, seen), reply);
        EXPECT_EQ(seen.buttons, (QStringList{"Да", "Нет", "Отмена"}));
        EXPECT_EQ(seen.defaultButton, QStringLiteral("Да"));
    }
}

TEST(MessageBoxTest, SaveQuestionKeepsItsButtons) {
    const std::function<SaveChoice()> ask = [] {
        return AskToSave(nullptr, QStringLiteral("c"), QStringLiteral("Сохранить?"));
    };
    const std::pair<Answer, SaveChoice> cases[] = {
        {kEnter, SaveChoice::Save},
        {kEscape, SaveChoice::Cancel},
        {Pressing("Не сохранять"), SaveChoice::Discard},
    };
    for (const auto& [answer, choice] : cases) {
        SCOPED_TRACE(answer.name);
        SeenBox seen;
        EXPECT_EQ(AnswerBox(ask, answer, seen), choice);
        EXPECT_EQ(seen.buttons, (QStringList{"Сохранить", "Не сохранять", "Отмена"}));
        EXPECT_EQ(seen.defaultButton, QStringLiteral("Сохранить"));
    }
}

// The capture records each question with the buttons the real box shows, and answers from its
// script in order; past the script, with what changes nothing.
TEST(MessageBoxTest, CaptureAnswersFromItsScriptThenWithWhatChangesNothing) {
    // While the capture lives, the questions are answered without a modal driver; a real box would
    // block here.
    MessageCapture capture;
    // One reply is used up by each question, whatever its kind: a save question turns No into
    // Discard and Cancel into Cancel.
    capture.replies = {Reply::Yes, Reply::No, Reply::Yes, Reply::Cancel};
    capture.answer = SaveChoice::Discard;
    const QString c = QStringLiteral("c");
    EXPECT_EQ(AskYesNoCancel(nullptr, c, QStringLiteral("1")), Reply::Yes);
    EXPECT_EQ(AskToSave(nullptr, c, QStringLiteral("2")), SaveChoice::Discard);
    EXPECT_TRUE(AskYesNo(nullptr, c, QStringLiteral("3")));
    // The fourth reply wins over capture.answer, which is Discard; only the seventh call, after
    // the script, falls back to that field.
    EXPECT_EQ(AskToSave(nullptr, c, QStringLiteral("4")), SaveChoice::Cancel);
    // The script is spent.
    EXPECT_EQ(AskYesNoCancel(nullptr, c, QStringLiteral("5")), Reply::Cancel);
    EXPECT_FALSE(AskYesNo(nullptr, c, QStringLiteral("6")));
    EXPECT_EQ(AskToSave(nullptr, c, QStringLiteral("7")), SaveChoice::Discard);
    // Fatal, because the loop and the checks below index up to element 6.
    ASSERT_EQ(capture.questions.size(), 7u);
    // In call order: calls 1 and 5 are yes-no-cancel questions, 3 and 6 yes-no, and 2, 4 and 7
    // save questions.
    const QStringList defaults{"Да", "Сохранить", "Нет", "Сохранить", "Да", "Нет", "Сохранить"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(capture.questions[static_cast<std::size_t>(i)].text, QString::number(i + 1));
        EXPECT_EQ(capture.questions[static_cast<std::size_t>(i)].defaultButton, defaults[i]);
    }
    EXPECT_EQ(capture.questions[1].buttons, (QStringList{"Сохранить", "Не сохранять", "Отмена"}));
    EXPECT_EQ(capture.questions[2].icon, MessageIcon::Question);
    EXPECT_EQ(capture.questions[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(capture.messages.empty());
}

}  // namespace
}  // namespace zarkelon
