// Writes a job file of COUNT generated jobs, a block of records at a time, for the report
// benchmarks: a file of ten million jobs (1.5 GB) never has to be held in memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "generated_jobs.h"
#include "jobs/job_file.h"

// Streams out a four-byte entry count and then fixed-size records, encoding the jobs into one
// buffer that is reused for each block. The exit status is 2 for bad arguments and 1 when encoding
// or writing fails.
int main(int argc, char** argv) {
    using namespace zarkelon;
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bench_jobs OUT.zrk COUNT\n");
        return 2;
    }
    const long long count = std::atoll(argv[2]);
    // The upper limit keeps i + 1 below within int: the last i is COUNT - 1.
    if (count < 0 || count > INT32_MAX) {
        std::fprintf(stderr, "make_bench_jobs: COUNT must be 0 to %d\n", INT32_MAX);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const auto n = static_cast<std::uint32_t>(count);
    // Lowest byte first, whatever the machine's byte order: 100000 (0x000186A0) is stored as A0 86
    // 01 00.
    const char header[kCountBytes] = {static_cast<char>(n), static_cast<char>(n >> 8),
                                      static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
    out.write(header, sizeof header);
    constexpr int kBlock = 4096;
    std::vector<unsigned char> block(kBlock * kEntryBytes);
    for (long long done = 0; done < count;) {
        // The last block may be short: a COUNT of 10000 is written as 4096, 4096 and 1808 records.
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
    out.close();
    // Stream errors stick, so this one check covers the opening, the writes and the final flush in
    // close().
    if (!out) {
        std::fprintf(stderr, "make_bench_jobs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
