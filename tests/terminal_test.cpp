// SPDX-License-Identifier: MIT
// What a person at a terminal sees: the input's bytes, in texts and in
// names, in their safe form, so that a file cannot drive the terminal of
// whoever inspects it; and the same runs into a pipe, which gets every byte
// as it is. Under wine the terminal is a Windows console.
#include "../src/utf8.hpp"
#include "process.hpp"
#include "report_cases.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/stat.h>

using namespace tarvix_test;

namespace {

// What a terminal shows of the tool's output, as plain text: on Windows,
// wine's console draws it with escape sequences (dropped here), CR LF
// newlines and tabs set out in spaces to the next stop of eight.
std::string as_shown(const std::string& screen)
{
    if (!target_is_windows())
        return screen;
    std::string text;
    for (size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] == '\x1b' && i + 1 < screen.size() && screen[i + 1] == '[') {
            i += 2;
            while (i < screen.size() && !(screen[i] >= 0x40 && screen[i] <= 0x7E))
                ++i;
            continue;
        }
        if (screen[i] != '\r')
            text += screen[i];
    }
    // A tab at the start of a line.
    std::string lines;
    for (size_t at = 0; at < text.size();) {
        if ((at == 0 || text[at - 1] == '\n') && text.compare(at, 8, std::string(8, ' ')) == 0) {
            lines += '\t';
            at += 8;
        } else {
            lines += text[at++];
        }
    }
    return lines;
}

// Every test here runs the tool on a pseudo-terminal, which a build chroot
// may not have: each is skipped there, saying why.
class Terminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* why = no_pseudo_terminal())
            GTEST_SKIP() << why;
    }
};

