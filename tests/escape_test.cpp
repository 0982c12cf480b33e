// SPDX-License-Identifier: MIT
// The safe form of the input's bytes on a terminal: each case escaped whole,
// and again cut into two pieces at every point and a byte at a time, which
// must not change what comes out; the edges of every range that is escaped;
// and the table of kinds against the Unicode Character Database.
#include "../src/escape.hpp"
#include "../src/unicode_table.hpp"
#include "../src/utf8.hpp"

#include "pieces.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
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

// Rows give characters as \u escapes, which the compiler writes in UTF-8.
TEST(Escape, SafeFormWhateverThePieces)
{
    const auto x = escaped; // shorter, for the table
    const struct {
        const char* name;
        std::string bytes, shown;
        bool in_name = false; // the bytes are a name's, not a text's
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
        // Tabs: a text's first tab is its layout; more, together or apart,
        // would carry the cursor to the margin, where the next character
        // wraps to a line of its own.
        {"a text's first tab", "lib\tssl", "lib\tssl"},
        {"two tabs", "a\t\tb", "a\t" + x("\t") + "b"},
        {"forty tabs", std::string(40, '\t') + " x", "\t" + x(std::string(39, '\t')) + " x"},
        {"tabs apart", "a\tb c\td\t", "a\tb c" + x("\t") + "d" + x("\t")},
        {"a name's tab", "a\tb", "a" + x("\t") + "b", true},
        {"a name's first tab", "\ta", x("\t") + "a", true},
        // Format characters beyond what is default-ignorable.
        {"format characters", "1\u0600\u06dd\u070f\u08e2\U000110BD\U000110CD\U00013430",
         "1" + x("\u0600\u06dd\u070f\u08e2\U000110BD\U000110CD\U00013430")},
        // What terminals may not know: unassigned, or newer than 13.0.
        {"unassigned", "1.2\U00040000.3\u0378", "1.2" + x("\U00040000") + ".3" + x("\u0378")},
        {"letters and symbols of 13.0 shown, of 14.0 and 15.0 escaped",
         "\u08be\U0001FAD6 \u0870\U0001FAD7\U0001FADA",
         "\u08be\U0001FAD6 " + x("\u0870\U0001FAD7\U0001FADA")},
        // Combining marks join a letter or a shown mark, and nothing else.
        {"marks after a letter, and after a mark", "e\u0301\u0302 a\u20dd",
         "e\u0301\u0302 a\u20dd"},
        {"marks after a digit, a dot and a space", "1.2\u20d2\u20d2.3 \u0301",
         "1.2" + x("\u20d2\u20d2") + ".3 " + x("\u0301")},
        {"marks first, after punctuation, a symbol and a tab", "\u0301a,\u0301\u00a9\u20dd\t\u0301",
         x("\u0301") + "a," + x("\u0301") + "\u00a9" + x("\u20dd") + "\t" + x("\u0301")},
        {"a mark after an escaped character", "a\u200b\u0301", "a" + x("\u200b\u0301")},
        {"a mark after a spacing mark", "\u0932\u094b\u0917\u094b\u0902",
         "\u0932\u094b\u0917\u094b\u0902"},
        {"a mark after a newer letter", "\U00011F04\u0301", x("\U00011F04\u0301")},
        // Hangul vowel and final jamo join a jamo, and nothing else.
        {"conjoining jamo", "\u1100\u1161\u11a8 \ua960\ud7b0\ud7cb",
         "\u1100\u1161\u11a8 \ua960\ud7b0\ud7cb"},
        {"vowel and final jamo after a Latin letter and a syllable", "a\u1161\uac00\u11a8",
         "a" + x("\u1161") + "\uac00" + x("\u11a8")},
        {"a vowel jamo after a filler", "\u115f\u1161", x("\u115f\u1161")},
        {"a mark after a jamo", "\u1100\u0301", "\u1100\u0301"},
        // Overlay marks may draw over the next cell: escaped after a letter too.
        {"overlay marks after a letter", "v1.2 m\u0336\u0336 1.3 a\u20d2\u1ce4",
         "v1.2 m" + x("\u0336\u0336") + " 1.3 a" + x("\u20d2\u1ce4")},
        // What looks like a backslash would fake an escape.
        {"look-alikes of the backslash", "a\u20e5\u2216x6b\u2572\u27cd\u29f5\u29f9\ufe68\uff3c",
         "a" + x("\u20e5\u2216") + "x6b" + x("\u2572\u27cd\u29f5\u29f9\ufe68\uff3c")},
        // Nothing but ASCII stands before "x" or "X" and two hex digits, so
        // whatever passes for a backslash there is escaped.
        {"a glyph before x1b and X1B", "v1.0\u29f7x1b \U0001D20FX1B",
         "v1.0" + x("\u29f7") + "x1b " + x("\U0001D20F") + "X1B"},
        {"a glyph before what is not an escape", "\u29f7x1 \u29f7xg1 \u29f7y1b \u29f7x1",
         "\u29f7x1 \u29f7xg1 \u29f7y1b \u29f7x1"},
        {"ASCII and letters before what reads as an escape", "0x1b ax1B \u00b5x10 \u00c9xito",
         "0x1b ax1B " + x("\u00b5") + "x10 \u00c9xito"},
        {"a mark before x1b: the mark goes, its letter stays", "e\u0301x1b",
         "e" + x("\u0301") + "x1b"},
        {"a letter with an overlay mark before x1b", "e\u0338x1b", "e" + x("\u0338") + "x1b"},
        {"glyphs one after another", "\u2e0c\u2e1c\u244ax7f", "\u2e0c\u2e1c" + x("\u244a") + "x7f"},
        {"a glyph, x1, then a cut-off sequence", "\u29f7x1\xe2\x80", "\u29f7x1" + x("\xe2\x80")},
        // Honest texts in every script stay as they are.
        {"honest texts",
         "Cre\u0300me \u0391\u03b8\u03ae\u03bd\u03b1 \u0939\u093f\u0928\u094d\u0926\u0940 "
         "\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u0643\u064e\u062a\u064e\u0628\u064e "
         "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 \u0e19\u0e49\u0e33 \ud55c\uad6d\uc5b4 "
         "\u1112\u1161\u11ab \u4e2d\u6587 \U0001F600\U0001F44D\U0001F3FD",
         "Cre\u0300me \u0391\u03b8\u03ae\u03bd\u03b1 \u0939\u093f\u0928\u094d\u0926\u0940 "
         "\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u0643\u064e\u062a\u064e\u0628\u064e "
         "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 \u0e19\u0e49\u0e33 \ud55c\uad6d\uc5b4 "
         "\u1112\u1161\u11ab \u4e2d\u6587 \U0001F600\U0001F44D\U0001F3FD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [way, cuts] : tarvix_test::ways_to_cut(c.bytes.size()))
            EXPECT_EQ(escape_in_pieces(c.bytes, cuts, false, c.in_name), c.shown) << way;
    }
}

// Each call starts a text or a name afresh: nothing joins what the last one
// ended with.
TEST(Escape, EachTextStartsAfresh)
{
    tarvix::terminal_escaper escaper;
    char out[64];
    std::string shown;
    for (const std::string text : {"\t", "\t", "e", "\u0301"}) {
        shown.append(out, escaper.escape(text.data(), text.size(), out));
        shown.append(out, escaper.finish(out));
    }
    EXPECT_EQ(shown, "\t\te" + escaped("\u0301"));
}

// Where a backslash separates folders, a name keeps it; nothing else
// changes.
TEST(Escape, BackslashKeptWhereItSeparatesFolders)
{
    EXPECT_EQ(escape_in_pieces("C:\\tmp\\\x1b.bin", {}, true), "C:\\tmp\\\\x1b.bin");
}

// Each range that is escaped, at both of its edges: the code points just
// inside are escaped, those just outside are shown, even where they are a
// mark or a vowel jamo, since they follow a jamo here.
TEST(Escape, EdgesOfWhatIsEscaped)
{
    const std::string jamo = utf8(0x1100);
    for (const auto& r : tarvix::unicode::ranges) {
        if (r.what != tarvix::unicode::kind::escaped)
            continue;
        SCOPED_TRACE(named(r.first) + ".." + named(r.last));
        for (const char32_t c : {r.first, r.last}) {
            if (c == '\t')
                continue; // a text's first tab is shown
            const std::string bytes = utf8(c);
            EXPECT_EQ(escape_in_pieces(jamo + bytes, {}), jamo + escaped(bytes)) << named(c);
        }
        for (const char32_t c : {r.first - 1, r.last + 1}) {
            if (r.first == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                continue; // no code point, or a surrogate, which UTF-8 never holds
            const std::string bytes = jamo + utf8(c);
            EXPECT_EQ(escape_in_pieces(bytes, {}), bytes) << named(c);
        }
    }
}

// The entries of one of the database's property files, for each code point
// listed: the value after the first ';' (only `only` where a file lists
// several properties). Empty when the file is missing. Sets `version` from
// the file's first line (# NAME-VERSION.txt).
std::vector<std::string> property_file(const std::string& path, std::string& version,
                                       const std::string& only = "")
{
    std::ifstream file(path);
    std::vector<std::string> values;
    std::string line;
    if (!file || !std::getline(file, line))
        return values;
    const auto dash = line.rfind('-');
    const auto dot_txt = line.rfind(".txt");
    if (dash != std::string::npos && dot_txt != std::string::npos && dash < dot_txt)
        version = line.substr(dash + 1, dot_txt - dash - 1);
    values.resize(0x110000);
    while (std::getline(file, line)) {
        const auto semicolon = line.find(';');
        if (line.empty() || line[0] == '#' || semicolon == std::string::npos)
            continue;
        const auto dots = line.find("..");
        const unsigned long first = std::stoul(line, nullptr, 16);
        const unsigned long last =
            dots < semicolon ? std::stoul(line.substr(dots + 2), nullptr, 16) : first;
        std::string value = line.substr(semicolon + 1, line.find('#') - semicolon - 1);
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);
        if (!only.empty() && value != only)
            continue;
        for (auto c = first; c <= last; ++c)
            values[c] = value;
    }
    return values;
}

// What looks like a backslash: what U+005C's entry in NamesList.txt
// cross-references, what cross-references it there, and what
// UnicodeData.txt decomposes to it alone.
std::vector<bool> backslash_look_alikes(const std::string& folder)
{
    std::vector<bool> found(0x110000);
    std::ifstream names(folder + "/NamesList.txt");
    unsigned long entry = 0x110000;
    for (std::string line; std::getline(names, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0]))) {
            entry = std::stoul(line, nullptr, 16);
        } else if (line.rfind("\tx ", 0) == 0 && entry < 0x110000) {
            // "x (name - XXXX)" or "x XXXX"
            const auto dash = line.rfind(" - ");
            const unsigned long target =
                std::stoul(line.substr(dash == std::string::npos ? 3 : dash + 3), nullptr, 16);
            if (entry == 0x5C)
                found[target] = true;
            else if (target == 0x5C)
                found[entry] = true;
        }
    }
    std::ifstream data(folder + "/UnicodeData.txt");
    for (std::string line; std::getline(data, line);) {
        std::vector<std::string> fields;
        for (std::size_t from = 0, to; from <= line.size(); from = to + 1) {
            to = std::min(line.find(';', from), line.size());
            fields.push_back(line.substr(from, to - from));
        }
        const std::string& decomposition = fields.at(5);
        if (!decomposition.empty() && decomposition[0] == '<' &&
            decomposition.substr(decomposition.find('>') + 1) == " 005C")
            found[std::stoul(fields[0], nullptr, 16)] = true;
    }
    return found;
}

