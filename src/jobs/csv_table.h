// Tables as spreadsheets save them, read a row at a time: the encoding, the separator and the
// rows of fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zarkelon {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Puts up to `capacity` of a table file's next bytes at `out` and sets `got` to how many were
// put there, 0 at the end of the file; false when they cannot be read.
using TableByteSource = std::function<bool(char* out, std::size_t capacity, std::size_t& got)>;

enum class TableEncoding { kUndecided, kUtf8, kWindows1251 };

// The longest row the reader holds, in bytes of the file. A table of jobs has rows of a few
// hundred bytes; a longer one is most likely a quote that was never closed.
inline constexpr std::size_t kLongestTableRow = std::size_t{1} << 20;

// The rows of a table's bytes, one at a time, as a spreadsheet writes them, holding no more of
// the file than the row being read and one piece of at most a megabyte.
//
// Every UTF-8 byte-order mark at the start is dropped. The encoding is decided by the first row
// that holds a byte beyond ASCII: the file is UTF-8 when that row is valid UTF-8, else
// Windows-1251, which decodes every byte. A later row of a UTF-8 file that is not valid UTF-8,
// and a later row of a Windows-1251 file whose bytes beyond ASCII all form valid UTF-8
// sequences, are refused: such a file holds rows saved by two programs, and reading either
// way would turn some of its titles into other letters. Rows of ASCII alone fit either.
//
// Fields are split by the separator, which is the one of ';', tab and ',' that the first row
// holds most often outside quotes (a tie goes in that order; none at all is ','); rows end at
// CR LF, LF or a lone CR, the last one also at the end of the file. A field that starts with
// '"' is quoted: it runs to the next quote that is not doubled, may hold separators and line
// breaks, and a doubled quote in it is one quote; anything between its closing quote and the
// next separator is kept as it stands.
class CsvRowReader {
public:
    enum class Status {
        kRow,                // a row was read: its fields follow through NextField
        kEnd,                // no rows left
        kUnreadable,         // the source failed
        kTooLong,            // the row is longer than kLongestTableRow
        kNotUtf8,            // a row of a UTF-8 file is not UTF-8
        kUtf8InWindows1251,  // a row of a Windows-1251 file is UTF-8
    };

    // The table in memory, which must outlive the reader.
    explicit CsvRowReader(std::string_view bytes);
    // The table read from `source` in pieces.
    explicit CsvRowReader(TableByteSource source);
    CsvRowReader(const CsvRowReader&) = delete;
    CsvRowReader& operator=(const CsvRowReader&) = delete;

    // Reads the next row. After anything but kRow the reader has nothing more to give.
    Status Next();

    // The next field of the row last read, as UTF-8; false when the row has no more (an empty
    // line is one empty field). The view holds until the next call of either function.
    bool NextField(std::string_view& field);

    // Known once the first row is read.
    char Separator() const { return separator_; }
    // The row last read, numbered as a spreadsheet numbers it: the first is 1. A row whose
    // quotes hold line breaks is one row.
    std::size_t Row() const { return row_; }
    // The bytes of the file gone through so far.
    std::uintmax_t Offset() const { return consumed_ + pos_; }
    // The row last read ended inside a quoted field, at the end of the file.
    bool EndedInQuotes() const { return endedInQuotes_; }
    TableEncoding Encoding() const { return encoding_; }
    // The row that decided the encoding, 0 while it is undecided.
    std::size_t EncodingRow() const { return encodingRow_; }
    // How many pieces the source has handed on.
    std::size_t PiecesRead() const { return pieces_; }
    // The memory the reader holds now, in bytes.
    std::size_t HeldBytes() const;

private:
    void Start();
    bool Fill(std::size_t bytes);
    std::size_t ReadPiece(char* out);
    bool Refill();
    bool Available(std::size_t bytes);
    void Keep(std::size_t from, std::size_t to);
    std::size_t NextOf(char c, std::size_t& cached);
    void WindowChanged();
    Status Decode(std::string_view raw);

    TableByteSource source_;
    std::string buffer_;           // the pieces of a source, which window_ views
    std::string_view window_;      // the bytes at hand: the whole table, or the piece read last
    std::size_t pos_ = 0;          // in window_
    std::uintmax_t consumed_ = 0;  // bytes of the file before window_
    bool exhausted_ = false;
    bool unreadable_ = false;
    bool started_ = false;
    bool pendingCr_ = false;  // the last row ended at a CR, whose LF may follow
    std::size_t pieces_ = 0;
    std::size_t pieceBytes_;  // asked of the source next: grows while the source fills it
    // The next LF, CR and quote in the window at or after pos_, once searched for: a table of
    // plain rows is then split by memchr alone.
    std::size_t nextLf_ = 0, nextCr_ = 0, nextQuote_ = 0;

    std::string rowBuffer_;      // a row that spans pieces, at most kLongestTableRow bytes of it
    std::size_t rowLength_ = 0;  // bytes of the row read so far, also those not kept
    std::string decoded_;        // a Windows-1251 row as UTF-8
    std::string_view text_;      // the row last read, as UTF-8
    std::string quoted_;         // a quoted field without its quotes
    std::size_t fieldPos_ = 0;
    bool fieldsDone_ = true;

    std::size_t row_ = 0;
    char separator_ = ',';
    bool stops_[256] = {};  // the separator and the line ends
    bool endedInQuotes_ = false;
    TableEncoding encoding_ = TableEncoding::kUndecided;
    std::size_t encodingRow_ = 0;
};

}  // namespace zarkelon
