// SPDX-License-Identifier: MIT
// The scan, the reader and the writer in-process, over a stand-in for the
// system's calls that decides how much each read gives and each write takes.
#include "../src/io.hpp"
#include "../src/scan.hpp"
#include "fake_system.hpp"
#include "reference/report.hpp"
#include "reference/writes.hpp"
#include "report_cases.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <set>

using namespace tarvix_test;
using tarvix_fake::fake;
using tarvix_fake::interrupted;

namespace {

struct Shape {
    const char* name;
    std::size_t block;                            // the scan's block
    std::size_t read_buffer;                      // the reader's buffer; 0 for none
    std::size_t write_buffer;                     // the writer's buffer
    std::vector<long long> reads;                 // the most each read gives, or an interruption
    std::vector<long long> writes;                // the most each write takes, or an interruption
    std::size_t gathered = tarvix::sys::pipe_buf; // the most bytes of lines a write gathers
    bool send_before_reads = true;                // false for a regular file's report into a pipe
};

// Scans `input` in the given shape, its reads failing with `read_failure`
// once it is all read: what was written, and the reader's and the writer's
// errors.
struct Scanned {
    std::string report;
    int read_error, write_error;
    std::vector<std::size_t> writes; // what each write call took
};

Scanned scan(const std::string& input, const Shape& shape, int read_failure = 0,
             const tarvix::pair_finder* finder = nullptr)
{
    tarvix_fake::reset();
    fake().input = input;
    fake().read_failure = read_failure;
    fake().read_sizes = shape.reads;
    fake().write_sizes = shape.writes;
    std::vector<char> block(shape.block), read_buffer(shape.read_buffer),
        write_buffer(shape.write_buffer);
    tarvix::reader in(0, read_buffer.data(), read_buffer.size());
    tarvix::report_writer out(1, write_buffer.data(), write_buffer.size(), false, shape.gathered);
    tarvix::scan_input(in, out, block.data(), block.size(), shape.send_before_reads, finder);
    out.flush();
    return {fake().written[1], in.error(), out.error(), fake().taken[1]};
}

const Shape shapes[] = {
    {"a file", file_block, 0, tarvix::output_buffer_size, {}, {}},
    {"a file into a pipe, in small blocks",
     5,
     0,
     tarvix::output_buffer_size,
     {3},
     {},
     tarvix::sys::pipe_buf,
     false},
    {"a pipe",
     tarvix::slow_block_size,
     tarvix::read_buffer_size,
     tarvix::output_buffer_size,
     {1, 7, interrupted, 333, slow_block - 3, 4 * slow_block + 3},
     {}},
    {"a byte per read",
     tarvix::slow_block_size,
     tarvix::read_buffer_size,
     tarvix::output_buffer_size,
     {1},
     {}},
    {"small blocks, no buffer", 3, 0, tarvix::output_buffer_size, {2, interrupted, 5}, {}},
    {"short and interrupted writes",
     tarvix::slow_block_size,
     tarvix::read_buffer_size,
     1,
     {},
     {1, interrupted, 3}},
    {"a small writer", 5, 7, 10, {4}, {}},
    {"small gatherings", tarvix::slow_block_size, tarvix::read_buffer_size, 64, {}, {}, 7},
};

// Every search for a marker's end that this build compiles and this
// processor runs: words, 16-byte vectors, and 32-byte ones with AVX2.
std::vector<const tarvix::pair_finder*> every_finder()
{
    const tarvix::pair_finder* finders = nullptr;
    const std::size_t count = tarvix::pair_finders(finders);
    std::vector<const tarvix::pair_finder*> all;
    for (std::size_t k = 0; k < count; ++k)
        all.push_back(&finders[k]);
    return all;
}

// Every case of the report table, in every shape, with every search: how the
// input arrives, how the report leaves and how markers are found change
// nothing in it, and the writes hold whole lines where the system takes
// each write whole.
TEST(Scan, SameReportWhateverTheReadsAndWrites)
{
    for (const ReportCase& c : report_cases) {
        for (const Shape& shape : shapes) {
            for (const tarvix::pair_finder* finder : every_finder()) {
                SCOPED_TRACE(std::string(c.name) + ", " + shape.name + ", " + finder->name);
                const Scanned s = scan(c.input, shape, 0, finder);
                EXPECT_EQ(s.report, c.report);
                EXPECT_EQ(s.read_error, 0);
                EXPECT_EQ(s.write_error, 0);
                if (shape.writes.empty()) {
                    EXPECT_EQ(reference::broken_writes(s.writes, s.report, shape.gathered,
                                                       shape.write_buffer),
                              "");
                }
            }
        }
    }
}

// The search that skips to where a marker may end, against the reference:
// each piece of a marker, and whole markers after them, at every offset of
// a 64-byte round of the search and across the end of blocks of several
// sizes, among bytes that hold no marker byte (so that nothing but the
// piece decides) and among bytes dense with stray ones.
TEST(Scan, SkipsToMarkersWhereverTheyStand)
{
    const std::string pieces[] = {"#",      "(#",      "@(",       "(#)",        "#)",
                                  "@(#",    "@(#)v\n", "@@(#)v\n", "@(#@(#)v\n", "(@(#)v\n",
                                  "#@(#)v", "@(#)",    "@(()v\n",  "@(@)v\n",    "@#()v\n"};
    const std::string dense = "#(@)#)(#@(#(@@##))";
    const Shape in_blocks[] = {
        {"blocks of 64", 64, 0, tarvix::output_buffer_size, {}, {}},
        {"blocks of 65", 65, 0, tarvix::output_buffer_size, {}, {}},
        {"slow blocks", tarvix::slow_block_size, 0, tarvix::output_buffer_size, {}, {}},
    };
    for (const std::string& between : {std::string("abcdefgh"), dense}) {
        for (const std::string& piece : pieces) {
            for (size_t offset = 0; offset < 130; ++offset) {
                std::string input;
                while (input.size() < offset)
                    input += between[input.size() % between.size()];
                input += piece + "x" + piece + std::string(70, 'z') + piece;
                const std::string want = reference::report(input);
                for (const Shape& shape : in_blocks) {
                    for (const tarvix::pair_finder* finder : every_finder()) {
                        const Scanned s = scan(input, shape, 0, finder);
                        ASSERT_EQ(s.report, want)
                            << "piece " << ::testing::PrintToString(piece) << " at " << offset
                            << ", " << shape.name << ", " << finder->name;
                    }
                }
            }
        }
    }
}

// The scan takes the fastest search this processor runs, and never one it
// cannot: 32-byte vectors exactly where an x86-64 processor, and its system,
// have AVX2; 16-byte vectors wherever the build has them (the x86-64
// baseline does); words always, the tests' to run everywhere.
TEST(Scan, TakesTheFastestSearchThisProcessorRuns)
{
    std::vector<std::string> names;
    for (const tarvix::pair_finder* finder : every_finder())
        names.push_back(finder->name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "words");
    // Each name is a search of its own: an entry pointing at another's
    // function would leave its own search compiled and never run.
    std::set<tarvix::pair_finder::search> functions;
    for (const tarvix::pair_finder* finder : every_finder())
        EXPECT_TRUE(functions.insert(finder->find).second)
            << finder->name << " runs the function of a search listed before it";
#if defined(__x86_64__)
    std::vector<std::string> want = {"words", "16-byte vectors"};
    if (__builtin_cpu_supports("avx2"))
        want.push_back("32-byte vectors (AVX2)");
    EXPECT_EQ(names, want);
#endif
}

// A read that fails part-way: what arrived before it is scanned and
// reported, and the reader keeps why.
TEST(Scan, ReadFailureKeepsWhatWasRead)
{
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Scanned s = scan("@(#)one\n" + filler(2000) + "@(#)cut off", shape, EIO);
        EXPECT_EQ(s.report, "\tone\n\tcut off");
        EXPECT_EQ(s.read_error, EIO);
    }
}

