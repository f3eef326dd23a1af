// The notes block's bytes: written in two passes (its length and checksum first, then the
// payload), read whole and checked before anything of it is taken.
#include "jobs/notes_block.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <new>

#include "jobs/crc32.h"
#include "jobs/entry_note.h"
#include "jobs/little_endian.h"

namespace zarkelon {
namespace {

// The block's bytes go out in pieces of about this size.
constexpr std::size_t kPieceBytes = 64 * 1024;

// As many of the tag's first bytes as tell a block of ours from bytes of anyone else's.
constexpr std::size_t kTagPrefixBytes = 4;

std::string ReportTitle::*const kTitleFields[] = {&ReportTitle::object, &ReportTitle::section,
                                                  &ReportTitle::engineer, &ReportTitle::checker,
                                                  &ReportTitle::date};

// The payload's bytes counted and summed, and, when it has a sink, handed on in pieces.
class PayloadOut {
public:
    explicit PayloadOut(const JobBytesSink* sink) : sink_(sink) {
        if (sink_) piece_.reserve(kPieceBytes);
    }

    bool Put(const unsigned char* bytes, std::size_t n) {
        length_ += n;
        crc_ = Crc32(crc_, bytes, n);
        if (!sink_) return true;
        piece_.insert(piece_.end(), bytes, bytes + n);
        return piece_.size() < kPieceBytes || Flush();
    }
    bool PutWord(std::uint32_t value) {
        unsigned char word[4];
        StoreLittleEndian(word, value);
        return Put(word, sizeof word);
    }
    // A text with its length before it; a text too long for the length is cut to it.
    bool PutText(std::string_view text) {
        const std::size_t n = std::min<std::size_t>(text.size(), UINT32_MAX);
        return PutWord(static_cast<std::uint32_t>(n)) &&
               Put(reinterpret_cast<const unsigned char*>(text.data()), n);
    }
    bool Flush() {
        const bool written = !sink_ || piece_.empty() || (*sink_)(piece_.data(), piece_.size());
        piece_.clear();
        return written;
    }