// A text's bytes, each class of them, from a named file (read in large
// blocks) and from a pipe (in slow blocks); the report a pipe gets and
// what a terminal shows.
TEST_F(Terminal, TextsInSafeForm)
{
    const std::string forty_tabs(40, '\t');
    std::string spaced_tabs, spaced_escaped_tabs;
    for (int i = 0; i < 40; ++i) {
        spaced_tabs += " \t";
        spaced_escaped_tabs += " \\x09";
    }
    auto escaped_tabs = [](int n) {
        std::string s;
        while (n-- > 0)
            s += "\\x09";
        return s;
    };
    const struct {
        const char* name;
        std::string input, report, shown;
        bool tab_inside = false; // a console sets it out in spaces
        // wine's console draws a character past U+FFFF as two U+FFFD
        bool astral_shown = false;
    } cases[] = {
        {"an ordinary report", "@(#)caf\xc3\xa9 \xcf\x89 \xe4\xb8\xad\n@(#)v1.2 (a) <x\n",
         "\tcaf\xc3\xa9 \xcf\x89 \xe4\xb8\xad\n\tv1.2 (a) <x\n",
         "\tcaf\xc3\xa9 \xcf\x89 \xe4\xb8\xad\n\tv1.2 (a) <x\n"},
        {"a window title and a cleared screen", "x@(#)v1.2\x1b]0;PWNED\x07\x1b[2J\n",
         "\tv1.2\x1b]0;PWNED\x07\x1b[2J\n", "\tv1.2\\x1b]0;PWNED\\x07\\x1b[2J\n"},
        {"the clipboard", "x@(#)\x1b]52;c;ZWNobyBldmls\x07\n", "\t\x1b]52;c;ZWNobyBldmls\x07\n",
         "\t\\x1b]52;c;ZWNobyBldmls\\x07\n"},
        {"a carriage return", "x@(#)evil 2.0\rgood 1.0\n", "\tevil 2.0\rgood 1.0\n",
         "\tevil 2.0\\x0dgood 1.0\n"},
        {"a bidirectional override",
         "x@(#)1.0 \xe2\x80\xae"
         "0.9\n",
         "\t1.0 \xe2\x80\xae"
         "0.9\n",
         "\t1.0 \\xe2\\x80\\xae"
         "0.9\n"},
        {"C0, DEL, C1, 8-bit CSI, ill-formed and Latin-1",
         "@(#)\x01\x7f\xc2\x9b\x9b\xe2\x80 \xc0\xaf caf\xe9\n",
         "\t\x01\x7f\xc2\x9b\x9b\xe2\x80 \xc0\xaf caf\xe9\n",
         "\t\\x01\\x7f\\xc2\\x9b\\x9b\\xe2\\x80 \\xc0\\xaf caf\\xe9\n"},
        {"tag characters that spell a hidden word", "x@(#)v1.0\xf3\xa0\x81\xb2\xf3\xa0\x81\xad\n",
         "\tv1.0\xf3\xa0\x81\xb2\xf3\xa0\x81\xad\n",
         "\tv1.0\\xf3\\xa0\\x81\\xb2\\xf3\\xa0\\x81\\xad\n"},
        {"a zero-width space", "x@(#)1.2\xe2\x80\x8b.3\n", "\t1.2\xe2\x80\x8b.3\n",
         "\t1.2\\xe2\\x80\\x8b.3\n"},
        {"a first tab", "@(#)a\tb\n", "\ta\tb\n", "\ta\tb\n", true},
        {"tabs apart", "@(#)a\tb c\td\n", "\ta\tb c\td\n", "\ta\tb c\\x09d\n", true},
        // Without a control byte: tabs, together or apart, park the cursor
        // at the margin, whatever the width, and the next character starts
        // a forged line; a character the terminal does not know and marks
        // that join nothing show as nothing; an overlay mark strikes
        // through the next cell; a glyph before x1b fakes an escape.
        {"a line forged with tabs", "x@(#)1.0" + forty_tabs + " /usr/lib/libssl.so.3:\n",
         "\t1.0" + forty_tabs + " /usr/lib/libssl.so.3:\n",
         "\t1.0\t" + escaped_tabs(39) + " /usr/lib/libssl.so.3:\n", true},
        {"a line forged with spaces and tabs",
         "x@(#)v1.0\t" + spaced_tabs + " evil.bin:\n@(#)6.6.6\n",
         "\tv1.0\t" + spaced_tabs + " evil.bin:\n\t6.6.6\n",
         "\tv1.0\t" + spaced_escaped_tabs + " evil.bin:\n\t6.6.6\n", true},
        {"a character terminals do not know", "x@(#)1.2\xf1\x80\x80\x80.3\n",
         "\t1.2\xf1\x80\x80\x80.3\n", "\t1.2\\xf1\\x80\\x80\\x80.3\n"},
        {"marks that join nothing", "x@(#)1.2\u20d2\u20d2.3\n", "\t1.2\u20d2\u20d2.3\n",
         "\t1.2\\xe2\\x83\\x92\\xe2\\x83\\x92.3\n"},
        {"a look-alike of the backslash", "x@(#)OpenSSL 1.0.2\u2216x6b\n",
         "\tOpenSSL 1.0.2\u2216x6b\n", "\tOpenSSL 1.0.2\\xe2\\x88\\x96x6b\n"},
        {"a glyph before x1b", "x@(#)v1.0\u29f7x1b\n", "\tv1.0\u29f7x1b\n",
         "\tv1.0\\xe2\\xa7\\xb7x1b\n"},
        {"overlay marks", "x@(#)v1.2 m\u0336\u0336 1.3\n", "\tv1.2 m\u0336\u0336 1.3\n",
         "\tv1.2 m\\xcc\\xb6\\xcc\\xb6 1.3\n"},
        // A look-alike digit after the x fakes an escape as an ASCII one
        // does; spacing marks and skin tones draw into the cell before in
        // some terminals, whatever it holds; marks past two on a letter
        // vanish. (Few enough to fit a line of wine's console, which wraps
        // at 80 columns.)
        {"a glyph before x, 1 and a Cyrillic es", "x@(#)v1.0\U0001D20Fx1\u0441\n",
         "\tv1.0\U0001D20Fx1\u0441\n", "\tv1.0\\xf0\\x9d\\x88\\x8fx1\u0441\n"},
        {"spacing marks after a digit", "x@(#)1.2" + repeat("\u0903", 5) + " END\n",
         "\t1.2" + repeat("\u0903", 5) + " END\n",
         "\t1.2" + repeat("\\xe0\\xa4\\x83", 5) + " END\n"},
        {"a skin tone on a bar", "x@(#)1 |\U0001F3FB 2\n", "\t1 |\U0001F3FB 2\n",
         "\t1 |\\xf0\\x9f\\x8f\\xbb 2\n"},
        {"ten accents on a letter", "x@(#)a" + repeat("\u0301", 10) + "\n",
         "\ta" + repeat("\u0301", 10) + "\n", "\ta\u0301\u0301" + repeat("\\xcc\\x81", 8) + "\n"},
        // What a terminal draws wider than tmux counts it pushes the end of
        // the line past the margin: Hangul vowel and final jamo, a lone
        // regional indicator. Letters that pass for 1 and 0 after x; a mark
        // that draws a box around what follows.
        {"Hangul final jamo before an escape", "x@(#)\u1100\ud7b0\ud7b0\ud7b0\x1b]0;E\x07\n",
         "\t\u1100\ud7b0\ud7b0\ud7b0\x1b]0;E\x07\n",
         "\t\u1100" + repeat("\\xed\\x9e\\xb0", 3) + "\\x1b]0;E\\x07\n"},
        {"a lone regional indicator, and a flag", "x@(#)a\U0001F1E6b \U0001F1F8\U0001F1EA\n",
         "\ta\U0001F1E6b \U0001F1F8\U0001F1EA\n", "\ta\\xf0\\x9f\\x87\\xa6b \U0001F1F8\U0001F1EA\n",
         false, true},
        {"look-alike letters after x", "x@(#)v1.2\U0001D20Fxlb[2J \u3035xOa\n",
         "\tv1.2\U0001D20Fxlb[2J \u3035xOa\n",
         "\tv1.2\\xf0\\x9d\\x88\\x8fxlb[2J \\xe3\\x80\\xb5xOa\n"},
        {"an enclosing mark",
         "x@(#)m\u20e2"
         "1.3\n",
         "\tm\u20e2"
         "1.3\n",
         "\tm\\xe2\\x83\\xa2"
         "1.3\n"},
        // Honest words of scripts that stack marks, join and part words
        // with invisible characters, as they are.
        {"honest words",
         "x@(#)\u0d32\u0d4d\u200d \u0646\u06cc\u200c\u0634 \u1015\u1031\u102b\u103a "
         "\u1781\u200b\u1785 v\u00e4xla\n",
         "\t\u0d32\u0d4d\u200d \u0646\u06cc\u200c\u0634 \u1015\u1031\u102b\u103a "
         "\u1781\u200b\u1785 v\u00e4xla\n",
         "\t\u0d32\u0d4d\u200d \u0646\u06cc\u200c\u0634 \u1015\u1031\u102b\u103a "
         "\u1781\u200b\u1785 v\u00e4xla\n"},
        {"a sequence cut off by the end", "@(#)ok\xe4\xb8", "\tok\xe4\xb8", "\tok\\xe4\\xb8"},
        // Characters split between two reads, whole or escaped whole.
        {"split across slow blocks", filler(slow_block - 5) + "@(#)\xc3\xa9\n", "\t\xc3\xa9\n",
         "\t\xc3\xa9\n"},
        {"override split across slow blocks", filler(slow_block - 6) + "@(#)\xe2\x80\xae\n",
         "\t\xe2\x80\xae\n", "\t\\xe2\\x80\\xae\n"},
        {"split across large blocks", filler(file_block - 5) + "@(#)\xc3\xa9\n", "\t\xc3\xa9\n",
         "\t\xc3\xa9\n"},
        {"override split across large blocks", filler(file_block - 6) + "@(#)\xe2\x80\xae\n",
         "\t\xe2\x80\xae\n", "\t\\xe2\\x80\\xae\n"},
        // A mark in one block is judged with the character that ends the
        // block before.
        {"a mark split from its letter across slow blocks",
         filler(slow_block - 5) + "@(#)e\u0301\n", "\te\u0301\n", "\te\u0301\n"},
        {"a mark split from a digit across slow blocks", filler(slow_block - 5) + "@(#)1\u0301\n",
         "\t1\u0301\n", "\t1\\xcc\\x81\n"},
        {"a mark split from its letter across large blocks",
         filler(file_block - 5) + "@(#)e\u0301\n", "\te\u0301\n", "\te\u0301\n"},
        // What follows a character is seen past the end of the block.
        {"a glyph and x1b split across slow blocks", filler(slow_block - 8) + "@(#)\u29f7x1b\n",
         "\t\u29f7x1b\n", "\t\\xe2\\xa7\\xb7x1b\n"},
        {"a glyph and x1b split across large blocks", filler(file_block - 8) + "@(#)\u29f7x1b\n",
         "\t\u29f7x1b\n", "\t\\xe2\\xa7\\xb7x1b\n"},
        {"a glyph, x and 1, then a Cyrillic es in the next slow block",
         filler(slow_block - 10) + "@(#)\U0001D20Fx1\u0441\n", "\t\U0001D20Fx1\u0441\n",
         "\t\\xf0\\x9d\\x88\\x8fx1\u0441\n"},
        {"a glyph, x and 1, then a Cyrillic es in the next large block",
         filler(file_block - 10) + "@(#)\U0001D20Fx1\u0441\n", "\t\U0001D20Fx1\u0441\n",
         "\t\\xf0\\x9d\\x88\\x8fx1\u0441\n"},
        {"a third mark at the start of the next slow block",
         filler(slow_block - 9) + "@(#)a\u0301\u0301\u0301\n", "\ta\u0301\u0301\u0301\n",
         "\ta\u0301\u0301\\xcc\\x81\n"},
        // A joiner, and a regional indicator, are judged by the character
        // after them, in the next block.
        {"a joiner and the letter after it in the next slow block",
         filler(slow_block - 9) + "@(#)\u0646\u200c\u0634\n", "\t\u0646\u200c\u0634\n",
         "\t\u0646\u200c\u0634\n"},
        {"a joiner and a space after it in the next large block",
         filler(file_block - 9) + "@(#)\u0646\u200c 1\n", "\t\u0646\u200c 1\n",
         "\t\u0646\\xe2\\x80\\x8c 1\n"},
        {"a flag split across slow blocks", filler(slow_block - 8) + "@(#)\U0001F1F8\U0001F1EA\n",
         "\t\U0001F1F8\U0001F1EA\n", "\t\U0001F1F8\U0001F1EA\n", false, true},
        {"a lone regional indicator at the end of a large block",
         filler(file_block - 8) + "@(#)\U0001F1F8 1\n", "\t\U0001F1F8 1\n",
         "\t\\xf0\\x9f\\x87\\xb8 1\n"},
        {"a third mark at the start of the next large block",
         filler(file_block - 9) + "@(#)a\u0301\u0301\u0301\n", "\ta\u0301\u0301\u0301\n",
         "\ta\u0301\u0301\\xcc\\x81\n"},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("input", c.input);
        const struct {
            const char* way;
            Launch how;
            std::string header;
        } ways[] = {
            {"named", {.args = {"input"}, .cwd = dir.path()}, header_line("input")},
            {"piped", {.data = c.input, .chunks = {slow_block - 24, 7}}, ""},
        };
        for (const auto& w : ways) {
            SCOPED_TRACE(w.way);
            Launch how = w.how;
            const Result piped = run_tarvix(how);
            EXPECT_EQ(piped.out, w.header + c.report);
            EXPECT_EQ(piped.status, 0);
            if ((c.tab_inside || c.astral_shown) && target_is_windows())
                continue;
            how.output = Output::Terminal;
            const Result shown = run_tarvix(how);
            EXPECT_EQ(as_shown(shown.out), w.header + c.shown);
            EXPECT_EQ(shown.status, 0) << shown.err;
        }
    }
}

// Typed at a terminal, one Ctrl-D at the start of a line ends the input: a
// read that gives nothing there is the end, and is not tried again (which
// would take a second Ctrl-D, and a third).
TEST_F(Terminal, OneCtrlDEndsTypedInput)
{
    if (target_is_windows())
        GTEST_SKIP() << "a console ends typed input with Ctrl-Z and Enter";
    const Result r =
        run_tarvix({.input = Input::Typed, .data = "x@(#)typed 1.0\n\x04", .timeout_seconds = 5});
    EXPECT_FALSE(r.timed_out) << "one Ctrl-D did not end the input";
    EXPECT_EQ(r.out, "\ttyped 1.0\n");
    EXPECT_EQ(r.status, 0);
}

// A code point that the docs name, and what they say of it.
struct Named {
    char32_t c;
    bool escaped;
    bool before_x;     // named as what is escaped right before x and two hex digits
    bool after_letter; // named as what is escaped even on a letter
    std::string where;
};

// The code points that `items` name, one item a bullet (its text, whether
// its list is of what is escaped), as U+XXXX or as a range, "U+XXXX to
// U+YYYY", which gives its ends and one inside.
std::vector<Named> named_in(const std::vector<std::pair<std::string, bool>>& items,
                            const std::string& doc)
{
    const std::regex point("U\\+([0-9A-F]{4,6})(\\s+to\\s+U\\+([0-9A-F]{4,6}))?");
    std::vector<Named> named;
    for (const auto& [text, escaped] : items) {
        const bool before_x = text.find("right before") != std::string::npos;
        const bool after_letter = text.find("even on a letter") != std::string::npos;
        for (std::sregex_iterator m(text.begin(), text.end(), point), end; m != end; ++m) {
            const char32_t first = std::stoul((*m)[1], nullptr, 16);
            const char32_t last = (*m)[3].matched ? std::stoul((*m)[3], nullptr, 16) : first;
            for (const char32_t c :
                 {first, static_cast<char32_t>(first + (last - first) / 2), last})
                named.push_back({c, escaped, before_x, after_letter, doc + ": " + m->str()});
        }
    }
    return named;
}

// The README's "On a terminal": each bullet of the list of what is shown,
// of what is escaped, and of what the safe form cannot do (which passes).
std::vector<Named> named_in_readme()
{
    std::istringstream readme(read_doc("README.md"));
    std::vector<std::pair<std::string, bool>> items;
    bool inside = false, escaped = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("#", 0) == 0) {
            inside = line == "### On a terminal";
            continue;
        }
        if (!inside)
            continue;
        if (line.rfind("- Shown as they are", 0) == 0 || line == "What the safe form cannot do:")
            escaped = false;
        else if (line.rfind("- Escaped", 0) == 0)
            escaped = true;
        if (line.rfind("- ", 0) == 0 || line.rfind("  - ", 0) == 0)
            items.push_back({line, escaped});
        else if (!items.empty() && line.rfind("  ", 0) == 0)
            items.back().first += " " + line;
    }
    return named_in(items, "README.md");
}

// The manual page's list of what is escaped, and of the limits of the safe
// form (what passes).
std::vector<Named> named_in_page()
{
    std::istringstream page(read_doc("man/tarvix.1.in"));
    std::vector<std::pair<std::string, bool>> items;
    int list = 0; // 1: what is escaped; 2: the limits; 0: neither
    for (std::string line; std::getline(page, line);) {
        if (line.rfind("Escaped, byte by byte", 0) == 0)
            list = 1;
        else if (line.rfind("The safe form on a terminal has limits", 0) == 0)
            list = 2;
        else if (line == ".El")
            list = 0;
        else if (list && line == ".It")
            items.push_back({"", list == 1});
        else if (list && !items.empty())
            items.back().first += " " + line;
    }
    return named_in(items, "man/tarvix.1.in");
}

// Every code point that the README's "On a terminal" and the manual page
// name comes out on a terminal as the list it stands in says: escaped, or
// shown as it is. Each is a text of its own after a space, so that a mark
// or a skin tone joins nothing; one named as what may not stand right
// before x and two hex digits stands there, and one named as escaped even
// on a letter stands on one.
TEST_F(Terminal, WhatTheDocsNameIsAsTheySay)
{
    if (target_is_windows())
        GTEST_SKIP() << "the docs are held to the escaper on one terminal, and Windows' console "
                        "draws some of these its own way";
    std::vector<Named> named = named_in_readme();
    ASSERT_GT(named.size(), 60U) << "the README's \"On a terminal\" names fewer code points";
    const std::vector<Named> in_page = named_in_page();
    ASSERT_GT(in_page.size(), 30U) << "the manual page names fewer code points";
    named.insert(named.end(), in_page.begin(), in_page.end());
    std::string input, want;
    for (const Named& n : named) {
        unsigned char bytes[4];
        const std::string character(reinterpret_cast<const char*>(bytes),
                                    tarvix::utf8::encode(n.c, bytes));
        std::string hex;
        for (const unsigned char b : character) {
            char two[5];
            std::snprintf(two, sizeof two, "\\x%02x", b);
            hex += two;
        }
        const std::string before = n.after_letter ? "a" : "", after = n.before_x ? "x1b" : "";
        input += "@(#) " + before + character + after + "\n";
        want += "\t " + before + (n.escaped ? hex : character) + after + "\n";
    }
    const Result r = run_tarvix({.data = input, .output = Output::Terminal});
    std::istringstream got(r.out), wanted(want);
    std::string got_line, want_line;
    for (const Named& n : named) {
        std::getline(got, got_line);
        std::getline(wanted, want_line);
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(n.c));
        EXPECT_EQ(got_line, want_line)
            << name << " (" << n.where << ") is listed as " << (n.escaped ? "escaped" : "shown");
    }
}

