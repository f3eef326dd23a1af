// The table's encoding, its separator and the splitting of its text into rows of fields.
#include "jobs/csv_table.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "jobs/windows1251.h"

namespace zarkelon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `pos`, 0 when it is malformed.
std::size_t SequenceLength(std::string_view bytes, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    const auto at = [&](std::size_t k) {
        return pos + k < bytes.size() ? static_cast<unsigned char>(bytes[pos + k]) : 0u;
    };
    const auto continuation = [](unsigned c) { return (c & 0xC0) == 0x80; };
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // a stray continuation, or an overlong two-byte form
    if (lead < 0xE0) return continuation(at(1)) ? 2 : 0;
    if (lead < 0xF0) {
        const unsigned second = at(1);
        // E0 needs A0 and above (no overlong forms), ED below A0 (no surrogates).
        const bool inRange = (lead != 0xE0 || second >= 0xA0) && (lead != 0xED || second < 0xA0);
        return inRange && continuation(second) && continuation(at(2)) ? 3 : 0;
    }
    if (lead < 0xF5) {
        const unsigned second = at(1);
        // F0 needs 90 and above (no overlong forms), F4 below 90 (nothing past U+10FFFF).
        const bool inRange = (lead != 0xF0 || second >= 0x90) && (lead != 0xF4 || second < 0x90);
        return inRange && continuation(second) && continuation(at(2)) && continuation(at(3)) ? 4
                                                                                             : 0;
    }
    return 0;
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The separator of the table: the most frequent of the candidates outside quotes in the first
// row, which is the header.
char DetectSeparator(std::string_view text) {
    constexpr std::array<char, 3> kCandidates = {';', '\t', ','};
    std::array<std::size_t, 3> counts{};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;  // a doubled quote toggles twice
        } else if (!quoted) {
            if (IsLineEnd(c)) break;
            for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k] += c == kCandidates[k];
        }
    }
    std::size_t best = kCandidates.size() - 1;  // ',' when the header has no separator
    for (std::size_t k = kCandidates.size(); k-- > 0;) {
        if (counts[k] > 0 && counts[k] >= counts[best]) best = k;
    }
    return kCandidates[best];
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Eight ASCII bytes at a time: the common case of a table of numbers.
        if (bytes.size() - pos >= 8) {
            std::uint64_t block;
            std::memcpy(&block, bytes.data() + pos, 8);
            if ((block & 0x8080808080808080ULL) == 0) {
                pos += 8;
                continue;
            }
        }
        const std::size_t length = SequenceLength(bytes, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

std::string_view TableText(std::string_view bytes, std::string& storage) {
    if (IsValidUtf8(bytes)) {
        if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
        return bytes;
    }
    storage = DecodeWindows1251(bytes);
    return storage;
}

CsvRowReader::CsvRowReader(std::string_view text)
    : text_(text), separator_(DetectSeparator(text)) {}

bool CsvRowReader::Next(std::vector<std::string>& fields) {
    if (pos_ >= text_.size()) return false;
    ++row_;
    endedInQuotes_ = false;
    std::size_t count = 0;
    for (;;) {
        if (count == fields.size()) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (pos_ < text_.size() && text_[pos_] == '"') {
            ReadQuoted(field);
        } else {
            ReadPlain(field);
        }
        if (pos_ >= text_.size()) break;
        const char c = text_[pos_++];
        if (c == separator_) continue;
        // A line end: CR LF counts as one.
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        break;
    }
    fields.resize(count);
    return true;
}

// From the opening quote to the closing one, then the rest of the field as it stands.
void CsvRowReader::ReadQuoted(std::string& field) {
    ++pos_;
    for (;;) {
        const std::size_t quote = text_.find('"', pos_);
        if (quote == std::string_view::npos) {
            field.append(text_.substr(pos_));
            pos_ = text_.size();
            endedInQuotes_ = true;
            return;
        }
        field.append(text_.substr(pos_, quote - pos_));
        pos_ = quote + 1;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
        }
        break;
    }
    ReadPlain(field);
}

// Up to the next separator or line end, which is left for Next.
void CsvRowReader::ReadPlain(std::string& field) {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == separator_ || IsLineEnd(c)) break;
        ++pos_;
    }
    field.append(text_.substr(start, pos_ - start));
}

}  // namespace zarkelon
