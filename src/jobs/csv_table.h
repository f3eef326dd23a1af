// Tables as spreadsheets save them: the text's encoding, the separator and the rows of fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarkelon {

// A table file's text as UTF-8. Bytes that are valid UTF-8 are UTF-8, less a byte-order mark
// at the front; any other bytes are Windows-1251, which decodes every byte. The result views
// either `bytes` or `storage`, which holds the decoded text.
std::string_view TableText(std::string_view bytes, std::string& storage);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The fields of a table's text, a row at a time, as a spreadsheet writes them: fields split by
// the separator, which is the one of ';', tab and ',' that the first row holds most often
// outside quotes (a tie goes in that order; none at all is ','); rows ended by CR LF, LF or a
// lone CR, the last one also by the end of the text. A field that starts with '"' is quoted: it
// runs to the next quote that is not doubled, may hold separators and line breaks, and a
// doubled quote in it is one quote; anything between its closing quote and the next separator
// is kept as it stands. The text is only viewed: it must outlive the reader.
class CsvRowReader {
public:
    explicit CsvRowReader(std::string_view text);

    char Separator() const { return separator_; }

    // Puts the next row's fields into `fields` (an empty line is one empty field); false when
    // the text has no rows left.
    bool Next(std::vector<std::string>& fields);

    // The row last read, numbered as a spreadsheet numbers it: the first is 1. A row whose
    // quotes hold line breaks is one row.
    std::size_t Row() const { return row_; }
    // The bytes of the text read so far.
    std::size_t Offset() const { return pos_; }
    // The row last read ended inside a quoted field, at the end of the text.
    bool EndedInQuotes() const { return endedInQuotes_; }

private:
    void ReadQuoted(std::string& field);
    void ReadPlain(std::string& field);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t row_ = 0;
    char separator_ = ',';
    bool endedInQuotes_ = false;
};

}  // namespace zarkelon
