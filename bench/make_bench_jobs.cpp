// Writes a job file of COUNT generated jobs, a block of records at a time, for the report
// benchmarks: a file of ten million jobs (1.5 GB) never has to be held in memory. With
// --notes, every entry gets a note of some 30 bytes ("сочетание 7, ось Б-123"), the notes block
// written in two passes over the generated notes (its length and CRC-32 first), never held.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "generated_jobs.h"
#include "jobs/crc32.h"
#include "jobs/job_file.h"
#include "jobs/little_endian.h"
#include "jobs/notes_block.h"

namespace {

std::string GeneratedNote(long long i) {
    return "сочетание " + std::to_string(i % 9 + 1) + ", ось Б-" + std::to_string(i % 997);
}

// Hands the notes block of `count` generated notes to `out`: the title block's five empty texts,
// then each entry's note.
template <class Out>
void PutNotesPayload(long long count, Out&& out) {
    unsigned char word[4];
    zarkelon::StoreLittleEndian(word, std::uint32_t{0});
    for (int k = 0; k < 5; ++k) out(word, sizeof word);
    for (long long i = 0; i < count; ++i) {
        const std::string note = GeneratedNote(i);
        zarkelon::StoreLittleEndian(word, static_cast<std::uint32_t>(i));
        out(word, sizeof word);
        zarkelon::StoreLittleEndian(word, static_cast<std::uint32_t>(note.size()));
        out(word, sizeof word);
        out(reinterpret_cast<const unsigned char*>(note.data()), note.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zarkelon;
    const bool notes = argc == 4 && std::string(argv[3]) == "--notes";
    if (argc != 3 && !notes) {
        std::fprintf(stderr, "usage: make_bench_jobs OUT.zrk COUNT [--notes]\n");
        return 2;
    }
    const long long count = std::atoll(argv[2]);
    if (count < 0 || count > INT32_MAX) {
        std::fprintf(stderr, "make_bench_jobs: COUNT must be 0 to %d\n", INT32_MAX);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const auto n = static_cast<std::uint32_t>(count);
    const char header[kCountBytes] = {static_cast<char>(n), static_cast<char>(n >> 8),
                                      static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
    out.write(header, sizeof header);
    constexpr int kBlock = 4096;
    std::vector<unsigned char> block(kBlock * kEntryBytes);
    for (long long done = 0; done < count;) {
        const int inBlock = static_cast<int>(std::min<long long>(kBlock, count - done));
        for (int k = 0; k < inBlock; ++k) {
            const auto i = static_cast<int>(done + k);
            if (auto reason = EncodeJobRecord(bench::GeneratedEntry(i), i + 1,
                                              block.data() + k * kEntryBytes)) {
                std::fprintf(stderr, "make_bench_jobs: %s\n", reason->c_str());
                return 1;
            }
        }
        out.write(reinterpret_cast<const char*>(block.data()), inBlock * kEntryBytes);
        done += inBlock;
    }
    if (notes) {
        std::uint64_t length = 0;
        std::uint32_t crc = 0;
        PutNotesPayload(count, [&](const unsigned char* bytes, std::size_t n) {
            length += n;
            crc = Crc32(crc, bytes, n);
        });
        unsigned char header[kNotesHeaderBytes];
        std::memcpy(header, kNotesTag.data(), kNotesTag.size());
        StoreLittleEndian(header + 8, kNotesVersion);
        StoreLittleEndian(header + 12, length);
        StoreLittleEndian(header + 20, crc);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        std::string piece;
        PutNotesPayload(count, [&](const unsigned char* bytes, std::size_t n) {
            piece.append(reinterpret_cast<const char*>(bytes), n);
            if (piece.size() >= (1 << 16)) {
                out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
                piece.clear();
            }
        });
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_bench_jobs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
