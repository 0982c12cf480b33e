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

// The writes a report should take: one per line, a last line without its
// newline included, but a line over 64 KiB in as many full 64 KiB writes as
// it takes and the rest.
std::vector<size_t> writes_for(const std::string& report)
{
    constexpr size_t most = 64 * 1024;
    std::vector<size_t> sizes;
    for (size_t from = 0; from < report.size();) {
        const size_t end = std::min(report.find('\n', from), report.size() - 1) + 1;
        size_t line = end - from;
        for (; line > most; line -= most)
            sizes.push_back(most);
        sizes.push_back(line);
        from = end;
    }
    return sizes;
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
        EXPECT_EQ(output_writes(trace), writes_for(c.report));
    }
}

// Input that stays open, as from a terminal: the scan waits for a whole
// 1024-byte block (or the end), and a line from a whole block comes out at
// once, without waiting for the end. The tool is killed after a second.
TEST(Report, WaitsForAWholeBlockNotForTheEnd)
{
    const char* const script =
        "n=$1; shift; { printf '@(#)a\\n'; head -c \"$n\" /dev/zero; sleep 3; } |"
        " timeout -s KILL 1 \"$@\"";
    const struct {
        const char* filler;
        const char* report;
    } cases[] = {
        {"100", ""},       // 106 bytes: the block is far from whole
        {"1017", ""},      // 1023 bytes: one byte short of the block
        {"1018", "\ta\n"}, // 1024 bytes: the block is whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filler);
        const Result r = run("sh", {.args = shell_running_tarvix(script, {c.filler})});
        EXPECT_EQ(from_target_newlines(r.out), c.report);
    }
}

} // namespace