// The marks of canonical combining class 1 (Overlay), from UnicodeData.txt.
std::vector<bool> overlay_marks(const std::string& folder)
{
    std::vector<bool> found(0x110000);
    std::ifstream data(folder + "/UnicodeData.txt");
    for (std::string line; std::getline(data, line);) {
        const auto first = line.find(';'), second = line.find(';', first + 1),
                   third = line.find(';', second + 1);
        if (line.compare(third, 3, ";1;") == 0)
            found[std::stoul(line, nullptr, 16)] = true;
    }
    return found;
}

// The table is made from the Unicode Character Database by
// tools/make-unicode-table; here it is held to its rules, read from the
// database's files anew. An installed database of another version than the
// table's is no fault of the table's: the test is skipped there.
TEST(Escape, UnicodeTableIsTheDatabases)
{
    const std::string folder = "/usr/share/unicode";
    std::map<std::string, std::string> versions;
    const auto category = property_file(folder + "/extracted/DerivedGeneralCategory.txt",
                                        versions["DerivedGeneralCategory"]);
    const auto core =
        property_file(folder + "/DerivedCoreProperties.txt", versions["DerivedCoreProperties"],
                      "Default_Ignorable_Code_Point");
    const auto age = property_file(folder + "/DerivedAge.txt", versions["DerivedAge"]);
    if (category.empty() || core.empty() || age.empty())
        GTEST_SKIP() << folder << " holds no Unicode Character Database "
                     << "(Debian: apt-get install unicode-data)";
    for (const auto& [file, version] : versions)
        if (version != tarvix::unicode::unicode_version)
            GTEST_SKIP() << folder << "/" << file << " is of Unicode " << version
                         << ", the table of " << tarvix::unicode::unicode_version;
    const auto look_alikes = backslash_look_alikes(folder);
    const auto overlays = overlay_marks(folder);
    // A version as a number: 13.0 is 1300.
    auto number = [](const std::string& v) {
        return std::stoi(v) * 100 + std::stoi(v.substr(v.find('.') + 1));
    };
    const int known = number(tarvix::unicode::known_to_terminals);
    // Unassigned, or assigned after what terminals know.
    auto newer = [&](const std::string& v) { return v.empty() || number(v) > known; };
    using tarvix::unicode::kind;
    std::vector<kind> want(0x110000, kind::other);
    for (char32_t c = 0; c < 0x110000; ++c) {
        const std::string& gc = category[c];
        const bool jamo = (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F) ||
                          (c >= 0xD7B0 && c <= 0xD7FF);
        const bool trailing = (c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FF);
        const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
        if (gc == "Cc" || gc == "Cf" || core[c] == "Default_Ignorable_Code_Point" || c == 0x2028 ||
            c == 0x2029 || noncharacter || newer(age[c]) || look_alikes[c] || overlays[c])
            want[c] = kind::escaped;
        else if (trailing)
            want[c] = kind::trailing_jamo;
        else if (jamo)
            want[c] = kind::jamo;
        else if (gc == "Mn" || gc == "Me")
            want[c] = kind::combining;
        else if (gc[0] == 'L' || gc == "Mc")
            want[c] = kind::base;
    }
    std::vector<kind> got(0x110000, kind::other);
    char32_t after_last = 0;
    for (const auto& r : tarvix::unicode::ranges) {
        ASSERT_LE(r.first, r.last);
        ASSERT_TRUE(after_last == 0 || r.first >= after_last)
            << named(r.first) << ": out of order, or over the range before";
        for (char32_t c = r.first; c <= r.last; ++c)
            got[c] = r.what;
        after_last = r.last + 1;
    }
    for (char32_t c = 0; c < 0x110000; ++c)
        ASSERT_EQ(static_cast<int>(got[c]), static_cast<int>(want[c]))
            << named(c) << ": not what the database says; make the table again with "
            << "tools/make-unicode-table";
}

} // namespace
