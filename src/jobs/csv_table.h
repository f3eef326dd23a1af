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

// The separators a table's fields may be split by, in the order a tie between them goes.
inline constexpr char kTableSeparators[] = {';', '\t', ','};

// How many rows below the header, and how many bytes after it, ChooseSeparator looks at.
inline constexpr std::size_t kSeparatorSampleRows = 100;
inline constexpr std::size_t kSeparatorSampleBytes = std::size_t{1} << 16;

// The separator of a table whose first bytes (from the header on, after any byte-order mark)
// are `head`; `whole`: `head` is the whole table, so that its last row is complete without a
// line end. For each of kTableSeparators the header and up to kSeparatorSampleRows rows below
// it are split as the reader splits them (quotes opening a field only at its start); blank
// lines are passed over, and a row cut by the end of `head` is not counted (the header is,
// cut or not). Only a separator that splits the header into more than one column is chosen:
// the first, in that order, that gives every row as many columns as the header, else one
// that gives no row more columns than the header (a spreadsheet may leave a row's blank
// cells out at its end), else the one that gives most rows the header's columns. So a ';'
// table whose header names hold commas ("Марка, тип;F, т") splits on ';', and ';' wins where
// ',' splits every row alike as well. ',' when none splits the header.
char ChooseSeparator(std::string_view head, bool whole);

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
// Fields are split by the separator, one of ';', tab and ','. A first line "sep=;", "sep=\t" or
// "sep=," (any case), as spreadsheets write it, names it and is no row of the table: the header
// after it is row 1, as a spreadsheet that reads it shows the table. Without that line
// ChooseSeparator chooses it from the header and the rows below it. Rows end at CR LF, LF or a
// lone CR, the last one also at the end of the file. A field that starts with '"' is quoted: it
// runs to the next quote that is not doubled, may hold separators and line breaks, and a
// doubled quote in it is one quote; anything between its closing quote and the next separator
// is kept as it stands.
class CsvRowReader {
public:
    enum class Status {
        kRow,                // a row was read: its fields follow through NextField
        kEnd,                // no rows left
        kUnreadable,         // the source failed
        kTooLong,            // the row is longer than kLongestTableRow
        kNotUtf8,            // a row of a UTF-8 file is not UTF-8
        kUtf8InWindows1251,  // a row of a Windows-1251 file is UTF-8
        kUnknownSeparator,   // the first line "sep=…" names another separator (DeclaredSeparator)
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
    // The separator was named by a first line "sep=…", whose text after "sep=" this is (also
    // when it names one the reader does not split by); empty when there was no such line.
    const std::string& DeclaredSeparator() const { return declared_; }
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
    bool ReadSeparatorLine();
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
    std::string declared_;
    bool unknownSeparator_ = false;
    bool stops_[256] = {};  // the separator and the line ends
    bool endedInQuotes_ = false;
    TableEncoding encoding_ = TableEncoding::kUndecided;
    std::size_t encodingRow_ = 0;
};

}  // namespace zarkelon
