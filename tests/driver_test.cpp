// SPDX-License-Identifier: MIT
// The command line: which input is scanned, the header line, the
// open-failure line and the exit status; and the tool's own identification.
#include "process.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace
