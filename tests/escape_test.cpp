// SPDX-License-Identifier: MIT
// The safe form of the input's bytes on a terminal: each case escaped whole,
// and again cut into two pieces at every point and a byte at a time, which
// must not change what comes out; the edges of every range of what shows as
// nothing; and that table against the Unicode Character Database.
#include "../src/escape.hpp"
#include "../src/invisible_table.hpp"
#include "../src/utf8.hpp"

#include "pieces.hpp"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

using tarvix_test::escape_in_pieces;

namespace {

std::string utf8(char32_t c)
{
    unsigned char bytes[4];
    return std::string(reinterpret_cast<const char*>(bytes), tarvix::utf8::encode(c, bytes));
}

std::string named(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(c));
    return name;
}

std::string escaped(const std::string& bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        s += {'\\', 'x', hex[u >> 4], hex[u & 0xF]};
    }
    return s;
}

TEST(Escape, SafeFormWhateverThePieces)
{
    const struct {
        const char* name;
        std::string bytes, shown;
    } cases[] = {
        {"printable ASCII and tab", "v1.2 <x> (a)\t~ ", "v1.2 <x> (a)\t~ "},
        {"C0 controls", std::string("\x00\x01\x07\x08\x0a\x0b\x1b\x1f", 8),
         "\\x00\\x01\\x07\\x08\\x0a\\x0b\\x1b\\x1f"},
        {"carriage return", "evil 2.0\rgood 1.0", "evil 2.0\\x0dgood 1.0"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"a title and a cleared screen", "v1.2\x1b]0;PWNED\x07\x1b[2J",
         "v1.2\\x1b]0;PWNED\\x07\\x1b[2J"},
        {"well-formed characters", "caf\xc3\xa9 \xcf\x89 \xe4\xb8\xad \xf0\x9f\x98\x80 \xc2\xa0",
         "caf\xc3\xa9 \xcf\x89 \xe4\xb8\xad \xf0\x9f\x98\x80 \xc2\xa0"},
        {"C1 controls in UTF-8", "\xc2\x80\xc2\x9b\xc2\x9f", "\\xc2\\x80\\xc2\\x9b\\xc2\\x9f"},
        {"bidirectional controls, and the no-break space between",
         "\xe2\x80\xaa\xe2\x80\xae\xe2\x80\xaf\xe2\x81\xa6\xe2\x81\xa9",
         "\\xe2\\x80\\xaa\\xe2\\x80\\xae\xe2\x80\xaf\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},
        {"a lone 8-bit CSI",
         "\x9b"
         "2J",
         "\\x9b"
         "2J"},
        {"Latin-1", "caf\xe9", "caf\\xe9"},
        {"bytes never in UTF-8", "\xc0\xc1\xf5\xff", "\\xc0\\xc1\\xf5\\xff"},
        {"an overlong form", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"a sequence cut short, then a character", "\xe4\xb8\xc3\xa9", "\\xe4\\xb8\xc3\xa9"},
        {"a sequence cut off by the end", "ok\xf0\x9f\x98", "ok\\xf0\\x9f\\x98"},
        // What shows as nothing, one row a class.
        {"tag characters spelling rm", "v1.0\xf3\xa0\x81\xb2\xf3\xa0\x81\xad",
         "v1.0\\xf3\\xa0\\x81\\xb2\\xf3\\xa0\\x81\\xad"},
        {"variation selectors", "\xe2\x9d\xa4\xef\xb8\x8f x\xf3\xa0\x84\x80",
         "\xe2\x9d\xa4\\xef\\xb8\\x8f x\\xf3\\xa0\\x84\\x80"},
        {"zero-width characters", "1.2\xe2\x80\x8b.3\xe2\x80\x8c\xe2\x81\xa0\xef\xbb\xbf",
         "1.2\\xe2\\x80\\x8b.3\\xe2\\x80\\x8c\\xe2\\x81\\xa0\\xef\\xbb\\xbf"},
        {"a soft hyphen", "ver\xc2\xadsion", "ver\\xc2\\xadsion"},
        {"implicit direction marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
         "\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c"},
        {"Hangul fillers", "\xe1\x85\x9f\xe3\x85\xa4\xef\xbe\xa0",
         "\\xe1\\x85\\x9f\\xe3\\x85\\xa4\\xef\\xbe\\xa0"},
        {"line and paragraph separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a\\xe2\\x80\\xa8"
         "b\\xe2\\x80\\xa9"},
        {"interlinear annotation",
         "\xef\xbf\xb9"
         "a\xef\xbf\xbb",
         "\\xef\\xbf\\xb9"
         "a\\xef\\xbf\\xbb"},
        {"noncharacters", "\xef\xb7\x90\xef\xbf\xbe\xf0\x9f\xbf\xbf\xf4\x8f\xbf\xbf",
         "\\xef\\xb7\\x90\\xef\\xbf\\xbe\\xf0\\x9f\\xbf\\xbf\\xf4\\x8f\\xbf\\xbf"},
        {"a zero-width joiner inside an emoji sequence",
         "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x92\xbb",
         "\xf0\x9f\x91\xa9\\xe2\\x80\\x8d\xf0\x9f\x92\xbb"},
        {"scripts, combining marks and private use, as they are",
         "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xe0\xa4\xb9\xe0\xa4\xbf "
         "\xea\xb0\x80 e\xcc\x81 \xee\x80\x80\xf3\xb0\x80\x80 \xef\xbf\xbc\xef\xbf\xbd",
         "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 \xe0\xa4\xb9\xe0\xa4\xbf "
         "\xea\xb0\x80 e\xcc\x81 \xee\x80\x80\xf3\xb0\x80\x80 \xef\xbf\xbc\xef\xbf\xbd"},
        {"a backslash", "a\\x1b\\", "a\\x5cx1b\\x5c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [way, cuts] : tarvix_test::ways_to_cut(c.bytes.size()))
            EXPECT_EQ(escape_in_pieces(c.bytes, cuts), c.shown) << way;
    }
}

// Where a backslash separates folders, a name keeps it; nothing else
// changes.
TEST(Escape, BackslashKeptWhereItSeparatesFolders)
{
    EXPECT_EQ(escape_in_pieces("C:\\tmp\\\x1b.bin", {}, true), "C:\\tmp\\\\x1b.bin");
}

// Each range of what shows as nothing, at both of its edges: the code
// points just inside are escaped, those just outside are not.
TEST(Escape, EdgesOfWhatShowsAsNothing)
{
    for (const auto& r : tarvix::invisible::ranges) {
        SCOPED_TRACE(named(r.first) + ".." + named(r.last));
        for (const char32_t c : {r.first, r.last}) {
            const std::string bytes = utf8(c);
            EXPECT_EQ(escape_in_pieces(bytes, {}), escaped(bytes)) << named(c);
        }
        for (const char32_t c : {r.first - 1, r.last + 1}) {
            if (c > 0x10FFFF)
                continue;
            const std::string bytes = utf8(c);
            EXPECT_EQ(escape_in_pieces(bytes, {}), bytes) << named(c);
        }
    }
}

// The table is made from the Unicode Character Database by
// tools/make-invisible-table: it holds exactly the file's
// Default_Ignorable_Code_Point set, the line and paragraph separators, the
// interlinear annotation characters and the noncharacters, in order.
TEST(Escape, InvisibleTableIsTheDatabases)
{
    const char* const path = "/usr/share/unicode/DerivedCoreProperties.txt";
    std::ifstream file(path);
    if (!file)
        GTEST_SKIP() << path << " is not here (Debian: apt-get install unicode-data)";
    std::vector<bool> want(0x110000);
    const std::regex entry(R"(^([0-9A-F]+)(\.\.([0-9A-F]+))? *; Default_Ignorable_Code_Point\b.*)");
    const std::regex version(R"(^# DerivedCoreProperties-([0-9.]+)\.txt)");
    std::string line, file_version;
    std::smatch m;
    while (std::getline(file, line)) {
        if (std::regex_match(line, m, entry)) {
            const auto first = std::stoul(m[1], nullptr, 16);
            const auto last = m[3].matched ? std::stoul(m[3], nullptr, 16) : first;
            for (auto c = first; c <= last; ++c)
                want[c] = true;
        } else if (file_version.empty() && std::regex_search(line, m, version)) {
            file_version = m[1];
        }
    }
    ASSERT_FALSE(file_version.empty()) << path << " names no version";
    for (char32_t c : {0x2028, 0x2029, 0xFFF9, 0xFFFA, 0xFFFB})
        want[c] = true;
    for (char32_t c = 0xFDD0; c <= 0xFDEF; ++c)
        want[c] = true;
    for (char32_t plane = 0; plane <= 0x10; ++plane)
        want[plane << 16 | 0xFFFE] = want[plane << 16 | 0xFFFF] = true;

    std::vector<bool> got(0x110000);
    char32_t after_last = 0;
    for (const auto& r : tarvix::invisible::ranges) {
        ASSERT_LE(r.first, r.last);
        ASSERT_TRUE(after_last == 0 || r.first > after_last)
            << named(r.first) << ": out of order, or touching the range before";
        for (char32_t c = r.first; c <= r.last; ++c)
            got[c] = true;
        after_last = r.last + 1;
    }
    for (char32_t c = 0; c < 0x110000; ++c)
        ASSERT_EQ(got[c], want[c])
            << named(c) << ": the table is of Unicode " << tarvix::invisible::unicode_version
            << ", " << path << " of " << file_version
            << "; make it again with tools/make-invisible-table";
}

} // namespace
