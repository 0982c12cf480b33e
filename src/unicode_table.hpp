// SPDX-License-Identifier: MIT AND Unicode-DFS-2015
// Made by tools/make-unicode-table from the Unicode Character Database
// 15.0.0 and tools/terminal-widths.txt: do not edit, make it again. The
// data is derived from, and so modified from, the database's files, under
// Unicode's licence (LICENSES/Unicode-DFS-2015.txt).
//
// How the terminal's safe form (escape.hpp) treats each code point: its
// kind and script, by ranges, sorted, from DerivedGeneralCategory.txt,
// DerivedCoreProperties.txt, DerivedAge.txt, NamesList.txt,
// UnicodeData.txt, PropList.txt, emoji/emoji-data.txt, Scripts.txt,
// ScriptExtensions.txt, ArabicShaping.txt, LineBreak.txt and
// EastAsianWidth.txt; and from the widths that programs gave each in
// tools/terminal-widths.txt. A code point in no range is of kind `other`.
#pragma once

namespace tarvix::unicode {

enum class kind : unsigned char {
    // Shown as \xHH wherever it stands: the control and format characters,
    // the Default_Ignorable_Code_Point set, the line and paragraph
    // separators, the noncharacters, what is unassigned or was assigned
    // after Unicode 13.0, the enclosing and overlay marks, the Hangul
    // vowel and final jamo, what looks like a backslash, and what a
    // terminal draws wider than a multiplexer counts it.
    escaped,
    // A mark (Mn, Mc): shown only on a letter, with the others on it.
    mark,
    // A mark that is a virama (combining class 9): after it, a joiner.
    virama,
    // A letter (L): marks may follow.
    letter,
    // What an emoji modifier (a skin tone) may follow: Emoji_Modifier_Base.
    modifier_base,
    // An emoji modifier: shown only right after a modifier base that is.
    emoji_modifier,
    // Shown only two together: a flag.
    regional_indicator,
    // ZWNJ and ZWJ: shown only between letters of a script that spells
    // with them, or after a virama.
    joiner,
    // ZWSP: shown only between letters of a script written without spaces.
    word_space,
    // In no range: shown, and nothing joins it.
    other,
};

// A letter's `script` is its script's number; a mark's is its script's
// number, or, from script_count on, the number of a set of scripts in
// script_sets. 0 is no script of its own: Common and Inherited.
struct range {
    char32_t first, last;
    kind what;
    unsigned char script;
};

// A script's traits.
inline constexpr unsigned char joins = 1;    // ZWJ and ZWNJ spell in it
inline constexpr unsigned char unspaced = 2; // written without spaces

struct script_set {
    unsigned long long bits[4];
};

struct span {
    char32_t first, last;
};

inline constexpr char unicode_version[] = "15.0.0";
// Assigned after this, a character is escaped: terminals may not know it.
inline constexpr char known_to_terminals[] = "13.0";
inline constexpr unsigned script_count = 155;

// The classes of sequences shown only in context whose columns some
// terminal draws wider than a multiplexer counts, with the first sequence
// measured so: the safe form shows no more than so many of them in a text.
// clang-format off
inline constexpr bool joiner_contested = true; // 0D32+0D4D+200D: 2 columns to mlterm, 1 to tmux
inline constexpr bool word_space_contested = true; // 1781+17D2+1789+17BB+17C6+200B+1785: 4 columns to mlterm, 3 to tmux
inline constexpr bool stacked_marks_contested = false;
inline constexpr bool regional_indicator_contested = false;

inline constexpr range ranges[] = {
    {0x0000, 0x001F, kind::escaped, 0}, // Cc
    {0x0041, 0x005A, kind::letter, 67}, // Latin: Lu
    {0x0061, 0x007A, kind::letter, 67}, // Latin: Ll
    {0x007F, 0x009F, kind::escaped, 0}, // Cc
    {0x00AA, 0x00AA, kind::letter, 67}, // Latin: Lo
    {0x00AD, 0x00AD, kind::escaped, 0}, // default-ignorable
    {0x00B5, 0x00B5, kind::letter, 0}, // Ll
    {0x00BA, 0x00BA, kind::letter, 67}, // Latin: Lo
    {0x00C0, 0x00D6, kind::letter, 67}, // Latin: Lu
    {0x00D8, 0x00F6, kind::letter, 67}, // Latin: Lu, Ll
    {0x00F8, 0x02B8, kind::letter, 67}, // Latin: Ll, Lu, Lo, Lt, Lm
    {0x02B9, 0x02C1, kind::letter, 0}, // Lm
    {0x02C6, 0x02D1, kind::letter, 0}, // Lm
    {0x02E0, 0x02E4, kind::letter, 67}, // Latin: Lm
    {0x02EC, 0x02EC, kind::letter, 0}, // Lm
    {0x02EE, 0x02EE, kind::letter, 0}, // Lm
    {0x0300, 0x0333, kind::mark, 0}, // Mn
    {0x0334, 0x0338, kind::escaped, 0}, // overlay mark, class 1
    {0x0339, 0x0341, kind::mark, 0}, // Mn
    {0x0342, 0x0342, kind::mark, 42}, // Greek: Mn
    {0x0343, 0x0344, kind::mark, 0}, // Mn
    {0x0345, 0x0345, kind::mark, 42}, // Greek: Mn
    {0x0346, 0x034E, kind::mark, 0}, // Mn
    {0x034F, 0x034F, kind::escaped, 0}, // default-ignorable
    {0x0350, 0x0362, kind::mark, 0}, // Mn
    {0x0363, 0x036F, kind::mark, 67}, // Latin: Mn
    {0x0370, 0x0373, kind::letter, 42}, // Greek: Lu, Ll
    {0x0374, 0x0374, kind::letter, 0}, // Lm
    {0x0376, 0x0377, kind::letter, 42}, // Greek: Lu, Ll
    {0x0378, 0x0379, kind::escaped, 0}, // unassigned
    {0x037A, 0x037D, kind::letter, 42}, // Greek: Lm, Ll
    {0x037F, 0x037F, kind::letter, 42}, // Greek: Lu
    {0x0380, 0x0383, kind::escaped, 0}, // unassigned
    {0x0386, 0x0386, kind::letter, 42}, // Greek: Lu
    {0x0388, 0x038A, kind::letter, 42}, // Greek: Lu
    {0x038B, 0x038B, kind::escaped, 0}, // unassigned
    {0x038C, 0x038C, kind::letter, 42}, // Greek: Lu
    {0x038D, 0x038D, kind::escaped, 0}, // unassigned
    {0x038E, 0x03A1, kind::letter, 42}, // Greek: Lu, Ll
    {0x03A2, 0x03A2, kind::escaped, 0}, // unassigned
    {0x03A3, 0x03E1, kind::letter, 42}, // Greek: Lu, Ll
    {0x03E2, 0x03EF, kind::letter, 25}, // Coptic: Lu, Ll
    {0x03F0, 0x03F5, kind::letter, 42}, // Greek: Ll, Lu
    {0x03F7, 0x03FF, kind::letter, 42}, // Greek: Lu, Ll
    {0x0400, 0x0481, kind::letter, 28}, // Cyrillic: Lu, Ll
    {0x0483, 0x0483, kind::mark, 164}, // Cyrillic+Old_Permic: Mn
    {0x0484, 0x0484, kind::mark, 162}, // Cyrillic+Glagolitic: Mn
    {0x0485, 0x0486, kind::mark, 163}, // Cyrillic+Latin: Mn
    {0x0487, 0x0487, kind::mark, 162}, // Cyrillic+Glagolitic: Mn
    {0x0488, 0x0489, kind::escaped, 0}, // enclosing mark, Me
    {0x048A, 0x052F, kind::letter, 28}, // Cyrillic: Lu, Ll
    {0x0530, 0x0530, kind::escaped, 0}, // unassigned
    {0x0531, 0x0556, kind::letter, 5}, // Armenian: Lu
    {0x0557, 0x0558, kind::escaped, 0}, // unassigned
    {0x0559, 0x0559, kind::letter, 5}, // Armenian: Lm
    {0x0560, 0x0588, kind::letter, 5}, // Armenian: Ll
    {0x058B, 0x058C, kind::escaped, 0}, // unassigned
    {0x0590, 0x0590, kind::escaped, 0}, // unassigned
    {0x0591, 0x05BD, kind::mark, 51}, // Hebrew: Mn
    {0x05BF, 0x05BF, kind::mark, 51}, // Hebrew: Mn
    {0x05C1, 0x05C2, kind::mark, 51}, // Hebrew: Mn
    {0x05C4, 0x05C5, kind::mark, 51}, // Hebrew: Mn
    {0x05C7, 0x05C7, kind::mark, 51}, // Hebrew: Mn
    {0x05C8, 0x05CF, kind::escaped, 0}, // unassigned
    {0x05D0, 0x05EA, kind::letter, 51}, // Hebrew: Lo
    {0x05EB, 0x05EE, kind::escaped, 0}, // unassigned
    {0x05EF, 0x05F2, kind::letter, 51}, // Hebrew: Lo
    {0x05F5, 0x0605, kind::escaped, 0}, // unassigned, Cf
    {0x0610, 0x061A, kind::mark, 4}, // Arabic: Mn
    {0x061C, 0x061D, kind::escaped, 0}, // default-ignorable, new in 14.0
    {0x0620, 0x063F, kind::letter, 4}, // Arabic: Lo
    {0x0640, 0x0640, kind::letter, 0}, // Lm
    {0x0641, 0x064A, kind::letter, 4}, // Arabic: Lo
    {0x064B, 0x0655, kind::mark, 156}, // Arabic+Syriac: Mn
    {0x0656, 0x065F, kind::mark, 4}, // Arabic: Mn
    {0x066E, 0x066F, kind::letter, 4}, // Arabic: Lo
    {0x0670, 0x0670, kind::mark, 156}, // Arabic+Syriac: Mn
    {0x0671, 0x06D3, kind::letter, 4}, // Arabic: Lo
    {0x06D5, 0x06D5, kind::letter, 4}, // Arabic: Lo
    {0x06D6, 0x06DC, kind::mark, 4}, // Arabic: Mn
    {0x06DD, 0x06DE, kind::escaped, 0}, // Cf, 1 columns to xterm, 0 to screen
    {0x06DF, 0x06E4, kind::mark, 4}, // Arabic: Mn
    {0x06E5, 0x06E6, kind::letter, 4}, // Arabic: Lm
    {0x06E7, 0x06E8, kind::mark, 4}, // Arabic: Mn
    {0x06EA, 0x06ED, kind::mark, 4}, // Arabic: Mn
    {0x06EE, 0x06EF, kind::letter, 4}, // Arabic: Lo
    {0x06FA, 0x06FC, kind::letter, 4}, // Arabic: Lo
    {0x06FF, 0x06FF, kind::letter, 4}, // Arabic: Lo
    {0x070E, 0x070F, kind::escaped, 0}, // unassigned, Cf
    {0x0710, 0x0710, kind::letter, 133}, // Syriac: Lo
    {0x0711, 0x0711, kind::mark, 133}, // Syriac: Mn
    {0x0712, 0x072F, kind::letter, 133}, // Syriac: Lo
    {0x0730, 0x074A, kind::mark, 133}, // Syriac: Mn
    {0x074B, 0x074C, kind::escaped, 0}, // unassigned
    {0x074D, 0x074F, kind::letter, 133}, // Syriac: Lo
    {0x0750, 0x077F, kind::letter, 4}, // Arabic: Lo
    {0x0780, 0x07A5, kind::letter, 143}, // Thaana: Lo
    {0x07A6, 0x07B0, kind::mark, 143}, // Thaana: Mn
    {0x07B1, 0x07B1, kind::letter, 143}, // Thaana: Lo
    {0x07B2, 0x07BF, kind::escaped, 0}, // unassigned
    {0x07CA, 0x07EA, kind::letter, 97}, // Nko: Lo
    {0x07EB, 0x07F3, kind::mark, 97}, // Nko: Mn
    {0x07F4, 0x07F5, kind::letter, 97}, // Nko: Lm
    {0x07FA, 0x07FA, kind::letter, 97}, // Nko: Lm
    {0x07FB, 0x07FC, kind::escaped, 0}, // unassigned
    {0x07FD, 0x07FD, kind::mark, 97}, // Nko: Mn
    {0x0800, 0x0815, kind::letter, 121}, // Samaritan: Lo
    {0x0816, 0x0819, kind::mark, 121}, // Samaritan: Mn
    {0x081A, 0x081A, kind::letter, 121}, // Samaritan: Lm
    {0x081B, 0x0823, kind::mark, 121}, // Samaritan: Mn
    {0x0824, 0x0824, kind::letter, 121}, // Samaritan: Lm
    {0x0825, 0x0827, kind::mark, 121}, // Samaritan: Mn
    {0x0828, 0x0828, kind::letter, 121}, // Samaritan: Lm
    {0x0829, 0x082D, kind::mark, 121}, // Samaritan: Mn
    {0x082E, 0x082F, kind::escaped, 0}, // unassigned
    {0x083F, 0x083F, kind::escaped, 0}, // unassigned
    {0x0840, 0x0858, kind::letter, 78}, // Mandaic: Lo
    {0x0859, 0x085B, kind::mark, 78}, // Mandaic: Mn
    {0x085C, 0x085D, kind::escaped, 0}, // unassigned
    {0x085F, 0x085F, kind::escaped, 0}, // unassigned
    {0x0860, 0x086A, kind::letter, 133}, // Syriac: Lo
    {0x086B, 0x089F, kind::escaped, 0}, // unassigned, new in 14.0
    {0x08A0, 0x08B4, kind::letter, 4}, // Arabic: Lo
    {0x08B5, 0x08B5, kind::escaped, 0}, // new in 14.0
    {0x08B6, 0x08C7, kind::letter, 4}, // Arabic: Lo
    {0x08C8, 0x08D2, kind::escaped, 0}, // new in 14.0
    {0x08D3, 0x08E1, kind::mark, 4}, // Arabic: Mn
    {0x08E2, 0x08E2, kind::escaped, 0}, // Cf
    {0x08E3, 0x08FF, kind::mark, 4}, // Arabic: Mn
    {0x0900, 0x0903, kind::mark, 30}, // Devanagari: Mn, Mc
    {0x0904, 0x0939, kind::letter, 30}, // Devanagari: Lo
    {0x093A, 0x093C, kind::mark, 30}, // Devanagari: Mn, Mc
    {0x093D, 0x093D, kind::letter, 30}, // Devanagari: Lo
    {0x093E, 0x094C, kind::mark, 30}, // Devanagari: Mc, Mn
    {0x094D, 0x094D, kind::virama, 30}, // Devanagari: virama, class 9
    {0x094E, 0x094F, kind::mark, 30}, // Devanagari: Mc
    {0x0950, 0x0950, kind::letter, 30}, // Devanagari: Lo
    {0x0951, 0x0951, kind::mark, 158}, // Bengali+Devanagari+Grantha+Gujarati+Gurmukhi+Kannada+Latin+Malayalam+Oriya+Sharada+Tamil+Telugu+Tirhuta: Mn
    {0x0952, 0x0952, kind::mark, 159}, // Bengali+Devanagari+Grantha+Gujarati+Gurmukhi+Kannada+Latin+Malayalam+Oriya+Tamil+Telugu+Tirhuta: Mn
    {0x0953, 0x0954, kind::mark, 0}, // Mn
    {0x0955, 0x0957, kind::mark, 30}, // Devanagari: Mn
    {0x0958, 0x0961, kind::letter, 30}, // Devanagari: Lo
    {0x0962, 0x0963, kind::mark, 30}, // Devanagari: Mn
    {0x0971, 0x097F, kind::letter, 30}, // Devanagari: Lm, Lo
    {0x0980, 0x0980, kind::letter, 11}, // Bengali: Lo
    {0x0981, 0x0983, kind::mark, 11}, // Bengali: Mn, Mc
    {0x0984, 0x0984, kind::escaped, 0}, // unassigned
    {0x0985, 0x098C, kind::letter, 11}, // Bengali: Lo
    {0x098D, 0x098E, kind::escaped, 0}, // unassigned
    {0x098F, 0x0990, kind::letter, 11}, // Bengali: Lo
    {0x0991, 0x0992, kind::escaped, 0}, // unassigned
    {0x0993, 0x09A8, kind::letter, 11}, // Bengali: Lo
    {0x09A9, 0x09A9, kind::escaped, 0}, // unassigned
    {0x09AA, 0x09B0, kind::letter, 11}, // Bengali: Lo
    {0x09B1, 0x09B1, kind::escaped, 0}, // unassigned
    {0x09B2, 0x09B2, kind::letter, 11}, // Bengali: Lo
    {0x09B3, 0x09B5, kind::escaped, 0}, // unassigned
    {0x09B6, 0x09B9, kind::letter, 11}, // Bengali: Lo
    {0x09BA, 0x09BB, kind::escaped, 0}, // unassigned
    {0x09BC, 0x09BC, kind::mark, 11}, // Bengali: Mn
    {0x09BD, 0x09BD, kind::letter, 11}, // Bengali: Lo
    {0x09BE, 0x09C4, kind::mark, 11}, // Bengali: Mc, Mn
    {0x09C5, 0x09C6, kind::escaped, 0}, // unassigned
    {0x09C7, 0x09C8, kind::mark, 11}, // Bengali: Mc
    {0x09C9, 0x09CA, kind::escaped, 0}, // unassigned
    {0x09CB, 0x09CC, kind::mark, 11}, // Bengali: Mc
    {0x09CD, 0x09CD, kind::virama, 11}, // Bengali: virama, class 9
    {0x09CE, 0x09CE, kind::letter, 11}, // Bengali: Lo
    {0x09CF, 0x09D6, kind::escaped, 0}, // unassigned
    {0x09D7, 0x09D7, kind::mark, 11}, // Bengali: Mc
    {0x09D8, 0x09DB, kind::escaped, 0}, // unassigned
    {0x09DC, 0x09DD, kind::letter, 11}, // Bengali: Lo
    {0x09DE, 0x09DE, kind::escaped, 0}, // unassigned
    {0x09DF, 0x09E1, kind::letter, 11}, // Bengali: Lo
    {0x09E2, 0x09E3, kind::mark, 11}, // Bengali: Mn
    {0x09E4, 0x09E5, kind::escaped, 0}, // unassigned
    {0x09F0, 0x09F1, kind::letter, 11}, // Bengali: Lo
    {0x09FC, 0x09FC, kind::letter, 11}, // Bengali: Lo
    {0x09FE, 0x09FE, kind::mark, 11}, // Bengali: Mn
    {0x09FF, 0x0A00, kind::escaped, 0}, // unassigned
    {0x0A01, 0x0A03, kind::mark, 45}, // Gurmukhi: Mn, Mc
    {0x0A04, 0x0A04, kind::escaped, 0}, // unassigned
    {0x0A05, 0x0A0A, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A0B, 0x0A0E, kind::escaped, 0}, // unassigned
    {0x0A0F, 0x0A10, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A11, 0x0A12, kind::escaped, 0}, // unassigned
    {0x0A13, 0x0A28, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A29, 0x0A29, kind::escaped, 0}, // unassigned
    {0x0A2A, 0x0A30, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A31, 0x0A31, kind::escaped, 0}, // unassigned
    {0x0A32, 0x0A33, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A34, 0x0A34, kind::escaped, 0}, // unassigned
    {0x0A35, 0x0A36, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A37, 0x0A37, kind::escaped, 0}, // unassigned
    {0x0A38, 0x0A39, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A3A, 0x0A3B, kind::escaped, 0}, // unassigned
    {0x0A3C, 0x0A3C, kind::mark, 45}, // Gurmukhi: Mn
    {0x0A3D, 0x0A3D, kind::escaped, 0}, // unassigned
    {0x0A3E, 0x0A42, kind::mark, 45}, // Gurmukhi: Mc, Mn
    {0x0A43, 0x0A46, kind::escaped, 0}, // unassigned
    {0x0A47, 0x0A48, kind::mark, 45}, // Gurmukhi: Mn
    {0x0A49, 0x0A4A, kind::escaped, 0}, // unassigned
    {0x0A4B, 0x0A4C, kind::mark, 45}, // Gurmukhi: Mn
    {0x0A4D, 0x0A4D, kind::virama, 45}, // Gurmukhi: virama, class 9
    {0x0A4E, 0x0A50, kind::escaped, 0}, // unassigned
    {0x0A51, 0x0A51, kind::mark, 45}, // Gurmukhi: Mn
    {0x0A52, 0x0A58, kind::escaped, 0}, // unassigned
    {0x0A59, 0x0A5C, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A5D, 0x0A5D, kind::escaped, 0}, // unassigned
    {0x0A5E, 0x0A5E, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A5F, 0x0A65, kind::escaped, 0}, // unassigned
    {0x0A70, 0x0A71, kind::mark, 45}, // Gurmukhi: Mn
    {0x0A72, 0x0A74, kind::letter, 45}, // Gurmukhi: Lo
    {0x0A75, 0x0A75, kind::mark, 45}, // Gurmukhi: Mn
    {0x0A77, 0x0A80, kind::escaped, 0}, // unassigned
    {0x0A81, 0x0A83, kind::mark, 43}, // Gujarati: Mn, Mc
    {0x0A84, 0x0A84, kind::escaped, 0}, // unassigned
    {0x0A85, 0x0A8D, kind::letter, 43}, // Gujarati: Lo
    {0x0A8E, 0x0A8E, kind::escaped, 0}, // unassigned
    {0x0A8F, 0x0A91, kind::letter, 43}, // Gujarati: Lo
    {0x0A92, 0x0A92, kind::escaped, 0}, // unassigned
    {0x0A93, 0x0AA8, kind::letter, 43}, // Gujarati: Lo
    {0x0AA9, 0x0AA9, kind::escaped, 0}, // unassigned
    {0x0AAA, 0x0AB0, kind::letter, 43}, // Gujarati: Lo
    {0x0AB1, 0x0AB1, kind::escaped, 0}, // unassigned
    {0x0AB2, 0x0AB3, kind::letter, 43}, // Gujarati: Lo
    {0x0AB4, 0x0AB4, kind::escaped, 0}, // unassigned
    {0x0AB5, 0x0AB9, kind::letter, 43}, // Gujarati: Lo
    {0x0ABA, 0x0ABB, kind::escaped, 0}, // unassigned
    {0x0ABC, 0x0ABC, kind::mark, 43}, // Gujarati: Mn
    {0x0ABD, 0x0ABD, kind::letter, 43}, // Gujarati: Lo
    {0x0ABE, 0x0AC5, kind::mark, 43}, // Gujarati: Mc, Mn
    {0x0AC6, 0x0AC6, kind::escaped, 0}, // unassigned
    {0x0AC7, 0x0AC9, kind::mark, 43}, // Gujarati: Mn, Mc
    {0x0ACA, 0x0ACA, kind::escaped, 0}, // unassigned
    {0x0ACB, 0x0ACC, kind::mark, 43}, // Gujarati: Mc
    {0x0ACD, 0x0ACD, kind::virama, 43}, // Gujarati: virama, class 9
    {0x0ACE, 0x0ACF, kind::escaped, 0}, // unassigned
    {0x0AD0, 0x0AD0, kind::letter, 43}, // Gujarati: Lo
    {0x0AD1, 0x0ADF, kind::escaped, 0}, // unassigned
    {0x0AE0, 0x0AE1, kind::letter, 43}, // Gujarati: Lo
    {0x0AE2, 0x0AE3, kind::mark, 43}, // Gujarati: Mn
    {0x0AE4, 0x0AE5, kind::escaped, 0}, // unassigned
    {0x0AF2, 0x0AF8, kind::escaped, 0}, // unassigned
    {0x0AF9, 0x0AF9, kind::letter, 43}, // Gujarati: Lo
    {0x0AFA, 0x0AFF, kind::mark, 43}, // Gujarati: Mn
    {0x0B00, 0x0B00, kind::escaped, 0}, // unassigned
    {0x0B01, 0x0B03, kind::mark, 110}, // Oriya: Mn, Mc
    {0x0B04, 0x0B04, kind::escaped, 0}, // unassigned
    {0x0B05, 0x0B0C, kind::letter, 110}, // Oriya: Lo
    {0x0B0D, 0x0B0E, kind::escaped, 0}, // unassigned
    {0x0B0F, 0x0B10, kind::letter, 110}, // Oriya: Lo
    {0x0B11, 0x0B12, kind::escaped, 0}, // unassigned
    {0x0B13, 0x0B28, kind::letter, 110}, // Oriya: Lo
    {0x0B29, 0x0B29, kind::escaped, 0}, // unassigned
    {0x0B2A, 0x0B30, kind::letter, 110}, // Oriya: Lo
    {0x0B31, 0x0B31, kind::escaped, 0}, // unassigned
    {0x0B32, 0x0B33, kind::letter, 110}, // Oriya: Lo
    {0x0B34, 0x0B34, kind::escaped, 0}, // unassigned
    {0x0B35, 0x0B39, kind::letter, 110}, // Oriya: Lo
    {0x0B3A, 0x0B3B, kind::escaped, 0}, // unassigned
    {0x0B3C, 0x0B3C, kind::mark, 110}, // Oriya: Mn
    {0x0B3D, 0x0B3D, kind::letter, 110}, // Oriya: Lo
    {0x0B3E, 0x0B44, kind::mark, 110}, // Oriya: Mc, Mn
    {0x0B45, 0x0B46, kind::escaped, 0}, // unassigned
    {0x0B47, 0x0B48, kind::mark, 110}, // Oriya: Mc
    {0x0B49, 0x0B4A, kind::escaped, 0}, // unassigned
    {0x0B4B, 0x0B4C, kind::mark, 110}, // Oriya: Mc
    {0x0B4D, 0x0B4D, kind::virama, 110}, // Oriya: virama, class 9
    {0x0B4E, 0x0B55, kind::escaped, 0}, // unassigned, 1 columns to mlterm, 0 to tmux
    {0x0B56, 0x0B57, kind::mark, 110}, // Oriya: Mn, Mc
    {0x0B58, 0x0B5B, kind::escaped, 0}, // unassigned
    {0x0B5C, 0x0B5D, kind::letter, 110}, // Oriya: Lo
    {0x0B5E, 0x0B5E, kind::escaped, 0}, // unassigned
    {0x0B5F, 0x0B61, kind::letter, 110}, // Oriya: Lo
    {0x0B62, 0x0B63, kind::mark, 110}, // Oriya: Mn
    {0x0B64, 0x0B65, kind::escaped, 0}, // unassigned
    {0x0B71, 0x0B71, kind::letter, 110}, // Oriya: Lo
    {0x0B78, 0x0B81, kind::escaped, 0}, // unassigned
    {0x0B82, 0x0B82, kind::mark, 140}, // Tamil: Mn
    {0x0B83, 0x0B83, kind::letter, 140}, // Tamil: Lo
    {0x0B84, 0x0B84, kind::escaped, 0}, // unassigned
    {0x0B85, 0x0B8A, kind::letter, 140}, // Tamil: Lo
    {0x0B8B, 0x0B8D, kind::escaped, 0}, // unassigned
    {0x0B8E, 0x0B90, kind::letter, 140}, // Tamil: Lo
    {0x0B91, 0x0B91, kind::escaped, 0}, // unassigned
    {0x0B92, 0x0B95, kind::letter, 140}, // Tamil: Lo
    {0x0B96, 0x0B98, kind::escaped, 0}, // unassigned
    {0x0B99, 0x0B9A, kind::letter, 140}, // Tamil: Lo
    {0x0B9B, 0x0B9B, kind::escaped, 0}, // unassigned
    {0x0B9C, 0x0B9C, kind::letter, 140}, // Tamil: Lo
    {0x0B9D, 0x0B9D, kind::escaped, 0}, // unassigned
    {0x0B9E, 0x0B9F, kind::letter, 140}, // Tamil: Lo
    {0x0BA0, 0x0BA2, kind::escaped, 0}, // unassigned
    {0x0BA3, 0x0BA4, kind::letter, 140}, // Tamil: Lo
    {0x0BA5, 0x0BA7, kind::escaped, 0}, // unassigned
    {0x0BA8, 0x0BAA, kind::letter, 140}, // Tamil: Lo
    {0x0BAB, 0x0BAD, kind::escaped, 0}, // unassigned
    {0x0BAE, 0x0BB9, kind::letter, 140}, // Tamil: Lo
    {0x0BBA, 0x0BBD, kind::escaped, 0}, // unassigned
    {0x0BBE, 0x0BC2, kind::mark, 140}, // Tamil: Mc, Mn
    {0x0BC3, 0x0BC5, kind::escaped, 0}, // unassigned
    {0x0BC6, 0x0BC8, kind::mark, 140}, // Tamil: Mc
    {0x0BC9, 0x0BC9, kind::escaped, 0}, // unassigned
    {0x0BCA, 0x0BCC, kind::mark, 140}, // Tamil: Mc
    {0x0BCD, 0x0BCD, kind::virama, 140}, // Tamil: virama, class 9
    {0x0BCE, 0x0BCF, kind::escaped, 0}, // unassigned
    {0x0BD0, 0x0BD0, kind::letter, 140}, // Tamil: Lo
    {0x0BD1, 0x0BD6, kind::escaped, 0}, // unassigned
    {0x0BD7, 0x0BD7, kind::mark, 140}, // Tamil: Mc
    {0x0BD8, 0x0BE5, kind::escaped, 0}, // unassigned
    {0x0BFB, 0x0BFF, kind::escaped, 0}, // unassigned
    {0x0C00, 0x0C04, kind::mark, 142}, // Telugu: Mn, Mc
    {0x0C05, 0x0C0C, kind::letter, 142}, // Telugu: Lo
    {0x0C0D, 0x0C0D, kind::escaped, 0}, // unassigned
    {0x0C0E, 0x0C10, kind::letter, 142}, // Telugu: Lo
    {0x0C11, 0x0C11, kind::escaped, 0}, // unassigned
    {0x0C12, 0x0C28, kind::letter, 142}, // Telugu: Lo
    {0x0C29, 0x0C29, kind::escaped, 0}, // unassigned
    {0x0C2A, 0x0C39, kind::letter, 142}, // Telugu: Lo
    {0x0C3A, 0x0C3C, kind::escaped, 0}, // unassigned, new in 14.0
    {0x0C3D, 0x0C3D, kind::letter, 142}, // Telugu: Lo
    {0x0C3E, 0x0C44, kind::mark, 142}, // Telugu: Mn, Mc
    {0x0C45, 0x0C45, kind::escaped, 0}, // unassigned
    {0x0C46, 0x0C48, kind::mark, 142}, // Telugu: Mn
    {0x0C49, 0x0C49, kind::escaped, 0}, // unassigned
    {0x0C4A, 0x0C4C, kind::mark, 142}, // Telugu: Mn
    {0x0C4D, 0x0C4D, kind::virama, 142}, // Telugu: virama, class 9
    {0x0C4E, 0x0C54, kind::escaped, 0}, // unassigned
    {0x0C55, 0x0C56, kind::mark, 142}, // Telugu: Mn
    {0x0C57, 0x0C57, kind::escaped, 0}, // unassigned
    {0x0C58, 0x0C5A, kind::letter, 142}, // Telugu: Lo
    {0x0C5B, 0x0C5F, kind::escaped, 0}, // unassigned, new in 14.0
    {0x0C60, 0x0C61, kind::letter, 142}, // Telugu: Lo
    {0x0C62, 0x0C63, kind::mark, 142}, // Telugu: Mn
    {0x0C64, 0x0C65, kind::escaped, 0}, // unassigned
    {0x0C70, 0x0C76, kind::escaped, 0}, // unassigned
    {0x0C80, 0x0C80, kind::letter, 58}, // Kannada: Lo
    {0x0C81, 0x0C83, kind::mark, 58}, // Kannada: Mn, Mc
    {0x0C85, 0x0C8C, kind::letter, 58}, // Kannada: Lo
    {0x0C8D, 0x0C8D, kind::escaped, 0}, // unassigned
    {0x0C8E, 0x0C90, kind::letter, 58}, // Kannada: Lo
    {0x0C91, 0x0C91, kind::escaped, 0}, // unassigned
    {0x0C92, 0x0CA8, kind::letter, 58}, // Kannada: Lo
    {0x0CA9, 0x0CA9, kind::escaped, 0}, // unassigned
    {0x0CAA, 0x0CB3, kind::letter, 58}, // Kannada: Lo
    {0x0CB4, 0x0CB4, kind::escaped, 0}, // unassigned
    {0x0CB5, 0x0CB9, kind::letter, 58}, // Kannada: Lo
    {0x0CBA, 0x0CBB, kind::escaped, 0}, // unassigned
    {0x0CBC, 0x0CBC, kind::mark, 58}, // Kannada: Mn
    {0x0CBD, 0x0CBD, kind::letter, 58}, // Kannada: Lo
    {0x0CBE, 0x0CC4, kind::mark, 58}, // Kannada: Mc, Mn
    {0x0CC5, 0x0CC5, kind::escaped, 0}, // unassigned
    {0x0CC6, 0x0CC8, kind::mark, 58}, // Kannada: Mn, Mc
    {0x0CC9, 0x0CC9, kind::escaped, 0}, // unassigned
    {0x0CCA, 0x0CCC, kind::mark, 58}, // Kannada: Mc, Mn
    {0x0CCD, 0x0CCD, kind::virama, 58}, // Kannada: virama, class 9
    {0x0CCE, 0x0CD4, kind::escaped, 0}, // unassigned
    {0x0CD5, 0x0CD6, kind::mark, 58}, // Kannada: Mc
    {0x0CD7, 0x0CDD, kind::escaped, 0}, // unassigned, new in 14.0
    {0x0CDE, 0x0CDE, kind::letter, 58}, // Kannada: Lo
    {0x0CDF, 0x0CDF, kind::escaped, 0}, // unassigned
    {0x0CE0, 0x0CE1, kind::letter, 58}, // Kannada: Lo
    {0x0CE2, 0x0CE3, kind::mark, 58}, // Kannada: Mn
    {0x0CE4, 0x0CE5, kind::escaped, 0}, // unassigned
    {0x0CF0, 0x0CF0, kind::escaped, 0}, // unassigned
    {0x0CF1, 0x0CF2, kind::letter, 58}, // Kannada: Lo
    {0x0CF3, 0x0CFF, kind::escaped, 0}, // new in 15.0, unassigned
    {0x0D00, 0x0D03, kind::mark, 77}, // Malayalam: Mn, Mc
    {0x0D04, 0x0D0C, kind::letter, 77}, // Malayalam: Lo
    {0x0D0D, 0x0D0D, kind::escaped, 0}, // unassigned
    {0x0D0E, 0x0D10, kind::letter, 77}, // Malayalam: Lo
    {0x0D11, 0x0D11, kind::escaped, 0}, // unassigned
    {0x0D12, 0x0D3A, kind::letter, 77}, // Malayalam: Lo
    {0x0D3B, 0x0D3C, kind::virama, 77}, // Malayalam: virama, class 9
    {0x0D3D, 0x0D3D, kind::letter, 77}, // Malayalam: Lo
    {0x0D3E, 0x0D44, kind::mark, 77}, // Malayalam: Mc, Mn
    {0x0D45, 0x0D45, kind::escaped, 0}, // unassigned
    {0x0D46, 0x0D48, kind::mark, 77}, // Malayalam: Mc
    {0x0D49, 0x0D49, kind::escaped, 0}, // unassigned
    {0x0D4A, 0x0D4C, kind::mark, 77}, // Malayalam: Mc
    {0x0D4D, 0x0D4D, kind::virama, 77}, // Malayalam: virama, class 9
    {0x0D4E, 0x0D4E, kind::letter, 77}, // Malayalam: Lo
    {0x0D50, 0x0D53, kind::escaped, 0}, // unassigned
    {0x0D54, 0x0D56, kind::letter, 77}, // Malayalam: Lo
    {0x0D57, 0x0D57, kind::mark, 77}, // Malayalam: Mc
    {0x0D5F, 0x0D61, kind::letter, 77}, // Malayalam: Lo
    {0x0D62, 0x0D63, kind::mark, 77}, // Malayalam: Mn
    {0x0D64, 0x0D65, kind::escaped, 0}, // unassigned
    {0x0D7A, 0x0D7F, kind::letter, 77}, // Malayalam: Lo
    {0x0D80, 0x0D81, kind::escaped, 0}, // unassigned, 1 columns to mlterm, 0 to tmux
    {0x0D82, 0x0D83, kind::mark, 127}, // Sinhala: Mc
    {0x0D84, 0x0D84, kind::escaped, 0}, // unassigned
    {0x0D85, 0x0D96, kind::letter, 127}, // Sinhala: Lo
    {0x0D97, 0x0D99, kind::escaped, 0}, // unassigned
    {0x0D9A, 0x0DB1, kind::letter, 127}, // Sinhala: Lo
    {0x0DB2, 0x0DB2, kind::escaped, 0}, // unassigned
    {0x0DB3, 0x0DBB, kind::letter, 127}, // Sinhala: Lo
    {0x0DBC, 0x0DBC, kind::escaped, 0}, // unassigned
    {0x0DBD, 0x0DBD, kind::letter, 127}, // Sinhala: Lo
    {0x0DBE, 0x0DBF, kind::escaped, 0}, // unassigned
    {0x0DC0, 0x0DC6, kind::letter, 127}, // Sinhala: Lo
    {0x0DC7, 0x0DC9, kind::escaped, 0}, // unassigned
    {0x0DCA, 0x0DCA, kind::virama, 127}, // Sinhala: virama, class 9
    {0x0DCB, 0x0DCE, kind::escaped, 0}, // unassigned
    {0x0DCF, 0x0DD4, kind::mark, 127}, // Sinhala: Mc, Mn
    {0x0DD5, 0x0DD5, kind::escaped, 0}, // unassigned
    {0x0DD6, 0x0DD6, kind::mark, 127}, // Sinhala: Mn
    {0x0DD7, 0x0DD7, kind::escaped, 0}, // unassigned
    {0x0DD8, 0x0DDF, kind::mark, 127}, // Sinhala: Mc
    {0x0DE0, 0x0DE5, kind::escaped, 0}, // unassigned
    {0x0DF0, 0x0DF1, kind::escaped, 0}, // unassigned
    {0x0DF2, 0x0DF3, kind::mark, 127}, // Sinhala: Mc
    {0x0DF5, 0x0E00, kind::escaped, 0}, // unassigned
    {0x0E01, 0x0E30, kind::letter, 144}, // Thai: Lo
    {0x0E31, 0x0E31, kind::mark, 144}, // Thai: Mn
    {0x0E32, 0x0E33, kind::letter, 144}, // Thai: Lo
    {0x0E34, 0x0E39, kind::mark, 144}, // Thai: Mn
    {0x0E3A, 0x0E3A, kind::virama, 144}, // Thai: virama, class 9
    {0x0E3B, 0x0E3E, kind::escaped, 0}, // unassigned
    {0x0E40, 0x0E46, kind::letter, 144}, // Thai: Lo, Lm
    {0x0E47, 0x0E4E, kind::mark, 144}, // Thai: Mn
    {0x0E5C, 0x0E80, kind::escaped, 0}, // unassigned
    {0x0E81, 0x0E82, kind::letter, 66}, // Lao: Lo
    {0x0E83, 0x0E83, kind::escaped, 0}, // unassigned
    {0x0E84, 0x0E84, kind::letter, 66}, // Lao: Lo
    {0x0E85, 0x0E85, kind::escaped, 0}, // unassigned
    {0x0E86, 0x0E8A, kind::letter, 66}, // Lao: Lo
    {0x0E8B, 0x0E8B, kind::escaped, 0}, // unassigned
    {0x0E8C, 0x0EA3, kind::letter, 66}, // Lao: Lo
    {0x0EA4, 0x0EA4, kind::escaped, 0}, // unassigned
    {0x0EA5, 0x0EA5, kind::letter, 66}, // Lao: Lo
    {0x0EA6, 0x0EA6, kind::escaped, 0}, // unassigned
    {0x0EA7, 0x0EB0, kind::letter, 66}, // Lao: Lo
    {0x0EB1, 0x0EB1, kind::mark, 66}, // Lao: Mn
    {0x0EB2, 0x0EB3, kind::letter, 66}, // Lao: Lo
    {0x0EB4, 0x0EB9, kind::mark, 66}, // Lao: Mn
    {0x0EBA, 0x0EBA, kind::virama, 66}, // Lao: virama, class 9
    {0x0EBB, 0x0EBC, kind::mark, 66}, // Lao: Mn
    {0x0EBD, 0x0EBD, kind::letter, 66}, // Lao: Lo
    {0x0EBE, 0x0EBF, kind::escaped, 0}, // unassigned
    {0x0EC0, 0x0EC4, kind::letter, 66}, // Lao: Lo
    {0x0EC5, 0x0EC5, kind::escaped, 0}, // unassigned
    {0x0EC6, 0x0EC6, kind::letter, 66}, // Lao: Lm
    {0x0EC7, 0x0EC7, kind::escaped, 0}, // unassigned
    {0x0EC8, 0x0ECD, kind::mark, 66}, // Lao: Mn
    {0x0ECE, 0x0ECF, kind::escaped, 0}, // new in 15.0, unassigned
    {0x0EDA, 0x0EDB, kind::escaped, 0}, // unassigned
    {0x0EDC, 0x0EDF, kind::letter, 66}, // Lao: Lo
    {0x0EE0, 0x0EFF, kind::escaped, 0}, // unassigned
    {0x0F00, 0x0F00, kind::letter, 145}, // Tibetan: Lo
    {0x0F18, 0x0F19, kind::mark, 145}, // Tibetan: Mn
    {0x0F35, 0x0F35, kind::mark, 145}, // Tibetan: Mn
    {0x0F37, 0x0F37, kind::mark, 145}, // Tibetan: Mn
    {0x0F39, 0x0F39, kind::mark, 145}, // Tibetan: Mn
    {0x0F3E, 0x0F3F, kind::mark, 145}, // Tibetan: Mc
    {0x0F40, 0x0F47, kind::letter, 145}, // Tibetan: Lo
    {0x0F48, 0x0F48, kind::escaped, 0}, // unassigned
    {0x0F49, 0x0F6C, kind::letter, 145}, // Tibetan: Lo
    {0x0F6D, 0x0F70, kind::escaped, 0}, // unassigned
    {0x0F71, 0x0F83, kind::mark, 145}, // Tibetan: Mn, Mc
    {0x0F84, 0x0F84, kind::virama, 145}, // Tibetan: virama, class 9
    {0x0F86, 0x0F87, kind::mark, 145}, // Tibetan: Mn
    {0x0F88, 0x0F8C, kind::letter, 145}, // Tibetan: Lo
    {0x0F8D, 0x0F97, kind::mark, 145}, // Tibetan: Mn
    {0x0F98, 0x0F98, kind::escaped, 0}, // unassigned
    {0x0F99, 0x0FBC, kind::mark, 145}, // Tibetan: Mn
    {0x0FBD, 0x0FBD, kind::escaped, 0}, // unassigned
    {0x0FC6, 0x0FC6, kind::mark, 145}, // Tibetan: Mn
    {0x0FCD, 0x0FCD, kind::escaped, 0}, // unassigned
    {0x0FDB, 0x0FFF, kind::escaped, 0}, // unassigned
    {0x1000, 0x102A, kind::letter, 92}, // Myanmar: Lo
    {0x102B, 0x1038, kind::mark, 92}, // Myanmar: Mc, Mn
    {0x1039, 0x103A, kind::virama, 92}, // Myanmar: virama, class 9
    {0x103B, 0x103E, kind::mark, 92}, // Myanmar: Mc, Mn
    {0x103F, 0x103F, kind::letter, 92}, // Myanmar: Lo
    {0x1050, 0x1055, kind::letter, 92}, // Myanmar: Lo
    {0x1056, 0x1059, kind::mark, 92}, // Myanmar: Mc, Mn
    {0x105A, 0x105D, kind::letter, 92}, // Myanmar: Lo
    {0x105E, 0x1060, kind::mark, 92}, // Myanmar: Mn
    {0x1061, 0x1061, kind::letter, 92}, // Myanmar: Lo
    {0x1062, 0x1064, kind::mark, 92}, // Myanmar: Mc
    {0x1065, 0x1066, kind::letter, 92}, // Myanmar: Lo
    {0x1067, 0x106D, kind::mark, 92}, // Myanmar: Mc
    {0x106E, 0x1070, kind::letter, 92}, // Myanmar: Lo
    {0x1071, 0x1074, kind::mark, 92}, // Myanmar: Mn
    {0x1075, 0x1081, kind::letter, 92}, // Myanmar: Lo
    {0x1082, 0x108D, kind::mark, 92}, // Myanmar: Mn, Mc
    {0x108E, 0x108E, kind::letter, 92}, // Myanmar: Lo
    {0x108F, 0x108F, kind::mark, 92}, // Myanmar: Mc
    {0x109A, 0x109D, kind::mark, 92}, // Myanmar: Mc, Mn
    {0x10A0, 0x10C5, kind::letter, 38}, // Georgian: Lu
    {0x10C6, 0x10C6, kind::escaped, 0}, // unassigned
    {0x10C7, 0x10C7, kind::letter, 38}, // Georgian: Lu
    {0x10C8, 0x10CC, kind::escaped, 0}, // unassigned
    {0x10CD, 0x10CD, kind::letter, 38}, // Georgian: Lu
    {0x10CE, 0x10CF, kind::escaped, 0}, // unassigned
    {0x10D0, 0x10FA, kind::letter, 38}, // Georgian: Ll
    {0x10FC, 0x10FF, kind::letter, 38}, // Georgian: Lm, Ll
    {0x1100, 0x115E, kind::letter, 47}, // Hangul: Lo
    {0x115F, 0x11FF, kind::escaped, 0}, // default-ignorable, 2 columns to mlterm, 0 to tmux
    {0x1200, 0x1248, kind::letter, 37}, // Ethiopic: Lo
    {0x1249, 0x1249, kind::escaped, 0}, // unassigned
    {0x124A, 0x124D, kind::letter, 37}, // Ethiopic: Lo
    {0x124E, 0x124F, kind::escaped, 0}, // unassigned
    {0x1250, 0x1256, kind::letter, 37}, // Ethiopic: Lo
    {0x1257, 0x1257, kind::escaped, 0}, // unassigned
    {0x1258, 0x1258, kind::letter, 37}, // Ethiopic: Lo
    {0x1259, 0x1259, kind::escaped, 0}, // unassigned
    {0x125A, 0x125D, kind::letter, 37}, // Ethiopic: Lo
    {0x125E, 0x125F, kind::escaped, 0}, // unassigned
    {0x1260, 0x1288, kind::letter, 37}, // Ethiopic: Lo
    {0x1289, 0x1289, kind::escaped, 0}, // unassigned
    {0x128A, 0x128D, kind::letter, 37}, // Ethiopic: Lo
    {0x128E, 0x128F, kind::escaped, 0}, // unassigned
    {0x1290, 0x12B0, kind::letter, 37}, // Ethiopic: Lo
    {0x12B1, 0x12B1, kind::escaped, 0}, // unassigned
    {0x12B2, 0x12B5, kind::letter, 37}, // Ethiopic: Lo
    {0x12B6, 0x12B7, kind::escaped, 0}, // unassigned
    {0x12B8, 0x12BE, kind::letter, 37}, // Ethiopic: Lo
    {0x12BF, 0x12BF, kind::escaped, 0}, // unassigned
    {0x12C0, 0x12C0, kind::letter, 37}, // Ethiopic: Lo
    {0x12C1, 0x12C1, kind::escaped, 0}, // unassigned
    {0x12C2, 0x12C5, kind::letter, 37}, // Ethiopic: Lo
    {0x12C6, 0x12C7, kind::escaped, 0}, // unassigned
    {0x12C8, 0x12D6, kind::letter, 37}, // Ethiopic: Lo
    {0x12D7, 0x12D7, kind::escaped, 0}, // unassigned
    {0x12D8, 0x1310, kind::letter, 37}, // Ethiopic: Lo
    {0x1311, 0x1311, kind::escaped, 0}, // unassigned
    {0x1312, 0x1315, kind::letter, 37}, // Ethiopic: Lo
    {0x1316, 0x1317, kind::escaped, 0}, // unassigned
    {0x1318, 0x135A, kind::letter, 37}, // Ethiopic: Lo
    {0x135B, 0x135C, kind::escaped, 0}, // unassigned
    {0x135D, 0x135F, kind::mark, 37}, // Ethiopic: Mn
    {0x137D, 0x137F, kind::escaped, 0}, // unassigned
    {0x1380, 0x138F, kind::letter, 37}, // Ethiopic: Lo
    {0x139A, 0x139F, kind::escaped, 0}, // unassigned
    {0x13A0, 0x13F5, kind::letter, 22}, // Cherokee: Lu
    {0x13F6, 0x13F7, kind::escaped, 0}, // unassigned
    {0x13F8, 0x13FD, kind::letter, 22}, // Cherokee: Ll
    {0x13FE, 0x13FF, kind::escaped, 0}, // unassigned
    {0x1401, 0x166C, kind::letter, 17}, // Canadian_Aboriginal: Lo
    {0x166F, 0x167F, kind::letter, 17}, // Canadian_Aboriginal: Lo
    {0x1681, 0x169A, kind::letter, 100}, // Ogham: Lo
    {0x169D, 0x169F, kind::escaped, 0}, // unassigned
    {0x16A0, 0x16EA, kind::letter, 120}, // Runic: Lo
    {0x16F1, 0x16F8, kind::letter, 120}, // Runic: Lo
    {0x16F9, 0x16FF, kind::escaped, 0}, // unassigned
    {0x1700, 0x170C, kind::letter, 134}, // Tagalog: Lo
    {0x170D, 0x170D, kind::escaped, 0}, // new in 14.0
    {0x170E, 0x1711, kind::letter, 134}, // Tagalog: Lo
    {0x1712, 0x1713, kind::mark, 134}, // Tagalog: Mn
    {0x1714, 0x1714, kind::virama, 134}, // Tagalog: virama, class 9
    {0x1715, 0x171F, kind::escaped, 0}, // new in 14.0, unassigned
    {0x1720, 0x1731, kind::letter, 49}, // Hanunoo: Lo
    {0x1732, 0x1733, kind::mark, 49}, // Hanunoo: Mn
    {0x1734, 0x1734, kind::escaped, 0}, // 1 columns to xterm, 0 to screen
    {0x1737, 0x173F, kind::escaped, 0}, // unassigned
    {0x1740, 0x1751, kind::letter, 16}, // Buhid: Lo
    {0x1752, 0x1753, kind::mark, 16}, // Buhid: Mn
    {0x1754, 0x175F, kind::escaped, 0}, // unassigned
    {0x1760, 0x176C, kind::letter, 135}, // Tagbanwa: Lo
    {0x176D, 0x176D, kind::escaped, 0}, // unassigned
    {0x176E, 0x1770, kind::letter, 135}, // Tagbanwa: Lo
    {0x1771, 0x1771, kind::escaped, 0}, // unassigned
    {0x1772, 0x1773, kind::mark, 135}, // Tagbanwa: Mn
    {0x1774, 0x177F, kind::escaped, 0}, // unassigned
    {0x1780, 0x17B3, kind::letter, 63}, // Khmer: Lo
    {0x17B4, 0x17B5, kind::escaped, 0}, // default-ignorable
    {0x17B6, 0x17D1, kind::mark, 63}, // Khmer: Mc, Mn
    {0x17D2, 0x17D2, kind::virama, 63}, // Khmer: virama, class 9
    {0x17D3, 0x17D3, kind::mark, 63}, // Khmer: Mn
    {0x17D7, 0x17D7, kind::letter, 63}, // Khmer: Lm
    {0x17DC, 0x17DC, kind::letter, 63}, // Khmer: Lo
    {0x17DD, 0x17DD, kind::mark, 63}, // Khmer: Mn
    {0x17DE, 0x17DF, kind::escaped, 0}, // unassigned
    {0x17EA, 0x17EF, kind::escaped, 0}, // unassigned
    {0x17FA, 0x17FF, kind::escaped, 0}, // unassigned
    {0x180B, 0x180F, kind::escaped, 0}, // default-ignorable, new in 14.0
    {0x181A, 0x181F, kind::escaped, 0}, // unassigned
    {0x1820, 0x1878, kind::letter, 89}, // Mongolian: Lo, Lm
    {0x1879, 0x187F, kind::escaped, 0}, // unassigned
    {0x1880, 0x1884, kind::letter, 89}, // Mongolian: Lo
    {0x1885, 0x1886, kind::mark, 89}, // Mongolian: Mn
    {0x1887, 0x18A8, kind::letter, 89}, // Mongolian: Lo
    {0x18A9, 0x18A9, kind::mark, 89}, // Mongolian: Mn
    {0x18AA, 0x18AA, kind::letter, 89}, // Mongolian: Lo
    {0x18AB, 0x18AF, kind::escaped, 0}, // unassigned
    {0x18B0, 0x18F5, kind::letter, 17}, // Canadian_Aboriginal: Lo
    {0x18F6, 0x18FF, kind::escaped, 0}, // unassigned
    {0x1900, 0x191E, kind::letter, 69}, // Limbu: Lo
    {0x191F, 0x191F, kind::escaped, 0}, // unassigned
    {0x1920, 0x192B, kind::mark, 69}, // Limbu: Mn, Mc
    {0x192C, 0x192F, kind::escaped, 0}, // unassigned
    {0x1930, 0x193B, kind::mark, 69}, // Limbu: Mc, Mn
    {0x193C, 0x193F, kind::escaped, 0}, // unassigned
    {0x1941, 0x1943, kind::escaped, 0}, // unassigned
    {0x1950, 0x196D, kind::letter, 136}, // Tai_Le: Lo
    {0x196E, 0x196F, kind::escaped, 0}, // unassigned
    {0x1970, 0x1974, kind::letter, 136}, // Tai_Le: Lo
    {0x1975, 0x197F, kind::escaped, 0}, // unassigned
    {0x1980, 0x19AB, kind::letter, 95}, // New_Tai_Lue: Lo
    {0x19AC, 0x19AF, kind::escaped, 0}, // unassigned
    {0x19B0, 0x19C9, kind::letter, 95}, // New_Tai_Lue: Lo
    {0x19CA, 0x19CF, kind::escaped, 0}, // unassigned
    {0x19DB, 0x19DD, kind::escaped, 0}, // unassigned
    {0x1A00, 0x1A16, kind::letter, 15}, // Buginese: Lo
    {0x1A17, 0x1A1B, kind::mark, 15}, // Buginese: Mn, Mc
    {0x1A1C, 0x1A1D, kind::escaped, 0}, // unassigned
    {0x1A20, 0x1A54, kind::letter, 137}, // Tai_Tham: Lo
    {0x1A55, 0x1A5E, kind::mark, 137}, // Tai_Tham: Mc, Mn
    {0x1A5F, 0x1A5F, kind::escaped, 0}, // unassigned
    {0x1A60, 0x1A60, kind::virama, 137}, // Tai_Tham: virama, class 9
    {0x1A61, 0x1A7C, kind::mark, 137}, // Tai_Tham: Mc, Mn
    {0x1A7D, 0x1A7E, kind::escaped, 0}, // unassigned
    {0x1A7F, 0x1A7F, kind::mark, 137}, // Tai_Tham: Mn
    {0x1A8A, 0x1A8F, kind::escaped, 0}, // unassigned
    {0x1A9A, 0x1A9F, kind::escaped, 0}, // unassigned
    {0x1AA7, 0x1AA7, kind::letter, 137}, // Tai_Tham: Lm
    {0x1AAE, 0x1AAF, kind::escaped, 0}, // unassigned
    {0x1AB0, 0x1ABD, kind::mark, 0}, // Mn
    {0x1ABE, 0x1AFF, kind::escaped, 0}, // enclosing mark, Me, 1 columns to mlterm, 0 to tmux, new in 14.0, unassigned
    {0x1B00, 0x1B04, kind::mark, 7}, // Balinese: Mn, Mc
    {0x1B05, 0x1B33, kind::letter, 7}, // Balinese: Lo
    {0x1B34, 0x1B43, kind::mark, 7}, // Balinese: Mn, Mc
    {0x1B44, 0x1B44, kind::virama, 7}, // Balinese: virama, class 9
    {0x1B45, 0x1B4B, kind::letter, 7}, // Balinese: Lo
    {0x1B4C, 0x1B4F, kind::escaped, 0}, // new in 14.0, unassigned
    {0x1B6B, 0x1B73, kind::mark, 7}, // Balinese: Mn
    {0x1B7D, 0x1B7F, kind::escaped, 0}, // new in 14.0, unassigned
    {0x1B80, 0x1B82, kind::mark, 131}, // Sundanese: Mn, Mc
    {0x1B83, 0x1BA0, kind::letter, 131}, // Sundanese: Lo
    {0x1BA1, 0x1BA9, kind::mark, 131}, // Sundanese: Mc, Mn
    {0x1BAA, 0x1BAB, kind::virama, 131}, // Sundanese: virama, class 9
    {0x1BAC, 0x1BAD, kind::mark, 131}, // Sundanese: Mn
    {0x1BAE, 0x1BAF, kind::letter, 131}, // Sundanese: Lo
    {0x1BBA, 0x1BBF, kind::letter, 131}, // Sundanese: Lo
    {0x1BC0, 0x1BE5, kind::letter, 10}, // Batak: Lo
    {0x1BE6, 0x1BF1, kind::mark, 10}, // Batak: Mn, Mc
    {0x1BF2, 0x1BF3, kind::virama, 10}, // Batak: virama, class 9
    {0x1BF4, 0x1BFB, kind::escaped, 0}, // unassigned
    {0x1C00, 0x1C23, kind::letter, 68}, // Lepcha: Lo
    {0x1C24, 0x1C37, kind::mark, 68}, // Lepcha: Mc, Mn
    {0x1C38, 0x1C3A, kind::escaped, 0}, // unassigned
    {0x1C4A, 0x1C4C, kind::escaped, 0}, // unassigned
    {0x1C4D, 0x1C4F, kind::letter, 68}, // Lepcha: Lo
    {0x1C5A, 0x1C7D, kind::letter, 101}, // Ol_Chiki: Lo, Lm
    {0x1C80, 0x1C88, kind::letter, 28}, // Cyrillic: Ll
    {0x1C89, 0x1C8F, kind::escaped, 0}, // unassigned
    {0x1C90, 0x1CBA, kind::letter, 38}, // Georgian: Lu
    {0x1CBB, 0x1CBC, kind::escaped, 0}, // unassigned
    {0x1CBD, 0x1CBF, kind::letter, 38}, // Georgian: Lu
    {0x1CC8, 0x1CCF, kind::escaped, 0}, // unassigned
    {0x1CD0, 0x1CD0, kind::mark, 160}, // Bengali+Devanagari+Grantha+Kannada: Mn
    {0x1CD1, 0x1CD1, kind::mark, 30}, // Devanagari: Mn
    {0x1CD2, 0x1CD2, kind::mark, 160}, // Bengali+Devanagari+Grantha+Kannada: Mn
    {0x1CD4, 0x1CD4, kind::escaped, 0}, // overlay mark, class 1
    {0x1CD5, 0x1CD6, kind::mark, 157}, // Bengali+Devanagari: Mn
    {0x1CD7, 0x1CD7, kind::mark, 170}, // Devanagari+Sharada: Mn
    {0x1CD8, 0x1CD8, kind::mark, 157}, // Bengali+Devanagari: Mn
    {0x1CD9, 0x1CD9, kind::mark, 170}, // Devanagari+Sharada: Mn
    {0x1CDA, 0x1CDA, kind::mark, 169}, // Devanagari+Kannada+Malayalam+Oriya+Tamil+Telugu: Mn
    {0x1CDB, 0x1CDB, kind::mark, 30}, // Devanagari: Mn
    {0x1CDC, 0x1CDD, kind::mark, 170}, // Devanagari+Sharada: Mn
    {0x1CDE, 0x1CDF, kind::mark, 30}, // Devanagari: Mn
    {0x1CE0, 0x1CE0, kind::mark, 170}, // Devanagari+Sharada: Mn
    {0x1CE1, 0x1CE1, kind::mark, 157}, // Bengali+Devanagari: Mc
    {0x1CE2, 0x1CE8, kind::escaped, 0}, // overlay mark, class 1
    {0x1CE9, 0x1CEC, kind::letter, 0}, // Lo
    {0x1CED, 0x1CED, kind::mark, 157}, // Bengali+Devanagari: Mn
    {0x1CEE, 0x1CF3, kind::letter, 0}, // Lo
    {0x1CF4, 0x1CF4, kind::mark, 167}, // Devanagari+Grantha+Kannada: Mn
    {0x1CF5, 0x1CF6, kind::letter, 0}, // Lo
    {0x1CF7, 0x1CF7, kind::mark, 11}, // Bengali: Mc
    {0x1CF8, 0x1CF9, kind::mark, 166}, // Devanagari+Grantha: Mn
    {0x1CFA, 0x1CFA, kind::letter, 0}, // Lo
    {0x1CFB, 0x1CFF, kind::escaped, 0}, // unassigned
    {0x1D00, 0x1D25, kind::letter, 67}, // Latin: Ll
    {0x1D26, 0x1D2A, kind::letter, 42}, // Greek: Ll
    {0x1D2B, 0x1D2B, kind::letter, 28}, // Cyrillic: Ll
    {0x1D2C, 0x1D5C, kind::letter, 67}, // Latin: Lm
    {0x1D5D, 0x1D61, kind::letter, 42}, // Greek: Lm
    {0x1D62, 0x1D65, kind::letter, 67}, // Latin: Lm
    {0x1D66, 0x1D6A, kind::letter, 42}, // Greek: Lm
    {0x1D6B, 0x1D77, kind::letter, 67}, // Latin: Ll
    {0x1D78, 0x1D78, kind::letter, 28}, // Cyrillic: Lm
    {0x1D79, 0x1DBE, kind::letter, 67}, // Latin: Ll, Lm
    {0x1DBF, 0x1DBF, kind::letter, 42}, // Greek: Lm
    {0x1DC0, 0x1DC1, kind::mark, 42}, // Greek: Mn
    {0x1DC2, 0x1DF7, kind::mark, 0}, // Mn
    {0x1DF8, 0x1DF8, kind::mark, 165}, // Cyrillic+Syriac: Mn
    {0x1DF9, 0x1DF9, kind::mark, 0}, // Mn
    {0x1DFA, 0x1DFA, kind::escaped, 0}, // new in 14.0
    {0x1DFB, 0x1DFF, kind::mark, 0}, // Mn
    {0x1E00, 0x1EFF, kind::letter, 67}, // Latin: Lu, Ll
    {0x1F00, 0x1F15, kind::letter, 42}, // Greek: Ll, Lu
    {0x1F16, 0x1F17, kind::escaped, 0}, // unassigned
    {0x1F18, 0x1F1D, kind::letter, 42}, // Greek: Lu
    {0x1F1E, 0x1F1F, kind::escaped, 0}, // unassigned
    {0x1F20, 0x1F45, kind::letter, 42}, // Greek: Ll, Lu
    {0x1F46, 0x1F47, kind::escaped, 0}, // unassigned
    {0x1F48, 0x1F4D, kind::letter, 42}, // Greek: Lu
    {0x1F4E, 0x1F4F, kind::escaped, 0}, // unassigned
    {0x1F50, 0x1F57, kind::letter, 42}, // Greek: Ll
    {0x1F58, 0x1F58, kind::escaped, 0}, // unassigned
    {0x1F59, 0x1F59, kind::letter, 42}, // Greek: Lu
    {0x1F5A, 0x1F5A, kind::escaped, 0}, // unassigned
    {0x1F5B, 0x1F5B, kind::letter, 42}, // Greek: Lu
    {0x1F5C, 0x1F5C, kind::escaped, 0}, // unassigned
    {0x1F5D, 0x1F5D, kind::letter, 42}, // Greek: Lu
    {0x1F5E, 0x1F5E, kind::escaped, 0}, // unassigned
    {0x1F5F, 0x1F7D, kind::letter, 42}, // Greek: Lu, Ll
    {0x1F7E, 0x1F7F, kind::escaped, 0}, // unassigned
    {0x1F80, 0x1FB4, kind::letter, 42}, // Greek: Ll, Lt
    {0x1FB5, 0x1FB5, kind::escaped, 0}, // unassigned
    {0x1FB6, 0x1FBC, kind::letter, 42}, // Greek: Ll, Lu, Lt
    {0x1FBE, 0x1FBE, kind::letter, 42}, // Greek: Ll
    {0x1FC2, 0x1FC4, kind::letter, 42}, // Greek: Ll
    {0x1FC5, 0x1FC5, kind::escaped, 0}, // unassigned
    {0x1FC6, 0x1FCC, kind::letter, 42}, // Greek: Ll, Lu, Lt
    {0x1FD0, 0x1FD3, kind::letter, 42}, // Greek: Ll
    {0x1FD4, 0x1FD5, kind::escaped, 0}, // unassigned
    {0x1FD6, 0x1FDB, kind::letter, 42}, // Greek: Ll, Lu
    {0x1FDC, 0x1FDC, kind::escaped, 0}, // unassigned
    {0x1FE0, 0x1FEC, kind::letter, 42}, // Greek: Ll, Lu
    {0x1FF0, 0x1FF1, kind::escaped, 0}, // unassigned
    {0x1FF2, 0x1FF4, kind::letter, 42}, // Greek: Ll
    {0x1FF5, 0x1FF5, kind::escaped, 0}, // unassigned
    {0x1FF6, 0x1FFC, kind::letter, 42}, // Greek: Ll, Lu, Lt
    {0x1FFF, 0x1FFF, kind::escaped, 0}, // unassigned
    {0x200B, 0x200B, kind::word_space, 0}, // zero width space, between letters written without spaces
    {0x200C, 0x200D, kind::joiner, 0}, // joiner, between letters that spell with it
    {0x200E, 0x200F, kind::escaped, 0}, // default-ignorable
    {0x2028, 0x202E, kind::escaped, 0}, // LINE SEPARATOR, PARAGRAPH SEPARATOR, default-ignorable
    {0x2060, 0x206F, kind::escaped, 0}, // default-ignorable, unassigned
    {0x2071, 0x2071, kind::letter, 67}, // Latin: Lm
    {0x2072, 0x2073, kind::escaped, 0}, // unassigned
    {0x207F, 0x207F, kind::letter, 67}, // Latin: Lm
    {0x208F, 0x208F, kind::escaped, 0}, // unassigned
    {0x2090, 0x209C, kind::letter, 67}, // Latin: Lm
    {0x209D, 0x209F, kind::escaped, 0}, // unassigned
    {0x20C0, 0x20CF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x20D0, 0x20D1, kind::mark, 0}, // Mn
    {0x20D2, 0x20D3, kind::escaped, 0}, // overlay mark, class 1
    {0x20D4, 0x20D7, kind::mark, 0}, // Mn
    {0x20D8, 0x20DA, kind::escaped, 0}, // overlay mark, class 1
    {0x20DB, 0x20DC, kind::mark, 0}, // Mn
    {0x20DD, 0x20E0, kind::escaped, 0}, // enclosing mark, Me
    {0x20E1, 0x20E1, kind::mark, 0}, // Mn
    {0x20E2, 0x20E6, kind::escaped, 0}, // enclosing mark, Me, looks like a backslash, overlay mark, class 1
    {0x20E7, 0x20E9, kind::mark, 0}, // Mn
    {0x20EA, 0x20EB, kind::escaped, 0}, // overlay mark, class 1
    {0x20EC, 0x20EF, kind::mark, 0}, // Mn
    {0x20F0, 0x20F0, kind::mark, 168}, // Devanagari+Grantha+Latin: Mn
    {0x20F1, 0x20FF, kind::escaped, 0}, // unassigned
    {0x2102, 0x2102, kind::letter, 0}, // Lu
    {0x2107, 0x2107, kind::letter, 0}, // Lu
    {0x210A, 0x2113, kind::letter, 0}, // Ll, Lu
    {0x2115, 0x2115, kind::letter, 0}, // Lu
    {0x2119, 0x211D, kind::letter, 0}, // Lu
    {0x2124, 0x2124, kind::letter, 0}, // Lu
    {0x2126, 0x2126, kind::letter, 42}, // Greek: Lu
    {0x2128, 0x2128, kind::letter, 0}, // Lu
    {0x212A, 0x212B, kind::letter, 67}, // Latin: Lu
    {0x212C, 0x212D, kind::letter, 0}, // Lu
    {0x212F, 0x2131, kind::letter, 0}, // Ll, Lu
    {0x2132, 0x2132, kind::letter, 67}, // Latin: Lu
    {0x2133, 0x2139, kind::letter, 0}, // Lu, Ll, Lo
    {0x213C, 0x213F, kind::letter, 0}, // Ll, Lu
    {0x2145, 0x2149, kind::letter, 0}, // Lu, Ll
    {0x214E, 0x214E, kind::letter, 67}, // Latin: Ll
    {0x2183, 0x2184, kind::letter, 67}, // Latin: Lu, Ll
    {0x218C, 0x218F, kind::escaped, 0}, // unassigned
    {0x2216, 0x2216, kind::escaped, 0}, // looks like a backslash
    {0x2427, 0x243F, kind::escaped, 0}, // unassigned
    {0x244B, 0x245F, kind::escaped, 0}, // unassigned
    {0x2572, 0x2572, kind::escaped, 0}, // looks like a backslash
    {0x261D, 0x261D, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x26F9, 0x26F9, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x270A, 0x270D, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x27CD, 0x27CD, kind::escaped, 0}, // looks like a backslash
    {0x29F5, 0x29F5, kind::escaped, 0}, // looks like a backslash
    {0x29F9, 0x29F9, kind::escaped, 0}, // looks like a backslash
    {0x2B74, 0x2B75, kind::escaped, 0}, // unassigned
    {0x2B96, 0x2B96, kind::escaped, 0}, // unassigned
    {0x2C00, 0x2C2E, kind::letter, 39}, // Glagolitic: Lu
    {0x2C2F, 0x2C2F, kind::escaped, 0}, // new in 14.0
    {0x2C30, 0x2C5E, kind::letter, 39}, // Glagolitic: Ll
    {0x2C5F, 0x2C5F, kind::escaped, 0}, // new in 14.0
    {0x2C60, 0x2C7F, kind::letter, 67}, // Latin: Lu, Ll, Lm
    {0x2C80, 0x2CE4, kind::letter, 25}, // Coptic: Lu, Ll
    {0x2CEB, 0x2CEE, kind::letter, 25}, // Coptic: Lu, Ll
    {0x2CEF, 0x2CF1, kind::mark, 25}, // Coptic: Mn
    {0x2CF2, 0x2CF3, kind::letter, 25}, // Coptic: Lu, Ll
    {0x2CF4, 0x2CF8, kind::escaped, 0}, // unassigned
    {0x2D00, 0x2D25, kind::letter, 38}, // Georgian: Ll
    {0x2D26, 0x2D26, kind::escaped, 0}, // unassigned
    {0x2D27, 0x2D27, kind::letter, 38}, // Georgian: Ll
    {0x2D28, 0x2D2C, kind::escaped, 0}, // unassigned
    {0x2D2D, 0x2D2D, kind::letter, 38}, // Georgian: Ll
    {0x2D2E, 0x2D2F, kind::escaped, 0}, // unassigned
    {0x2D30, 0x2D67, kind::letter, 146}, // Tifinagh: Lo
    {0x2D68, 0x2D6E, kind::escaped, 0}, // unassigned
    {0x2D6F, 0x2D6F, kind::letter, 146}, // Tifinagh: Lm
    {0x2D71, 0x2D7E, kind::escaped, 0}, // unassigned
    {0x2D7F, 0x2D7F, kind::virama, 146}, // Tifinagh: virama, class 9
    {0x2D80, 0x2D96, kind::letter, 37}, // Ethiopic: Lo
    {0x2D97, 0x2D9F, kind::escaped, 0}, // unassigned
    {0x2DA0, 0x2DA6, kind::letter, 37}, // Ethiopic: Lo
    {0x2DA7, 0x2DA7, kind::escaped, 0}, // unassigned
    {0x2DA8, 0x2DAE, kind::letter, 37}, // Ethiopic: Lo
    {0x2DAF, 0x2DAF, kind::escaped, 0}, // unassigned
    {0x2DB0, 0x2DB6, kind::letter, 37}, // Ethiopic: Lo
    {0x2DB7, 0x2DB7, kind::escaped, 0}, // unassigned
    {0x2DB8, 0x2DBE, kind::letter, 37}, // Ethiopic: Lo
    {0x2DBF, 0x2DBF, kind::escaped, 0}, // unassigned
    {0x2DC0, 0x2DC6, kind::letter, 37}, // Ethiopic: Lo
    {0x2DC7, 0x2DC7, kind::escaped, 0}, // unassigned
    {0x2DC8, 0x2DCE, kind::letter, 37}, // Ethiopic: Lo
    {0x2DCF, 0x2DCF, kind::escaped, 0}, // unassigned
    {0x2DD0, 0x2DD6, kind::letter, 37}, // Ethiopic: Lo
    {0x2DD7, 0x2DD7, kind::escaped, 0}, // unassigned
    {0x2DD8, 0x2DDE, kind::letter, 37}, // Ethiopic: Lo
    {0x2DDF, 0x2DDF, kind::escaped, 0}, // unassigned
    {0x2DE0, 0x2DFF, kind::mark, 28}, // Cyrillic: Mn
    {0x2E2F, 0x2E2F, kind::letter, 0}, // Lm
    {0x2E53, 0x2E7F, kind::escaped, 0}, // new in 14.0, unassigned
    {0x2E9A, 0x2E9A, kind::escaped, 0}, // unassigned
    {0x2EF4, 0x2EFF, kind::escaped, 0}, // unassigned
    {0x2FD6, 0x2FEF, kind::escaped, 0}, // unassigned
    {0x2FFC, 0x2FFF, kind::escaped, 0}, // unassigned
    {0x3005, 0x3005, kind::letter, 46}, // Han: Lm
    {0x3006, 0x3006, kind::letter, 0}, // Lo
    {0x302A, 0x302D, kind::mark, 161}, // Bopomofo+Han: Mn
    {0x302E, 0x302F, kind::escaped, 0}, // 2 columns to xterm, 0 to screen
    {0x3031, 0x3034, kind::letter, 0}, // Lm
    {0x3035, 0x3035, kind::escaped, 0}, // looks like a backslash
    {0x303B, 0x303B, kind::letter, 46}, // Han: Lm
    {0x303C, 0x303C, kind::letter, 0}, // Lo
    {0x3040, 0x3040, kind::escaped, 0}, // unassigned
    {0x3041, 0x3096, kind::letter, 52}, // Hiragana: Lo
    {0x3097, 0x3098, kind::escaped, 0}, // unassigned
    {0x3099, 0x309A, kind::mark, 172}, // Hiragana+Katakana: Mn
    {0x309D, 0x309F, kind::letter, 52}, // Hiragana: Lm, Lo
    {0x30A1, 0x30FA, kind::letter, 59}, // Katakana: Lo
    {0x30FC, 0x30FC, kind::letter, 0}, // Lm
    {0x30FD, 0x30FF, kind::letter, 59}, // Katakana: Lm, Lo
    {0x3100, 0x3104, kind::escaped, 0}, // unassigned
    {0x3105, 0x312F, kind::letter, 13}, // Bopomofo: Lo
    {0x3130, 0x3130, kind::escaped, 0}, // unassigned
    {0x3131, 0x3163, kind::letter, 47}, // Hangul: Lo
    {0x3164, 0x3164, kind::escaped, 0}, // default-ignorable
    {0x3165, 0x318E, kind::letter, 47}, // Hangul: Lo
    {0x318F, 0x318F, kind::escaped, 0}, // unassigned
    {0x31A0, 0x31BF, kind::letter, 13}, // Bopomofo: Lo
    {0x31E4, 0x31EF, kind::escaped, 0}, // unassigned
    {0x31F0, 0x31FF, kind::letter, 59}, // Katakana: Lo
    {0x321F, 0x321F, kind::escaped, 0}, // unassigned
    {0x3400, 0x4DBF, kind::letter, 46}, // Han: Lo
    {0x4E00, 0x9FFC, kind::letter, 46}, // Han: Lo
    {0x9FFD, 0x9FFF, kind::escaped, 0}, // new in 14.0
    {0xA000, 0xA48C, kind::letter, 153}, // Yi: Lo, Lm
    {0xA48D, 0xA48F, kind::escaped, 0}, // unassigned
    {0xA4C7, 0xA4CF, kind::escaped, 0}, // unassigned
    {0xA4D0, 0xA4FD, kind::letter, 72}, // Lisu: Lo, Lm
    {0xA500, 0xA60C, kind::letter, 149}, // Vai: Lo, Lm
    {0xA610, 0xA61F, kind::letter, 149}, // Vai: Lo
    {0xA62A, 0xA62B, kind::letter, 149}, // Vai: Lo
    {0xA62C, 0xA63F, kind::escaped, 0}, // unassigned
    {0xA640, 0xA66E, kind::letter, 28}, // Cyrillic: Lu, Ll, Lo
    {0xA66F, 0xA66F, kind::mark, 162}, // Cyrillic+Glagolitic: Mn
    {0xA670, 0xA672, kind::escaped, 0}, // enclosing mark, Me
    {0xA674, 0xA67D, kind::mark, 28}, // Cyrillic: Mn
    {0xA67F, 0xA69D, kind::letter, 28}, // Cyrillic: Lm, Lu, Ll
    {0xA69E, 0xA69F, kind::mark, 28}, // Cyrillic: Mn
    {0xA6A0, 0xA6E5, kind::letter, 8}, // Bamum: Lo
    {0xA6F0, 0xA6F1, kind::mark, 8}, // Bamum: Mn
    {0xA6F8, 0xA6FF, kind::escaped, 0}, // unassigned
    {0xA717, 0xA71F, kind::letter, 0}, // Lm
    {0xA722, 0xA787, kind::letter, 67}, // Latin: Lu, Ll, Lm
    {0xA788, 0xA788, kind::letter, 0}, // Lm
    {0xA78B, 0xA7BF, kind::letter, 67}, // Latin: Lu, Ll, Lo
    {0xA7C0, 0xA7C1, kind::escaped, 0}, // new in 14.0
    {0xA7C2, 0xA7CA, kind::letter, 67}, // Latin: Lu, Ll
    {0xA7CB, 0xA7F4, kind::escaped, 0}, // unassigned, new in 14.0
    {0xA7F5, 0xA7FF, kind::letter, 67}, // Latin: Lu, Ll, Lo, Lm
    {0xA800, 0xA801, kind::letter, 132}, // Syloti_Nagri: Lo
    {0xA802, 0xA802, kind::mark, 132}, // Syloti_Nagri: Mn
    {0xA803, 0xA805, kind::letter, 132}, // Syloti_Nagri: Lo
    {0xA806, 0xA806, kind::virama, 132}, // Syloti_Nagri: virama, class 9
    {0xA807, 0xA80A, kind::letter, 132}, // Syloti_Nagri: Lo
    {0xA80B, 0xA80B, kind::mark, 132}, // Syloti_Nagri: Mn
    {0xA80C, 0xA822, kind::letter, 132}, // Syloti_Nagri: Lo
    {0xA823, 0xA827, kind::mark, 132}, // Syloti_Nagri: Mc, Mn
    {0xA82C, 0xA82F, kind::escaped, 0}, // 1 columns to mlterm, 0 to tmux, unassigned
    {0xA83A, 0xA83F, kind::escaped, 0}, // unassigned
    {0xA840, 0xA873, kind::letter, 116}, // Phags_Pa: Lo
    {0xA878, 0xA87F, kind::escaped, 0}, // unassigned
    {0xA880, 0xA881, kind::mark, 122}, // Saurashtra: Mc
    {0xA882, 0xA8B3, kind::letter, 122}, // Saurashtra: Lo
    {0xA8B4, 0xA8C3, kind::mark, 122}, // Saurashtra: Mc
    {0xA8C4, 0xA8C4, kind::virama, 122}, // Saurashtra: virama, class 9
    {0xA8C5, 0xA8C5, kind::mark, 122}, // Saurashtra: Mn
    {0xA8C6, 0xA8CD, kind::escaped, 0}, // unassigned
    {0xA8DA, 0xA8DF, kind::escaped, 0}, // unassigned
    {0xA8E0, 0xA8F0, kind::mark, 30}, // Devanagari: Mn
    {0xA8F1, 0xA8F1, kind::mark, 157}, // Bengali+Devanagari: Mn
    {0xA8F2, 0xA8F7, kind::letter, 30}, // Devanagari: Lo
    {0xA8FB, 0xA8FB, kind::letter, 30}, // Devanagari: Lo
    {0xA8FD, 0xA8FE, kind::letter, 30}, // Devanagari: Lo
    {0xA8FF, 0xA8FF, kind::mark, 30}, // Devanagari: Mn
    {0xA90A, 0xA925, kind::letter, 60}, // Kayah_Li: Lo
    {0xA926, 0xA92D, kind::mark, 60}, // Kayah_Li: Mn
    {0xA930, 0xA946, kind::letter, 119}, // Rejang: Lo
    {0xA947, 0xA952, kind::mark, 119}, // Rejang: Mn, Mc
    {0xA953, 0xA953, kind::virama, 119}, // Rejang: virama, class 9
    {0xA954, 0xA95E, kind::escaped, 0}, // unassigned
    {0xA960, 0xA97C, kind::letter, 47}, // Hangul: Lo
    {0xA97D, 0xA97F, kind::escaped, 0}, // unassigned
    {0xA980, 0xA983, kind::mark, 56}, // Javanese: Mn, Mc
    {0xA984, 0xA9B2, kind::letter, 56}, // Javanese: Lo
    {0xA9B3, 0xA9BF, kind::mark, 56}, // Javanese: Mn, Mc
    {0xA9C0, 0xA9C0, kind::virama, 56}, // Javanese: virama, class 9
    {0xA9CE, 0xA9CE, kind::escaped, 0}, // unassigned
    {0xA9CF, 0xA9CF, kind::letter, 0}, // Lm
    {0xA9DA, 0xA9DD, kind::escaped, 0}, // unassigned
    {0xA9E0, 0xA9E4, kind::letter, 92}, // Myanmar: Lo
    {0xA9E5, 0xA9E5, kind::mark, 92}, // Myanmar: Mn
    {0xA9E6, 0xA9EF, kind::letter, 92}, // Myanmar: Lm, Lo
    {0xA9FA, 0xA9FE, kind::letter, 92}, // Myanmar: Lo
    {0xA9FF, 0xA9FF, kind::escaped, 0}, // unassigned
    {0xAA00, 0xAA28, kind::letter, 21}, // Cham: Lo
    {0xAA29, 0xAA36, kind::mark, 21}, // Cham: Mn, Mc
    {0xAA37, 0xAA3F, kind::escaped, 0}, // unassigned
    {0xAA40, 0xAA42, kind::letter, 21}, // Cham: Lo
    {0xAA43, 0xAA43, kind::mark, 21}, // Cham: Mn
    {0xAA44, 0xAA4B, kind::letter, 21}, // Cham: Lo
    {0xAA4C, 0xAA4D, kind::mark, 21}, // Cham: Mn, Mc
    {0xAA4E, 0xAA4F, kind::escaped, 0}, // unassigned
    {0xAA5A, 0xAA5B, kind::escaped, 0}, // unassigned
    {0xAA60, 0xAA76, kind::letter, 92}, // Myanmar: Lo, Lm
    {0xAA7A, 0xAA7A, kind::letter, 92}, // Myanmar: Lo
    {0xAA7B, 0xAA7D, kind::mark, 92}, // Myanmar: Mc, Mn
    {0xAA7E, 0xAA7F, kind::letter, 92}, // Myanmar: Lo
    {0xAA80, 0xAAAF, kind::letter, 138}, // Tai_Viet: Lo
    {0xAAB0, 0xAAB0, kind::mark, 138}, // Tai_Viet: Mn
    {0xAAB1, 0xAAB1, kind::letter, 138}, // Tai_Viet: Lo
    {0xAAB2, 0xAAB4, kind::mark, 138}, // Tai_Viet: Mn
    {0xAAB5, 0xAAB6, kind::letter, 138}, // Tai_Viet: Lo
    {0xAAB7, 0xAAB8, kind::mark, 138}, // Tai_Viet: Mn
    {0xAAB9, 0xAABD, kind::letter, 138}, // Tai_Viet: Lo
    {0xAABE, 0xAABF, kind::mark, 138}, // Tai_Viet: Mn
    {0xAAC0, 0xAAC0, kind::letter, 138}, // Tai_Viet: Lo
    {0xAAC1, 0xAAC1, kind::mark, 138}, // Tai_Viet: Mn
    {0xAAC2, 0xAAC2, kind::letter, 138}, // Tai_Viet: Lo
    {0xAAC3, 0xAADA, kind::escaped, 0}, // unassigned
    {0xAADB, 0xAADD, kind::letter, 138}, // Tai_Viet: Lo, Lm
    {0xAAE0, 0xAAEA, kind::letter, 83}, // Meetei_Mayek: Lo
    {0xAAEB, 0xAAEF, kind::mark, 83}, // Meetei_Mayek: Mc, Mn
    {0xAAF2, 0xAAF4, kind::letter, 83}, // Meetei_Mayek: Lo, Lm
    {0xAAF5, 0xAAF5, kind::mark, 83}, // Meetei_Mayek: Mc
    {0xAAF6, 0xAAF6, kind::virama, 83}, // Meetei_Mayek: virama, class 9
    {0xAAF7, 0xAB00, kind::escaped, 0}, // unassigned
    {0xAB01, 0xAB06, kind::letter, 37}, // Ethiopic: Lo
    {0xAB07, 0xAB08, kind::escaped, 0}, // unassigned
    {0xAB09, 0xAB0E, kind::letter, 37}, // Ethiopic: Lo
    {0xAB0F, 0xAB10, kind::escaped, 0}, // unassigned
    {0xAB11, 0xAB16, kind::letter, 37}, // Ethiopic: Lo
    {0xAB17, 0xAB1F, kind::escaped, 0}, // unassigned
    {0xAB20, 0xAB26, kind::letter, 37}, // Ethiopic: Lo
    {0xAB27, 0xAB27, kind::escaped, 0}, // unassigned
    {0xAB28, 0xAB2E, kind::letter, 37}, // Ethiopic: Lo
    {0xAB2F, 0xAB2F, kind::escaped, 0}, // unassigned
    {0xAB30, 0xAB5A, kind::letter, 67}, // Latin: Ll
    {0xAB5C, 0xAB64, kind::letter, 67}, // Latin: Lm, Ll
    {0xAB65, 0xAB65, kind::letter, 42}, // Greek: Ll
    {0xAB66, 0xAB69, kind::letter, 67}, // Latin: Ll, Lm
    {0xAB6C, 0xAB6F, kind::escaped, 0}, // unassigned
    {0xAB70, 0xABBF, kind::letter, 22}, // Cherokee: Ll
    {0xABC0, 0xABE2, kind::letter, 83}, // Meetei_Mayek: Lo
    {0xABE3, 0xABEA, kind::mark, 83}, // Meetei_Mayek: Mc, Mn
    {0xABEC, 0xABEC, kind::mark, 83}, // Meetei_Mayek: Mc
    {0xABED, 0xABED, kind::virama, 83}, // Meetei_Mayek: virama, class 9
    {0xABEE, 0xABEF, kind::escaped, 0}, // unassigned
    {0xABFA, 0xABFF, kind::escaped, 0}, // unassigned
    {0xAC00, 0xD7A3, kind::letter, 47}, // Hangul: Lo
    {0xD7A4, 0xD7FF, kind::escaped, 0}, // unassigned, 1 columns to xterm, 0 to tmux
    {0xF900, 0xFA6D, kind::letter, 46}, // Han: Lo
    {0xFA6E, 0xFA6F, kind::escaped, 0}, // unassigned
    {0xFA70, 0xFAD9, kind::letter, 46}, // Han: Lo
    {0xFADA, 0xFAFF, kind::escaped, 0}, // unassigned
    {0xFB00, 0xFB06, kind::letter, 67}, // Latin: Ll
    {0xFB07, 0xFB12, kind::escaped, 0}, // unassigned
    {0xFB13, 0xFB17, kind::letter, 5}, // Armenian: Ll
    {0xFB18, 0xFB1C, kind::escaped, 0}, // unassigned
    {0xFB1D, 0xFB1D, kind::letter, 51}, // Hebrew: Lo
    {0xFB1E, 0xFB1E, kind::mark, 51}, // Hebrew: Mn
    {0xFB1F, 0xFB28, kind::letter, 51}, // Hebrew: Lo
    {0xFB2A, 0xFB36, kind::letter, 51}, // Hebrew: Lo
    {0xFB37, 0xFB37, kind::escaped, 0}, // unassigned
    {0xFB38, 0xFB3C, kind::letter, 51}, // Hebrew: Lo
    {0xFB3D, 0xFB3D, kind::escaped, 0}, // unassigned
    {0xFB3E, 0xFB3E, kind::letter, 51}, // Hebrew: Lo
    {0xFB3F, 0xFB3F, kind::escaped, 0}, // unassigned
    {0xFB40, 0xFB41, kind::letter, 51}, // Hebrew: Lo
    {0xFB42, 0xFB42, kind::escaped, 0}, // unassigned
    {0xFB43, 0xFB44, kind::letter, 51}, // Hebrew: Lo
    {0xFB45, 0xFB45, kind::escaped, 0}, // unassigned
    {0xFB46, 0xFB4F, kind::letter, 51}, // Hebrew: Lo
    {0xFB50, 0xFBB1, kind::letter, 4}, // Arabic: Lo
    {0xFBC2, 0xFBD2, kind::escaped, 0}, // new in 14.0, unassigned
    {0xFBD3, 0xFD3D, kind::letter, 4}, // Arabic: Lo
    {0xFD40, 0xFD4F, kind::escaped, 0}, // new in 14.0
    {0xFD50, 0xFD8F, kind::letter, 4}, // Arabic: Lo
    {0xFD90, 0xFD91, kind::escaped, 0}, // unassigned
    {0xFD92, 0xFDC7, kind::letter, 4}, // Arabic: Lo
    {0xFDC8, 0xFDEF, kind::escaped, 0}, // unassigned, new in 14.0, noncharacters
    {0xFDF0, 0xFDFB, kind::letter, 4}, // Arabic: Lo
    {0xFDFE, 0xFE0F, kind::escaped, 0}, // new in 14.0, default-ignorable
    {0xFE1A, 0xFE1F, kind::escaped, 0}, // unassigned
    {0xFE20, 0xFE2D, kind::mark, 0}, // Mn
    {0xFE2E, 0xFE2F, kind::mark, 28}, // Cyrillic: Mn
    {0xFE53, 0xFE53, kind::escaped, 0}, // unassigned
    {0xFE67, 0xFE68, kind::escaped, 0}, // unassigned, looks like a backslash
    {0xFE6C, 0xFE6F, kind::escaped, 0}, // unassigned
    {0xFE70, 0xFE74, kind::letter, 4}, // Arabic: Lo
    {0xFE75, 0xFE75, kind::escaped, 0}, // unassigned
    {0xFE76, 0xFEFC, kind::letter, 4}, // Arabic: Lo
    {0xFEFD, 0xFF00, kind::escaped, 0}, // unassigned, default-ignorable
    {0xFF21, 0xFF3A, kind::letter, 67}, // Latin: Lu
    {0xFF3C, 0xFF3C, kind::escaped, 0}, // looks like a backslash
    {0xFF41, 0xFF5A, kind::letter, 67}, // Latin: Ll
    {0xFF66, 0xFF6F, kind::letter, 59}, // Katakana: Lo
    {0xFF70, 0xFF70, kind::letter, 0}, // Lm
    {0xFF71, 0xFF9D, kind::letter, 59}, // Katakana: Lo
    {0xFF9E, 0xFF9F, kind::letter, 0}, // Lm
    {0xFFA0, 0xFFA0, kind::escaped, 0}, // default-ignorable
    {0xFFA1, 0xFFBE, kind::letter, 47}, // Hangul: Lo
    {0xFFBF, 0xFFC1, kind::escaped, 0}, // unassigned
    {0xFFC2, 0xFFC7, kind::letter, 47}, // Hangul: Lo
    {0xFFC8, 0xFFC9, kind::escaped, 0}, // unassigned
    {0xFFCA, 0xFFCF, kind::letter, 47}, // Hangul: Lo
    {0xFFD0, 0xFFD1, kind::escaped, 0}, // unassigned
    {0xFFD2, 0xFFD7, kind::letter, 47}, // Hangul: Lo
    {0xFFD8, 0xFFD9, kind::escaped, 0}, // unassigned
    {0xFFDA, 0xFFDC, kind::letter, 47}, // Hangul: Lo
    {0xFFDD, 0xFFDF, kind::escaped, 0}, // unassigned
    {0xFFE7, 0xFFE7, kind::escaped, 0}, // unassigned
    {0xFFEF, 0xFFFB, kind::escaped, 0}, // unassigned, Cf
    {0xFFFE, 0xFFFF, kind::escaped, 0}, // noncharacters
    {0x10000, 0x1000B, kind::letter, 71}, // Linear_B: Lo
    {0x1000C, 0x1000C, kind::escaped, 0}, // unassigned
    {0x1000D, 0x10026, kind::letter, 71}, // Linear_B: Lo
    {0x10027, 0x10027, kind::escaped, 0}, // unassigned
    {0x10028, 0x1003A, kind::letter, 71}, // Linear_B: Lo
    {0x1003B, 0x1003B, kind::escaped, 0}, // unassigned
    {0x1003C, 0x1003D, kind::letter, 71}, // Linear_B: Lo
    {0x1003E, 0x1003E, kind::escaped, 0}, // unassigned
    {0x1003F, 0x1004D, kind::letter, 71}, // Linear_B: Lo
    {0x1004E, 0x1004F, kind::escaped, 0}, // unassigned
    {0x10050, 0x1005D, kind::letter, 71}, // Linear_B: Lo
    {0x1005E, 0x1007F, kind::escaped, 0}, // unassigned
    {0x10080, 0x100FA, kind::letter, 71}, // Linear_B: Lo
    {0x100FB, 0x100FF, kind::escaped, 0}, // unassigned
    {0x10103, 0x10106, kind::escaped, 0}, // unassigned
    {0x10134, 0x10136, kind::escaped, 0}, // unassigned
    {0x1018F, 0x1018F, kind::escaped, 0}, // unassigned
    {0x1019D, 0x1019F, kind::escaped, 0}, // unassigned
    {0x101A1, 0x101CF, kind::escaped, 0}, // unassigned
    {0x101FD, 0x101FD, kind::mark, 0}, // Mn
    {0x101FE, 0x1027F, kind::escaped, 0}, // unassigned
    {0x10280, 0x1029C, kind::letter, 73}, // Lycian: Lo
    {0x1029D, 0x1029F, kind::escaped, 0}, // unassigned
    {0x102A0, 0x102D0, kind::letter, 18}, // Carian: Lo
    {0x102D1, 0x102DF, kind::escaped, 0}, // unassigned
    {0x102E0, 0x102E0, kind::mark, 155}, // Arabic+Coptic: Mn
    {0x102FC, 0x102FF, kind::escaped, 0}, // unassigned
    {0x10300, 0x1031F, kind::letter, 103}, // Old_Italic: Lo
    {0x10324, 0x1032C, kind::escaped, 0}, // unassigned
    {0x1032D, 0x1032F, kind::letter, 103}, // Old_Italic: Lo
    {0x10330, 0x10340, kind::letter, 40}, // Gothic: Lo
    {0x10342, 0x10349, kind::letter, 40}, // Gothic: Lo
    {0x1034B, 0x1034F, kind::escaped, 0}, // unassigned
    {0x10350, 0x10375, kind::letter, 105}, // Old_Permic: Lo
    {0x10376, 0x1037A, kind::mark, 105}, // Old_Permic: Mn
    {0x1037B, 0x1037F, kind::escaped, 0}, // unassigned
    {0x10380, 0x1039D, kind::letter, 148}, // Ugaritic: Lo
    {0x1039E, 0x1039E, kind::escaped, 0}, // unassigned
    {0x103A0, 0x103C3, kind::letter, 106}, // Old_Persian: Lo
    {0x103C4, 0x103C7, kind::escaped, 0}, // unassigned
    {0x103C8, 0x103CF, kind::letter, 106}, // Old_Persian: Lo
    {0x103D6, 0x103FF, kind::escaped, 0}, // unassigned
    {0x10400, 0x1044F, kind::letter, 29}, // Deseret: Lu, Ll
    {0x10450, 0x1047F, kind::letter, 124}, // Shavian: Lo
    {0x10480, 0x1049D, kind::letter, 112}, // Osmanya: Lo
    {0x1049E, 0x1049F, kind::escaped, 0}, // unassigned
    {0x104AA, 0x104AF, kind::escaped, 0}, // unassigned
    {0x104B0, 0x104D3, kind::letter, 111}, // Osage: Lu
    {0x104D4, 0x104D7, kind::escaped, 0}, // unassigned
    {0x104D8, 0x104FB, kind::letter, 111}, // Osage: Ll
    {0x104FC, 0x104FF, kind::escaped, 0}, // unassigned
    {0x10500, 0x10527, kind::letter, 35}, // Elbasan: Lo
    {0x10528, 0x1052F, kind::escaped, 0}, // unassigned
    {0x10530, 0x10563, kind::letter, 19}, // Caucasian_Albanian: Lo
    {0x10564, 0x1056E, kind::escaped, 0}, // unassigned
    {0x10570, 0x105FF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x10600, 0x10736, kind::letter, 70}, // Linear_A: Lo
    {0x10737, 0x1073F, kind::escaped, 0}, // unassigned
    {0x10740, 0x10755, kind::letter, 70}, // Linear_A: Lo
    {0x10756, 0x1075F, kind::escaped, 0}, // unassigned
    {0x10760, 0x10767, kind::letter, 70}, // Linear_A: Lo
    {0x10768, 0x107FF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x10800, 0x10805, kind::letter, 27}, // Cypriot: Lo
    {0x10806, 0x10807, kind::escaped, 0}, // unassigned
    {0x10808, 0x10808, kind::letter, 27}, // Cypriot: Lo
    {0x10809, 0x10809, kind::escaped, 0}, // unassigned
    {0x1080A, 0x10835, kind::letter, 27}, // Cypriot: Lo
    {0x10836, 0x10836, kind::escaped, 0}, // unassigned
    {0x10837, 0x10838, kind::letter, 27}, // Cypriot: Lo
    {0x10839, 0x1083B, kind::escaped, 0}, // unassigned
    {0x1083C, 0x1083C, kind::letter, 27}, // Cypriot: Lo
    {0x1083D, 0x1083E, kind::escaped, 0}, // unassigned
    {0x1083F, 0x1083F, kind::letter, 27}, // Cypriot: Lo
    {0x10840, 0x10855, kind::letter, 53}, // Imperial_Aramaic: Lo
    {0x10856, 0x10856, kind::escaped, 0}, // unassigned
    {0x10860, 0x10876, kind::letter, 114}, // Palmyrene: Lo
    {0x10880, 0x1089E, kind::letter, 93}, // Nabataean: Lo
    {0x1089F, 0x108A6, kind::escaped, 0}, // unassigned
    {0x108B0, 0x108DF, kind::escaped, 0}, // unassigned
    {0x108E0, 0x108F2, kind::letter, 50}, // Hatran: Lo
    {0x108F3, 0x108F3, kind::escaped, 0}, // unassigned
    {0x108F4, 0x108F5, kind::letter, 50}, // Hatran: Lo
    {0x108F6, 0x108FA, kind::escaped, 0}, // unassigned
    {0x10900, 0x10915, kind::letter, 117}, // Phoenician: Lo
    {0x1091C, 0x1091E, kind::escaped, 0}, // unassigned
    {0x10920, 0x10939, kind::letter, 74}, // Lydian: Lo
    {0x1093A, 0x1093E, kind::escaped, 0}, // unassigned
    {0x10940, 0x1097F, kind::escaped, 0}, // unassigned
    {0x10980, 0x1099F, kind::letter, 86}, // Meroitic_Hieroglyphs: Lo
    {0x109A0, 0x109B7, kind::letter, 85}, // Meroitic_Cursive: Lo
    {0x109B8, 0x109BB, kind::escaped, 0}, // unassigned
    {0x109BE, 0x109BF, kind::letter, 85}, // Meroitic_Cursive: Lo
    {0x109D0, 0x109D1, kind::escaped, 0}, // unassigned
    {0x10A00, 0x10A00, kind::letter, 61}, // Kharoshthi: Lo
    {0x10A01, 0x10A03, kind::mark, 61}, // Kharoshthi: Mn
    {0x10A04, 0x10A04, kind::escaped, 0}, // unassigned
    {0x10A05, 0x10A06, kind::mark, 61}, // Kharoshthi: Mn
    {0x10A07, 0x10A0B, kind::escaped, 0}, // unassigned
    {0x10A0C, 0x10A0F, kind::mark, 61}, // Kharoshthi: Mn
    {0x10A10, 0x10A13, kind::letter, 61}, // Kharoshthi: Lo
    {0x10A14, 0x10A14, kind::escaped, 0}, // unassigned
    {0x10A15, 0x10A17, kind::letter, 61}, // Kharoshthi: Lo
    {0x10A18, 0x10A18, kind::escaped, 0}, // unassigned
    {0x10A19, 0x10A35, kind::letter, 61}, // Kharoshthi: Lo
    {0x10A36, 0x10A37, kind::escaped, 0}, // unassigned
    {0x10A38, 0x10A38, kind::mark, 61}, // Kharoshthi: Mn
    {0x10A39, 0x10A39, kind::escaped, 0}, // overlay mark, class 1
    {0x10A3A, 0x10A3A, kind::mark, 61}, // Kharoshthi: Mn
    {0x10A3B, 0x10A3E, kind::escaped, 0}, // unassigned
    {0x10A3F, 0x10A3F, kind::virama, 61}, // Kharoshthi: virama, class 9
    {0x10A49, 0x10A4F, kind::escaped, 0}, // unassigned
    {0x10A59, 0x10A5F, kind::escaped, 0}, // unassigned
    {0x10A60, 0x10A7C, kind::letter, 108}, // Old_South_Arabian: Lo
    {0x10A80, 0x10A9C, kind::letter, 104}, // Old_North_Arabian: Lo
    {0x10AA0, 0x10ABF, kind::escaped, 0}, // unassigned
    {0x10AC0, 0x10AC7, kind::letter, 79}, // Manichaean: Lo
    {0x10AC9, 0x10AE4, kind::letter, 79}, // Manichaean: Lo
    {0x10AE5, 0x10AE6, kind::mark, 79}, // Manichaean: Mn
    {0x10AE7, 0x10AEA, kind::escaped, 0}, // unassigned
    {0x10AF7, 0x10AFF, kind::escaped, 0}, // unassigned
    {0x10B00, 0x10B35, kind::letter, 6}, // Avestan: Lo
    {0x10B36, 0x10B38, kind::escaped, 0}, // unassigned
    {0x10B40, 0x10B55, kind::letter, 55}, // Inscriptional_Parthian: Lo
    {0x10B56, 0x10B57, kind::escaped, 0}, // unassigned
    {0x10B60, 0x10B72, kind::letter, 54}, // Inscriptional_Pahlavi: Lo
    {0x10B73, 0x10B77, kind::escaped, 0}, // unassigned
    {0x10B80, 0x10B91, kind::letter, 118}, // Psalter_Pahlavi: Lo
    {0x10B92, 0x10B98, kind::escaped, 0}, // unassigned
    {0x10B9D, 0x10BA8, kind::escaped, 0}, // unassigned
    {0x10BB0, 0x10BFF, kind::escaped, 0}, // unassigned
    {0x10C00, 0x10C48, kind::letter, 109}, // Old_Turkic: Lo
    {0x10C49, 0x10C7F, kind::escaped, 0}, // unassigned
    {0x10C80, 0x10CB2, kind::letter, 102}, // Old_Hungarian: Lu
    {0x10CB3, 0x10CBF, kind::escaped, 0}, // unassigned
    {0x10CC0, 0x10CF2, kind::letter, 102}, // Old_Hungarian: Ll
    {0x10CF3, 0x10CF9, kind::escaped, 0}, // unassigned
    {0x10D00, 0x10D23, kind::letter, 48}, // Hanifi_Rohingya: Lo
    {0x10D24, 0x10D27, kind::mark, 48}, // Hanifi_Rohingya: Mn
    {0x10D28, 0x10D2F, kind::escaped, 0}, // unassigned
    {0x10D3A, 0x10E5F, kind::escaped, 0}, // unassigned
    {0x10E7F, 0x10E7F, kind::escaped, 0}, // unassigned
    {0x10E80, 0x10EA9, kind::letter, 152}, // Yezidi: Lo
    {0x10EAA, 0x10EAC, kind::escaped, 0}, // unassigned, 1 columns to mlterm, 0 to tmux
    {0x10EAE, 0x10EAF, kind::escaped, 0}, // unassigned
    {0x10EB0, 0x10EB1, kind::letter, 152}, // Yezidi: Lo
    {0x10EB2, 0x10EFF, kind::escaped, 0}, // unassigned, new in 15.0
    {0x10F00, 0x10F1C, kind::letter, 107}, // Old_Sogdian: Lo
    {0x10F27, 0x10F27, kind::letter, 107}, // Old_Sogdian: Lo
    {0x10F28, 0x10F2F, kind::escaped, 0}, // unassigned
    {0x10F30, 0x10F45, kind::letter, 128}, // Sogdian: Lo
    {0x10F46, 0x10F50, kind::mark, 128}, // Sogdian: Mn
    {0x10F5A, 0x10FAF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x10FB0, 0x10FC4, kind::letter, 23}, // Chorasmian: Lo
    {0x10FCC, 0x10FDF, kind::escaped, 0}, // unassigned
    {0x10FE0, 0x10FF6, kind::letter, 36}, // Elymaic: Lo
    {0x10FF7, 0x10FFF, kind::escaped, 0}, // unassigned
    {0x11000, 0x11002, kind::mark, 14}, // Brahmi: Mc, Mn
    {0x11003, 0x11037, kind::letter, 14}, // Brahmi: Lo
    {0x11038, 0x11045, kind::mark, 14}, // Brahmi: Mn
    {0x11046, 0x11046, kind::virama, 14}, // Brahmi: virama, class 9
    {0x1104E, 0x11051, kind::escaped, 0}, // unassigned
    {0x11070, 0x1107E, kind::escaped, 0}, // new in 14.0, unassigned
    {0x1107F, 0x1107F, kind::virama, 14}, // Brahmi: virama, class 9
    {0x11080, 0x11082, kind::mark, 57}, // Kaithi: Mn, Mc
    {0x11083, 0x110AF, kind::letter, 57}, // Kaithi: Lo
    {0x110B0, 0x110B8, kind::mark, 57}, // Kaithi: Mc, Mn
    {0x110B9, 0x110B9, kind::virama, 57}, // Kaithi: virama, class 9
    {0x110BA, 0x110BA, kind::mark, 57}, // Kaithi: Mn
    {0x110BD, 0x110BD, kind::escaped, 0}, // Cf
    {0x110C2, 0x110CF, kind::escaped, 0}, // new in 14.0, unassigned, Cf
    {0x110D0, 0x110E8, kind::letter, 129}, // Sora_Sompeng: Lo
    {0x110E9, 0x110EF, kind::escaped, 0}, // unassigned
    {0x110FA, 0x110FF, kind::escaped, 0}, // unassigned
    {0x11100, 0x11102, kind::mark, 20}, // Chakma: Mn
    {0x11103, 0x11126, kind::letter, 20}, // Chakma: Lo
    {0x11127, 0x11132, kind::mark, 20}, // Chakma: Mn, Mc
    {0x11133, 0x11134, kind::virama, 20}, // Chakma: virama, class 9
    {0x11135, 0x11135, kind::escaped, 0}, // unassigned
    {0x11144, 0x11144, kind::letter, 20}, // Chakma: Lo
    {0x11145, 0x11146, kind::mark, 20}, // Chakma: Mc
    {0x11147, 0x11147, kind::letter, 20}, // Chakma: Lo
    {0x11148, 0x1114F, kind::escaped, 0}, // unassigned
    {0x11150, 0x11172, kind::letter, 75}, // Mahajani: Lo
    {0x11173, 0x11173, kind::mark, 75}, // Mahajani: Mn
    {0x11176, 0x11176, kind::letter, 75}, // Mahajani: Lo
    {0x11177, 0x1117F, kind::escaped, 0}, // unassigned
    {0x11180, 0x11182, kind::mark, 123}, // Sharada: Mn, Mc
    {0x11183, 0x111B2, kind::letter, 123}, // Sharada: Lo
    {0x111B3, 0x111BF, kind::mark, 123}, // Sharada: Mc, Mn
    {0x111C0, 0x111C0, kind::virama, 123}, // Sharada: virama, class 9
    {0x111C1, 0x111C4, kind::letter, 123}, // Sharada: Lo
    {0x111C9, 0x111CC, kind::mark, 123}, // Sharada: Mn
    {0x111CE, 0x111CE, kind::mark, 123}, // Sharada: Mc
    {0x111CF, 0x111CF, kind::escaped, 0}, // 1 columns to mlterm, 0 to tmux
    {0x111DA, 0x111DA, kind::letter, 123}, // Sharada: Lo
    {0x111DC, 0x111DC, kind::letter, 123}, // Sharada: Lo
    {0x111E0, 0x111E0, kind::escaped, 0}, // unassigned
    {0x111F5, 0x111FF, kind::escaped, 0}, // unassigned
    {0x11200, 0x11211, kind::letter, 64}, // Khojki: Lo
    {0x11212, 0x11212, kind::escaped, 0}, // unassigned
    {0x11213, 0x1122B, kind::letter, 64}, // Khojki: Lo
    {0x1122C, 0x11234, kind::mark, 64}, // Khojki: Mc, Mn
    {0x11235, 0x11235, kind::virama, 64}, // Khojki: virama, class 9
    {0x11236, 0x11237, kind::mark, 64}, // Khojki: Mn
    {0x1123E, 0x1123E, kind::mark, 64}, // Khojki: Mn
    {0x1123F, 0x1127F, kind::escaped, 0}, // new in 15.0, unassigned
    {0x11280, 0x11286, kind::letter, 91}, // Multani: Lo
    {0x11287, 0x11287, kind::escaped, 0}, // unassigned
    {0x11288, 0x11288, kind::letter, 91}, // Multani: Lo
    {0x11289, 0x11289, kind::escaped, 0}, // unassigned
    {0x1128A, 0x1128D, kind::letter, 91}, // Multani: Lo
    {0x1128E, 0x1128E, kind::escaped, 0}, // unassigned
    {0x1128F, 0x1129D, kind::letter, 91}, // Multani: Lo
    {0x1129E, 0x1129E, kind::escaped, 0}, // unassigned
    {0x1129F, 0x112A8, kind::letter, 91}, // Multani: Lo
    {0x112AA, 0x112AF, kind::escaped, 0}, // unassigned
    {0x112B0, 0x112DE, kind::letter, 65}, // Khudawadi: Lo
    {0x112DF, 0x112E9, kind::mark, 65}, // Khudawadi: Mn, Mc
    {0x112EA, 0x112EA, kind::virama, 65}, // Khudawadi: virama, class 9
    {0x112EB, 0x112EF, kind::escaped, 0}, // unassigned
    {0x112FA, 0x112FF, kind::escaped, 0}, // unassigned
    {0x11300, 0x11300, kind::mark, 41}, // Grantha: Mn
    {0x11301, 0x11301, kind::mark, 171}, // Grantha+Tamil: Mn
    {0x11302, 0x11302, kind::mark, 41}, // Grantha: Mc
    {0x11303, 0x11303, kind::mark, 171}, // Grantha+Tamil: Mc
    {0x11304, 0x11304, kind::escaped, 0}, // unassigned
    {0x11305, 0x1130C, kind::letter, 41}, // Grantha: Lo
    {0x1130D, 0x1130E, kind::escaped, 0}, // unassigned
    {0x1130F, 0x11310, kind::letter, 41}, // Grantha: Lo
    {0x11311, 0x11312, kind::escaped, 0}, // unassigned
    {0x11313, 0x11328, kind::letter, 41}, // Grantha: Lo
    {0x11329, 0x11329, kind::escaped, 0}, // unassigned
    {0x1132A, 0x11330, kind::letter, 41}, // Grantha: Lo
    {0x11331, 0x11331, kind::escaped, 0}, // unassigned
    {0x11332, 0x11333, kind::letter, 41}, // Grantha: Lo
    {0x11334, 0x11334, kind::escaped, 0}, // unassigned
    {0x11335, 0x11339, kind::letter, 41}, // Grantha: Lo
    {0x1133A, 0x1133A, kind::escaped, 0}, // unassigned
    {0x1133B, 0x1133C, kind::mark, 171}, // Grantha+Tamil: Mn
    {0x1133D, 0x1133D, kind::letter, 41}, // Grantha: Lo
    {0x1133E, 0x11344, kind::mark, 41}, // Grantha: Mc, Mn
    {0x11345, 0x11346, kind::escaped, 0}, // unassigned
    {0x11347, 0x11348, kind::mark, 41}, // Grantha: Mc
    {0x11349, 0x1134A, kind::escaped, 0}, // unassigned
    {0x1134B, 0x1134C, kind::mark, 41}, // Grantha: Mc
    {0x1134D, 0x1134D, kind::virama, 41}, // Grantha: virama, class 9
    {0x1134E, 0x1134F, kind::escaped, 0}, // unassigned
    {0x11350, 0x11350, kind::letter, 41}, // Grantha: Lo
    {0x11351, 0x11356, kind::escaped, 0}, // unassigned
    {0x11357, 0x11357, kind::mark, 41}, // Grantha: Mc
    {0x11358, 0x1135C, kind::escaped, 0}, // unassigned
    {0x1135D, 0x11361, kind::letter, 41}, // Grantha: Lo
    {0x11362, 0x11363, kind::mark, 41}, // Grantha: Mc
    {0x11364, 0x11365, kind::escaped, 0}, // unassigned
    {0x11366, 0x1136C, kind::mark, 41}, // Grantha: Mn
    {0x1136D, 0x1136F, kind::escaped, 0}, // unassigned
    {0x11370, 0x11374, kind::mark, 41}, // Grantha: Mn
    {0x11375, 0x113FF, kind::escaped, 0}, // unassigned
    {0x11400, 0x11434, kind::letter, 96}, // Newa: Lo
    {0x11435, 0x11441, kind::mark, 96}, // Newa: Mc, Mn
    {0x11442, 0x11442, kind::virama, 96}, // Newa: virama, class 9
    {0x11443, 0x11446, kind::mark, 96}, // Newa: Mn, Mc
    {0x11447, 0x1144A, kind::letter, 96}, // Newa: Lo
    {0x1145C, 0x1145C, kind::escaped, 0}, // unassigned
    {0x1145E, 0x1145E, kind::mark, 96}, // Newa: Mn
    {0x1145F, 0x11461, kind::letter, 96}, // Newa: Lo
    {0x11462, 0x1147F, kind::escaped, 0}, // unassigned
    {0x11480, 0x114AF, kind::letter, 147}, // Tirhuta: Lo
    {0x114B0, 0x114C1, kind::mark, 147}, // Tirhuta: Mc, Mn
    {0x114C2, 0x114C2, kind::virama, 147}, // Tirhuta: virama, class 9
    {0x114C3, 0x114C3, kind::mark, 147}, // Tirhuta: Mn
    {0x114C4, 0x114C5, kind::letter, 147}, // Tirhuta: Lo
    {0x114C7, 0x114C7, kind::letter, 147}, // Tirhuta: Lo
    {0x114C8, 0x114CF, kind::escaped, 0}, // unassigned
    {0x114DA, 0x1157F, kind::escaped, 0}, // unassigned
    {0x11580, 0x115AE, kind::letter, 125}, // Siddham: Lo
    {0x115AF, 0x115B5, kind::mark, 125}, // Siddham: Mc, Mn
    {0x115B6, 0x115B7, kind::escaped, 0}, // unassigned
    {0x115B8, 0x115BE, kind::mark, 125}, // Siddham: Mc, Mn
    {0x115BF, 0x115BF, kind::virama, 125}, // Siddham: virama, class 9
    {0x115C0, 0x115C0, kind::mark, 125}, // Siddham: Mn
    {0x115D8, 0x115DB, kind::letter, 125}, // Siddham: Lo
    {0x115DC, 0x115DD, kind::mark, 125}, // Siddham: Mn
    {0x115DE, 0x115FF, kind::escaped, 0}, // unassigned
    {0x11600, 0x1162F, kind::letter, 88}, // Modi: Lo
    {0x11630, 0x1163E, kind::mark, 88}, // Modi: Mc, Mn
    {0x1163F, 0x1163F, kind::virama, 88}, // Modi: virama, class 9
    {0x11640, 0x11640, kind::mark, 88}, // Modi: Mn
    {0x11644, 0x11644, kind::letter, 88}, // Modi: Lo
    {0x11645, 0x1164F, kind::escaped, 0}, // unassigned
    {0x1165A, 0x1165F, kind::escaped, 0}, // unassigned
    {0x1166D, 0x1167F, kind::escaped, 0}, // unassigned
    {0x11680, 0x116AA, kind::letter, 139}, // Takri: Lo
    {0x116AB, 0x116B5, kind::mark, 139}, // Takri: Mn, Mc
    {0x116B6, 0x116B6, kind::virama, 139}, // Takri: virama, class 9
    {0x116B7, 0x116B7, kind::mark, 139}, // Takri: Mn
    {0x116B8, 0x116B8, kind::letter, 139}, // Takri: Lo
    {0x116B9, 0x116BF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x116CA, 0x116FF, kind::escaped, 0}, // unassigned
    {0x11700, 0x1171A, kind::letter, 2}, // Ahom: Lo
    {0x1171B, 0x1171C, kind::escaped, 0}, // unassigned
    {0x1171D, 0x1172A, kind::mark, 2}, // Ahom: Mn, Mc
    {0x1172B, 0x1172B, kind::virama, 2}, // Ahom: virama, class 9
    {0x1172C, 0x1172F, kind::escaped, 0}, // unassigned
    {0x11740, 0x117FF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x11800, 0x1182B, kind::letter, 32}, // Dogra: Lo
    {0x1182C, 0x11838, kind::mark, 32}, // Dogra: Mc, Mn
    {0x11839, 0x11839, kind::virama, 32}, // Dogra: virama, class 9
    {0x1183A, 0x1183A, kind::mark, 32}, // Dogra: Mn
    {0x1183C, 0x1189F, kind::escaped, 0}, // unassigned
    {0x118A0, 0x118DF, kind::letter, 151}, // Warang_Citi: Lu, Ll
    {0x118F3, 0x118FE, kind::escaped, 0}, // unassigned
    {0x118FF, 0x118FF, kind::letter, 151}, // Warang_Citi: Lo
    {0x11900, 0x11906, kind::letter, 31}, // Dives_Akuru: Lo
    {0x11907, 0x11908, kind::escaped, 0}, // unassigned
    {0x11909, 0x11909, kind::letter, 31}, // Dives_Akuru: Lo
    {0x1190A, 0x1190B, kind::escaped, 0}, // unassigned
    {0x1190C, 0x11913, kind::letter, 31}, // Dives_Akuru: Lo
    {0x11914, 0x11914, kind::escaped, 0}, // unassigned
    {0x11915, 0x11916, kind::letter, 31}, // Dives_Akuru: Lo
    {0x11917, 0x11917, kind::escaped, 0}, // unassigned
    {0x11918, 0x1192F, kind::letter, 31}, // Dives_Akuru: Lo
    {0x11930, 0x11935, kind::mark, 31}, // Dives_Akuru: Mc
    {0x11936, 0x11936, kind::escaped, 0}, // unassigned
    {0x11937, 0x11938, kind::mark, 31}, // Dives_Akuru: Mc
    {0x11939, 0x1193C, kind::escaped, 0}, // unassigned, 1 columns to mlterm, 0 to tmux
    {0x1193D, 0x1193D, kind::virama, 31}, // Dives_Akuru: virama, class 9
    {0x1193E, 0x1193E, kind::escaped, 0}, // 1 columns to mlterm, 0 to tmux
    {0x1193F, 0x1193F, kind::letter, 31}, // Dives_Akuru: Lo
    {0x11940, 0x11940, kind::mark, 31}, // Dives_Akuru: Mc
    {0x11941, 0x11941, kind::letter, 31}, // Dives_Akuru: Lo
    {0x11942, 0x11942, kind::mark, 31}, // Dives_Akuru: Mc
    {0x11943, 0x11943, kind::escaped, 0}, // 1 columns to mlterm, 0 to tmux
    {0x11947, 0x1194F, kind::escaped, 0}, // unassigned
    {0x1195A, 0x1199F, kind::escaped, 0}, // unassigned
    {0x119A0, 0x119A7, kind::letter, 94}, // Nandinagari: Lo
    {0x119A8, 0x119A9, kind::escaped, 0}, // unassigned
    {0x119AA, 0x119D0, kind::letter, 94}, // Nandinagari: Lo
    {0x119D1, 0x119D7, kind::mark, 94}, // Nandinagari: Mc, Mn
    {0x119D8, 0x119D9, kind::escaped, 0}, // unassigned
    {0x119DA, 0x119DF, kind::mark, 94}, // Nandinagari: Mn, Mc
    {0x119E0, 0x119E0, kind::virama, 94}, // Nandinagari: virama, class 9
    {0x119E1, 0x119E1, kind::letter, 94}, // Nandinagari: Lo
    {0x119E3, 0x119E3, kind::letter, 94}, // Nandinagari: Lo
    {0x119E4, 0x119E4, kind::mark, 94}, // Nandinagari: Mc
    {0x119E5, 0x119FF, kind::escaped, 0}, // unassigned
    {0x11A00, 0x11A00, kind::letter, 154}, // Zanabazar_Square: Lo
    {0x11A01, 0x11A0A, kind::mark, 154}, // Zanabazar_Square: Mn
    {0x11A0B, 0x11A32, kind::letter, 154}, // Zanabazar_Square: Lo
    {0x11A33, 0x11A33, kind::mark, 154}, // Zanabazar_Square: Mn
    {0x11A34, 0x11A34, kind::virama, 154}, // Zanabazar_Square: virama, class 9
    {0x11A35, 0x11A39, kind::mark, 154}, // Zanabazar_Square: Mn, Mc
    {0x11A3A, 0x11A3A, kind::letter, 154}, // Zanabazar_Square: Lo
    {0x11A3B, 0x11A3E, kind::mark, 154}, // Zanabazar_Square: Mn
    {0x11A47, 0x11A47, kind::virama, 154}, // Zanabazar_Square: virama, class 9
    {0x11A48, 0x11A4F, kind::escaped, 0}, // unassigned
    {0x11A50, 0x11A50, kind::letter, 130}, // Soyombo: Lo
    {0x11A51, 0x11A5B, kind::mark, 130}, // Soyombo: Mn, Mc
    {0x11A5C, 0x11A89, kind::letter, 130}, // Soyombo: Lo
    {0x11A8A, 0x11A98, kind::mark, 130}, // Soyombo: Mn, Mc
    {0x11A99, 0x11A99, kind::virama, 130}, // Soyombo: virama, class 9
    {0x11A9D, 0x11A9D, kind::letter, 130}, // Soyombo: Lo
    {0x11AA3, 0x11ABF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x11AC0, 0x11AF8, kind::letter, 115}, // Pau_Cin_Hau: Lo
    {0x11AF9, 0x11BFF, kind::escaped, 0}, // unassigned, new in 15.0
    {0x11C00, 0x11C08, kind::letter, 12}, // Bhaiksuki: Lo
    {0x11C09, 0x11C09, kind::escaped, 0}, // unassigned
    {0x11C0A, 0x11C2E, kind::letter, 12}, // Bhaiksuki: Lo
    {0x11C2F, 0x11C36, kind::mark, 12}, // Bhaiksuki: Mc, Mn
    {0x11C37, 0x11C37, kind::escaped, 0}, // unassigned
    {0x11C38, 0x11C3E, kind::mark, 12}, // Bhaiksuki: Mn, Mc
    {0x11C3F, 0x11C3F, kind::virama, 12}, // Bhaiksuki: virama, class 9
    {0x11C40, 0x11C40, kind::letter, 12}, // Bhaiksuki: Lo
    {0x11C46, 0x11C4F, kind::escaped, 0}, // unassigned
    {0x11C6D, 0x11C6F, kind::escaped, 0}, // unassigned
    {0x11C72, 0x11C8F, kind::letter, 80}, // Marchen: Lo
    {0x11C90, 0x11C91, kind::escaped, 0}, // unassigned
    {0x11C92, 0x11CA7, kind::mark, 80}, // Marchen: Mn
    {0x11CA8, 0x11CA8, kind::escaped, 0}, // unassigned
    {0x11CA9, 0x11CB6, kind::mark, 80}, // Marchen: Mc, Mn
    {0x11CB7, 0x11CFF, kind::escaped, 0}, // unassigned
    {0x11D00, 0x11D06, kind::letter, 81}, // Masaram_Gondi: Lo
    {0x11D07, 0x11D07, kind::escaped, 0}, // unassigned
    {0x11D08, 0x11D09, kind::letter, 81}, // Masaram_Gondi: Lo
    {0x11D0A, 0x11D0A, kind::escaped, 0}, // unassigned
    {0x11D0B, 0x11D30, kind::letter, 81}, // Masaram_Gondi: Lo
    {0x11D31, 0x11D36, kind::mark, 81}, // Masaram_Gondi: Mn
    {0x11D37, 0x11D39, kind::escaped, 0}, // unassigned
    {0x11D3A, 0x11D3A, kind::mark, 81}, // Masaram_Gondi: Mn
    {0x11D3B, 0x11D3B, kind::escaped, 0}, // unassigned
    {0x11D3C, 0x11D3D, kind::mark, 81}, // Masaram_Gondi: Mn
    {0x11D3E, 0x11D3E, kind::escaped, 0}, // unassigned
    {0x11D3F, 0x11D43, kind::mark, 81}, // Masaram_Gondi: Mn
    {0x11D44, 0x11D45, kind::virama, 81}, // Masaram_Gondi: virama, class 9
    {0x11D46, 0x11D46, kind::letter, 81}, // Masaram_Gondi: Lo
    {0x11D47, 0x11D47, kind::mark, 81}, // Masaram_Gondi: Mn
    {0x11D48, 0x11D4F, kind::escaped, 0}, // unassigned
    {0x11D5A, 0x11D5F, kind::escaped, 0}, // unassigned
    {0x11D60, 0x11D65, kind::letter, 44}, // Gunjala_Gondi: Lo
    {0x11D66, 0x11D66, kind::escaped, 0}, // unassigned
    {0x11D67, 0x11D68, kind::letter, 44}, // Gunjala_Gondi: Lo
    {0x11D69, 0x11D69, kind::escaped, 0}, // unassigned
    {0x11D6A, 0x11D89, kind::letter, 44}, // Gunjala_Gondi: Lo
    {0x11D8A, 0x11D8E, kind::mark, 44}, // Gunjala_Gondi: Mc
    {0x11D8F, 0x11D8F, kind::escaped, 0}, // unassigned
    {0x11D90, 0x11D91, kind::mark, 44}, // Gunjala_Gondi: Mn
    {0x11D92, 0x11D92, kind::escaped, 0}, // unassigned
    {0x11D93, 0x11D96, kind::mark, 44}, // Gunjala_Gondi: Mc, Mn
    {0x11D97, 0x11D97, kind::virama, 44}, // Gunjala_Gondi: virama, class 9
    {0x11D98, 0x11D98, kind::letter, 44}, // Gunjala_Gondi: Lo
    {0x11D99, 0x11D9F, kind::escaped, 0}, // unassigned
    {0x11DAA, 0x11EDF, kind::escaped, 0}, // unassigned
    {0x11EE0, 0x11EF2, kind::letter, 76}, // Makasar: Lo
    {0x11EF3, 0x11EF6, kind::mark, 76}, // Makasar: Mn, Mc
    {0x11EF9, 0x11FAF, kind::escaped, 0}, // unassigned, new in 15.0
    {0x11FB0, 0x11FB0, kind::letter, 72}, // Lisu: Lo
    {0x11FB1, 0x11FBF, kind::escaped, 0}, // unassigned
    {0x11FF2, 0x11FFE, kind::escaped, 0}, // unassigned
    {0x12000, 0x12399, kind::letter, 26}, // Cuneiform: Lo
    {0x1239A, 0x123FF, kind::escaped, 0}, // unassigned
    {0x1246F, 0x1246F, kind::escaped, 0}, // unassigned
    {0x12475, 0x1247F, kind::escaped, 0}, // unassigned
    {0x12480, 0x12543, kind::letter, 26}, // Cuneiform: Lo
    {0x12544, 0x12FFF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x13000, 0x1342E, kind::letter, 34}, // Egyptian_Hieroglyphs: Lo
    {0x1342F, 0x143FF, kind::escaped, 0}, // new in 15.0, Cf, unassigned
    {0x14400, 0x14646, kind::letter, 3}, // Anatolian_Hieroglyphs: Lo
    {0x14647, 0x167FF, kind::escaped, 0}, // unassigned
    {0x16800, 0x16A38, kind::letter, 8}, // Bamum: Lo
    {0x16A39, 0x16A3F, kind::escaped, 0}, // unassigned
    {0x16A40, 0x16A5E, kind::letter, 90}, // Mro: Lo
    {0x16A5F, 0x16A5F, kind::escaped, 0}, // unassigned
    {0x16A6A, 0x16A6D, kind::escaped, 0}, // unassigned
    {0x16A70, 0x16ACF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x16AD0, 0x16AED, kind::letter, 9}, // Bassa_Vah: Lo
    {0x16AEE, 0x16AF4, kind::escaped, 0}, // unassigned, overlay mark, class 1
    {0x16AF6, 0x16AFF, kind::escaped, 0}, // unassigned
    {0x16B00, 0x16B2F, kind::letter, 113}, // Pahawh_Hmong: Lo
    {0x16B30, 0x16B36, kind::mark, 113}, // Pahawh_Hmong: Mn
    {0x16B40, 0x16B43, kind::letter, 113}, // Pahawh_Hmong: Lm
    {0x16B46, 0x16B4F, kind::escaped, 0}, // unassigned
    {0x16B5A, 0x16B5A, kind::escaped, 0}, // unassigned
    {0x16B62, 0x16B62, kind::escaped, 0}, // unassigned
    {0x16B63, 0x16B77, kind::letter, 113}, // Pahawh_Hmong: Lo
    {0x16B78, 0x16B7C, kind::escaped, 0}, // unassigned
    {0x16B7D, 0x16B8F, kind::letter, 113}, // Pahawh_Hmong: Lo
    {0x16B90, 0x16E3F, kind::escaped, 0}, // unassigned
    {0x16E40, 0x16E7F, kind::letter, 82}, // Medefaidrin: Lu, Ll
    {0x16E9B, 0x16EFF, kind::escaped, 0}, // unassigned
    {0x16F00, 0x16F4A, kind::letter, 87}, // Miao: Lo
    {0x16F4B, 0x16F4E, kind::escaped, 0}, // unassigned
    {0x16F4F, 0x16F4F, kind::mark, 87}, // Miao: Mn
    {0x16F50, 0x16F50, kind::letter, 87}, // Miao: Lo
    {0x16F51, 0x16F87, kind::mark, 87}, // Miao: Mc
    {0x16F88, 0x16F8E, kind::escaped, 0}, // unassigned
    {0x16F8F, 0x16F92, kind::mark, 87}, // Miao: Mn
    {0x16F93, 0x16F9F, kind::letter, 87}, // Miao: Lm
    {0x16FA0, 0x16FDF, kind::escaped, 0}, // unassigned
    {0x16FE0, 0x16FE0, kind::letter, 141}, // Tangut: Lm
    {0x16FE1, 0x16FE1, kind::letter, 98}, // Nushu: Lm
    {0x16FE3, 0x16FE3, kind::letter, 46}, // Han: Lm
    {0x16FE4, 0x16FEF, kind::escaped, 0}, // 1 columns to mlterm, 0 to tmux, unassigned
    {0x16FF0, 0x16FF1, kind::mark, 46}, // Han: Mc
    {0x16FF2, 0x16FFF, kind::escaped, 0}, // unassigned
    {0x17000, 0x187F7, kind::letter, 141}, // Tangut: Lo
    {0x187F8, 0x187FF, kind::escaped, 0}, // unassigned
    {0x18800, 0x18AFF, kind::letter, 141}, // Tangut: Lo
    {0x18B00, 0x18CD5, kind::letter, 62}, // Khitan_Small_Script: Lo
    {0x18CD6, 0x18CFF, kind::escaped, 0}, // unassigned
    {0x18D00, 0x18D08, kind::letter, 141}, // Tangut: Lo
    {0x18D09, 0x1AFFF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x1B000, 0x1B000, kind::letter, 59}, // Katakana: Lo
    {0x1B001, 0x1B11E, kind::letter, 52}, // Hiragana: Lo
    {0x1B11F, 0x1B14F, kind::escaped, 0}, // new in 14.0, unassigned, new in 15.0
    {0x1B150, 0x1B152, kind::letter, 52}, // Hiragana: Lo
    {0x1B153, 0x1B163, kind::escaped, 0}, // unassigned, new in 15.0
    {0x1B164, 0x1B167, kind::letter, 59}, // Katakana: Lo
    {0x1B168, 0x1B16F, kind::escaped, 0}, // unassigned
    {0x1B170, 0x1B2FB, kind::letter, 98}, // Nushu: Lo
    {0x1B2FC, 0x1BBFF, kind::escaped, 0}, // unassigned
    {0x1BC00, 0x1BC6A, kind::letter, 33}, // Duployan: Lo
    {0x1BC6B, 0x1BC6F, kind::escaped, 0}, // unassigned
    {0x1BC70, 0x1BC7C, kind::letter, 33}, // Duployan: Lo
    {0x1BC7D, 0x1BC7F, kind::escaped, 0}, // unassigned
    {0x1BC80, 0x1BC88, kind::letter, 33}, // Duployan: Lo
    {0x1BC89, 0x1BC8F, kind::escaped, 0}, // unassigned
    {0x1BC90, 0x1BC99, kind::letter, 33}, // Duployan: Lo
    {0x1BC9A, 0x1BC9B, kind::escaped, 0}, // unassigned
    {0x1BC9D, 0x1BC9D, kind::mark, 33}, // Duployan: Mn
    {0x1BC9E, 0x1BC9E, kind::escaped, 0}, // overlay mark, class 1
    {0x1BCA0, 0x1CFFF, kind::escaped, 0}, // default-ignorable, unassigned, new in 14.0
    {0x1D0F6, 0x1D0FF, kind::escaped, 0}, // unassigned
    {0x1D127, 0x1D128, kind::escaped, 0}, // unassigned
    {0x1D165, 0x1D166, kind::mark, 0}, // Mc
    {0x1D167, 0x1D169, kind::escaped, 0}, // overlay mark, class 1
    {0x1D16D, 0x1D172, kind::mark, 0}, // Mc
    {0x1D173, 0x1D17A, kind::escaped, 0}, // default-ignorable
    {0x1D17B, 0x1D182, kind::mark, 0}, // Mn
    {0x1D185, 0x1D18B, kind::mark, 0}, // Mn
    {0x1D1AA, 0x1D1AD, kind::mark, 0}, // Mn
    {0x1D1E9, 0x1D1FF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x1D242, 0x1D244, kind::mark, 42}, // Greek: Mn
    {0x1D246, 0x1D2DF, kind::escaped, 0}, // unassigned, new in 15.0
    {0x1D2F4, 0x1D2FF, kind::escaped, 0}, // unassigned
    {0x1D357, 0x1D35F, kind::escaped, 0}, // unassigned
    {0x1D379, 0x1D3FF, kind::escaped, 0}, // unassigned
    {0x1D400, 0x1D454, kind::letter, 0}, // Lu, Ll
    {0x1D455, 0x1D455, kind::escaped, 0}, // unassigned
    {0x1D456, 0x1D49C, kind::letter, 0}, // Ll, Lu
    {0x1D49D, 0x1D49D, kind::escaped, 0}, // unassigned
    {0x1D49E, 0x1D49F, kind::letter, 0}, // Lu
    {0x1D4A0, 0x1D4A1, kind::escaped, 0}, // unassigned
    {0x1D4A2, 0x1D4A2, kind::letter, 0}, // Lu
    {0x1D4A3, 0x1D4A4, kind::escaped, 0}, // unassigned
    {0x1D4A5, 0x1D4A6, kind::letter, 0}, // Lu
    {0x1D4A7, 0x1D4A8, kind::escaped, 0}, // unassigned
    {0x1D4A9, 0x1D4AC, kind::letter, 0}, // Lu
    {0x1D4AD, 0x1D4AD, kind::escaped, 0}, // unassigned
    {0x1D4AE, 0x1D4B9, kind::letter, 0}, // Lu, Ll
    {0x1D4BA, 0x1D4BA, kind::escaped, 0}, // unassigned
    {0x1D4BB, 0x1D4BB, kind::letter, 0}, // Ll
    {0x1D4BC, 0x1D4BC, kind::escaped, 0}, // unassigned
    {0x1D4BD, 0x1D4C3, kind::letter, 0}, // Ll
    {0x1D4C4, 0x1D4C4, kind::escaped, 0}, // unassigned
    {0x1D4C5, 0x1D505, kind::letter, 0}, // Ll, Lu
    {0x1D506, 0x1D506, kind::escaped, 0}, // unassigned
    {0x1D507, 0x1D50A, kind::letter, 0}, // Lu
    {0x1D50B, 0x1D50C, kind::escaped, 0}, // unassigned
    {0x1D50D, 0x1D514, kind::letter, 0}, // Lu
    {0x1D515, 0x1D515, kind::escaped, 0}, // unassigned
    {0x1D516, 0x1D51C, kind::letter, 0}, // Lu
    {0x1D51D, 0x1D51D, kind::escaped, 0}, // unassigned
    {0x1D51E, 0x1D539, kind::letter, 0}, // Ll, Lu
    {0x1D53A, 0x1D53A, kind::escaped, 0}, // unassigned
    {0x1D53B, 0x1D53E, kind::letter, 0}, // Lu
    {0x1D53F, 0x1D53F, kind::escaped, 0}, // unassigned
    {0x1D540, 0x1D544, kind::letter, 0}, // Lu
    {0x1D545, 0x1D545, kind::escaped, 0}, // unassigned
    {0x1D546, 0x1D546, kind::letter, 0}, // Lu
    {0x1D547, 0x1D549, kind::escaped, 0}, // unassigned
    {0x1D54A, 0x1D550, kind::letter, 0}, // Lu
    {0x1D551, 0x1D551, kind::escaped, 0}, // unassigned
    {0x1D552, 0x1D6A5, kind::letter, 0}, // Ll, Lu
    {0x1D6A6, 0x1D6A7, kind::escaped, 0}, // unassigned
    {0x1D6A8, 0x1D6C0, kind::letter, 0}, // Lu
    {0x1D6C2, 0x1D6DA, kind::letter, 0}, // Ll
    {0x1D6DC, 0x1D6FA, kind::letter, 0}, // Ll, Lu
    {0x1D6FC, 0x1D714, kind::letter, 0}, // Ll
    {0x1D716, 0x1D734, kind::letter, 0}, // Ll, Lu
    {0x1D736, 0x1D74E, kind::letter, 0}, // Ll
    {0x1D750, 0x1D76E, kind::letter, 0}, // Ll, Lu
    {0x1D770, 0x1D788, kind::letter, 0}, // Ll
    {0x1D78A, 0x1D7A8, kind::letter, 0}, // Ll, Lu
    {0x1D7AA, 0x1D7C2, kind::letter, 0}, // Ll
    {0x1D7C4, 0x1D7CB, kind::letter, 0}, // Ll, Lu
    {0x1D7CC, 0x1D7CD, kind::escaped, 0}, // unassigned
    {0x1DA00, 0x1DA36, kind::mark, 126}, // SignWriting: Mn
    {0x1DA3B, 0x1DA6C, kind::mark, 126}, // SignWriting: Mn
    {0x1DA75, 0x1DA75, kind::mark, 126}, // SignWriting: Mn
    {0x1DA84, 0x1DA84, kind::mark, 126}, // SignWriting: Mn
    {0x1DA8C, 0x1DA9A, kind::escaped, 0}, // unassigned
    {0x1DA9B, 0x1DA9F, kind::mark, 126}, // SignWriting: Mn
    {0x1DAA0, 0x1DAA0, kind::escaped, 0}, // unassigned
    {0x1DAA1, 0x1DAAF, kind::mark, 126}, // SignWriting: Mn
    {0x1DAB0, 0x1DFFF, kind::escaped, 0}, // unassigned, new in 14.0, new in 15.0
    {0x1E000, 0x1E006, kind::mark, 39}, // Glagolitic: Mn
    {0x1E007, 0x1E007, kind::escaped, 0}, // unassigned
    {0x1E008, 0x1E018, kind::mark, 39}, // Glagolitic: Mn
    {0x1E019, 0x1E01A, kind::escaped, 0}, // unassigned
    {0x1E01B, 0x1E021, kind::mark, 39}, // Glagolitic: Mn
    {0x1E022, 0x1E022, kind::escaped, 0}, // unassigned
    {0x1E023, 0x1E024, kind::mark, 39}, // Glagolitic: Mn
    {0x1E025, 0x1E025, kind::escaped, 0}, // unassigned
    {0x1E026, 0x1E02A, kind::mark, 39}, // Glagolitic: Mn
    {0x1E02B, 0x1E0FF, kind::escaped, 0}, // unassigned, new in 15.0
    {0x1E100, 0x1E12C, kind::letter, 99}, // Nyiakeng_Puachue_Hmong: Lo
    {0x1E12D, 0x1E12F, kind::escaped, 0}, // unassigned
    {0x1E130, 0x1E136, kind::mark, 99}, // Nyiakeng_Puachue_Hmong: Mn
    {0x1E137, 0x1E13D, kind::letter, 99}, // Nyiakeng_Puachue_Hmong: Lm
    {0x1E13E, 0x1E13F, kind::escaped, 0}, // unassigned
    {0x1E14A, 0x1E14D, kind::escaped, 0}, // unassigned
    {0x1E14E, 0x1E14E, kind::letter, 99}, // Nyiakeng_Puachue_Hmong: Lo
    {0x1E150, 0x1E2BF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x1E2C0, 0x1E2EB, kind::letter, 150}, // Wancho: Lo
    {0x1E2EC, 0x1E2EF, kind::mark, 150}, // Wancho: Mn
    {0x1E2FA, 0x1E2FE, kind::escaped, 0}, // unassigned
    {0x1E300, 0x1E7FF, kind::escaped, 0}, // unassigned, new in 15.0, new in 14.0
    {0x1E800, 0x1E8C4, kind::letter, 84}, // Mende_Kikakui: Lo
    {0x1E8C5, 0x1E8C6, kind::escaped, 0}, // unassigned
    {0x1E8D0, 0x1E8D6, kind::mark, 84}, // Mende_Kikakui: Mn
    {0x1E8D7, 0x1E8FF, kind::escaped, 0}, // unassigned
    {0x1E900, 0x1E943, kind::letter, 1}, // Adlam: Lu, Ll
    {0x1E944, 0x1E94A, kind::mark, 1}, // Adlam: Mn
    {0x1E94B, 0x1E94B, kind::letter, 1}, // Adlam: Lm
    {0x1E94C, 0x1E94F, kind::escaped, 0}, // unassigned
    {0x1E95A, 0x1E95D, kind::escaped, 0}, // unassigned
    {0x1E960, 0x1EC70, kind::escaped, 0}, // unassigned
    {0x1ECB5, 0x1ED00, kind::escaped, 0}, // unassigned
    {0x1ED3E, 0x1EDFF, kind::escaped, 0}, // unassigned
    {0x1EE00, 0x1EE03, kind::letter, 4}, // Arabic: Lo
    {0x1EE04, 0x1EE04, kind::escaped, 0}, // unassigned
    {0x1EE05, 0x1EE1F, kind::letter, 4}, // Arabic: Lo
    {0x1EE20, 0x1EE20, kind::escaped, 0}, // unassigned
    {0x1EE21, 0x1EE22, kind::letter, 4}, // Arabic: Lo
    {0x1EE23, 0x1EE23, kind::escaped, 0}, // unassigned
    {0x1EE24, 0x1EE24, kind::letter, 4}, // Arabic: Lo
    {0x1EE25, 0x1EE26, kind::escaped, 0}, // unassigned
    {0x1EE27, 0x1EE27, kind::letter, 4}, // Arabic: Lo
    {0x1EE28, 0x1EE28, kind::escaped, 0}, // unassigned
    {0x1EE29, 0x1EE32, kind::letter, 4}, // Arabic: Lo
    {0x1EE33, 0x1EE33, kind::escaped, 0}, // unassigned
    {0x1EE34, 0x1EE37, kind::letter, 4}, // Arabic: Lo
    {0x1EE38, 0x1EE38, kind::escaped, 0}, // unassigned
    {0x1EE39, 0x1EE39, kind::letter, 4}, // Arabic: Lo
    {0x1EE3A, 0x1EE3A, kind::escaped, 0}, // unassigned
    {0x1EE3B, 0x1EE3B, kind::letter, 4}, // Arabic: Lo
    {0x1EE3C, 0x1EE41, kind::escaped, 0}, // unassigned
    {0x1EE42, 0x1EE42, kind::letter, 4}, // Arabic: Lo
    {0x1EE43, 0x1EE46, kind::escaped, 0}, // unassigned
    {0x1EE47, 0x1EE47, kind::letter, 4}, // Arabic: Lo
    {0x1EE48, 0x1EE48, kind::escaped, 0}, // unassigned
    {0x1EE49, 0x1EE49, kind::letter, 4}, // Arabic: Lo
    {0x1EE4A, 0x1EE4A, kind::escaped, 0}, // unassigned
    {0x1EE4B, 0x1EE4B, kind::letter, 4}, // Arabic: Lo
    {0x1EE4C, 0x1EE4C, kind::escaped, 0}, // unassigned
    {0x1EE4D, 0x1EE4F, kind::letter, 4}, // Arabic: Lo
    {0x1EE50, 0x1EE50, kind::escaped, 0}, // unassigned
    {0x1EE51, 0x1EE52, kind::letter, 4}, // Arabic: Lo
    {0x1EE53, 0x1EE53, kind::escaped, 0}, // unassigned
    {0x1EE54, 0x1EE54, kind::letter, 4}, // Arabic: Lo
    {0x1EE55, 0x1EE56, kind::escaped, 0}, // unassigned
    {0x1EE57, 0x1EE57, kind::letter, 4}, // Arabic: Lo
    {0x1EE58, 0x1EE58, kind::escaped, 0}, // unassigned
    {0x1EE59, 0x1EE59, kind::letter, 4}, // Arabic: Lo
    {0x1EE5A, 0x1EE5A, kind::escaped, 0}, // unassigned
    {0x1EE5B, 0x1EE5B, kind::letter, 4}, // Arabic: Lo
    {0x1EE5C, 0x1EE5C, kind::escaped, 0}, // unassigned
    {0x1EE5D, 0x1EE5D, kind::letter, 4}, // Arabic: Lo
    {0x1EE5E, 0x1EE5E, kind::escaped, 0}, // unassigned
    {0x1EE5F, 0x1EE5F, kind::letter, 4}, // Arabic: Lo
    {0x1EE60, 0x1EE60, kind::escaped, 0}, // unassigned
    {0x1EE61, 0x1EE62, kind::letter, 4}, // Arabic: Lo
    {0x1EE63, 0x1EE63, kind::escaped, 0}, // unassigned
    {0x1EE64, 0x1EE64, kind::letter, 4}, // Arabic: Lo
    {0x1EE65, 0x1EE66, kind::escaped, 0}, // unassigned
    {0x1EE67, 0x1EE6A, kind::letter, 4}, // Arabic: Lo
    {0x1EE6B, 0x1EE6B, kind::escaped, 0}, // unassigned
    {0x1EE6C, 0x1EE72, kind::letter, 4}, // Arabic: Lo
    {0x1EE73, 0x1EE73, kind::escaped, 0}, // unassigned
    {0x1EE74, 0x1EE77, kind::letter, 4}, // Arabic: Lo
    {0x1EE78, 0x1EE78, kind::escaped, 0}, // unassigned
    {0x1EE79, 0x1EE7C, kind::letter, 4}, // Arabic: Lo
    {0x1EE7D, 0x1EE7D, kind::escaped, 0}, // unassigned
    {0x1EE7E, 0x1EE7E, kind::letter, 4}, // Arabic: Lo
    {0x1EE7F, 0x1EE7F, kind::escaped, 0}, // unassigned
    {0x1EE80, 0x1EE89, kind::letter, 4}, // Arabic: Lo
    {0x1EE8A, 0x1EE8A, kind::escaped, 0}, // unassigned
    {0x1EE8B, 0x1EE9B, kind::letter, 4}, // Arabic: Lo
    {0x1EE9C, 0x1EEA0, kind::escaped, 0}, // unassigned
    {0x1EEA1, 0x1EEA3, kind::letter, 4}, // Arabic: Lo
    {0x1EEA4, 0x1EEA4, kind::escaped, 0}, // unassigned
    {0x1EEA5, 0x1EEA9, kind::letter, 4}, // Arabic: Lo
    {0x1EEAA, 0x1EEAA, kind::escaped, 0}, // unassigned
    {0x1EEAB, 0x1EEBB, kind::letter, 4}, // Arabic: Lo
    {0x1EEBC, 0x1EEEF, kind::escaped, 0}, // unassigned
    {0x1EEF2, 0x1EFFF, kind::escaped, 0}, // unassigned
    {0x1F02C, 0x1F02F, kind::escaped, 0}, // unassigned
    {0x1F094, 0x1F09F, kind::escaped, 0}, // unassigned
    {0x1F0AF, 0x1F0B0, kind::escaped, 0}, // unassigned
    {0x1F0C0, 0x1F0C0, kind::escaped, 0}, // unassigned
    {0x1F0D0, 0x1F0D0, kind::escaped, 0}, // unassigned
    {0x1F0F6, 0x1F0FF, kind::escaped, 0}, // unassigned
    {0x1F1AE, 0x1F1E5, kind::escaped, 0}, // unassigned
    {0x1F1E6, 0x1F1FF, kind::regional_indicator, 0}, // Regional_Indicator
    {0x1F203, 0x1F20F, kind::escaped, 0}, // unassigned
    {0x1F23C, 0x1F23F, kind::escaped, 0}, // unassigned
    {0x1F249, 0x1F24F, kind::escaped, 0}, // unassigned
    {0x1F252, 0x1F25F, kind::escaped, 0}, // unassigned
    {0x1F266, 0x1F2FF, kind::escaped, 0}, // unassigned
    {0x1F385, 0x1F385, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F3C2, 0x1F3C4, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F3C7, 0x1F3C7, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F3CA, 0x1F3CC, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F3FB, 0x1F3FF, kind::emoji_modifier, 0}, // Emoji_Modifier
    {0x1F442, 0x1F443, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F446, 0x1F450, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F466, 0x1F478, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F47C, 0x1F47C, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F481, 0x1F483, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F485, 0x1F487, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F48F, 0x1F48F, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F491, 0x1F491, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F4AA, 0x1F4AA, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F574, 0x1F575, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F57A, 0x1F57A, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F590, 0x1F590, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F595, 0x1F596, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F645, 0x1F647, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F64B, 0x1F64F, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F6A3, 0x1F6A3, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F6B4, 0x1F6B6, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F6C0, 0x1F6C0, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F6CC, 0x1F6CC, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F6D8, 0x1F6DF, kind::escaped, 0}, // unassigned, new in 15.0, new in 14.0
    {0x1F6ED, 0x1F6EF, kind::escaped, 0}, // unassigned
    {0x1F6FD, 0x1F6FF, kind::escaped, 0}, // unassigned
    {0x1F774, 0x1F77F, kind::escaped, 0}, // new in 15.0, unassigned
    {0x1F7D9, 0x1F7DF, kind::escaped, 0}, // new in 15.0, unassigned
    {0x1F7EC, 0x1F7FF, kind::escaped, 0}, // unassigned, new in 14.0
    {0x1F80C, 0x1F80F, kind::escaped, 0}, // unassigned
    {0x1F848, 0x1F84F, kind::escaped, 0}, // unassigned
    {0x1F85A, 0x1F85F, kind::escaped, 0}, // unassigned
    {0x1F888, 0x1F88F, kind::escaped, 0}, // unassigned
    {0x1F8AE, 0x1F8AF, kind::escaped, 0}, // unassigned
    {0x1F8B2, 0x1F8FF, kind::escaped, 0}, // unassigned
    {0x1F90C, 0x1F90C, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F90F, 0x1F90F, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F918, 0x1F91F, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F926, 0x1F926, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F930, 0x1F939, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F93B, 0x1F93B, kind::escaped, 0}, // 2 columns to mlterm, 1 to tmux
    {0x1F93C, 0x1F93E, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F946, 0x1F946, kind::escaped, 0}, // 2 columns to mlterm, 1 to tmux
    {0x1F977, 0x1F977, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F979, 0x1F979, kind::escaped, 0}, // new in 14.0
    {0x1F9B5, 0x1F9B6, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F9B8, 0x1F9B9, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F9BB, 0x1F9BB, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F9CC, 0x1F9CC, kind::escaped, 0}, // new in 14.0
    {0x1F9CD, 0x1F9CF, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1F9D1, 0x1F9DD, kind::modifier_base, 0}, // Emoji_Modifier_Base
    {0x1FA54, 0x1FA5F, kind::escaped, 0}, // unassigned
    {0x1FA6E, 0x1FA6F, kind::escaped, 0}, // unassigned
    {0x1FA75, 0x1FA77, kind::escaped, 0}, // new in 15.0
    {0x1FA7B, 0x1FA7F, kind::escaped, 0}, // new in 14.0, unassigned
    {0x1FA87, 0x1FA8F, kind::escaped, 0}, // new in 15.0, unassigned
    {0x1FAA9, 0x1FAAF, kind::escaped, 0}, // new in 14.0, new in 15.0
    {0x1FAB7, 0x1FABF, kind::escaped, 0}, // new in 14.0, new in 15.0, unassigned
    {0x1FAC3, 0x1FACF, kind::escaped, 0}, // new in 14.0, unassigned, new in 15.0
    {0x1FAD7, 0x1FAFF, kind::escaped, 0}, // new in 14.0, new in 15.0, unassigned
    {0x1FB93, 0x1FB93, kind::escaped, 0}, // unassigned
    {0x1FBCB, 0x1FBEF, kind::escaped, 0}, // unassigned
    {0x1FBFA, 0x1FFFF, kind::escaped, 0}, // unassigned, noncharacters
    {0x20000, 0x2A6DD, kind::letter, 46}, // Han: Lo
    {0x2A6DE, 0x2A6FF, kind::escaped, 0}, // new in 14.0, unassigned
    {0x2A700, 0x2B734, kind::letter, 46}, // Han: Lo
    {0x2B735, 0x2B73F, kind::escaped, 0}, // new in 14.0, new in 15.0, unassigned
    {0x2B740, 0x2B81D, kind::letter, 46}, // Han: Lo
    {0x2B81E, 0x2B81F, kind::escaped, 0}, // unassigned
    {0x2B820, 0x2CEA1, kind::letter, 46}, // Han: Lo
    {0x2CEA2, 0x2CEAF, kind::escaped, 0}, // unassigned
    {0x2CEB0, 0x2EBE0, kind::letter, 46}, // Han: Lo
    {0x2EBE1, 0x2F7FF, kind::escaped, 0}, // unassigned
    {0x2F800, 0x2FA1D, kind::letter, 46}, // Han: Lo
    {0x2FA1E, 0x2FFFF, kind::escaped, 0}, // unassigned, noncharacters
    {0x30000, 0x3134A, kind::letter, 46}, // Han: Lo
    {0x3134B, 0xEFFFF, kind::escaped, 0}, // unassigned, new in 15.0, noncharacters, default-ignorable
    {0xFFFFE, 0xFFFFF, kind::escaped, 0}, // noncharacters
    {0x10FFFE, 0x10FFFF, kind::escaped, 0}, // noncharacters
};

// Each script's traits, by its number.
inline constexpr unsigned char script_traits[] = {
    0, // none
    joins, // Adlam
    joins | unspaced, // Ahom
    0, // Anatolian_Hieroglyphs
    joins, // Arabic
    0, // Armenian
    0, // Avestan
    joins, // Balinese
    0, // Bamum
    0, // Bassa_Vah
    joins, // Batak
    joins, // Bengali
    joins, // Bhaiksuki
    0, // Bopomofo
    joins, // Brahmi
    0, // Buginese
    0, // Buhid
    0, // Canadian_Aboriginal
    0, // Carian
    0, // Caucasian_Albanian
    joins, // Chakma
    0, // Cham
    0, // Cherokee
    joins, // Chorasmian
    0, // Common
    0, // Coptic
    0, // Cuneiform
    0, // Cypriot
    0, // Cyrillic
    0, // Deseret
    joins, // Devanagari
    joins, // Dives_Akuru
    joins, // Dogra
    0, // Duployan
    0, // Egyptian_Hieroglyphs
    0, // Elbasan
    0, // Elymaic
    0, // Ethiopic
    0, // Georgian
    0, // Glagolitic
    0, // Gothic
    joins, // Grantha
    0, // Greek
    joins, // Gujarati
    joins, // Gunjala_Gondi
    joins, // Gurmukhi
    0, // Han
    0, // Hangul
    joins, // Hanifi_Rohingya
    0, // Hanunoo
    0, // Hatran
    0, // Hebrew
    0, // Hiragana
    0, // Imperial_Aramaic
    0, // Inscriptional_Pahlavi
    0, // Inscriptional_Parthian
    joins, // Javanese
    joins, // Kaithi
    joins, // Kannada
    0, // Katakana
    0, // Kayah_Li
    joins, // Kharoshthi
    0, // Khitan_Small_Script
    joins | unspaced, // Khmer
    joins, // Khojki
    joins, // Khudawadi
    joins | unspaced, // Lao
    0, // Latin
    0, // Lepcha
    0, // Limbu
    0, // Linear_A
    0, // Linear_B
    0, // Lisu
    0, // Lycian
    0, // Lydian
    0, // Mahajani
    0, // Makasar
    joins, // Malayalam
    joins, // Mandaic
    joins, // Manichaean
    0, // Marchen
    joins, // Masaram_Gondi
    0, // Medefaidrin
    joins, // Meetei_Mayek
    0, // Mende_Kikakui
    0, // Meroitic_Cursive
    0, // Meroitic_Hieroglyphs
    0, // Miao
    joins, // Modi
    joins, // Mongolian
    0, // Mro
    0, // Multani
    joins | unspaced, // Myanmar
    0, // Nabataean
    joins, // Nandinagari
    unspaced, // New_Tai_Lue
    joins, // Newa
    joins, // Nko
    0, // Nushu
    0, // Nyiakeng_Puachue_Hmong
    0, // Ogham
    0, // Ol_Chiki
    0, // Old_Hungarian
    0, // Old_Italic
    0, // Old_North_Arabian
    0, // Old_Permic
    0, // Old_Persian
    0, // Old_Sogdian
    0, // Old_South_Arabian
    0, // Old_Turkic
    joins, // Oriya
    0, // Osage
    0, // Osmanya
    0, // Pahawh_Hmong
    0, // Palmyrene
    0, // Pau_Cin_Hau
    joins, // Phags_Pa
    0, // Phoenician
    joins, // Psalter_Pahlavi
    joins, // Rejang
    0, // Runic
    0, // Samaritan
    joins, // Saurashtra
    joins, // Sharada
    0, // Shavian
    joins, // Siddham
    0, // SignWriting
    joins, // Sinhala
    joins, // Sogdian
    0, // Sora_Sompeng
    joins, // Soyombo
    joins, // Sundanese
    joins, // Syloti_Nagri
    joins, // Syriac
    joins, // Tagalog
    0, // Tagbanwa
    unspaced, // Tai_Le
    joins | unspaced, // Tai_Tham
    unspaced, // Tai_Viet
    joins, // Takri
    joins, // Tamil
    0, // Tangut
    joins, // Telugu
    0, // Thaana
    joins | unspaced, // Thai
    joins, // Tibetan
    joins, // Tifinagh
    joins, // Tirhuta
    0, // Ugaritic
    0, // Vai
    0, // Wancho
    0, // Warang_Citi
    0, // Yezidi
    0, // Yi
    joins, // Zanabazar_Square
};

// The sets of scripts a mark may belong to, numbered from script_count.
inline constexpr script_set script_sets[] = {
    {{0x2000010, 0x0, 0x0, 0x0}}, // Arabic Coptic
    {{0x10, 0x0, 0x20, 0x0}}, // Arabic Syriac
    {{0x40000800, 0x0, 0x0, 0x0}}, // Bengali Devanagari
    {{0x4002A0040000800, 0x800400000002008, 0x85000, 0x0}}, // Bengali Devanagari Grantha Gujarati Gurmukhi Kannada Latin Malayalam Oriya Sharada Tamil Telugu Tirhuta
    {{0x4002A0040000800, 0x400000002008, 0x85000, 0x0}}, // Bengali Devanagari Grantha Gujarati Gurmukhi Kannada Latin Malayalam Oriya Tamil Telugu Tirhuta
    {{0x400020040000800, 0x0, 0x0, 0x0}}, // Bengali Devanagari Grantha Kannada
    {{0x400000002000, 0x0, 0x0, 0x0}}, // Bopomofo Han
    {{0x8010000000, 0x0, 0x0, 0x0}}, // Cyrillic Glagolitic
    {{0x10000000, 0x8, 0x0, 0x0}}, // Cyrillic Latin
    {{0x10000000, 0x20000000000, 0x0, 0x0}}, // Cyrillic Old_Permic
    {{0x10000000, 0x0, 0x20, 0x0}}, // Cyrillic Syriac
    {{0x20040000000, 0x0, 0x0, 0x0}}, // Devanagari Grantha
    {{0x400020040000000, 0x0, 0x0, 0x0}}, // Devanagari Grantha Kannada
    {{0x20040000000, 0x8, 0x0, 0x0}}, // Devanagari Grantha Latin
    {{0x400000040000000, 0x400000002000, 0x5000, 0x0}}, // Devanagari Kannada Malayalam Oriya Tamil Telugu
    {{0x40000000, 0x800000000000000, 0x0, 0x0}}, // Devanagari Sharada
    {{0x20000000000, 0x0, 0x1000, 0x0}}, // Grantha Tamil
    {{0x810000000000000, 0x0, 0x0, 0x0}}, // Hiragana Katakana
};

// East Asian Wide and Fullwidth: two columns, never taken for a hex digit.
inline constexpr span wide[] = {
    {0x1100, 0x115F},
    {0x231A, 0x231B},
    {0x2329, 0x232A},
    {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},
    {0x2614, 0x2615},
    {0x2648, 0x2653},
    {0x267F, 0x267F},
    {0x2693, 0x2693},
    {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},
    {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},
    {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},
    {0x26FD, 0x26FD},
    {0x2705, 0x2705},
    {0x270A, 0x270B},
    {0x2728, 0x2728},
    {0x274C, 0x274C},
    {0x274E, 0x274E},
    {0x2753, 0x2755},
    {0x2757, 0x2757},
    {0x2795, 0x2797},
    {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},
    {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},
    {0x2E80, 0x2E99},
    {0x2E9B, 0x2EF3},
    {0x2F00, 0x2FD5},
    {0x2FF0, 0x2FFB},
    {0x3000, 0x303E},
    {0x3041, 0x3096},
    {0x3099, 0x30FF},
    {0x3105, 0x312F},
    {0x3131, 0x318E},
    {0x3190, 0x31E3},
    {0x31F0, 0x321E},
    {0x3220, 0x3247},
    {0x3250, 0x4DBF},
    {0x4E00, 0xA48C},
    {0xA490, 0xA4C6},
    {0xA960, 0xA97C},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},
    {0xFE30, 0xFE52},
    {0xFE54, 0xFE66},
    {0xFE68, 0xFE6B},
    {0xFF01, 0xFF60},
    {0xFFE0, 0xFFE6},
    {0x16FE0, 0x16FE4},
    {0x16FF0, 0x16FF1},
    {0x17000, 0x187F7},
    {0x18800, 0x18CD5},
    {0x18D00, 0x18D08},
    {0x1AFF0, 0x1AFF3},
    {0x1AFF5, 0x1AFFB},
    {0x1AFFD, 0x1AFFE},
    {0x1B000, 0x1B122},
    {0x1B132, 0x1B132},
    {0x1B150, 0x1B152},
    {0x1B155, 0x1B155},
    {0x1B164, 0x1B167},
    {0x1B170, 0x1B2FB},
    {0x1F004, 0x1F004},
    {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A},
    {0x1F200, 0x1F202},
    {0x1F210, 0x1F23B},
    {0x1F240, 0x1F248},
    {0x1F250, 0x1F251},
    {0x1F260, 0x1F265},
    {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335},
    {0x1F337, 0x1F37C},
    {0x1F37E, 0x1F393},
    {0x1F3A0, 0x1F3CA},
    {0x1F3CF, 0x1F3D3},
    {0x1F3E0, 0x1F3F0},
    {0x1F3F4, 0x1F3F4},
    {0x1F3F8, 0x1F43E},
    {0x1F440, 0x1F440},
    {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D},
    {0x1F54B, 0x1F54E},
    {0x1F550, 0x1F567},
    {0x1F57A, 0x1F57A},
    {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4},
    {0x1F5FB, 0x1F64F},
    {0x1F680, 0x1F6C5},
    {0x1F6CC, 0x1F6CC},
    {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7},
    {0x1F6DC, 0x1F6DF},
    {0x1F6EB, 0x1F6EC},
    {0x1F6F4, 0x1F6FC},
    {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0},
    {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945},
    {0x1F947, 0x1F9FF},
    {0x1FA70, 0x1FA7C},
    {0x1FA80, 0x1FA88},
    {0x1FA90, 0x1FABD},
    {0x1FABF, 0x1FAC5},
    {0x1FACE, 0x1FADB},
    {0x1FAE0, 0x1FAE8},
    {0x1FAF0, 0x1FAF8},
    {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

// What honest text puts before an x and two hex digits (X11, xfce, 12x19)
// that looks like no backslash: letters but the modifier letters, decimal
// digits, dashes, spaces, quotation marks, and wide punctuation.
inline constexpr span unlike_backslash[] = {
    {0x00A0, 0x00A0},
    {0x00AA, 0x00AB},
    {0x00B5, 0x00B5},
    {0x00BA, 0x00BB},
    {0x00C0, 0x00D6},
    {0x00D8, 0x00F6},
    {0x00F8, 0x02AF},
    {0x0370, 0x0373},
    {0x0376, 0x0377},
    {0x037B, 0x037D},
    {0x037F, 0x037F},
    {0x0386, 0x0386},
    {0x0388, 0x038A},
    {0x038C, 0x038C},
    {0x038E, 0x03A1},
    {0x03A3, 0x03F5},
    {0x03F7, 0x0481},
    {0x048A, 0x052F},
    {0x0531, 0x0556},
    {0x0560, 0x0588},
    {0x058A, 0x058A},
    {0x05BE, 0x05BE},
    {0x05D0, 0x05EA},
    {0x05EF, 0x05F2},
    {0x0620, 0x063F},
    {0x0641, 0x064A},
    {0x0660, 0x0669},
    {0x066E, 0x066F},
    {0x0671, 0x06D3},
    {0x06D5, 0x06D5},
    {0x06EE, 0x06FC},
    {0x06FF, 0x06FF},
    {0x0710, 0x0710},
    {0x0712, 0x072F},
    {0x074D, 0x07A5},
    {0x07B1, 0x07B1},
    {0x07C0, 0x07EA},
    {0x0800, 0x0815},
    {0x0840, 0x0858},
    {0x0860, 0x086A},
    {0x08A0, 0x08B4},
    {0x08B6, 0x08C7},
    {0x0904, 0x0939},
    {0x093D, 0x093D},
    {0x0950, 0x0950},
    {0x0958, 0x0961},
    {0x0966, 0x096F},
    {0x0972, 0x0980},
    {0x0985, 0x098C},
    {0x098F, 0x0990},
    {0x0993, 0x09A8},
    {0x09AA, 0x09B0},
    {0x09B2, 0x09B2},
    {0x09B6, 0x09B9},
    {0x09BD, 0x09BD},
    {0x09CE, 0x09CE},
    {0x09DC, 0x09DD},
    {0x09DF, 0x09E1},
    {0x09E6, 0x09F1},
    {0x09FC, 0x09FC},
    {0x0A05, 0x0A0A},
    {0x0A0F, 0x0A10},
    {0x0A13, 0x0A28},
    {0x0A2A, 0x0A30},
    {0x0A32, 0x0A33},
    {0x0A35, 0x0A36},
    {0x0A38, 0x0A39},
    {0x0A59, 0x0A5C},
    {0x0A5E, 0x0A5E},
    {0x0A66, 0x0A6F},
    {0x0A72, 0x0A74},
    {0x0A85, 0x0A8D},
    {0x0A8F, 0x0A91},
    {0x0A93, 0x0AA8},
    {0x0AAA, 0x0AB0},
    {0x0AB2, 0x0AB3},
    {0x0AB5, 0x0AB9},
    {0x0ABD, 0x0ABD},
    {0x0AD0, 0x0AD0},
    {0x0AE0, 0x0AE1},
    {0x0AE6, 0x0AEF},
    {0x0AF9, 0x0AF9},
    {0x0B05, 0x0B0C},
    {0x0B0F, 0x0B10},
    {0x0B13, 0x0B28},
    {0x0B2A, 0x0B30},
    {0x0B32, 0x0B33},
    {0x0B35, 0x0B39},
    {0x0B3D, 0x0B3D},
    {0x0B5C, 0x0B5D},
    {0x0B5F, 0x0B61},
    {0x0B66, 0x0B6F},
    {0x0B71, 0x0B71},
    {0x0B83, 0x0B83},
    {0x0B85, 0x0B8A},
    {0x0B8E, 0x0B90},
    {0x0B92, 0x0B95},
    {0x0B99, 0x0B9A},
    {0x0B9C, 0x0B9C},
    {0x0B9E, 0x0B9F},
    {0x0BA3, 0x0BA4},
    {0x0BA8, 0x0BAA},
    {0x0BAE, 0x0BB9},
    {0x0BD0, 0x0BD0},
    {0x0BE6, 0x0BEF},
    {0x0C05, 0x0C0C},
    {0x0C0E, 0x0C10},
    {0x0C12, 0x0C28},
    {0x0C2A, 0x0C39},
    {0x0C3D, 0x0C3D},
    {0x0C58, 0x0C5A},
    {0x0C60, 0x0C61},
    {0x0C66, 0x0C6F},
    {0x0C80, 0x0C80},
    {0x0C85, 0x0C8C},
    {0x0C8E, 0x0C90},
    {0x0C92, 0x0CA8},
    {0x0CAA, 0x0CB3},
    {0x0CB5, 0x0CB9},
    {0x0CBD, 0x0CBD},
    {0x0CDE, 0x0CDE},
    {0x0CE0, 0x0CE1},
    {0x0CE6, 0x0CEF},
    {0x0CF1, 0x0CF2},
    {0x0D04, 0x0D0C},
    {0x0D0E, 0x0D10},
    {0x0D12, 0x0D3A},
    {0x0D3D, 0x0D3D},
    {0x0D4E, 0x0D4E},
    {0x0D54, 0x0D56},
    {0x0D5F, 0x0D61},
    {0x0D66, 0x0D6F},
    {0x0D7A, 0x0D7F},
    {0x0D85, 0x0D96},
    {0x0D9A, 0x0DB1},
    {0x0DB3, 0x0DBB},
    {0x0DBD, 0x0DBD},
    {0x0DC0, 0x0DC6},
    {0x0DE6, 0x0DEF},
    {0x0E01, 0x0E30},
    {0x0E32, 0x0E33},
    {0x0E40, 0x0E45},
    {0x0E50, 0x0E59},
    {0x0E81, 0x0E82},
    {0x0E84, 0x0E84},
    {0x0E86, 0x0E8A},
    {0x0E8C, 0x0EA3},
    {0x0EA5, 0x0EA5},
    {0x0EA7, 0x0EB0},
    {0x0EB2, 0x0EB3},
    {0x0EBD, 0x0EBD},
    {0x0EC0, 0x0EC4},
    {0x0ED0, 0x0ED9},
    {0x0EDC, 0x0EDF},
    {0x0F00, 0x0F00},
    {0x0F20, 0x0F29},
    {0x0F40, 0x0F47},
    {0x0F49, 0x0F6C},
    {0x0F88, 0x0F8C},
    {0x1000, 0x102A},
    {0x103F, 0x1049},
    {0x1050, 0x1055},
    {0x105A, 0x105D},
    {0x1061, 0x1061},
    {0x1065, 0x1066},
    {0x106E, 0x1070},
    {0x1075, 0x1081},
    {0x108E, 0x108E},
    {0x1090, 0x1099},
    {0x10A0, 0x10C5},
    {0x10C7, 0x10C7},
    {0x10CD, 0x10CD},
    {0x10D0, 0x10FA},
    {0x10FD, 0x115E},
    {0x1200, 0x1248},
    {0x124A, 0x124D},
    {0x1250, 0x1256},
    {0x1258, 0x1258},
    {0x125A, 0x125D},
    {0x1260, 0x1288},
    {0x128A, 0x128D},
    {0x1290, 0x12B0},
    {0x12B2, 0x12B5},
    {0x12B8, 0x12BE},
    {0x12C0, 0x12C0},
    {0x12C2, 0x12C5},
    {0x12C8, 0x12D6},
    {0x12D8, 0x1310},
    {0x1312, 0x1315},
    {0x1318, 0x135A},
    {0x1380, 0x138F},
    {0x13A0, 0x13F5},
    {0x13F8, 0x13FD},
    {0x1400, 0x166C},
    {0x166F, 0x169A},
    {0x16A0, 0x16EA},
    {0x16F1, 0x16F8},
    {0x1700, 0x170C},
    {0x170E, 0x1711},
    {0x1720, 0x1731},
    {0x1740, 0x1751},
    {0x1760, 0x176C},
    {0x176E, 0x1770},
    {0x1780, 0x17B3},
    {0x17DC, 0x17DC},
    {0x17E0, 0x17E9},
    {0x1806, 0x1806},
    {0x1810, 0x1819},
    {0x1820, 0x1842},
    {0x1844, 0x1878},
    {0x1880, 0x1884},
    {0x1887, 0x18A8},
    {0x18AA, 0x18AA},
    {0x18B0, 0x18F5},
    {0x1900, 0x191E},
    {0x1946, 0x196D},
    {0x1970, 0x1974},
    {0x1980, 0x19AB},
    {0x19B0, 0x19C9},
    {0x19D0, 0x19D9},
    {0x1A00, 0x1A16},
    {0x1A20, 0x1A54},
    {0x1A80, 0x1A89},
    {0x1A90, 0x1A99},
    {0x1B05, 0x1B33},
    {0x1B45, 0x1B4B},
    {0x1B50, 0x1B59},
    {0x1B83, 0x1BA0},
    {0x1BAE, 0x1BE5},
    {0x1C00, 0x1C23},
    {0x1C40, 0x1C49},
    {0x1C4D, 0x1C77},
    {0x1C80, 0x1C88},
    {0x1C90, 0x1CBA},
    {0x1CBD, 0x1CBF},
    {0x1CE9, 0x1CEC},
    {0x1CEE, 0x1CF3},
    {0x1CF5, 0x1CF6},
    {0x1CFA, 0x1CFA},
    {0x1D00, 0x1D2B},
    {0x1D6B, 0x1D77},
    {0x1D79, 0x1D9A},
    {0x1E00, 0x1F15},
    {0x1F18, 0x1F1D},
    {0x1F20, 0x1F45},
    {0x1F48, 0x1F4D},
    {0x1F50, 0x1F57},
    {0x1F59, 0x1F59},
    {0x1F5B, 0x1F5B},
    {0x1F5D, 0x1F5D},
    {0x1F5F, 0x1F7D},
    {0x1F80, 0x1FB4},
    {0x1FB6, 0x1FBC},
    {0x1FBE, 0x1FBE},
    {0x1FC2, 0x1FC4},
    {0x1FC6, 0x1FCC},
    {0x1FD0, 0x1FD3},
    {0x1FD6, 0x1FDB},
    {0x1FE0, 0x1FEC},
    {0x1FF2, 0x1FF4},
    {0x1FF6, 0x1FFC},
    {0x2000, 0x200A},
    {0x2010, 0x2015},
    {0x2018, 0x201F},
    {0x202F, 0x202F},
    {0x2039, 0x203A},
    {0x205F, 0x205F},
    {0x2102, 0x2102},
    {0x2107, 0x2107},
    {0x210A, 0x2113},
    {0x2115, 0x2115},
    {0x2119, 0x211D},
    {0x2124, 0x2124},
    {0x2126, 0x2126},
    {0x2128, 0x2128},
    {0x212A, 0x212D},
    {0x212F, 0x2139},
    {0x213C, 0x213F},
    {0x2145, 0x2149},
    {0x214E, 0x214E},
    {0x2183, 0x2184},
    {0x2329, 0x232A},
    {0x2C00, 0x2C2E},
    {0x2C30, 0x2C5E},
    {0x2C60, 0x2C7B},
    {0x2C7E, 0x2CE4},
    {0x2CEB, 0x2CEE},
    {0x2CF2, 0x2CF3},
    {0x2D00, 0x2D25},
    {0x2D27, 0x2D27},
    {0x2D2D, 0x2D2D},
    {0x2D30, 0x2D67},
    {0x2D80, 0x2D96},
    {0x2DA0, 0x2DA6},
    {0x2DA8, 0x2DAE},
    {0x2DB0, 0x2DB6},
    {0x2DB8, 0x2DBE},
    {0x2DC0, 0x2DC6},
    {0x2DC8, 0x2DCE},
    {0x2DD0, 0x2DD6},
    {0x2DD8, 0x2DDE},
    {0x2E17, 0x2E17},
    {0x2E1A, 0x2E1A},
    {0x2E3A, 0x2E3B},
    {0x2E40, 0x2E40},
    {0x2E42, 0x2E42},
    {0x3000, 0x3003},
    {0x3006, 0x3006},
    {0x3008, 0x3011},
    {0x3014, 0x301F},
    {0x3030, 0x3030},
    {0x303C, 0x303D},
    {0x3041, 0x3096},
    {0x309F, 0x30FB},
    {0x30FF, 0x30FF},
    {0x3105, 0x312F},
    {0x3131, 0x3163},
    {0x3165, 0x318E},
    {0x31A0, 0x31BF},
    {0x31F0, 0x31FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFC},
    {0xA000, 0xA014},
    {0xA016, 0xA48C},
    {0xA4D0, 0xA4F7},
    {0xA500, 0xA60B},
    {0xA610, 0xA62B},
    {0xA640, 0xA66E},
    {0xA680, 0xA69B},
    {0xA6A0, 0xA6E5},
    {0xA722, 0xA76F},
    {0xA771, 0xA787},
    {0xA78B, 0xA7BF},
    {0xA7C2, 0xA7CA},
    {0xA7F5, 0xA7F7},
    {0xA7FA, 0xA801},
    {0xA803, 0xA805},
    {0xA807, 0xA80A},
    {0xA80C, 0xA822},
    {0xA840, 0xA873},
    {0xA882, 0xA8B3},
    {0xA8D0, 0xA8D9},
    {0xA8F2, 0xA8F7},
    {0xA8FB, 0xA8FB},
    {0xA8FD, 0xA8FE},
    {0xA900, 0xA925},
    {0xA930, 0xA946},
    {0xA960, 0xA97C},
    {0xA984, 0xA9B2},
    {0xA9D0, 0xA9D9},
    {0xA9E0, 0xA9E4},
    {0xA9E7, 0xA9FE},
    {0xAA00, 0xAA28},
    {0xAA40, 0xAA42},
    {0xAA44, 0xAA4B},
    {0xAA50, 0xAA59},
    {0xAA60, 0xAA6F},
    {0xAA71, 0xAA76},
    {0xAA7A, 0xAA7A},
    {0xAA7E, 0xAAAF},
    {0xAAB1, 0xAAB1},
    {0xAAB5, 0xAAB6},
    {0xAAB9, 0xAABD},
    {0xAAC0, 0xAAC0},
    {0xAAC2, 0xAAC2},
    {0xAADB, 0xAADC},
    {0xAAE0, 0xAAEA},
    {0xAAF2, 0xAAF2},
    {0xAB01, 0xAB06},
    {0xAB09, 0xAB0E},
    {0xAB11, 0xAB16},
    {0xAB20, 0xAB26},
    {0xAB28, 0xAB2E},
    {0xAB30, 0xAB5A},
    {0xAB60, 0xAB68},
    {0xAB70, 0xABE2},
    {0xABF0, 0xABF9},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFA6D},
    {0xFA70, 0xFAD9},
    {0xFB00, 0xFB06},
    {0xFB13, 0xFB17},
    {0xFB1D, 0xFB1D},
    {0xFB1F, 0xFB28},
    {0xFB2A, 0xFB36},
    {0xFB38, 0xFB3C},
    {0xFB3E, 0xFB3E},
    {0xFB40, 0xFB41},
    {0xFB43, 0xFB44},
    {0xFB46, 0xFBB1},
    {0xFBD3, 0xFD3D},
    {0xFD50, 0xFD8F},
    {0xFD92, 0xFDC7},
    {0xFDF0, 0xFDFB},
    {0xFE10, 0xFE19},
    {0xFE30, 0xFE52},
    {0xFE54, 0xFE61},
    {0xFE63, 0xFE63},
    {0xFE6A, 0xFE6B},
    {0xFE70, 0xFE74},
    {0xFE76, 0xFEFC},
    {0xFF01, 0xFF03},
    {0xFF05, 0xFF0A},
    {0xFF0C, 0xFF1B},
    {0xFF1F, 0xFF3B},
    {0xFF3D, 0xFF3D},
    {0xFF3F, 0xFF3F},
    {0xFF41, 0xFF5B},
    {0xFF5D, 0xFF5D},
    {0xFF5F, 0xFF60},
    {0xFF62, 0xFF63},
    {0xFF66, 0xFF6F},
    {0xFF71, 0xFF9D},
    {0xFFA1, 0xFFBE},
    {0xFFC2, 0xFFC7},
    {0xFFCA, 0xFFCF},
    {0xFFD2, 0xFFD7},
    {0xFFDA, 0xFFDC},
    {0x10000, 0x1000B},
    {0x1000D, 0x10026},
    {0x10028, 0x1003A},
    {0x1003C, 0x1003D},
    {0x1003F, 0x1004D},
    {0x10050, 0x1005D},
    {0x10080, 0x100FA},
    {0x10280, 0x1029C},
    {0x102A0, 0x102D0},
    {0x10300, 0x1031F},
    {0x1032D, 0x10340},
    {0x10342, 0x10349},
    {0x10350, 0x10375},
    {0x10380, 0x1039D},
    {0x103A0, 0x103C3},
    {0x103C8, 0x103CF},
    {0x10400, 0x1049D},
    {0x104A0, 0x104A9},
    {0x104B0, 0x104D3},
    {0x104D8, 0x104FB},
    {0x10500, 0x10527},
    {0x10530, 0x10563},
    {0x10600, 0x10736},
    {0x10740, 0x10755},
    {0x10760, 0x10767},
    {0x10800, 0x10805},
    {0x10808, 0x10808},
    {0x1080A, 0x10835},
    {0x10837, 0x10838},
    {0x1083C, 0x1083C},
    {0x1083F, 0x10855},
    {0x10860, 0x10876},
    {0x10880, 0x1089E},
    {0x108E0, 0x108F2},
    {0x108F4, 0x108F5},
    {0x10900, 0x10915},
    {0x10920, 0x10939},
    {0x10980, 0x109B7},
    {0x109BE, 0x109BF},
    {0x10A00, 0x10A00},
    {0x10A10, 0x10A13},
    {0x10A15, 0x10A17},
    {0x10A19, 0x10A35},
    {0x10A60, 0x10A7C},
    {0x10A80, 0x10A9C},
    {0x10AC0, 0x10AC7},
    {0x10AC9, 0x10AE4},
    {0x10B00, 0x10B35},
    {0x10B40, 0x10B55},
    {0x10B60, 0x10B72},
    {0x10B80, 0x10B91},
    {0x10C00, 0x10C48},
    {0x10C80, 0x10CB2},
    {0x10CC0, 0x10CF2},
    {0x10D00, 0x10D23},
    {0x10D30, 0x10D39},
    {0x10E80, 0x10EA9},
    {0x10EAD, 0x10EAD},
    {0x10EB0, 0x10EB1},
    {0x10F00, 0x10F1C},
    {0x10F27, 0x10F27},
    {0x10F30, 0x10F45},
    {0x10FB0, 0x10FC4},
    {0x10FE0, 0x10FF6},
    {0x11003, 0x11037},
    {0x11066, 0x1106F},
    {0x11083, 0x110AF},
    {0x110D0, 0x110E8},
    {0x110F0, 0x110F9},
    {0x11103, 0x11126},
    {0x11136, 0x1113F},
    {0x11144, 0x11144},
    {0x11147, 0x11147},
    {0x11150, 0x11172},
    {0x11176, 0x11176},
    {0x11183, 0x111B2},
    {0x111C1, 0x111C4},
    {0x111D0, 0x111DA},
    {0x111DC, 0x111DC},
    {0x11200, 0x11211},
    {0x11213, 0x1122B},
    {0x11280, 0x11286},
    {0x11288, 0x11288},
    {0x1128A, 0x1128D},
    {0x1128F, 0x1129D},
    {0x1129F, 0x112A8},
    {0x112B0, 0x112DE},
    {0x112F0, 0x112F9},
    {0x11305, 0x1130C},
    {0x1130F, 0x11310},
    {0x11313, 0x11328},
    {0x1132A, 0x11330},
    {0x11332, 0x11333},
    {0x11335, 0x11339},
    {0x1133D, 0x1133D},
    {0x11350, 0x11350},
    {0x1135D, 0x11361},
    {0x11400, 0x11434},
    {0x11447, 0x1144A},
    {0x11450, 0x11459},
    {0x1145F, 0x11461},
    {0x11480, 0x114AF},
    {0x114C4, 0x114C5},
    {0x114C7, 0x114C7},
    {0x114D0, 0x114D9},
    {0x11580, 0x115AE},
    {0x115D8, 0x115DB},
    {0x11600, 0x1162F},
    {0x11644, 0x11644},
    {0x11650, 0x11659},
    {0x11680, 0x116AA},
    {0x116B8, 0x116B8},
    {0x116C0, 0x116C9},
    {0x11700, 0x1171A},
    {0x11730, 0x11739},
    {0x11800, 0x1182B},
    {0x118A0, 0x118E9},
    {0x118FF, 0x11906},
    {0x11909, 0x11909},
    {0x1190C, 0x11913},
    {0x11915, 0x11916},
    {0x11918, 0x1192F},
    {0x1193F, 0x1193F},
    {0x11941, 0x11941},
    {0x11950, 0x11959},
    {0x119A0, 0x119A7},
    {0x119AA, 0x119D0},
    {0x119E1, 0x119E1},
    {0x119E3, 0x119E3},
    {0x11A00, 0x11A00},
    {0x11A0B, 0x11A32},
    {0x11A3A, 0x11A3A},
    {0x11A50, 0x11A50},
    {0x11A5C, 0x11A89},
    {0x11A9D, 0x11A9D},
    {0x11AC0, 0x11AF8},
    {0x11C00, 0x11C08},
    {0x11C0A, 0x11C2E},
    {0x11C40, 0x11C40},
    {0x11C50, 0x11C59},
    {0x11C72, 0x11C8F},
    {0x11D00, 0x11D06},
    {0x11D08, 0x11D09},
    {0x11D0B, 0x11D30},
    {0x11D46, 0x11D46},
    {0x11D50, 0x11D59},
    {0x11D60, 0x11D65},
    {0x11D67, 0x11D68},
    {0x11D6A, 0x11D89},
    {0x11D98, 0x11D98},
    {0x11DA0, 0x11DA9},
    {0x11EE0, 0x11EF2},
    {0x11FB0, 0x11FB0},
    {0x12000, 0x12399},
    {0x12480, 0x12543},
    {0x13000, 0x1342E},
    {0x14400, 0x14646},
    {0x16800, 0x16A38},
    {0x16A40, 0x16A5E},
    {0x16A60, 0x16A69},
    {0x16AD0, 0x16AED},
    {0x16B00, 0x16B2F},
    {0x16B50, 0x16B59},
    {0x16B63, 0x16B77},
    {0x16B7D, 0x16B8F},
    {0x16E40, 0x16E7F},
    {0x16F00, 0x16F4A},
    {0x16F50, 0x16F50},
    {0x16FE2, 0x16FE2},
    {0x17000, 0x187F7},
    {0x18800, 0x18CD5},
    {0x18D00, 0x18D08},
    {0x1B000, 0x1B11E},
    {0x1B150, 0x1B152},
    {0x1B164, 0x1B167},
    {0x1B170, 0x1B2FB},
    {0x1BC00, 0x1BC6A},
    {0x1BC70, 0x1BC7C},
    {0x1BC80, 0x1BC88},
    {0x1BC90, 0x1BC99},
    {0x1D400, 0x1D454},
    {0x1D456, 0x1D49C},
    {0x1D49E, 0x1D49F},
    {0x1D4A2, 0x1D4A2},
    {0x1D4A5, 0x1D4A6},
    {0x1D4A9, 0x1D4AC},
    {0x1D4AE, 0x1D4B9},
    {0x1D4BB, 0x1D4BB},
    {0x1D4BD, 0x1D4C3},
    {0x1D4C5, 0x1D505},
    {0x1D507, 0x1D50A},
    {0x1D50D, 0x1D514},
    {0x1D516, 0x1D51C},
    {0x1D51E, 0x1D539},
    {0x1D53B, 0x1D53E},
    {0x1D540, 0x1D544},
    {0x1D546, 0x1D546},
    {0x1D54A, 0x1D550},
    {0x1D552, 0x1D6A5},
    {0x1D6A8, 0x1D6C0},
    {0x1D6C2, 0x1D6DA},
    {0x1D6DC, 0x1D6FA},
    {0x1D6FC, 0x1D714},
    {0x1D716, 0x1D734},
    {0x1D736, 0x1D74E},
    {0x1D750, 0x1D76E},
    {0x1D770, 0x1D788},
    {0x1D78A, 0x1D7A8},
    {0x1D7AA, 0x1D7C2},
    {0x1D7C4, 0x1D7CB},
    {0x1D7CE, 0x1D7FF},
    {0x1E100, 0x1E12C},
    {0x1E140, 0x1E149},
    {0x1E14E, 0x1E14E},
    {0x1E2C0, 0x1E2EB},
    {0x1E2F0, 0x1E2F9},
    {0x1E800, 0x1E8C4},
    {0x1E900, 0x1E943},
    {0x1E950, 0x1E959},
    {0x1EE00, 0x1EE03},
    {0x1EE05, 0x1EE1F},
    {0x1EE21, 0x1EE22},
    {0x1EE24, 0x1EE24},
    {0x1EE27, 0x1EE27},
    {0x1EE29, 0x1EE32},
    {0x1EE34, 0x1EE37},
    {0x1EE39, 0x1EE39},
    {0x1EE3B, 0x1EE3B},
    {0x1EE42, 0x1EE42},
    {0x1EE47, 0x1EE47},
    {0x1EE49, 0x1EE49},
    {0x1EE4B, 0x1EE4B},
    {0x1EE4D, 0x1EE4F},
    {0x1EE51, 0x1EE52},
    {0x1EE54, 0x1EE54},
    {0x1EE57, 0x1EE57},
    {0x1EE59, 0x1EE59},
    {0x1EE5B, 0x1EE5B},
    {0x1EE5D, 0x1EE5D},
    {0x1EE5F, 0x1EE5F},
    {0x1EE61, 0x1EE62},
    {0x1EE64, 0x1EE64},
    {0x1EE67, 0x1EE6A},
    {0x1EE6C, 0x1EE72},
    {0x1EE74, 0x1EE77},
    {0x1EE79, 0x1EE7C},
    {0x1EE7E, 0x1EE7E},
    {0x1EE80, 0x1EE89},
    {0x1EE8B, 0x1EE9B},
    {0x1EEA1, 0x1EEA3},
    {0x1EEA5, 0x1EEA9},
    {0x1EEAB, 0x1EEBB},
    {0x1FBF0, 0x1FBF9},
    {0x20000, 0x2A6DD},
    {0x2A700, 0x2B734},
    {0x2B740, 0x2B81D},
    {0x2B820, 0x2CEA1},
    {0x2CEB0, 0x2EBE0},
    {0x2F800, 0x2FA1D},
    {0x30000, 0x3134A},
};
// clang-format on

} // namespace tarvix::unicode
