// SPDX-License-Identifier: MIT
// A file past 4 GiB, on every build, 32-bit ones included: it opens, is
// known for a regular file and is read whole in the large blocks. The file
// is sparse, so it costs no disk.
#include "process.hpp"
#include "report_cases.hpp"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

using namespace tarvix_test;

namespace {

TEST(LargeFile, TextsBeforeAndPastFourGiB)
{
    if (target_is_windows())
        GTEST_SKIP() << "the reads are counted with strace, which cannot see those of a Windows "
                        "program under wine";
    if (!on_path("strace"))
        GTEST_SKIP() << "strace is not installed";
    const TempDir dir;
    const std::string file = dir.write("large", "@(#)before\n");
    {
        const int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const std::string after = "@(#)after\n";
        const off_t at = (off_t{4} << 30) + 12345; // past 4 GiB, off the block boundaries
        ASSERT_EQ(pwrite(fd, after.data(), after.size(), at), static_cast<ssize_t>(after.size()));
        close(fd);
    }

    const std::string trace = dir.path() + "/trace";
    const Result r =
        run("strace",
            {.args = {"-f", "-o", trace, "-e", "trace=open,openat,read,close", "-e", "signal=none",
                      "-E", "ASAN_OPTIONS=detect_leaks=0", tarvix_path(), file},
             .timeout_seconds = 300});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.out, header_line(file) + "\tbefore\n\tafter\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);

    // The file is read in whole large blocks: all but the last read, which
    // asks for what is left of a block after the short read at the end.
    // Reads count while the file is open on its descriptor, and no longer:
    // the number goes to whatever is opened next (a coverage run-time's
    // own files, say).
    // glibc opens with openat, musl with open.
    std::ifstream lines(trace);
    const std::regex opened("(?:openat\\(AT_FDCWD, |open\\()\"" + file + "\", [^)]*\\) = ([0-9]+)");
    const std::regex read_call("read\\(([0-9]+), .*, ([0-9]+)\\) += ([0-9]+)");
    const std::regex close_call("close\\(([0-9]+)\\)");
    std::string fd;
    long long reads = 0, large_reads = 0, bytes = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, opened)) {
            fd = m[1];
        } else if (!fd.empty() && std::regex_search(line, m, read_call) && m[1] == fd) {
            ++reads;
            large_reads += m[2] == std::to_string(file_block);
            bytes += std::stoll(m[3]);
        } else if (!fd.empty() && std::regex_search(line, m, close_call) && m[1] == fd) {
            fd.clear();
        }
    }
    EXPECT_EQ(bytes, (4LL << 30) + 12345 + 10);
    EXPECT_GE(large_reads, bytes / static_cast<long long>(file_block));
    EXPECT_LE(reads - large_reads, 1);
}

} // namespace
