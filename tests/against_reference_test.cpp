// SPDX-License-Identifier: MIT
// The tool against the reference report (reference/report.hpp) on large
// generated inputs.
#include "elf.hpp"
#include "process.hpp"
#include "reference/report.hpp"
#include "report_cases.hpp"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

using namespace tarvix_test;

namespace {

// Where two reports part, with a little of each around it; empty if equal.
std::string difference(const std::string& got, const std::string& want)
{
    if (got == want)
        return {};
    size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    const size_t from = i < 40 ? 0 : i - 40;
    return "reports differ at byte " + std::to_string(i) + " (got " + std::to_string(got.size()) +
           " bytes, want " + std::to_string(want.size()) +
           ")\n got:  " + ::testing::PrintToString(got.substr(from, 80)) +
           "\n want: " + ::testing::PrintToString(want.substr(from, 80));
}

// The reference's marker, and its terminators.
const std::string marker(reference::marker, sizeof reference::marker);
const std::string terminators(reference::terminators, sizeof reference::terminators);

// Bytes rich in marker pieces and terminators, with whole markers planted
// before texts short and long.
std::string random_input(size_t size, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    // Each marker byte thrice, each terminator, and bytes that are text.
    std::string pieces = terminators + "\r\t\x80\xff";
    for (const char c : marker)
        pieces += std::string(3, c);
    std::string s;
    s.reserve(size + 5000);
    while (s.size() < size) {
        const auto roll = rng() % 100;
        if (roll < 45) {
            s += pieces[rng() % pieces.size()];
        } else if (roll < 80) {
            s += static_cast<char>(rng() % 256);
        } else if (roll < 95) {
            s += marker;
        } else {
            // A long text, to cross block boundaries from the inside.
            s += marker;
            s.append(rng() % 3000, static_cast<char>('a' + rng() % 26));
        }
    }
    return s;
}

void expect_matches_reference(const std::string& input)
{
    const std::string want = reference::report(input);
    ASSERT_FALSE(want.empty());

    const TempDir dir;
    const std::string file = dir.write("random", input);
    const Result named = run_tarvix({.args = {file}, .timeout_seconds = 60});
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(difference(named.out, header_line(file) + want), "");

    const Result redirected =
        run_tarvix({.input = Input::Path, .input_path = file, .timeout_seconds = 60});
    EXPECT_EQ(redirected.status, 0);
    EXPECT_EQ(difference(redirected.out, want), "");

    const Result piped = run_tarvix(
        {.data = input,
         .chunks = {1, 3, slow_block - 1, 4 * slow_block + 1, 64 * slow_block + 1, 511, 17},
         .timeout_seconds = 60});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(difference(piped.out, want), "");
}

TEST(AgainstReference, KnowsTheTable)
{
    // The reference itself, on cases worked out by hand from the table.
    EXPECT_EQ(reference::report("x@(#)ab\n@@(#)no\n@@@(#)c>@(#)"), "\tab\n\tc\n\t");
    EXPECT_EQ(reference::report("@(#)a@(#)b\\"), "\ta@(#)b\n");
}

// Every string of up to six bytes over the marker's bytes, a letter and
// the terminators, each followed by a newline, in one input: the cases fall
// at every offset of the slow blocks.
TEST(AgainstReference, EveryShortString)
{
    const std::string alphabet = marker + "a" + terminators;
    std::string input;
    std::string word;
    const auto all_of_length = [&](auto&& self, size_t left) -> void {
        if (left == 0) {
            input += word;
            input += '\n';
            return;
        }
        for (const char c : alphabet) {
            word.push_back(c);
            self(self, left - 1);
            word.pop_back();
        }
    };
    for (size_t length = 0; length <= 6; ++length)
        all_of_length(all_of_length, length);
    expect_matches_reference(input);
}

TEST(AgainstReference, RandomInput)
{
    expect_matches_reference(random_input(64 << 20, 20261216));
}

// A read that fails part-way, as on a disk with a bad block: everything that
// arrived before the failure is scanned and reported, then the failure.
// Limits fall inside the first large block, on its end and further on, for
// a named file and standard input read in large blocks and for a pipe read
// in slow blocks.
TEST(AgainstReference, ReadFailingPartWay)
{
    if (target_is_windows())
        GTEST_SKIP() << "reads are made to fail by preloading, which a Windows program ignores";
    if (!is_dynamically_linked(tarvix_path()))
        GTEST_SKIP() << "reads are made to fail by preloading, which a static tool ignores";
    if (runs_under_emulation(tarvix_path()))
        GTEST_SKIP() << "the library preloaded to make reads fail is built for this machine, "
                        "not for the tool's";
    if (!uses_our_c_library(tarvix_path()))
        GTEST_SKIP() << "the library preloaded to make reads fail is built for the C library of "
                        "these tests, and the tool runs on another";
    const std::string input = random_input(1 << 20, 17);
    const TempDir dir;
    const std::string file = dir.write("random", input);
    for (const size_t limit : {size_t{0}, slow_block / 2, file_block - 3, file_block,
                               file_block + 5000, size_t{700001}}) {
        const std::string want = reference::report(input.substr(0, limit));
        const struct {
            const char* way;
            Launch how;
            std::string header, name;
        } ways[] = {
            {"named", {.args = {file}}, header_line(file), file},
            {"redirected", {.input = Input::Path, .input_path = file}, "", "standard input"},
            {"piped",
             {.data = input, .chunks = {4 * slow_block + 3, 1, 64 * slow_block + 1}},
             "",
             "standard input"},
        };
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(w.way) + " input failing after " + std::to_string(limit));
            Launch how = w.how;
            how.env = failing_reads_after(limit);
            const Result r = run_tarvix(how);
            EXPECT_EQ(difference(r.out, w.header + want), "");
            expect_complaint(r.err, message_start(w.name), EIO);
            EXPECT_EQ(r.status, 1);
        }
    }
}

// Standard input opened for direct I/O, which refuses reads into unaligned
// memory or of odd sizes.
TEST(AgainstReference, StandardInputOpenForDirectIO)
{
    if (target_is_windows())
        GTEST_SKIP() << "direct I/O is Linux's: Windows programs read through wine's own calls";
    const std::string input = random_input((1 << 20) + 1234, 4);
    const TempDir dir;
    const std::string file = dir.write("random", input);
    const int probe = open(file.c_str(), O_RDONLY | O_DIRECT);
    if (probe < 0)
        GTEST_SKIP() << "this file system does not do direct I/O";
    close(probe);
    const Result r =
        run_tarvix({.input = Input::Path, .input_path = file, .input_flags = O_DIRECT});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(difference(r.out, reference::report(input)), "");
}

} // namespace