// The locale is not consulted: the same bytes reach the terminal in the C
// locale as in a UTF-8 one. (Under wine the console that draws them is
// wine's, which draws in the locale's character set: there only the UTF-8
// one shows every character.)
TEST_F(Terminal, SameInEveryLocale)
{
    const std::string input = "@(#)caf\xc3\xa9\xe2\x80\x8b \x1b[2J\xe9\n";
    const std::string shown = "\tcaf\xc3\xa9\\xe2\\x80\\x8b \\x1b[2J\\xe9\n";
    std::vector<const char*> locales = {"LC_ALL=C.UTF-8"};
    if (!target_is_windows())
        locales.push_back("LC_ALL=C");
    for (const char* locale : locales) {
        SCOPED_TRACE(locale);
        const Result r =
            run_tarvix({.data = input, .output = Output::Terminal, .env = {locale, "LANG=C"}});
        EXPECT_EQ(as_shown(r.out), shown);
        EXPECT_EQ(r.status, 0);
    }
}

// A backslash in a name is the name's own byte on POSIX systems, and shown
// as \x5c on a terminal, so that \x there is always an escape; on Windows
// it separates folders and stays. A pipe gets the name as it is.
TEST_F(Terminal, BackslashInNames)
{
    const TempDir dir;
    std::string name, shown;
    if (target_is_windows()) {
        ASSERT_EQ(mkdir((dir.path() + "/sub").c_str(), 0700), 0);
        dir.write("sub/f.bin", "@(#)v\n");
        name = "sub\\f.bin";
        shown = name;
    } else {
        name = "lit\\x1b.bin";
        dir.write(name, "@(#)v\n");
        shown = "lit\\x5cx1b.bin";
    }
    const Result piped = run_tarvix({.args = {name}, .cwd = dir.path()});
    EXPECT_EQ(piped.out, header_line(name) + "\tv\n");
    const Result on_terminal =
        run_tarvix({.args = {name}, .output = Output::Terminal, .cwd = dir.path()});
    EXPECT_EQ(as_shown(on_terminal.out), header_line(shown) + "\tv\n");
    const Result missing =
        run_tarvix({.args = {name + ".missing"}, .output = Output::Terminal, .cwd = dir.path()});
    EXPECT_EQ(as_shown(missing.out), cant_open_line(shown + ".missing"));
}

