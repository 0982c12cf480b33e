// SPDX-License-Identifier: MIT
// The report for small inputs, each case run from a named file and from
// standard input.
#include "process.hpp"
#include "report_cases.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace std::string_literals;
using namespace tarvix_test;

namespace {

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, FromNamedFile)
{
    const TempDir dir;
    const std::string file = dir.write("input", GetParam().input);
    const Result r = run_tarvix({.args = {file}});
    EXPECT_EQ(r.out, file + ":\n" + GetParam().report);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST_P(Report, FromStandardInput)
{
    // Odd-sized writes into a pipe, so the reads come back short.
    const Result r = run_tarvix({.data = GetParam().input, .chunks = {1, 7, 333, 1021, 4099}});
    EXPECT_EQ(r.out, GetParam().report);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Report, ::testing::ValuesIn(report_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sizes of the tool's writes to standard output, read from a trace.
std::vector<size_t> output_writes(const std::string& trace_file)
{
    std::vector<size_t> sizes;
    std::ifstream trace(trace_file);
    for (std::string line; std::getline(trace, line);)
        if (line.rfind("write(1, ", 0) == 0 || line.rfind("writev(1, ", 0) == 0)
            sizes.push_back(std::stoul(line.substr(line.rfind("= ") + 2)));
    return sizes;
}

// Where the writes of `report` (their sizes in `writes`) break a promise:
// each line of up to 64 KiB (a last line without its newline included)
// leaves in one write, and no write carries the end of one line and the
// start of the next. How a longer line is cut is not promised. Empty when
// all is kept.
std::string broken_lines(const std::vector<size_t>& writes, const std::string& report)
{
    constexpr size_t most = 64 * 1024;
    size_t w = 0;
    for (size_t from = 0; from < report.size();) {
        const size_t end = std::min(report.find('\n', from), report.size() - 1) + 1;
        const size_t line = end - from;
        size_t sent = 0;
        while (sent < line && w < writes.size())
            sent += writes[w++];
        if (sent != line || (line <= most && sent != writes[w - 1]))
            return "the line at byte " + std::to_string(from) + " (" + std::to_string(line) +
                   " bytes) did not leave in " + (line <= most ? "one write" : "writes of its own");
        from = end;
    }
    return w == writes.size() ? "" : "more writes than lines";
}

// Each report line of up to 64 KiB, the header and the open-failure line
// included, leaves in one write as soon as it is complete: a reader at the
// other end of a pipe sees whole lines at once, and parallel runs writing
// into one pipe do not mix their lines. Counted with strace.
TEST(Report, EachLineLeavesInOneWrite)
{
    if (target_is_windows())
        GTEST_SKIP() << "strace cannot count a Windows program's writes: wine makes them from "
                        "a thread of its own";
    if (!on_path("strace"))
        GTEST_SKIP() << "strace is not installed";
    const TempDir dir;
    const std::string input = "@(#)one\n" + filler(1000) + "@(#)" + std::string(100, 'y') +
                              ">@(#)three\"@(#)" + std::string(3000, 'l') + "\n@(#)" +
                              std::string(70000, 'h') + "\n@(#)cut off";
    const std::string file = dir.write("input", input);
    // A 3000-byte name: ./././ and so on, then a file's.
    dir.write("short", "@(#)x\n");
    std::string long_name;
    while (long_name.size() < 2995)
        long_name += "./";
    long_name += "short";
    const std::string missing = long_name + "-missing";

    const struct {
        const char* name;
        std::string arg, report;
    } cases[] = {
        {"lines long and short", file,
         file + ":\n\tone\n\t" + std::string(100, 'y') + "\n\tthree\n\t" + std::string(3000, 'l') +
             "\n\t" + std::string(70000, 'h') + "\n\tcut off"},
        {"a long name", long_name, long_name + ":\n\tx\n"},
        {"a long name that cannot be opened", missing, "can't open " + missing + " (26)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string trace = dir.path() + "/trace";
        // LeakSanitizer cannot work under ptrace: off for this run of a
        // sanitized build.
        const Result r =
            run("strace", {.args = {"-o", trace, "-e", "trace=write,writev", "-e", "signal=none",
                                    "-E", "ASAN_OPTIONS=detect_leaks=0", tarvix_path(), c.arg},
                           .cwd = dir.path()});
        EXPECT_EQ(r.out, c.report);
        EXPECT_EQ(broken_lines(output_writes(trace), c.report), "");
    }
}

// Input that arrives over time, as from a terminal: the scan waits for a
// whole 1024-byte block, and reports its line once the block is whole,
// without waiting for the end. The input stops one byte short of the block
// for half a second, in which nothing may be reported; then comes the last
// byte, and the line must come while the input is still open.
TEST(Report, WaitsForAWholeBlockNotForTheEnd)
{
    const std::string block = "@(#)a\n" + filler(1018);
    const Result r =
        run_tarvix({.data = block + "@(#)b\n", .pauses = {{1023, 0.5}, {1024, 20, true}}});
    ASSERT_EQ(r.out_at_pauses.size(), 2U);
    EXPECT_EQ(from_target_newlines(r.out_at_pauses[0]), "")
        << "reported before the block was whole";
    EXPECT_EQ(from_target_newlines(r.out_at_pauses[1]), "\ta\n")
        << "the whole block was not reported before the end of the input";
    EXPECT_EQ(r.out, "\ta\n\tb\n");
    EXPECT_EQ(r.status, 0);
}

} // namespace