// A write that fails ends the scan: the rest of the input is not read.
TEST(Scan, WriteFailureEndsTheScan)
{
    tarvix_fake::reset();
    std::string input;
    for (int i = 0; i < 500; ++i)
        input += "@(#)text\n" + filler(2000);
    fake().input = input;
    fake().write_room = 20;
    fake().write_failure = EIO;
    char block[tarvix::slow_block_size], write_buffer[64];
    tarvix::reader in(0, nullptr, 0);
    tarvix::report_writer out(1, write_buffer, sizeof write_buffer);
    tarvix::scan_input(in, out, block, sizeof block, true);
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.error(), EIO);
    EXPECT_LT(fake().read_at, 10000U);
}

// Gathered lines wait across reads, but are sent before the first read
// that starts the bound or more after the first read since they were found:
// a line found early in a long scan reaches a pager soon. Lines that come
// within the bound of each other leave together.
TEST(Scan, GatheredLinesWaitNoLongerThanTheBound)
{
    tarvix_fake::reset();
    // A line in the first block, then blocks of nothing, then a last line.
    constexpr std::size_t blocks = 20;
    fake().input =
        "@(#)first\n@(#)second\n" + filler(blocks * tarvix::slow_block_size) + "@(#)last\n";
    // Each read takes a third of the bound.
    fake().read_ms = tarvix::gathered_wait_ms / 3;
    char block[tarvix::slow_block_size], write_buffer[256];
    tarvix::reader in(0, nullptr, 0);
    tarvix::report_writer out(1, write_buffer, sizeof write_buffer);
    tarvix::scan_input(in, out, block, sizeof block, false);
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(fake().written[1], "\tfirst\n\tsecond\n\tlast\n");
    // The first two lines, found in the first block, together and before
    // the last, long before the end.
    ASSERT_EQ(fake().taken[1].size(), 2U);
    EXPECT_EQ(fake().taken[1][0], std::string("\tfirst\n\tsecond\n").size());
}

} // namespace
