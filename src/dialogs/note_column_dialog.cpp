// The question of the note column: a text, a combo box of the table's own columns, two buttons.
#include "dialogs/note_column_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zarkelon {

// Asks one question in a modal dialog and turns the position in the combo box into a column name.
// The result has three forms: no value when the dialog is not accepted, an empty string for the
// first entry, otherwise a copy of the chosen name. The dialog lives until the function returns
// and owns its widgets, so the choice can still be read after exec().
std::optional<std::string> AskNoteColumn(QWidget* parent, const QString& tableName,
                                         const std::vector<std::string>& columns) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("noteColumnDialog"));
    dialog.setWindowTitle(QStringLiteral("Импорт из CSV"));
    auto* text = new QLabel(
        QStringLiteral("В таблице «%1» есть столбцы, которых программа не читает. Столбцы "
                       "«Примечание» и «Сочетание» становятся примечаниями к заданиям сами; "
                       "можно взять в примечания и один из этих столбцов.")
            .arg(tableName),
        &dialog);
    // Keeps a table name with markup characters from being taken for rich text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* label = new QLabel(QStringLiteral("Столбец примечаний:"), &dialog);
    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("noteColumn"));
    choice->setAccessibleName(QStringLiteral("Столбец примечаний"));
    label->setBuddy(choice);
    // Takes position 0, so each column sits one place further down than in `columns`.
    choice->addItem(QStringLiteral("(не брать)"));
    for (const std::string& column : columns) choice->addItem(QString::fromStdString(column));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Импортировать"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("noteColumnImport"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(choice, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The dialog keeps to the layout's size hint and can't be resized; the fixed text width gives
    // the wrapped text a definite width to find its height from.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text->setFixedWidth(420);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const int chosen = choice->currentIndex();
    // Caught before the subtraction, which would go out of range. With two columns, the second is
    // at position 2 and gives columns.at(1).
    if (chosen <= 0) return std::string();
    return columns.at(static_cast<std::size_t>(chosen - 1));
}

}  // namespace zarkelon