    std::uint64_t Length() const { return length_; }
    std::uint32_t Crc() const { return crc_; }

private:
    const JobBytesSink* sink_;
    std::vector<unsigned char> piece_;
    std::uint64_t length_ = 0;
    std::uint32_t crc_ = 0;
};

// The version a block of `title` is written in: the first unless a setting needs the second,
// so that a list with the default settings gives the bytes it gave before there were any.
std::uint32_t VersionFor(const ReportTitle& title) {
    return title.DefaultSettings() ? kNotesVersion : kNotesSettingsVersion;
}

std::uint32_t MethodNumber(CheckMethod method) {
    return method == CheckMethod::Design ? kNotesMethodDesign : kNotesMethodSp63;
}

// `eachNote(put)` calls put(index, text) for every note in ascending order of indices, until
// put returns false.
template <class EachNote>
bool PutPayload(const ReportTitle& title, const EachNote& eachNote, PayloadOut& out) {
    for (const auto field : kTitleFields)
        if (!out.PutText(title.*field)) return false;
    if (VersionFor(title) >= kNotesSettingsVersion) {
        unsigned char gamma[8];
        StoreLittleEndian(gamma, title.gammaB1);
        if (!out.PutWord(static_cast<std::uint32_t>(kNotesSettingsBytes)) ||
            !out.PutWord(MethodNumber(title.adoptedMethod)) || !out.Put(gamma, sizeof gamma))
            return false;
    }
    return eachNote([&out](std::size_t index, std::string_view text) {
        return out.PutWord(static_cast<std::uint32_t>(index)) && out.PutText(text);
    });
}

template <class EachNote>
bool EncodeBlock(const ReportTitle& title, const EachNote& eachNote, const JobBytesSink& sink) {
    PayloadOut measured(nullptr);
    PutPayload(title, eachNote, measured);
    std::array<unsigned char, kNotesHeaderBytes> header{};
    std::memcpy(header.data(), kNotesTag.data(), kNotesTag.size());
    StoreLittleEndian(header.data() + 8, VersionFor(title));
    StoreLittleEndian(header.data() + 12, measured.Length());
    StoreLittleEndian(header.data() + 20, measured.Crc());
    if (!sink(header.data(), header.size())) return false;
    PayloadOut out(&sink);
    return PutPayload(title, eachNote, out) && out.Flush();
}

// Reads the payload's parts in order; any part that runs past its end fails.
class PayloadIn {
public:
    explicit PayloadIn(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ == bytes_.size(); }
    bool Word(std::uint32_t& value) {
        if (bytes_.size() - at_ < 4) return false;
        value = LoadLittleEndian<std::uint32_t>(bytes_.data() + at_);
        at_ += 4;
        return true;
    }
    bool Text(std::string& text) {
        std::uint32_t n = 0;
        if (!Word(n) || bytes_.size() - at_ < n) return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return true;
    }
    // The next `n` bytes, where they lie in the payload; null when fewer are left.
    const unsigned char* Bytes(std::size_t n) {
        if (bytes_.size() - at_ < n) return nullptr;
        const unsigned char* at = bytes_.data() + at_;
        at_ += n;
        return at;
    }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t at_ = 0;
};

// The shortest text that reads back as `value`, with a point under every locale.
std::string ShortestText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The settings' record of a block of the second version into `title`; its damage, or none.
// Bytes of the record past the ones this version knows are a later version's, passed over.
std::optional<std::string> ParseSettings(PayloadIn& in, ReportTitle& title) {
    std::uint32_t length = 0;
    const unsigned char* record = nullptr;
    if (!in.Word(length) || !(record = in.Bytes(length)))
        return std::string("содержимое блока обрывается");
    if (length < kNotesSettingsBytes) {
        return "настройки расчета занимают " + std::to_string(length) + " байт, а должны не менее " +
               std::to_string(kNotesSettingsBytes);
    }
    const auto method = LoadLittleEndian<std::uint32_t>(record);
    const auto gammaB1 = LoadLittleEndian<double>(record + 4);
    if (method == kNotesMethodDesign) {
        title.adoptedMethod = CheckMethod::Design;
    } else if (method == kNotesMethodSp63) {
        title.adoptedMethod = CheckMethod::Sp63;
    } else {
        return "неизвестный метод расчета № " + std::to_string(method);
    }
    if (!IsCodeGammaB1(gammaB1))
        return "коэффициент γb1 = " + ShortestText(gammaB1) + ", а допускаются 0.9 и 1.0";
    title.gammaB1 = gammaB1;
    return std::nullopt;
}

// The damage of a payload whose checksum is right, or none.
std::optional<std::string> ParsePayload(const std::vector<unsigned char>& bytes,
                                        std::uint32_t version, std::size_t count,
                                        JobFileExtras& extras) {
    PayloadIn in(bytes);
    constexpr std::string_view kCut = "содержимое блока обрывается";
    for (const auto field : kTitleFields)
        if (!in.Text(extras.title.*field)) return std::string(kCut);
    if (version >= kNotesSettingsVersion) {
        if (auto damage = ParseSettings(in, extras.title)) return damage;
    }
    std::string text;
    while (!in.AtEnd()) {
        std::uint32_t index = 0;
        if (!in.Word(index) || !in.Text(text)) return std::string(kCut);
        if (index >= count) {
            return "примечание к работе № " + std::to_string(std::uintmax_t{index} + 1) +
                   ", а работ в файле " + std::to_string(count);
        }
        if (!extras.notes.empty() && index <= extras.notes.back().index)
            return std::string("примечания записаны не по порядку работ");
        std::string note = MakeNote(text);
        if (!note.empty()) extras.notes.push_back({index, std::move(note)});
    }
    return std::nullopt;
}

}  // namespace

bool HoldsExtras(const JobList& list) {
    return !list.Title().Empty() || AnyNote(list);
}

bool EncodeNotesBlock(const JobList& list, const JobBytesSink& sink) {
    if (!HoldsExtras(list)) return true;
    const auto eachNote = [&list](const auto& put) {
        std::size_t index = 0;
        for (const JobEntry& entry : list) {
            if (!entry.note.empty() && !put(index, entry.note)) return false;
            ++index;
        }
        return true;
    };
    return EncodeBlock(list.Title(), eachNote, sink);
}

bool EncodeNotesBlock(const ReportTitle& title, const std::vector<EntryNote>& notes,
                      const JobBytesSink& sink) {
    if (title.Empty() && notes.empty()) return true;
    const auto eachNote = [&notes](const auto& put) {
        for (const EntryNote& note : notes)
            if (!put(note.index, note.text)) return false;
        return true;
    };
    return EncodeBlock(title, eachNote, sink);
}

bool ReadNotesBlock(std::uintmax_t left, const JobFileReader& read, std::size_t count,
                    JobFileExtras& extras) {
    extras = {};
    if (left == 0) return true;
    std::array<unsigned char, kNotesHeaderBytes> header{};
    const std::size_t headerBytes =
        static_cast<std::size_t>(std::min<std::uintmax_t>(left, kNotesHeaderBytes));
    if (!read(header.data(), headerBytes)) return false;
    const auto tagBytes = [&](std::size_t n) {
        return headerBytes >= n && std::memcmp(header.data(), kNotesTag.data(), n) == 0;
    };
    // Bytes of someone else's after the records are left alone, as every reader leaves them.
    if (!tagBytes(kTagPrefixBytes)) return true;
    if (!tagBytes(kNotesTag.size())) {
        extras.damage = "метка блока искажена";
        return true;
    }
    if (headerBytes < kNotesHeaderBytes) {
        extras.damage = "блок обрывается в своем заголовке";
        return true;
    }
    const auto version = LoadLittleEndian<std::uint32_t>(header.data() + 8);
    const auto length = LoadLittleEndian<std::uint64_t>(header.data() + 12);
    const auto crc = LoadLittleEndian<std::uint32_t>(header.data() + 20);
    if (version != kNotesVersion && version != kNotesSettingsVersion) {
        extras.damage = "блок версии " + std::to_string(version) +
                        ", а эта версия программы читает только версии " +
                        std::to_string(kNotesVersion) + " и " +
                        std::to_string(kNotesSettingsVersion);
        return true;
    }
    const std::uintmax_t room = left - kNotesHeaderBytes;
    if (length > room) {
        extras.damage = "длина блока " + std::to_string(length) + " байт, а до конца файла " +
                        std::to_string(room) + " байт";
        return true;
    }
    std::vector<unsigned char> payload;
    try {
        payload.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        extras.damage = std::string("недостаточно памяти");
        return true;
    }
    if (!payload.empty() && !read(payload.data(), payload.size())) return false;
    if (Crc32(0, payload.data(), payload.size()) != crc) {
        extras.damage = "контрольная сумма блока не совпадает";
        return true;
    }
    if (auto damage = ParsePayload(payload, version, count, extras)) {
        extras = {};
        extras.damage = std::move(damage);
    }
    return true;
}

void ApplyExtras(JobFileExtras&& extras, JobList& list) {
    list.SetTitle(std::move(extras.title));
    for (EntryNote& note : extras.notes)
        if (note.index < list.Size()) list.SetNote(note.index, std::move(note.text));
}

std::string DamagedNotesNotice(const std::string& name, const std::string& damage) {
    std::string text = "Примечания к работам и заголовок отчета";
    if (!name.empty()) text += " из файла «" + name + "»";
    return text + " не прочитаны: " + damage + ". Работы списка прочитаны полностью.";
}

}  // namespace zarkelon
