// SPDX-License-Identifier: MIT
// The safe form of the input's bytes on a terminal: each case escaped whole,
// and again cut into two pieces at every point and a byte at a time, which
// must not change what comes out; the edges of every range that is escaped;
// and the table of kinds: as its script makes it, and on spot rows.
#include "../src/escape.hpp"
#include "../src/unicode_table.hpp"
#include "../src/utf8.hpp"

#include "pieces.hpp"
#include "process.hpp"
#include "reference/safe_form.hpp"
#include "report_cases.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

using tarvix_test::escape_in_pieces;
using tarvix_test::repeat;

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

// A look-alike of the backslash before x and each hex digit twice, each
// time with a space after: as it is, or as it must be shown.
std::string every_hex_digit_after_x(bool shown)
{
    std::string out;
    for (const char digit : std::string("0123456789abcdefABCDEF"))
        out += (shown ? escaped("\u2e0c") : "\u2e0c") + "x" + digit + digit + " ";
    return out;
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
        {"marks after a letter, and after a mark", "e\u0301\u0302 a\u0308",
         "e\u0301\u0302 a\u0308"},
        {"marks after a digit, a dot and a space", "1.2\u20d2\u20d2.3 \u0301",
         "1.2" + x("\u20d2\u20d2") + ".3 " + x("\u0301")},
        {"marks first, after punctuation, a symbol and a tab", "\u0301a,\u0301\u00a9\u20dd\t\u0301",
         x("\u0301") + "a," + x("\u0301") + "\u00a9" + x("\u20dd") + "\t" + x("\u0301")},
        {"a mark after an escaped character", "a\u200b\u0301", "a" + x("\u200b\u0301")},
        {"a mark after a spacing mark", "\u0932\u094b\u0917\u094b\u0902",
         "\u0932\u094b\u0917\u094b\u0902"},
        // Spacing marks join what the other marks join: some terminals draw
        // them into the cell before, whatever it holds.
        {"spacing marks after a digit, a dot and a bar", "1.2\u0903\u0903 END 1.\u0bbe3 |\u0903",
         "1.2" + x("\u0903\u0903") + " END 1." + x("\u0bbe") + "3 |" + x("\u0903")},
        {"spacing marks first and after a space", "\u0903a \u0bbe",
         x("\u0903") + "a " + x("\u0bbe")},
        {"spacing marks on letters", "\u0915\u093e \u0ba4\u0bbe", "\u0915\u093e \u0ba4\u0bbe"},
        // Two marks on a letter at the most: terminals drop the rest.
        {"thirty accents on a letter", "a" + repeat("\u0301", 30),
         "a\u0301\u0301" + x(repeat("\u0301", 28))},
        // A letter's own script stacks more, as Myanmar, Tibetan and the
        // Indic scripts do; marks of no script stay at two on any letter.
        {"marks of the letter's own script",
         "\u1015\u1031\u102b\u103a \u0f66\u0f92\u0fb2\u0f72\u0f42 "
         "\u091c\u093c\u093f\u0902\u0926\u0917\u0940 \u0a38\u0a3c\u0a48\u0a71\u0a32",
         "\u1015\u1031\u102b\u103a \u0f66\u0f92\u0fb2\u0f72\u0f42 "
         "\u091c\u093c\u093f\u0902\u0926\u0917\u0940 \u0a38\u0a3c\u0a48\u0a71\u0a32"},
        {"six marks of its own script", "\u1000" + repeat("\u102d", 6),
         "\u1000" + repeat("\u102d", 5) + x("\u102d")},
        {"marks of no script on a letter of one", "\u0915\u093f\u0301\u0301\u0301\u0902",
         "\u0915\u093f\u0301\u0301" + x("\u0301\u0902")},
        {"a mark of another script", "a\u093f\u093f\u093f", "a\u093f\u093f" + x("\u093f")},
        {"two marks, then a third, then a letter's",
         "e\u0323\u0302\u0301 a\u0301\u0903\u0301b\u0301",
         "e\u0323\u0302" + x("\u0301") + " a\u0301\u0903" + x("\u0301") + "b\u0301"},
        {"marks after jamo", "\u1100\u0301\u0301\u0301", "\u1100\u0301\u0301" + x("\u0301")},
        // A skin tone joins only what takes one.
        {"skin tones on what takes one", "\U0001F44D\U0001F3FD \u261D\U0001F3FB",
         "\U0001F44D\U0001F3FD \u261D\U0001F3FB"},
        {"skin tones elsewhere", "|\U0001F3FB a\U0001F3FF \U0001F3FB\U0001F600\U0001F3FB",
         "|" + x("\U0001F3FB") + " a" + x("\U0001F3FF") + " " + x("\U0001F3FB") + "\U0001F600" +
             x("\U0001F3FB")},
        {"a second skin tone", "\U0001F44D\U0001F3FD\U0001F3FD",
         "\U0001F44D\U0001F3FD" + x("\U0001F3FD")},
        {"a skin tone after a newer emoji", "\U0001FAF1\U0001F3FB", x("\U0001FAF1\U0001F3FB")},
        {"a mark after a newer letter", "\U00011F04\u0301", x("\U00011F04\u0301")},
        // Hangul vowel and final jamo take a column in kitty, alacritty and
        // mlterm, and none in tmux: a run of them carries the rest of the
        // line past the margin. Honest Korean is written in syllables.
        {"conjoining jamo", "\u1100\u1161\u11a8 \ua960\ud7b0\ud7cb",
         "\u1100" + x("\u1161\u11a8") + " \ua960" + x("\ud7b0\ud7cb")},
        {"a jamo run hiding an escape",
         "\u1100" + repeat("\ud7b0", 6) +
             "\x1b]0;evil\x07"
             "END",
         "\u1100" + x(repeat("\ud7b0", 6)) + "\\x1b]0;evil\\x07END"},
        {"a vowel jamo after a filler", "\u115f\u1161", x("\u115f\u1161")},
        {"a mark after a jamo", "\u1100\u0301", "\u1100\u0301"},
        // A flag is two regional indicators; one alone is a column to tmux
        // and two to kitty.
        {"flags", "\U0001F1F8\U0001F1EA \U0001F1FA\U0001F1E6\U0001F1F3\U0001F1F4",
         "\U0001F1F8\U0001F1EA \U0001F1FA\U0001F1E6\U0001F1F3\U0001F1F4"},
        {"lone regional indicators", "a\U0001F1E6b \U0001F1F8\U0001F1EA\U0001F1EA \U0001F1E6",
         "a" + x("\U0001F1E6") + "b \U0001F1F8\U0001F1EA" + x("\U0001F1EA") + " " +
             x("\U0001F1E6")},
        // Enclosing marks draw over the cells around their letter.
        {"enclosing marks",
         "m\u20e2"
         "1.3 m\u20e0"
         "1 a\u20dd\u0488",
         "m" + x("\u20e2") + "1.3 m" + x("\u20e0") + "1 a" + x("\u20dd\u0488")},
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
        // Letters, digits, dashes, quotation marks and wide punctuation
        // stand before x in honest text (X11, xfce, 12x19) and look like no
        // backslash.
        {"letters, digits and quotation marks before what reads as an escape",
         "0x1b ax1B \u00b5x10 \u00c9xito h\u00e9xad\u00e9cimal \u5982X11 \u0ce8x\u0ce7\u0cef "
         "\u00abxacquire\u00bb \u201eX11 \u3002Xfce \u05bexfce",
         "0x1b ax1B \u00b5x10 \u00c9xito h\u00e9xad\u00e9cimal \u5982X11 \u0ce8x\u0ce7\u0cef "
         "\u00abxacquire\u00bb \u201eX11 \u3002Xfce \u05bexfce"},
        {"a modifier letter and a raised bracket before x1b", "\u02cex1b \u2e0dx1b",
         x("\u02ce") + "x1b " + x("\u2e0d") + "x1b"},
        {"a mark before x1b: the mark goes, its letter stays", "e\u0301x1b",
         "e" + x("\u0301") + "x1b"},
        {"a letter with an overlay mark before x1b", "e\u0338x1b", "e" + x("\u0338") + "x1b"},
        {"glyphs one after another", "\u2e0c\u2e1c\u244ax7f", "\u2e0c\u2e1c" + x("\u244a") + "x7f"},
        {"a glyph, x1, then a cut-off sequence", "\u29f7x1\xe2\x80", "\u29f7x1" + x("\xe2\x80")},
        // Digits and letters of other scripts look like hex digits: after
        // the x, a character that is not ASCII counts as one.
        {"a look-alike digit after x1", "v1.0\U0001D20Fx1\u0441",
         "v1.0" + x("\U0001D20F") + "x1\u0441"},
        {"look-alikes after x, and mathematical digits",
         "1.0.2\u2e0cx\u04352\u2e0cx\U0001D7FE0\u2e0cx\U0001D7CEb.3",
         "1.0.2" + x("\u2e0c") + "x\u04352" + x("\u2e0c") + "x\U0001D7FE0" + x("\u2e0c") +
             "x\U0001D7CEb.3"},
        {"every hex digit after x", every_hex_digit_after_x(false), every_hex_digit_after_x(true)},
        {"what is neither after x", "\u2e0cx\u0430g \u2e0cxG\u0430 \u2e0cx\u0430 \u2e0cx\u0430",
         "\u2e0cx\u0430g \u2e0cxG\u0430 \u2e0cx\u0430 \u2e0cx\u0430"},
        {"ill-formed bytes after x", "\u2e0cx\xff\xfe", "\u2e0cx" + x("\xff\xfe")},
        {"the character after x is itself before x and two", "\u2e0cx\u2e0cx1b",
         "\u2e0cx" + x("\u2e0c") + "x1b"},
        {"the character after x and the one after it", "\u2e0cx\u2e0c\u2e0cx\u2e0c\u2e0c",
         x("\u2e0c") + "x\u2e0c" + x("\u2e0c") + "x\u2e0c\u2e0c"},
        {"a mark before x and two letters", "e\u0301x\u0430\u0430",
         "e" + x("\u0301") + "x\u0430\u0430"},
        // Where l, I, O and o may pass for 1 and 0: after an x that no
        // letter or mark stands before.
        {"look-alike letters after x",
         "v1.2\U0001D20Fxlb[2J \U0001D20FxO7 \u31cfxlb \u2340xlb \u244axIo \u3035xOa",
         "v1.2" + x("\U0001D20F") + "xlb[2J " + x("\U0001D20F") + "xO7 " + x("\u31cf") + "xlb " +
             x("\u2340") + "xlb " + x("\u244a") + "xIo " + x("\u3035") + "xOa"},
        {"letters and marks before x and a look-alike letter",
         "v\u00e4xla v\u00e4xel \u00e9xl1 e\u0301xol",
         "v\u00e4xla v\u00e4xel \u00e9xl1 e\u0301xol"},
        {"wide characters after x",
         "\u2e0cX\u6388\u6743 \u2e0cX1\u6743 \u2e0cx\u0430\u6743 \u2e0cX11",
         "\u2e0cX\u6388\u6743 \u2e0cX1\u6743 \u2e0cx\u0430\u6743 " + x("\u2e0c") + "X11"},
        // Joiners spell inside words of the scripts that join or have a
        // virama, and hide text anywhere else.
        {"joiners in words",
         "\u0d32\u0d4d\u200d \u0646\u0645\u06cc\u200c\u0634\u0648\u062f "
         "\u0d9a\u0dca\u200d\u0dbb\u0dd2\u0dba\u0dcf\u0dad\u0dca\u0db8\u0d9a "
         "\u0c95\u0ccd\u200c\u0cb7 \u0c15\u0c4d\u200c\u0c37 \u0915\u094d\u200d "
         "\u09b0\u200d\u09cd\u09af",
         "\u0d32\u0d4d\u200d \u0646\u0645\u06cc\u200c\u0634\u0648\u062f "
         "\u0d9a\u0dca\u200d\u0dbb\u0dd2\u0dba\u0dcf\u0dad\u0dca\u0db8\u0d9a "
         "\u0c95\u0ccd\u200c\u0cb7 \u0c15\u0c4d\u200c\u0c37 \u0915\u094d\u200d "
         "\u09b0\u200d\u09cd\u09af"},
        {"joiners elsewhere",
         "\u200c\u0646 a\u200db \u200c\u0646 \u0646\u200c \u0646\u200c\u200c\u0634 "
         "\u0646\u200c\u0915 \u0d32\u0d4d\u200d\u200d v1\u200c.2",
         x("\u200c") + "\u0646 a" + x("\u200d") + "b " + x("\u200c") + "\u0646 \u0646" +
             x("\u200c") + " \u0646" + x("\u200c\u200c") + "\u0634 \u0646" + x("\u200c") +
             "\u0915 \u0d32\u0d4d\u200d" + x("\u200d") + " v1" + x("\u200c") + ".2"},
        // A zero width space parts words of scripts written without spaces.
        {"zero width spaces in scripts written without them",
         "\u1781\u17d2\u1789\u17bb\u17c6\u200b\u1785\u17bc\u179b \u0e20\u0e32\u200b\u0e29\u0e32",
         "\u1781\u17d2\u1789\u17bb\u17c6\u200b\u1785\u17bc\u179b \u0e20\u0e32\u200b\u0e29\u0e32"},
        // A terminal draws each joiner and zero width space a column wider
        // than tmux counts it: no more than 24 in a text.
        {"twenty-five zero width spaces", repeat("\u1781\u200b", 25) + "\u1781",
         repeat("\u1781\u200b", 24) + "\u1781" + x("\u200b") + "\u1781"},
        {"joiners and zero width spaces share the count",
         repeat("\u1781\u200b", 20) + "\u1781 " + repeat("\u0d32\u0d4d\u200d", 5),
         repeat("\u1781\u200b", 20) + "\u1781 " + repeat("\u0d32\u0d4d\u200d", 4) + "\u0d32\u0d4d" +
             x("\u200d")},
        {"zero width spaces at a word's ends, and two between words",
         "\u1781\u200b \u1781\u200b\u0e20 \u1781\u17d2\u200b \u200b\u1781 \u1781\u200b\u200b\u1785",
         "\u1781\u200b \u1781\u200b\u0e20 \u1781\u17d2\u200b \u200b\u1781 "
         "\u1781\u200b\u200b\u1785"},
        {"zero width spaces elsewhere",
         "a\u200bb \u1781\u200b\u200b\u200b\u1785 1\u200b \u200b\u0915",
         "a" + x("\u200b") + "b \u1781\u200b" + x("\u200b") + "\u200b\u1785 1" + x("\u200b") + " " +
             x("\u200b") + "\u0915"},
        // A cut-off sequence between a character and what would decide its
        // fate, or between a letter and its mark: it is escaped, and decides
        // nothing.
        {"a glyph, x1, a cut-off sequence and z", "v\u29f7x1\xe2\x80z",
         "v\u29f7x1" + x("\xe2\x80") + "z"},
        {"a mark on what takes none", "\U0001F44D\u0301", "\U0001F44D" + x("\u0301")},
        {"a cut-off sequence between a letter and its mark", "e\xe2\x80\u0301",
         "e" + x("\xe2\x80\u0301")},
        // Honest texts in every script stay as they are.
        {"honest texts",
         "Cre\u0300me \u0391\u03b8\u03ae\u03bd\u03b1 \u0939\u093f\u0928\u094d\u0926\u0940 "
         "\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u0643\u064e\u062a\u064e\u0628\u064e "
         "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 \u0e19\u0e49\u0e33 \ud55c\uad6d\uc5b4 "
         "\ud55c \u4e2d\u6587 \U0001F600\U0001F44D\U0001F3FD",
         "Cre\u0300me \u0391\u03b8\u03ae\u03bd\u03b1 \u0939\u093f\u0928\u094d\u0926\u0940 "
         "\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u0643\u064e\u062a\u064e\u0628\u064e "
         "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 \u0e19\u0e49\u0e33 \ud55c\uad6d\uc5b4 "
         "\ud55c \u4e2d\u6587 \U0001F600\U0001F44D\U0001F3FD"},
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

// A code point after a letter, with what it needs around it to be shown: a
// regional indicator is doubled, a joiner follows a virama, and a zero
// width space stands between two Khmer letters.
std::string in_its_context(char32_t c)
{
    switch (reference::kind_of(c)) {
    case tarvix::unicode::kind::regional_indicator:
        return utf8(0x1100) + utf8(c) + utf8(c);
    case tarvix::unicode::kind::joiner:
        return "\u0d32\u0d4d" + utf8(c);
    case tarvix::unicode::kind::word_space:
        return "\u1781" + utf8(c) + "\u1781";
    default:
        return utf8(0x1100) + utf8(c);
    }
}

// Each range that is escaped, at both of its edges: the code points just
// inside are escaped, those just outside are shown, even where they are a
// mark, since they follow a letter here (a Hangul jamo).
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
            const std::string bytes = in_its_context(c);
            EXPECT_EQ(escape_in_pieces(bytes, {}), bytes) << named(c);
        }
    }
}

