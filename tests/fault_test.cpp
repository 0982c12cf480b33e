// SPDX-License-Identifier: MIT
// Faults in reading and writing: each ends the run promptly, with a message
// on standard error and status 1, keeping what was already reported. Every
// run has a time bound, so a tool that spins instead fails the test.
#include "elf.hpp"
#include "process.hpp"
#include "report_cases.hpp"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>

using namespace tarvix_test;

namespace {

constexpr double bound = 10;

// Runs the tool as `how` says, within the bound, where a standard descriptor
// it closes is its own: false, saying why, where a preloaded library would
// take it (and the case is skipped).
bool run_bounded(const char* name, Launch how, bool closes_a_descriptor, Result& r)
{
    if (closes_a_descriptor && preload_in_the_way()) {
        std::cout << name << ": skipped: " << preload_in_the_way() << "\n";
        return false;
    }
    how.timeout_seconds = bound;
    r = run_tarvix(how);
    EXPECT_FALSE(r.timed_out);
    return !r.timed_out;
}

// On Linux a directory opens and its read fails; on Windows it cannot be
// opened at all.
TEST(ReadFault, DirectoryNamedOnCommandLine)
{
    const TempDir dir;
    const Result r = run_tarvix({.args = {dir.path()}, .timeout_seconds = bound});
    ASSERT_FALSE(r.timed_out);
    if (target_is_windows()) {
        EXPECT_EQ(r.out, cant_open_line(dir.path()));
        EXPECT_EQ(r.err, "");
    } else {
        EXPECT_EQ(r.out, header_line(dir.path()));
        expect_complaint(r.err, message_start(dir.path()), EISDIR);
    }
    EXPECT_EQ(r.status, 1);
}

TEST(ReadFault, FileWhoseReadFails)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows has no /proc/self/mem, the file whose read fails here";
    // Opens, but reading at offset 0 fails: nothing is mapped there.
    const Result r = run_tarvix({.args = {"/proc/self/mem"}, .timeout_seconds = bound});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.out, header_line("/proc/self/mem"));
    expect_complaint(r.err, message_start("/proc/self/mem"), EIO);
    EXPECT_EQ(r.status, 1);
}

TEST(ReadFault, StandardInputClosedOrUnreadable)
{
    const TempDir dir;
    const struct {
        const char* name;
        Launch how;
        int reason;
    } cases[] = {
        {"closed", {.input = Input::Closed}, EBADF},
        {"directory", {.input = Input::Path, .input_path = dir.path()}, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        if (!run_bounded(c.name, c.how, c.how.input == Input::Closed, r))
            continue;
        EXPECT_EQ(r.out, "");
        expect_complaint(r.err, message_start("standard input"), c.reason);
        EXPECT_EQ(r.status, 1);
    }
}

// A read that fails after data has arrived, here on a non-blocking pipe
// that has run dry: the data is scanned and reported first, as cat would
// write it, and only then is the failure reported.
TEST(ReadFault, FailureAfterDataKeepsWhatWasRead)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows has no non-blocking pipes: under wine the read waits for more";
    const struct {
        const char* name;
        std::string data, report;
    } cases[] = {
        {"one line", "@(#)hello\n", "\thello\n"},
        {"lines across a block",
         filler(slow_block - 24) + "@(#)" + std::string(100, 'y') + "\n@(#)second\n",
         "\t"s + std::string(100, 'y') + "\n\tsecond\n"},
        {"text cut off by the failure", "@(#)cut", "\tcut"},
        {"nothing before the failure", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r =
            run_tarvix({.input = Input::Stalled, .data = c.data, .timeout_seconds = bound});
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.out, c.report);
        expect_complaint(r.err, message_start("standard input"), EAGAIN);
        EXPECT_EQ(r.status, 1);
    }
}

