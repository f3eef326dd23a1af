// The bytes a job file held after its records that its list would not give back as they were:
// a notes block this version passes over, another program's bytes, or the parts of a block it
// reads but writes otherwise. They stay with the list, so that saving it with nothing changed in
// them writes the file back byte for byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarkelon {

// The most bytes a list keeps of its file, whatever a block of it could hold: memory for them is
// taken at once, and a file's length is no promise of what it holds (a sparse one takes no disk).
inline constexpr std::uintmax_t kKeptBytesMost = 64u << 20;

struct KeptBytes {
    // The bytes after the records as they were read; null when there were none to keep, or
    // more than a block of the list can hold (NotesBlockBound) or kKeptBytesMost, or no memory
    // for them.
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    // How many bytes the file held after its records.
    std::uintmax_t length = 0;
    // What of them this version does not read, and the list would lose by writing its own block
    // in their place ("блок примечаний версии 3 (138 байт)"); empty when it reads all of them.
    std::string passedOver;
    // The length and CRC-32 of the notes block the list gave when it was read
    // (EncodeNotesBlock): the kept bytes stand for it while the list's block is still that one.
    std::uint64_t blockLength = 0;
    std::uint32_t blockCrc = 0;
    // An entry was removed, or one put in before the last, since the list was read: what the
    // bytes say of entries by their numbers would now be said of others.
    bool renumbered = false;

    bool Empty() const { return length == 0; }
};

}  // namespace zarkelon