// The table is what its script makes from the Unicode Character Database
// (in TARVIX_UNICODE_DIR, a setting of the build): the script is the one
// derivation of the rules, so the test runs it. An installed database of
// another version than the table's is no fault of the table's, and the
// test is skipped there, naming both versions.
TEST(Escape, UnicodeTableIsWhatItsScriptMakes)
{
    const std::string folder = TARVIX_UNICODE_DIR;
    std::ifstream ages(folder + "/DerivedAge.txt");
    std::string first_line;
    if (!ages || !std::getline(ages, first_line))
        GTEST_SKIP() << folder << " holds no Unicode Character Database (Debian: apt-get install "
                     << "unicode-data; elsewhere, configure with -DTARVIX_UNICODE_DIR=FOLDER)";
    const std::string wanted(tarvix::unicode::unicode_version);
    std::smatch found;
    std::regex_search(first_line, found, std::regex("DerivedAge-([0-9.]+)\\.txt"));
    const std::string found_version = found.empty() ? "of no version it names" : found.str(1);
    if (found_version != wanted)
        GTEST_SKIP() << folder << " holds Unicode " << found_version
                     << ", and the table is made from " << wanted
                     << ": the test needs the database of " << wanted;
    if (!tarvix_test::on_path("python3"))
        GTEST_SKIP() << "python3, which runs tools/make-unicode-table, is not installed";
    const tarvix_test::Result made = tarvix_test::run(
        "python3",
        {.args = {TARVIX_SOURCE_DIR "/tools/make-unicode-table", folder}, .timeout_seconds = 120});
    ASSERT_EQ(made.status, 0) << made.err;
    std::ifstream committed(TARVIX_SOURCE_DIR "/src/unicode_table.hpp", std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(committed)),
                            std::istreambuf_iterator<char>());
    EXPECT_TRUE(made.out == table)
        << "src/unicode_table.hpp is not what tools/make-unicode-table makes: make it again";
}