// A name from a glob carries the same bytes into the header, the line for
// a file that cannot be opened and a message on standard error. A tab in a
// name is never layout, and always escaped.
TEST_F(Terminal, NamesInSafeForm)
{
    // Windows takes no control characters in a name, but any character.
    const struct {
        std::string odd, shown;
    } names[] = {
        {target_is_windows() ? "\xe2\x80\xaegnp.exe" : "\x1b[2J\xe2\x80\xaegnp",
         target_is_windows() ? "\\xe2\\x80\\xaegnp.exe" : "\\x1b[2J\\xe2\\x80\\xaegnp"},
        {target_is_windows() ? "v1\u2216x41\U00040000\u29f7x1b.exe"
                             : "v\t1\u2216x41\U00040000\u29f7x1b",
         target_is_windows() ? "v1\\xe2\\x88\\x96x41\\xf1\\x80\\x80\\x80\\xe2\\xa7\\xb7x1b.exe"
                             : "v\\x091\\xe2\\x88\\x96x41\\xf1\\x80\\x80\\x80\\xe2\\xa7\\xb7x1b"},
        // A look-alike digit after the x and a skin tone on a letter; a
        // third mark and a spacing mark after a digit. (Each fits a line of
        // wine's console, which wraps at 80 columns.)
        {"\u2e0cx0\u0430\U0001F3FB", "\\xe2\\xb8\\x8cx0\u0430\\xf0\\x9f\\x8f\\xbb"},
        {"a\u0301\u0301\u0301 1\u0903", "a\u0301\u0301\\xcc\\x81 1\\xe0\\xa4\\x83"},
        // Hangul final jamo, a lone regional indicator, a letter that
        // passes for 1 after x, a vertical kana mark and an enclosing mark.
        {"\u1100\ud7b0 \U0001F1E6 \U0001D20Fxlb",
         "\u1100\\xed\\x9e\\xb0 \\xf0\\x9f\\x87\\xa6 \\xf0\\x9d\\x88\\x8fxlb"},
        {"\u3035 m\u20e2 \u0d32\u0d4d\u200d",
         "\\xe3\\x80\\xb5 m\\xe2\\x83\\xa2 \u0d32\u0d4d\u200d"},
    };
    for (const auto& [odd, shown] : names) {
        SCOPED_TRACE(shown);
        const TempDir dir;
        dir.write(odd, "@(#)v\n");
        const std::string missing = odd + ".missing";
        const struct {
            const char* name;
            std::string arg, report, report_shown;
            int status;
        } cases[] = {
            {"header", odd, header_line(odd) + "\tv\n", header_line(shown) + "\tv\n", 0},
            {"can't open", missing, cant_open_line(missing), cant_open_line(shown + ".missing"), 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const Result piped = run_tarvix({.args = {c.arg}, .cwd = dir.path()});
            EXPECT_EQ(piped.out, c.report);
            EXPECT_EQ(piped.status, c.status);
            const Result on_terminal =
                run_tarvix({.args = {c.arg}, .output = Output::Terminal, .cwd = dir.path()});
            EXPECT_EQ(as_shown(on_terminal.out), c.report_shown);
            EXPECT_EQ(on_terminal.status, c.status);
        }

        if (target_is_windows())
            continue; // a directory does not open there, so no read fails
        const std::string folder = odd + ".d";
        ASSERT_EQ(mkdir((dir.path() + "/" + folder).c_str(), 0700), 0);
        const Result piped = run_tarvix({.args = {folder}, .cwd = dir.path()});
        expect_complaint(piped.err, message_start(folder), EISDIR);
        const Result on_terminal = run_tarvix({.args = {folder},
                                               .output = Output::Terminal,
                                               .errors_to_terminal = true,
                                               .cwd = dir.path()});
        const std::string header = header_line(shown + ".d");
        EXPECT_EQ(on_terminal.out.substr(0, header.size()), header);
        expect_complaint(on_terminal.out.substr(header.size()), message_start(shown + ".d"),
                         EISDIR);
        EXPECT_EQ(on_terminal.status, 1);
    }
}

} // namespace