TEST(WriteFault, FullDiskOrClosedOutput)
{
    const TempDir dir;
    const std::string texts = dir.write("texts", "@(#)one\n@(#)two\n");
    const struct {
        const char* name;
        Launch how;
        int reason;
    } cases[] = {
        // /dev/zero never ends: a tool that went on reading would hang.
        {"header to full disk",
         {.args = {"/dev/zero"}, .output = Output::Path, .output_path = "/dev/full"},
         ENOSPC},
        {"text from stdin to full disk",
         {.data = "@(#)one\n", .output = Output::Path, .output_path = "/dev/full"},
         ENOSPC},
        {"text cut off by the end",
         {.data = "@(#)one", .output = Output::Path, .output_path = "/dev/full"},
         ENOSPC},
        {"open failure line to full disk",
         {.args = {dir.path() + "/missing"}, .output = Output::Path, .output_path = "/dev/full"},
         ENOSPC},
        {"closed output", {.args = {texts}, .output = Output::Closed}, EBADF},
        {"closed output, stdin", {.data = "@(#)one\n", .output = Output::Closed}, EBADF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        if (!run_bounded(c.name, c.how, c.how.output == Output::Closed, r))
            continue;
        expect_complaint(r.err, message_start("write error"), c.reason);
        EXPECT_EQ(r.status, 1);
    }
}

TEST(WriteFault, NothingToWriteSucceedsWithOutputClosed)
{
    if (const char* why = preload_in_the_way())
        GTEST_SKIP() << why;
    const Result r = run_tarvix(
        {.data = "no identification here\n", .output = Output::Closed, .timeout_seconds = bound});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Under a limit on its memory the tool runs, or says that memory ran out and
// fails; it never aborts. Just below the smallest limit it runs under (found
// by bisection) lies a window where it starts but cannot get its buffers;
// further down it cannot be started at all: the dynamic loader gives up
// (status 127), or, for a static binary, exec fails past its point of no
// return and the kernel ends the process with SIGSEGV.
TEST(MemoryFault, OutOfMemoryIsReportedNotAborted)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows has no limit on address space; under wine, ulimit -v limits wine";
    if (runs_under_emulation(tarvix_path()))
        GTEST_SKIP() << "the tool runs under an emulator, which needs more address space itself "
                        "than the limits here leave it: the limit would test the emulator";
    if (const char* why = preload_in_the_way())
        GTEST_SKIP() << why;
    const TempDir dir;
    const std::string file = dir.write("texts", "@(#)one\n");
    const auto limited = [&](long kib) {
        return run("sh", {.args = {"-c", "ulimit -v \"$1\" && exec \"$0\" \"$2\"", tarvix_path(),
                                   std::to_string(kib), file},
                          .timeout_seconds = bound});
    };
    const auto runs = [&](long kib) { return limited(kib).out == header_line(file) + "\tone\n"; };

    long enough = 1L << 20; // KiB
    if (!runs(enough))
        GTEST_SKIP() << "the tool does not run under a limit on its memory (a sanitizer build)";
    long too_little = 0;
    while (enough - too_little > 4) {
        const long middle = (enough + too_little) / 2;
        (runs(middle) ? enough : too_little) = middle;
    }

    long kib = enough - 4;
    int reported = 0;
    for (; kib > 0; kib -= 4, ++reported) {
        const Result r = limited(kib);
        if (r.status != 1 || !is_complaint(r.err, message_start(), ENOMEM))
            break;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_GT(reported, 0) << "no limit left the tool short of memory after it started";

    // How a program fails that cannot start is its C library's loader's
    // business, and these bounds are glibc's.
    if (!uses_our_c_library(tarvix_path()))
        GTEST_SKIP() << "the tool runs on another C library than these tests: how it fails to "
                        "start under a tighter limit is its loader's own (the limits above held)";

    for (int i = 0; i < 64 && kib > 0; ++i, kib -= 8) {
        SCOPED_TRACE("ulimit -v " + std::to_string(kib));
        const Result r = limited(kib);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.status >= 126 || r.signal == SIGSEGV)
            << "status " << r.status << ", signal " << r.signal << ": " << r.err;
    }
}

// An endless stream of texts into a pipe whose reader quits after one line.
const char* const endless_into_head =
    "yes '@(#)x' 2>/dev/null | { \"$@\"; echo \"status $?\" >&2; } | head -n 1";

TEST(WriteFault, ClosedPipeEndsTheProcess)
{
    const Result r =
        run("sh", {.args = shell_running_tarvix(endless_into_head), .timeout_seconds = bound});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(from_target_newlines(r.out), "\tx\n");
    // Windows has no SIGPIPE: there the tool ends at once of itself, as
    // quietly, with a failing status.
    const int status = target_is_windows() ? 1 : 128 + SIGPIPE;
    EXPECT_EQ(r.err, "status " + std::to_string(status) + "\n");
}

TEST(WriteFault, ClosedPipeWithSigpipeIgnored)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows has no SIGPIPE to ignore: its closed pipe is tested above";
    const Result r = run("sh", {.args = shell_running_tarvix(endless_into_head),
                                .ignore_sigpipe = true,
                                .timeout_seconds = bound});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.out, "\tx\n");
    // The tool's message, then the shell's line.
    const auto end = r.err.find('\n') + 1;
    expect_complaint(r.err.substr(0, end), message_start("write error"), EPIPE);
    EXPECT_EQ(r.err.substr(end), "status 1\n");
}

} // namespace
