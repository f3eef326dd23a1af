// The recovery copy's files: the record's text, the list through the job file's writer.
#include "jobs/recovery_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

#include "jobs/job_file.h"
#include "platform/file_write.h"
#include "platform/posix_file.h"
#include "platform/system_reason.h"

namespace zarkelon {
namespace {

// Keeps a window's unsaved work as two files under one key, and finds, locks, reads, sets aside
// and removes such pairs. RecoveryText and ParseRecoveryText turn the record into lines and back,
// so a name or a form changed in one must change in the other. RecoveryKeys finds a copy by its
// record, the same file that RecoveryClaim locks. To restore a copy, ReadRecoveryRecord goes
// before ReadRecoveryList, which corrects the record by the list it has read. Both leave the
// caller's objects as they were when they fail.
constexpr std::string_view kHeader = "zarkelon recovery 1";
constexpr std::string_view kListExtension = ".zrk";
constexpr std::string_view kRecordExtension = ".state";
// Added after the whole file name, so that KEY.state.unreadable no longer ends in ".state" and
// RecoveryKeys passes it over.
constexpr std::string_view kAsideSuffix = ".unreadable";
// A record is a few hundred bytes; a file far larger is none.
constexpr std::uintmax_t kMostRecordBytes = 64 * 1024;

std::string Quoted(const std::string& path) {
    return "«" + path + "»";
}

// Line breaks, control characters and backslashes as escapes; everything else as it is.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where plain char is signed, a UTF-8 byte from 0x80 up is negative; without the cast it
        // would pass for less than 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        // Doubled so that a backslash followed by the letter n in the text itself does not come
        // back as a line break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            // A tab becomes the four characters \x09, five bytes with the closing zero.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// Undoes Escaped. An escape that is unknown or cut short gives nullopt, which ParseRecoveryText
// reports under the name of the value.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            out += text[k];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none.
        if (++k == text.size()) return std::nullopt;
        if (text[k] == '\\') {
            out += '\\';
        } else if (text[k] == 'n') {
            out += '\n';
        } else if (text[k] == 'x' && k + 2 < text.size()) {
            // Both digits must be taken: in "\x4G" from_chars stops after the 4, `end` falls short
            // and the text is refused.
            unsigned value = 0;
            const auto [end, error] =
                std::from_chars(text.data() + k + 1, text.data() + k + 3, value, 16);
            if (error != std::errc() || end != text.data() + k + 3) return std::nullopt;
            out += static_cast<char>(value);
            // Leaves `k` on the second digit; the loop's own step then passes it.
            k += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string Number(double value) {
    char text[32];
    // Without a format or a precision to_chars writes the shortest text that reads back to the
    // same double, at most 24 characters, so 32 are enough. It adds no closing zero, hence the
    // string is built up to `result.ptr`.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

// For the integers; a double prefers the plain overload above, which keeps its exact value.
template <typename Integer>
std::string Number(Integer value) {
    return std::to_string(value);
}

// The whole text must be the number: "12 " and an empty text fail, as does a value that does not
// fit the type, such as "-1" for an unsigned one.
template <typename Value>
bool Parse(std::string_view text, Value& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseFlag(std::string_view text, bool& value) {
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}

// The job's doubles by name, in the job record's order.
struct DoubleField {
    const char* name;
    double JobInputs::*member;
};
// RecoveryText and ParseRecoveryText both walk this table. A row added here is written and also
// required, so a record saved without that name is then refused.
constexpr DoubleField kJobDoubles[] = {
    {"job.a", &JobInputs::a},     {"job.b", &JobInputs::b},     {"job.h0", &JobInputs::h0},
    {"job.x0", &JobInputs::x0},   {"job.x1", &JobInputs::x1},   {"job.y0", &JobInputs::y0},
    {"job.F", &JobInputs::F},     {"job.Mz", &JobInputs::Mz},   {"job.My", &JobInputs::My},
    {"job.Rbt", &JobInputs::Rbt}, {"job.Rsw", &JobInputs::Rsw},
};

std::optional<std::string> ReadSmallFile(const std::string& path, std::string& text) {
    std::string why;
    std::optional<RegularFile> file = OpenRegularFile(path, why);
    if (!file) return "Не удается прочитать файл " + Quoted(path) + ": " + why + ".";
    // Refused before the buffer is made, so that a huge file does not cost its size in memory;
    // exactly 65536 bytes still pass.
    if (file->size > kMostRecordBytes) return "Файл " + Quoted(path) + " слишком велик.";
    text.assign(static_cast<std::size_t>(file->size), '\0');
    // The size is the one found at opening. A failed read with errno at zero is told as the file
    // having become shorter meanwhile.
    if (!ReadFull(file->fd.Get(), text.data(), text.size())) {
        return "Не удается прочитать файл " + Quoted(path) + ": " +
               (errno ? SystemReason(errno) : std::string("файл стал короче во время чтения")) +
               ".";
    }
    return std::nullopt;
}

// What a host name may bring into a file name.
std::string FileNamePart(std::string_view text) {
    // Works byte by byte: a slash, a blank and each byte of a non-ASCII letter become '_', so the
    // result cannot name another folder. An empty name becomes "host".
    std::string out;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        out += plain ? c : '_';
    }
    return out.empty() ? std::string("host") : out;
}

}  // namespace

// The header must come first, but the order of the other lines is free, since the reader looks
// them up by name. The disk lines are written only when the record has a file stamp.
std::string RecoveryText(const RecoveryRecord& r) {
    std::string text(kHeader);
    const auto line = [&text](const char* name, const std::string& value) {
        text += '\n';
        text += name;
        text += '=';
        text += value;
    };
    line("owner.user", Escaped(r.owner.user));
    line("owner.host", Escaped(r.owner.host));
    line("owner.pid", Number(r.owner.pid));
    line("owner.boot", Escaped(r.owner.bootId));
    line("owner.start", Number(r.owner.startTicks));
    line("saved", Number(static_cast<long long>(r.saved)));
    line("file", Escaped(r.file));
    line("modified", r.modified ? "1" : "0");
    line("jobUnsaved", r.jobUnsaved ? "1" : "0");
    line("resultsValid", r.resultsValid ? "1" : "0");
    line("loadedEntry", Number(r.loadedEntry));
    line("entries", Number(r.entries));
    line("job.position", Number(r.job.position));
    line("job.slabKind", Number(static_cast<unsigned>(r.job.slabKind)));
    line("job.hasCapital", Number(static_cast<unsigned>(r.job.hasCapital)));
    for (const DoubleField& field : kJobDoubles) line(field.name, Number(r.job.*field.member));
    line("job.title", Escaped(r.job.title));
    if (r.disk) {
        line("disk.device", Number(r.disk->device));
        line("disk.inode", Number(r.disk->inode));
        line("disk.size", Number(r.disk->size));
        // Two whole numbers with a point between, not a decimal fraction: 12 s and 5 ns give
        // "12.5", which the reader splits at the point again.
        line("disk.mtime", Number(r.disk->mtimeSeconds) + "." + Number(r.disk->mtimeNanoseconds));
        line("disk.ctime", Number(r.disk->ctimeSeconds) + "." + Number(r.disk->ctimeNanoseconds));
        line("disk.checksum", Number(r.disk->checksum));
    }
    text += '\n';
    return text;
}

// Works in two passes: first the lines are gathered by name, then each expected name is taken into
// a local record. `record` is assigned only after all of them have been read.
std::optional<std::string> ParseRecoveryText(const std::string& text, RecoveryRecord& record) {
    std::map<std::string, std::string, std::less<>> values;
    std::size_t at = 0;
    bool header = false;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + at, end - at);
        // For a last line without a line break this goes one past the size, which ends the loop.
        at = end + 1;
        if (!header) {
            if (line != kHeader) return "это не запись для восстановления этой программы";
            header = true;
            continue;
        }
        // Only the first '=' divides the line, so a value may hold more: "file=/a=b.zrk" gives
        // "/a=b.zrk".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // Of a name that comes twice the later value stays.
        values[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
    }
    if (!header) return "запись для восстановления пуста";
    RecoveryRecord r;
    std::string bad;
    // A missing name counts the same as an unreadable value. Reading goes on after a fault, but
    // `bad` keeps the first name for the message.
    const auto take = [&](const char* name, auto parse) {
        const auto found = values.find(name);
        if (found == values.end() || !parse(found->second)) {
            if (bad.empty()) bad = name;
        }
    };
    const auto textInto = [](std::string& into) {
        return [&into](const std::string& value) {
            auto plain = Unescaped(value);
            if (!plain) return false;
            into = std::move(*plain);
            return true;
        };
    };
    const auto number = [](auto& into) {
        return [&into](const std::string& value) { return Parse(value, into); };
    };
    const auto flag = [](bool& into) {
        return [&into](const std::string& value) { return ParseFlag(value, into); };
    };
    take("owner.user", textInto(r.owner.user));
    take("owner.host", textInto(r.owner.host));
    take("owner.pid", number(r.owner.pid));
    take("owner.boot", textInto(r.owner.bootId));
    take("owner.start", number(r.owner.startTicks));
    long long saved = 0;
    take("saved", number(saved));
    r.saved = static_cast<std::time_t>(saved);
    take("file", textInto(r.file));
    take("modified", flag(r.modified));
    take("jobUnsaved", flag(r.jobUnsaved));
    take("resultsValid", flag(r.resultsValid));
    take("loadedEntry", number(r.loadedEntry));
    take("entries", number(r.entries));
    take("job.position", number(r.job.position));
    unsigned slabKind = 0, hasCapital = 0;
    take("job.slabKind", number(slabKind));
    take("job.hasCapital", number(hasCapital));
    // Checked while the values are still wide: 256 cast to std::uint8_t would become 0 and pass
    // for a proper value.
    if (slabKind > 255 || hasCapital > 255) bad = bad.empty() ? "job.slabKind" : bad;
    r.job.slabKind = static_cast<SlabKind>(slabKind);
    r.job.hasCapital = static_cast<std::uint8_t>(hasCapital);
    for (const DoubleField& field : kJobDoubles) take(field.name, number(r.job.*field.member));
    take("job.title", textInto(r.job.title));
    // This one name stands for the whole stamp: without it the record has no `disk`, with it the
    // other five lines are required too.
    if (values.contains("disk.size")) {
        FileStamp disk;
        const auto time = [](std::int64_t& seconds, std::int64_t& nanoseconds) {
            return [&seconds, &nanoseconds](const std::string& value) {
                const std::size_t point = value.find('.');
                return point != std::string::npos &&
                       Parse(std::string_view(value).substr(0, point), seconds) &&
                       Parse(std::string_view(value).substr(point + 1), nanoseconds);
            };
        };
        take("disk.device", number(disk.device));
        take("disk.inode", number(disk.inode));
        take("disk.size", number(disk.size));
        take("disk.mtime", time(disk.mtimeSeconds, disk.mtimeNanoseconds));
        take("disk.ctime", time(disk.ctimeSeconds, disk.ctimeNanoseconds));
        take("disk.checksum", number(disk.checksum));
        r.disk = disk;
    }
    if (!bad.empty()) return "в записи для восстановления не читается «" + bad + "»";
    // An entry past the list counts as none: entry 7 of 5 becomes 0, and the rest of the record is
    // still used.
    if (r.loadedEntry > r.entries) r.loadedEntry = 0;
    record = std::move(r);
    return std::nullopt;
}

// Host "my pc", process 812, start 4400 and serial 0 give "my_pc-812-4400-0". The start ticks keep
// a later process with the same number from getting the same key.
std::string RecoveryKey(const ProcessIdentity& who, unsigned serial) {
    return FileNamePart(who.host) + "-" + std::to_string(who.pid) + "-" +
           std::to_string(who.startTicks) + "-" + std::to_string(serial);
}

std::string RecoveryListPath(const std::string& folder, const std::string& key) {
    return folder + "/" + key + std::string(kListExtension);
}

std::string RecoveryRecordPath(const std::string& folder, const std::string& key) {
    return folder + "/" + key + std::string(kRecordExtension);
}

std::optional<std::string> WriteRecoveryList(const std::string& folder, const std::string& key,
                                             const JobList& list) {
    return WriteJobFile(RecoveryListPath(folder, key), list);
}

std::optional<std::string> WriteRecoveryRecord(const std::string& folder, const std::string& key,
                                               const RecoveryRecord& record) {
    const std::string path = RecoveryRecordPath(folder, key);
    const std::string text = RecoveryText(record);
    const auto failure = WriteWholeFile(
        path, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
    if (failure) return "Не удается записать файл " + Quoted(path) + ": " + *failure + ".";
    return std::nullopt;
}

std::optional<std::string> ReadRecoveryRecord(const std::string& folder, const std::string& key,
                                              RecoveryRecord& record) {
    const std::string path = RecoveryRecordPath(folder, key);
    std::string text;
    if (auto reason = ReadSmallFile(path, text)) return reason;
    if (auto reason = ParseRecoveryText(text, record))
        return "Файл " + Quoted(path) + " не читается: " + *reason + ".";
    return std::nullopt;
}

// The list goes into a local first, so a failed read changes neither `record` nor `list`.
std::optional<std::string> ReadRecoveryList(const std::string& folder, const std::string& key,
                                            RecoveryRecord& record, JobList& list) {
    JobList read;
    if (auto reason = ReadJobFile(RecoveryListPath(folder, key), read)) return reason;
    // Checked against the list really read, because the count in the record may belong to another
    // state of it.
    if (record.loadedEntry > read.Size()) record.loadedEntry = 0;
    record.entries = read.Size();
    list = std::move(read);
    return std::nullopt;
}

RecoveryClaim::RecoveryClaim(const std::string& folder, const std::string& key)
    : fd_(::open(RecoveryRecordPath(folder, key).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) {
    // LOCK_NB makes a held lock fail at once instead of waiting. The descriptor is then closed, so
    // Holds() needs to look only at `fd_`; while it stays open, it keeps the lock.
    if (fd_ && ::flock(fd_.Get(), LOCK_EX | LOCK_NB) != 0) fd_.Reset();
}

// A folder that cannot be opened, such as one not made yet, gives no keys.
std::vector<std::string> RecoveryKeys(const std::string& folder) {
    std::vector<std::string> keys;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return keys;
    while (const dirent* entry = ::readdir(dir)) {
        // The view points into the entry, which the next readdir may overwrite; emplace_back
        // copies the key out before that.
        const std::string_view name = entry->d_name;
        // The size must be greater, not equal, so a file named just ".state" does not give an
        // empty key.
        if (name.size() > kRecordExtension.size() && name.ends_with(kRecordExtension))
            keys.emplace_back(name.substr(0, name.size() - kRecordExtension.size()));
    }
    ::closedir(dir);
    return keys;
}

// Either file may already be gone; the other is still removed.
void RemoveRecoveryCopy(const std::string& folder, const std::string& key) {
    // The record first: a list without its record is never offered.
    ::unlink(RecoveryRecordPath(folder, key).c_str());
    ::unlink(RecoveryListPath(folder, key).c_str());
}

// Moves the record first, so the copy is no longer listed even if the list's rename fails. Files
// set aside earlier under the same key are replaced.
void SetRecoveryCopyAside(const std::string& folder, const std::string& key) {
    for (const std::string& path : {RecoveryRecordPath(folder, key), RecoveryListPath(folder, key)})
        ::rename(path.c_str(), (path + std::string(kAsideSuffix)).c_str());
}

}  // namespace zarkelon
