// SPDX-License-Identifier: MIT
// The command line: which input is scanned, the header line, the
// open-failure line and the exit status; and the tool's own identification.
#include "process.hpp"
#include "report_cases.hpp"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tarvix_test;

namespace {

TEST(Driver, NoArgumentScansStandardInputWithoutHeader)
{
    const Result r = run_tarvix({.data = "x@(#)from stdin\n"});
    EXPECT_EQ(r.out, "\tfrom stdin\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Driver, OnlyTheFirstArgumentCounts)
{
    const TempDir dir;
    const std::string first = dir.write("first", "@(#)first\n");
    // Opening a FIFO with no writer blocks, so a tool that opened the second
    // argument would hang here and be caught by the time bound.
    const std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Result r = run_tarvix({.args = {first, fifo, "missing"}, .timeout_seconds = 5});
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.out, header_line(first) + "\tfirst\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Driver, ExistingEmptyFileGivesHeaderAlone)
{
    const TempDir dir;
    const std::string file = dir.write("empty", "");
    const Result r = run_tarvix({.args = {file}});
    EXPECT_EQ(r.out, header_line(file));
    EXPECT_EQ(r.status, 0);
}

TEST(Driver, NameIsWrittenExactlyAsPassed)
{
    const TempDir dir;
    ASSERT_EQ(mkdir((dir.path() + "/sub dir").c_str(), 0700), 0);
    const struct {
        std::string passed, stored;
    } names[] = {
        {"-h", "-h"},
        {"-", "-"},
        {"--", "--"},
        {"a b", "a b"},
        {"./sub dir/../-x", "-x"},
        {"sub dir//f", "sub dir/f"},
        {"caf\xc3\xa9.bin", "caf\xc3\xa9.bin"},   // café, in UTF-8
        {"\xcf\x89mega.bin", "\xcf\x89mega.bin"}, // ωmega, outside any Windows code page
        {"\xe4\xb8\xad\xe6\x96\x87.bin", "\xe4\xb8\xad\xe6\x96\x87.bin"}, // 中文
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.passed);
        dir.write(name.stored, "@(#)v\n");
        const Result r = run_tarvix({.args = {name.passed}, .cwd = dir.path()});
        EXPECT_EQ(r.out, header_line(name.passed) + "\tv\n");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Driver, FileThatCannotBeOpened)
{
    const TempDir dir;
    const std::string unreadable = dir.write("unreadable", "@(#)secret\n");
    ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
    const bool root = geteuid() == 0; // root reads it all the same

    const std::string missing = dir.path() + "/missing";
    for (const std::string& name : {missing, std::string(), unreadable}) {
        if (name == unreadable && root)
            continue;
        SCOPED_TRACE(name);
        const Result r = run_tarvix({.args = {name}, .data = "@(#)stdin\n"});
        EXPECT_EQ(r.out, cant_open_line(name));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 1);
    }
    struct stat st;
    EXPECT_NE(stat(missing.c_str(), &st), 0) << "the tool created the file it was asked to read";
}

TEST(Driver, ReportsItsOwnIdentification)
{
    // Exactly one line: no other bytes of the executable, the scanner's own
    // constants included, may form a marker.
    const Result r = run_tarvix({.args = {tarvix_path()}});
    EXPECT_EQ(r.out, header_line(tarvix_path()) + "\ttarvix\n");
    EXPECT_EQ(r.status, 0);

    const Result from_stdin = run_tarvix({.input = Input::Path, .input_path = tarvix_path()});
    EXPECT_EQ(from_stdin.out, "\ttarvix\n");
}

TEST(Driver, CarriesRevisionControlHeader)
{
    const Result r =
        run("grep", {.args = {"-a", "-o", "-E",
                              "\\$Header: [^$]*,v [0-9.]+(~dev(\\.[0-9]{8}\\.g[0-9a-f]{12})?)? "
                              "[0-9]{4}/[0-9]{2}/"
                              "[0-9]{2} [0-9:]{8} UTC [^ ]+ Exp \\$",
                              tarvix_path()}});
    EXPECT_EQ(r.status, 0) << "no revision-control header in the executable";
    EXPECT_NE(r.out.find("src/tarvix.cpp,v " TARVIX_VERSION " "), std::string::npos) << r.out;
}

// A stop (SIGINT, SIGTERM, SIGHUP) ends the run as that signal ends a
// process, and every whole line found before it is written: a named file's
// header and lines, gathered and not yet sent, and the lines of a pipe
// whose next read waits. A text the stop cuts short is not.
TEST(Driver, StopWritesEveryWholeLine)
{
    // wine turns a SIGINT into the console's Ctrl-C, and a process ended
    // with STATUS_CONTROL_C_EXIT into the status of its low byte.
    const std::vector<int> stops =
        target_is_windows() ? std::vector<int>{SIGINT} : std::vector<int>{SIGINT, SIGTERM, SIGHUP};
    auto expect_stopped_by = [](const Result& r, int stop) {
        if (target_is_windows())
            EXPECT_EQ(r.status, 0xC000013A & 0xFF);
        else
            EXPECT_EQ(r.signal, stop);
        EXPECT_FALSE(r.timed_out);
    };
    const TempDir dir;
    char real[PATH_MAX];
    ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
    const std::string big = std::string(real) + "/big.img";
    dir.write("big.img", "x@(#)v1.0\n");
    // A terabyte of holes after the text: the scan is still in them when
    // the stop comes, as soon as the first block is read.
    if (truncate(big.c_str(), 1LL << 40) != 0)
        GTEST_SKIP() << "no sparse file of a terabyte here: " << std::strerror(errno);
    for (const int stop : stops) {
        SCOPED_TRACE(strsignal(stop));
        const Result named = run_tarvix(
            {.args = {"big.img"}, .cwd = dir.path(), .stop_signal = stop, .stop_when_read = big});
        EXPECT_EQ(named.out, header_line("big.img") + "\tv1.0\n");
        expect_stopped_by(named, stop);
        if (target_is_windows())
            continue; // wine does not cancel a read that waits on a pipe
        // A first slow block, whose line is sent before the next
        // read, which waits.
        const std::string first = "@(#)a\n" + std::string(slow_block - 6, '.') + "@(#)cut";
        const Result piped = run_tarvix({.data = first,
                                         .pauses = {{first.size(), 60}},
                                         .stop_signal = stop,
                                         .stop_after_output = 3});
        EXPECT_EQ(piped.out, "\ta\n");
        expect_stopped_by(piped, stop);
    }
}

// A named file's report gathers across reads, but a line found in its first
// block reaches the pipe while the scan of the rest goes on: here, before a
// terabyte of holes is read, which the stop then ends.
TEST(Driver, LineFoundEarlyReachesThePipeDuringTheScan)
{
    if (target_is_windows())
        GTEST_SKIP() << "Windows stops a console program with console events, not signals";
    const TempDir dir;
    dir.write("big.img", "x@(#)v1.0\n");
    if (truncate((dir.path() + "/big.img").c_str(), 1LL << 40) != 0)
        GTEST_SKIP() << "no sparse file of a terabyte here: " << std::strerror(errno);
    const std::string report = header_line("big.img") + "\tv1.0\n";
    const Result r = run_tarvix({.args = {"big.img"},
                                 .cwd = dir.path(),
                                 .stop_signal = SIGTERM,
                                 .stop_after_output = report.size()});
    EXPECT_EQ(r.out, report);
    EXPECT_EQ(r.signal, SIGTERM) << "the report came only at the end";
    EXPECT_FALSE(r.timed_out) << "the report waited for the end of the scan";
}

} // namespace