// A few code points of each kind on both sides of each boundary, each kind
// read from the database by hand: what the generated table must say.
TEST(Escape, UnicodeTableSpotRows)
{
    using tarvix::unicode::kind;
    const struct {
        char32_t c;
        kind what;
        const char* why;
    } rows[] = {
        {0x0000, kind::escaped, "NUL, Cc"},
        {0x0020, kind::other, "SPACE, Zs"},
        {0x0041, kind::letter, "LATIN CAPITAL LETTER A, Lu"},
        {0x007E, kind::other, "TILDE, Sm"},
        {0x007F, kind::escaped, "DELETE, Cc"},
        {0x00A0, kind::other, "NO-BREAK SPACE, Zs"},
        {0x00AD, kind::escaped, "SOFT HYPHEN, Cf"},
        {0x0300, kind::mark, "COMBINING GRAVE ACCENT, Mn"},
        {0x0333, kind::mark, "COMBINING DOUBLE LOW LINE, Mn, class 220"},
        {0x0334, kind::escaped, "COMBINING TILDE OVERLAY, Mn, class 1"},
        {0x0338, kind::escaped, "COMBINING LONG SOLIDUS OVERLAY, class 1"},
        {0x0339, kind::mark, "COMBINING RIGHT HALF RING BELOW, Mn, class 220"},
        {0x034F, kind::escaped, "COMBINING GRAPHEME JOINER, default-ignorable"},
        {0x0378, kind::escaped, "unassigned"},
        {0x0870, kind::escaped, "ARABIC LETTER ALEF WITH ATTACHED FATHA, Lo of 14.0"},
        {0x08BE, kind::letter, "ARABIC LETTER PEH WITH SMALL V, Lo of 13.0"},
        {0x0903, kind::mark, "DEVANAGARI SIGN VISARGA, Mc"},
        {0x094D, kind::virama, "DEVANAGARI SIGN VIRAMA, class 9"},
        {0x0D4D, kind::virama, "MALAYALAM SIGN VIRAMA, class 9"},
        {0x1100, kind::letter, "HANGUL CHOSEONG KIYEOK, Lo"},
        {0x115F, kind::escaped, "HANGUL CHOSEONG FILLER, default-ignorable"},
        {0x1160, kind::escaped, "HANGUL JUNGSEONG FILLER, default-ignorable"},
        {0x1161, kind::escaped, "HANGUL JUNGSEONG A, wider in kitty than tmux counts"},
        {0x11FF, kind::escaped, "HANGUL JONGSEONG SSANGNIEUN"},
        {0x200B, kind::word_space, "ZERO WIDTH SPACE, Cf"},
        {0x200C, kind::joiner, "ZERO WIDTH NON-JOINER, Cf"},
        {0x200D, kind::joiner, "ZERO WIDTH JOINER, Cf"},
        {0x200E, kind::escaped, "LEFT-TO-RIGHT MARK, Cf"},
        {0x2028, kind::escaped, "LINE SEPARATOR, Zl"},
        {0x20D2, kind::escaped, "COMBINING LONG VERTICAL LINE OVERLAY, class 1"},
        {0x20DD, kind::escaped, "COMBINING ENCLOSING CIRCLE, Me"},
        {0x2216, kind::escaped, "SET MINUS, looks like a backslash"},
        {0x261D, kind::modifier_base, "WHITE UP POINTING INDEX, Emoji_Modifier_Base"},
        {0x29F7, kind::other, "REVERSE SOLIDUS WITH HORIZONTAL STROKE, Sm, listed nowhere"},
        {0x3035, kind::escaped, "VERTICAL KANA REPEAT MARK LOWER HALF, Lm, looks like a backslash"},
        {0x4E00, kind::letter, "CJK UNIFIED IDEOGRAPH-4E00, Lo"},
        {0xA960, kind::letter, "HANGUL CHOSEONG TIKEUT-MIEUM, Lo"},
        {0xAC00, kind::letter, "HANGUL SYLLABLE GA, Lo"},
        {0xD7B0, kind::escaped, "HANGUL JUNGSEONG O-YEO"},
        {0xFDD0, kind::escaped, "noncharacter"},
        {0xFEFF, kind::escaped, "ZERO WIDTH NO-BREAK SPACE, Cf"},
        {0xFFFD, kind::other, "REPLACEMENT CHARACTER, So"},
        {0xFFFE, kind::escaped, "noncharacter"},
        {0x1F3FA, kind::other, "AMPHORA, So"},
        {0x1F3FB, kind::emoji_modifier, "EMOJI MODIFIER FITZPATRICK TYPE-1-2, Emoji_Modifier"},
        {0x1F3FF, kind::emoji_modifier, "EMOJI MODIFIER FITZPATRICK TYPE-6, Emoji_Modifier"},
        {0x1F1E5, kind::escaped, "unassigned"},
        {0x1F1E6, kind::regional_indicator, "REGIONAL INDICATOR SYMBOL LETTER A"},
        {0x1F1FF, kind::regional_indicator, "REGIONAL INDICATOR SYMBOL LETTER Z"},
        {0x1F400, kind::other, "RAT, So"},
        {0x1F44D, kind::modifier_base, "THUMBS UP SIGN, Emoji_Modifier_Base"},
        {0x1F600, kind::other, "GRINNING FACE, So of 6.1"},
        {0x1FAD6, kind::other, "TEAPOT, So of 13.0"},
        {0x1FAD7, kind::escaped, "POURING LIQUID, So of 14.0"},
        {0xE0001, kind::escaped, "LANGUAGE TAG, Cf"},
        {0xE0100, kind::escaped, "VARIATION SELECTOR-17, default-ignorable"},
        {0x10FFFF, kind::escaped, "noncharacter"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(static_cast<int>(reference::kind_of(r.c)), static_cast<int>(r.what))
            << named(r.c) << " " << r.why;
}

} // namespace
