// SPDX-License-Identifier: MIT
// Small inputs and the report each must give, run through the tool as a
// process and through the scan in-process.
#pragma once

#include "../src/sizes.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace tarvix_test {

using namespace std::string_literals;

struct ReportCase {
    const char* name;
    std::string input;
    std::string report; // what follows the header line
};

// The block a regular file is read in, and the block read whole from an
// input that arrives over time.
constexpr size_t file_block = tarvix::file_block_size;
constexpr size_t slow_block = tarvix::slow_block_size;

inline std::string filler(size_t n)
{
    return std::string(n, 'x');
}

// `s`, `n` times over.
inline std::string repeat(const std::string& s, int n)
{
    std::string out;
    while (n-- > 0)
        out += s;
    return out;
}

inline const std::vector<ReportCase> report_cases = {
    {"TextAfterLetters", "abc@(#)def\nghi", "\tdef\n"},
    {"NoMarker", "just some bytes (#) @ ( # )\n", ""},
    {"EmptyInput", "", ""},
    {"MarkerAtEnd", "abc@(#)", "\t"},
    {"TextCutOffByEnd", "@(#)version 1.2", "\tversion 1.2"},
    {"EmptyText", "@(#)\nrest", "\t\n"},
    {"NameAndVersion", "@(#)tool <1.2.3>tail\n", "\ttool <1.2.3\n"},
    {"EndsAtDoubleQuote", "@(#)a\"b\n", "\ta\n"},
    {"EndsAtBackslash", "@(#)a\\b\n", "\ta\n"},
    {"EndsAtNul", "@(#)a\0b\n"s, "\ta\n"},
    {"EndsAtNewline", "@(#)a\nb\n", "\ta\n"},
    {"EndsAtGreaterThan", "@(#)a>b\n", "\ta\n"},
    {"CarriageReturnIsText", "@(#)a\r\n", "\ta\r\n"},
    // What a text mode would take for an end of file, or for an end of line.
    {"CtrlZIsJustAByte",
     "\x1a@(#)a\x1a"
     "b\n\x1a@(#)c",
     "\ta\x1a"
     "b\n\tc"},
    {"CrLfAroundTexts", "\r\n@(#)a\r\n@(#)\r\r\nx\r", "\ta\r\n\t\r\r\n"},
    {"BytesCopiedUntranslated", "@(#)\x80\xff\t\x01\x7f\r<\n", "\t\x80\xff\t\x01\x7f\r<\n"},
    {"AtSignBeforeMarkerHidesIt", "@@(#)x\n", ""},
    {"BrokenPrefixHidesMarker", "@(@(#)x\n@(#@(#)y\n", ""},
    {"ThreeAtSignsLeaveOneMarker", "@@@(#)x\n", "\tx\n"},
    {"MarkerInsideTextIsCopied", "@(#)a@(#)b\n", "\ta@(#)b\n"},
    {"TextsSplitByTerminatorOnly", "@(#)a>@(#)b>", "\ta\n\tb\n"},
    {"ManyTexts", "\0@(#)one\0\0@(#)two\"@(#)three\\"s, "\tone\n\ttwo\n\tthree\n"},
    // Slow input is read a block at a time: these put the marker and the
    // text across the boundary between the first block and the second.
    {"MarkerStartsAtLastByteOfBlock", filler(slow_block - 1) + "@(#)ab\n", "\tab\n"},
    {"MarkerSplitAfterTwoBytes", filler(slow_block - 2) + "@(#)ab\n", "\tab\n"},
    {"MarkerEndsAtLastByteOfBlock", filler(slow_block - 4) + "@(#)ab\n", "\tab\n"},
    {"TextAcrossBlocks", filler(slow_block - 24) + "@(#)" + std::string(100, 'y') + "\n",
     "\t" + std::string(100, 'y') + "\n"},
    {"BreakAcrossBlocks", filler(slow_block - 1) + "@@(#)x\n", ""},
    {"InputOfExactlyOneBlock", filler(slow_block - 6) + "@(#)ab", "\tab"},
    {"TextSpanningThreeBlocks", "@(#)" + std::string(2 * slow_block + 452, 'z'),
     "\t" + std::string(2 * slow_block + 452, 'z')},
    // A regular file is read in large blocks: the same across those.
    {"MarkerSplitAcrossLargeBlocks", filler(file_block - 2) + "@(#)ab\n", "\tab\n"},
    {"TextAcrossLargeBlocks", filler(file_block - 144) + "@(#)" + std::string(700, 'y') + "\n",
     "\t" + std::string(700, 'y') + "\n"},
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace tarvix_test
