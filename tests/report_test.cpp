// SPDX-License-Identifier: MIT
// The report for small inputs, each case run from a named file and from
// standard input.
#include "process.hpp"
#include "reference/writes.hpp"
#include "report_cases.hpp"

#include <algorithm>
#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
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
    EXPECT_EQ(r.out, header_line(file) + GetParam().report);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST_P(Report, FromStandardInput)
{
    // Odd-sized writes into a pipe, so the reads come back short.
    const Result r = run_tarvix(
        {.data = GetParam().input, .chunks = {1, 7, 333, slow_block - 3, 4 * slow_block + 3}});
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

// The tool's writes to standard output, counted with strace, and its
// report. strace cannot count a Windows program's writes: wine makes them
// from a thread of its own.
struct Traced {
    std::vector<size_t> writes;
    Result result;
};

// Runs the tool on `arg` under strace, tracing the calls `calls`, into the
// file `trace` of `dir`.
Result run_traced(const TempDir& dir, const std::string& arg, const std::string& calls,
                  Output output = Output::Capture)
{
    // LeakSanitizer cannot work under ptrace: off for this run of a
    // sanitized build.
    return run("strace",
               {.args = {"-o", dir.path() + "/trace", "-e", "trace=" + calls, "-e", "signal=none",
                         "-E", "ASAN_OPTIONS=detect_leaks=0", tarvix_path(), arg},
                .output = output,
                .cwd = dir.path()});
}

Traced traced_run(const TempDir& dir, const std::string& arg, Output output = Output::Capture)
{
    Result r = run_traced(dir, arg, "write,writev", output);
    return {output_writes(dir.path() + "/trace"), r};
}

// The order of the tool's reads of the file it opened as `name` and of its
// writes to standard output, from a trace: an r for each read, a w for each
// write.
std::string reads_and_writes(const std::string& trace_file, const std::string& name)
{
    std::ifstream trace(trace_file);
    std::string order, file_fd = "none";
    for (std::string line; std::getline(trace, line);) {
        if ((line.rfind("open(", 0) == 0 || line.rfind("openat(", 0) == 0) &&
            line.find("\"" + name + "\"") != std::string::npos)
            file_fd = line.substr(line.rfind("= ") + 2);
        else if (line.rfind("read(" + file_fd + ", ", 0) == 0)
            order += 'r';
        else if (line.rfind("write(1, ", 0) == 0 || line.rfind("writev(1, ", 0) == 0)
            order += 'w';
    }
    return order;
}

bool can_trace()
{
    return !target_is_windows() && on_path("strace");
}

// The report leaves in writes of whole lines, gathered up to PIPE_BUF bytes
// (the size of a write that a pipe keeps whole, so that parallel runs into
// one pipe do not mix their lines); a longer line leaves alone, in one write
// up to the output buffer's size; the header and the open-failure line too. Lines of every
// length around the edges, among short ones.
TEST(Report, WritesHoldWholeLines)
{
    if (!can_trace())
        GTEST_SKIP() << "needs strace, and a program whose writes it can count (not wine's)";
    const TempDir dir;
    std::string input, lines;
    // Lengths of the line, with its tab and newline.
    constexpr size_t gathered = PIPE_BUF, room = tarvix::output_buffer_size;
    for (const size_t length : {gathered - 2, gathered - 1, gathered, gathered + 1, room - 5536,
                                gathered, gathered - 2, room + 4464, gathered - 1, gathered + 1}) {
        const std::string text(length - 2, static_cast<char>('a' + length % 26));
        for (int i = 0; i < 3; ++i) {
            input += "@(#)short " + std::to_string(i) + "\n";
            lines += "\tshort " + std::to_string(i) + "\n";
        }
        input += "@(#)" + text + "\n";
        lines += "\t" + text + "\n";
    }
    input += "@(#)cut off";
    lines += "\tcut off";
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
        {"lines around the edges", file, header_line(file) + lines},
        {"a long name", long_name, header_line(long_name) + "\tx\n"},
        {"a long name that cannot be opened", missing, cant_open_line(missing)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Traced t = traced_run(dir, c.arg);
        EXPECT_EQ(t.result.out, c.report);
        EXPECT_EQ(
            reference::broken_writes(t.writes, c.report, PIPE_BUF, tarvix::output_buffer_size), "");
    }
}

// The README and the manual page promise that a line of up to N KiB, tab
// and newline included, leaves in one write. N is read from their sentence:
// it must be the writer's size, and a line of exactly that length must
// leave whole, between short lines.
TEST(Report, LineOfTheLengthTheDocsNameLeavesInOneWrite)
{
    const std::regex promise(R"(in (one|a single) write when it is up to ([0-9]+) KiB long)");
    size_t length = 0;
    for (const char* doc : {"README.md", "man/tarvix.1.in"}) {
        const std::string text = std::regex_replace(read_doc(doc), std::regex(R"(\s+)"), " ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, promise))
            << doc << " no longer says \"in one write when it is up to N KiB long\"";
        const size_t named = std::stoul(m[2]) << 10; // KiB to bytes
        if (length) {
            EXPECT_EQ(named, length) << doc << " names another length";
        }
        length = named;
    }
    EXPECT_EQ(length, tarvix::output_buffer_size) << "the docs name another size than the writer's";
    if (!can_trace())
        GTEST_SKIP() << "needs strace, and a program whose writes it can count (not wine's)";
    const TempDir dir;
    const std::string text(length - 2, 'l');
    dir.write("input", "@(#)before\n@(#)" + text + "\n@(#)after\n");
    const Traced t = traced_run(dir, "input");
    ASSERT_EQ(t.result.out, header_line("input") + "\tbefore\n\t" + text + "\n\tafter\n");
    EXPECT_EQ(std::count(t.writes.begin(), t.writes.end(), length), 1)
        << "the line of " << length << " bytes did not leave in one write";
}

// Many short texts leave in few writes, each as full as whole lines make it.
TEST(Report, GathersManyTextsIntoFewWrites)
{
    if (!can_trace())
        GTEST_SKIP() << "needs strace, and a program whose writes it can count (not wine's)";
    const TempDir dir;
    std::string input, report;
    for (int i = 0; i < 5000; ++i) {
        input += "xx@(#)v1.2." + std::to_string(i) + " build\n";
        report += "\tv1.2." + std::to_string(i) + " build\n";
    }
    const std::string file = dir.write("dense", input);
    const Traced t = traced_run(dir, file);
    EXPECT_TRUE(t.result.out == header_line(file) + report) << "not the report expected";
    EXPECT_EQ(
        reference::broken_writes(t.writes, t.result.out, PIPE_BUF, tarvix::output_buffer_size), "");
    // Each write but the last of a block holds more than PIPE_BUF bytes less one line.
    const size_t longest = 20;
    EXPECT_LE(t.writes.size(), t.result.out.size() / (PIPE_BUF - longest) + 3);
}

// The edges of gathering: a named file's report of exactly PIPE_BUF bytes,
// header included, leaves in one write, and one of a byte more in two;
// after a line too long for the buffer, which leaves in pieces, short lines
// are gathered again; on a terminal, a line of the buffer's length whose
// safe form is four times as long still leaves whole, in one write.
TEST(Report, EdgesOfGathering)
{
    if (!can_trace())
        GTEST_SKIP() << "needs strace, and a program whose writes it can count (not wine's)";
    const TempDir dir;
    const size_t header = header_line("input").size();
    for (const size_t extra : {0, 1}) {
        SCOPED_TRACE(extra ? "a byte past PIPE_BUF" : "PIPE_BUF exactly");
        const std::string first(PIPE_BUF / 4, 'a');
        const std::string second(PIPE_BUF - header - first.size() - 4 + extra, 'b');
        dir.write("input", "@(#)" + first + "\n@(#)" + second + "\n");
        const Traced t = traced_run(dir, "input");
        EXPECT_EQ(t.result.out.size(), PIPE_BUF + extra);
        EXPECT_EQ(t.writes.size(), extra ? 2U : 1U);
    }

    std::string input = "@(#)" + std::string(tarvix::output_buffer_size + 100, 'l') + "\n";
    for (int i = 0; i < 2000; ++i)
        input += "@(#)v1.2." + std::to_string(i) + "\n";
    dir.write("input", input);
    const Traced cut = traced_run(dir, "input");
    EXPECT_EQ(
        reference::broken_writes(cut.writes, cut.result.out, PIPE_BUF, tarvix::output_buffer_size),
        "");
    // The long line in two or three, the 2000 short ones in some 5 more.
    EXPECT_LE(cut.writes.size(), 12U) << "short lines not gathered again after the long one";

    if (const char* why = no_pseudo_terminal())
        GTEST_SKIP() << "on a terminal: " << why;
    dir.write("input", "@(#)" + std::string(tarvix::output_buffer_size - 2, '\x1b') + "\n");
    const Traced shown = traced_run(dir, "input", Output::Terminal);
    ASSERT_EQ(shown.writes.size(), 2U) << "the header, then the line whole";
    EXPECT_EQ(shown.writes[1], 1 + 4 * (tarvix::output_buffer_size - 2) + 1);
}

// A regular file's report gathers across reads, into a file, a pipe or a
// terminal, and leaves in one write where it fits, header and all, so that
// no parallel run's header comes between. (Input that arrives over time:
// WaitsForAWholeBlock...; a line that waits too long: Scan.GatheredLinesWaitNoLongerThanTheBound.)
TEST(Report, FileReportWholeInAPipeAndOnATerminal)
{
    if (!can_trace())
        GTEST_SKIP() << "needs strace, and a program whose writes it can count (not wine's)";
    const TempDir dir;
    // Past the first of the large blocks a regular file is read in.
    dir.write("input", "@(#)first\n" + filler(3 << 20) + "@(#)last\n");
    const std::string report = header_line("input") + "\tfirst\n\tlast\n";

    const Result piped = run_traced(dir, "input", "open,openat,read,write,writev");
    EXPECT_EQ(piped.out, report);
    const std::string piped_order = reads_and_writes(dir.path() + "/trace", "input");
    EXPECT_GT(piped_order.size(), 2U) << "no reads of the file traced";
    EXPECT_EQ(piped_order.find('w'), piped_order.size() - 1)
        << "into a pipe, not one write after the reads: " << piped_order;

    if (const char* why = no_pseudo_terminal())
        GTEST_SKIP() << "on a terminal: " << why;
    const Result shown =
        run_traced(dir, "input", "open,openat,read,write,writev", Output::Terminal);
    EXPECT_EQ(shown.out, report);
    const std::string shown_order = reads_and_writes(dir.path() + "/trace", "input");
    EXPECT_EQ(shown_order.find('w'), shown_order.size() - 1)
        << "on a terminal, not one write after the reads: " << shown_order;
}

// Parallel runs writing into one pipe, as under xargs -P: every line of up
// to PIPE_BUF bytes arrives whole, never mixed with another run's.
TEST(Report, ParallelRunsNeverMixLines)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows promises no size of a write that a pipe keeps whole";
    const TempDir dir;
    constexpr int runs = 6;
    std::vector<std::string> expected;
    std::vector<std::string> names;
    for (int k = 0; k < runs; ++k) {
        std::string input;
        const std::string name = "f" + std::to_string(k);
        // Its header line, as the report is split at newlines below.
        std::string header = header_line(name);
        header.pop_back();
        expected.push_back(header);
        for (int i = 0; i < 1500; ++i) {
            // Lines of 10 to PIPE_BUF bytes, tab and newline included.
            const size_t length = 10 + (static_cast<size_t>(i) * 997 + k * 131) % (PIPE_BUF - 9);
            std::string text = name + "." + std::to_string(i) + ".";
            text += std::string(length - 2 - text.size(), static_cast<char>('a' + k));
            input += "@(#)" + text + "\n";
            expected.push_back("\t" + text);
        }
        dir.write(name, input);
        names.push_back(name);
    }
    // Each run starts at once, and all write while the others do.
    std::string script;
    for (const auto& name : names)
        script += "\"$@\" " + name + " & ";
    const Result r = run(
        "sh",
        {.args = shell_running_tarvix(script + "wait"), .cwd = dir.path(), .timeout_seconds = 60});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> got;
    for (size_t from = 0; from < r.out.size();) {
        const size_t end = r.out.find('\n', from);
        ASSERT_NE(end, std::string::npos) << "the report ends in the middle of a line";
        got.push_back(r.out.substr(from, end - from));
        from = end + 1;
    }
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    // Compared line by line, so that a failure names a broken line, not the
    // whole of both reports.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], expected[i]) << "line " << i << " of the sorted report";
}

// Parallel runs over many small files into one pipe, eight at a time as
// under xargs -P: each file's report leaves in one write, so every text
// follows the header of the file it came from. Each text names its file.
TEST(Report, ParallelRunsKeepEachTextUnderItsHeader)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows promises no size of a write that a pipe keeps whole";
    const TempDir dir;
    constexpr int files = 300;
    for (int k = 0; k < files; ++k) {
        std::string name = "f";
        name += std::to_string(k);
        std::string input;
        for (int i = 0; i < 1 + k % 7; ++i)
            input += filler(static_cast<size_t>(k) * 37 % 500) + "@(#)" + name + " text\n";
        dir.write(name, input);
    }
    const Result r = run("sh", {.args = shell_running_tarvix(
                                    "for k in $(seq 0 " + std::to_string(files - 1) +
                                    "); do printf 'f%d\\n' \"$k\"; done | xargs -n1 -P8 \"$@\""),
                                .cwd = dir.path(),
                                .timeout_seconds = 60});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string header;
    int headers = 0, texts = 0, misplaced = 0;
    for (size_t from = 0; from < r.out.size();) {
        const size_t end = r.out.find('\n', from);
        ASSERT_NE(end, std::string::npos) << "the report ends in the middle of a line";
        const std::string line = r.out.substr(from, end - from);
        from = end + 1;
        if (line[0] != '\t') {
            // The file's name, without the colon.
            header = line.substr(0, line.size() - 1);
            ++headers;
        } else {
            ++texts;
            misplaced += line.compare(1, std::string::npos, header + " text") != 0;
        }
    }
    EXPECT_EQ(headers, files);
    EXPECT_EQ(texts, files / 7 * 28 + 1 + 2 + 3 + 4 + 5 + 6);
    EXPECT_EQ(misplaced, 0) << "texts under another file's header";
}

// Input that arrives over time, as from a terminal: the scan waits for a
// whole slow block, and reports its line once the block is whole,
// without waiting for the end. The input stops one byte short of the block
// for half a second, in which nothing may be reported; then comes the last
// byte, and the line must come while the input is still open.
TEST(Report, WaitsForAWholeBlockNotForTheEnd)
{
    const std::string block = "@(#)a\n" + filler(slow_block - 6);
    const Result r = run_tarvix(
        {.data = block + "@(#)b\n", .pauses = {{slow_block - 1, 0.5}, {slow_block, 20, true}}});
    ASSERT_EQ(r.out_at_pauses.size(), 2U);
    EXPECT_EQ(from_target_newlines(r.out_at_pauses[0]), "")
        << "reported before the block was whole";
    EXPECT_EQ(from_target_newlines(r.out_at_pauses[1]), "\ta\n")
        << "the whole block was not reported before the end of the input";
    EXPECT_EQ(r.out, "\ta\n\tb\n");
    EXPECT_EQ(r.status, 0);
}

} // namespace
