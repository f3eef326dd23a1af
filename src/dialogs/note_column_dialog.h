// The import's question which of a table's own columns holds the notes on its jobs.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zarkelon {

// Asks, over `parent`, which of `columns` (the table's own columns, ReadTableOwnColumns; not
// empty) to keep as the jobs' notes, besides «Примечание» and «Сочетание», which are kept
// anyway. The dialog "Импорт из CSV" (objectName "noteColumnDialog") lists them in a combo box
// "noteColumn" after "(не брать)", which is chosen first, so that Enter imports as before.
// "Импортировать" gives the chosen name (empty for "(не брать)"); "Отмена", Escape and the
// close box give none: the import does not take place.
std::optional<std::string> AskNoteColumn(QWidget* parent, const QString& tableName,
                                         const std::vector<std::string>& columns);

}  // namespace zarkelon
