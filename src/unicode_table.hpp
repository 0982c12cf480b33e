// SPDX-License-Identifier: MIT AND Unicode-DFS-2015
// Made by tools/make-unicode-table from the Unicode Character Database
// 15.0.0: do not edit, make it again. The data is derived from, and so
// modified from, the database's files, under Unicode's licence
// (LICENSES/Unicode-DFS-2015.txt).
//
// How the terminal's safe form (escape.hpp) treats each code point: its
// kind, by ranges, sorted, from DerivedGeneralCategory.txt,
// DerivedCoreProperties.txt, DerivedAge.txt, NamesList.txt,
// UnicodeData.txt and emoji/emoji-data.txt. A code point in no range is of
// kind `other`.
#pragma once

namespace tarvix::unicode {

enum class kind : unsigned char {
    // Shown as \xHH wherever it stands: the control and format characters,
    // the Default_Ignorable_Code_Point set, the line and paragraph
    // separators, the noncharacters, what is unassigned or was assigned
    // after Unicode 13.0, the overlay marks, and what looks like a
    // backslash.
    escaped,
    // A mark (Mn, Mc, Me): shown only where it joins a letter, or a mark
    // that is shown, and no more than two on one letter.
    combining,
    // A Hangul vowel or final jamo: shown only after a Hangul jamo that is.
    trailing_jamo,
    // The other Hangul jamo: letters, which a vowel or final jamo may follow.
    jamo,
    // The other letters (L): a mark may follow.
    base,
    // What an emoji modifier (a skin tone) may follow: Emoji_Modifier_Base.
    modifier_base,
    // An emoji modifier: shown only right after a modifier base that is.
    emoji_modifier,
    // In no range: shown, and nothing joins it.
    other,
};

struct range {
    char32_t first, last;
    kind what;
};

inline constexpr char unicode_version[] = "15.0.0";
// Assigned after this, a character is escaped: terminals may not know it.
inline constexpr char known_to_terminals[] = "13.0";

// clang-format off
inline constexpr range ranges[] = {
    {0x0000, 0x001F, kind::escaped}, // Cc
    {0x0041, 0x005A, kind::base}, // Lu
    {0x0061, 0x007A, kind::base}, // Ll
    {0x007F, 0x009F, kind::escaped}, // Cc
    {0x00AA, 0x00AA, kind::base}, // Lo
    {0x00AD, 0x00AD, kind::escaped}, // default-ignorable
    {0x00B5, 0x00B5, kind::base}, // Ll
    {0x00BA, 0x00BA, kind::base}, // Lo
    {0x00C0, 0x00D6, kind::base}, // Lu
    {0x00D8, 0x00F6, kind::base}, // Lu, Ll
    {0x00F8, 0x02C1, kind::base}, // Ll, Lu, Lo, Lt, Lm
    {0x02C6, 0x02D1, kind::base}, // Lm
    {0x02E0, 0x02E4, kind::base}, // Lm
    {0x02EC, 0x02EC, kind::base}, // Lm
    {0x02EE, 0x02EE, kind::base}, // Lm
    {0x0300, 0x0333, kind::combining}, // Mn
    {0x0334, 0x0338, kind::escaped}, // overlay mark
    {0x0339, 0x034E, kind::combining}, // Mn
    {0x034F, 0x034F, kind::escaped}, // default-ignorable
    {0x0350, 0x036F, kind::combining}, // Mn
    {0x0370, 0x0374, kind::base}, // Lu, Ll, Lm
    {0x0376, 0x0377, kind::base}, // Lu, Ll
    {0x0378, 0x0379, kind::escaped}, // unassigned
    {0x037A, 0x037D, kind::base}, // Lm, Ll
    {0x037F, 0x037F, kind::base}, // Lu
    {0x0380, 0x0383, kind::escaped}, // unassigned
    {0x0386, 0x0386, kind::base}, // Lu
    {0x0388, 0x038A, kind::base}, // Lu
    {0x038B, 0x038B, kind::escaped}, // unassigned
    {0x038C, 0x038C, kind::base}, // Lu
    {0x038D, 0x038D, kind::escaped}, // unassigned
    {0x038E, 0x03A1, kind::base}, // Lu, Ll
    {0x03A2, 0x03A2, kind::escaped}, // unassigned
    {0x03A3, 0x03F5, kind::base}, // Lu, Ll
    {0x03F7, 0x0481, kind::base}, // Lu, Ll
    {0x0483, 0x0489, kind::combining}, // Mn, Me
    {0x048A, 0x052F, kind::base}, // Lu, Ll
    {0x0530, 0x0530, kind::escaped}, // unassigned
    {0x0531, 0x0556, kind::base}, // Lu
    {0x0557, 0x0558, kind::escaped}, // unassigned
    {0x0559, 0x0559, kind::base}, // Lm
    {0x0560, 0x0588, kind::base}, // Ll
    {0x058B, 0x058C, kind::escaped}, // unassigned
    {0x0590, 0x0590, kind::escaped}, // unassigned
    {0x0591, 0x05BD, kind::combining}, // Mn
    {0x05BF, 0x05BF, kind::combining}, // Mn
    {0x05C1, 0x05C2, kind::combining}, // Mn
    {0x05C4, 0x05C5, kind::combining}, // Mn
    {0x05C7, 0x05C7, kind::combining}, // Mn
    {0x05C8, 0x05CF, kind::escaped}, // unassigned
    {0x05D0, 0x05EA, kind::base}, // Lo
    {0x05EB, 0x05EE, kind::escaped}, // unassigned
    {0x05EF, 0x05F2, kind::base}, // Lo
    {0x05F5, 0x0605, kind::escaped}, // unassigned, Cf
    {0x0610, 0x061A, kind::combining}, // Mn
    {0x061C, 0x061D, kind::escaped}, // default-ignorable, new in 14.0
    {0x0620, 0x064A, kind::base}, // Lo, Lm
    {0x064B, 0x065F, kind::combining}, // Mn
    {0x066E, 0x066F, kind::base}, // Lo
    {0x0670, 0x0670, kind::combining}, // Mn
    {0x0671, 0x06D3, kind::base}, // Lo
    {0x06D5, 0x06D5, kind::base}, // Lo
    {0x06D6, 0x06DC, kind::combining}, // Mn
    {0x06DD, 0x06DD, kind::escaped}, // Cf
    {0x06DF, 0x06E4, kind::combining}, // Mn
    {0x06E5, 0x06E6, kind::base}, // Lm
    {0x06E7, 0x06E8, kind::combining}, // Mn
    {0x06EA, 0x06ED, kind::combining}, // Mn
    {0x06EE, 0x06EF, kind::base}, // Lo
    {0x06FA, 0x06FC, kind::base}, // Lo
    {0x06FF, 0x06FF, kind::base}, // Lo
    {0x070E, 0x070F, kind::escaped}, // unassigned, Cf
    {0x0710, 0x0710, kind::base}, // Lo
    {0x0711, 0x0711, kind::combining}, // Mn
    {0x0712, 0x072F, kind::base}, // Lo
    {0x0730, 0x074A, kind::combining}, // Mn
    {0x074B, 0x074C, kind::escaped}, // unassigned
    {0x074D, 0x07A5, kind::base}, // Lo
    {0x07A6, 0x07B0, kind::combining}, // Mn
    {0x07B1, 0x07B1, kind::base}, // Lo
    {0x07B2, 0x07BF, kind::escaped}, // unassigned
    {0x07CA, 0x07EA, kind::base}, // Lo
    {0x07EB, 0x07F3, kind::combining}, // Mn
    {0x07F4, 0x07F5, kind::base}, // Lm
    {0x07FA, 0x07FA, kind::base}, // Lm
    {0x07FB, 0x07FC, kind::escaped}, // unassigned
    {0x07FD, 0x07FD, kind::combining}, // Mn
    {0x0800, 0x0815, kind::base}, // Lo
    {0x0816, 0x0819, kind::combining}, // Mn
    {0x081A, 0x081A, kind::base}, // Lm
    {0x081B, 0x0823, kind::combining}, // Mn
    {0x0824, 0x0824, kind::base}, // Lm
    {0x0825, 0x0827, kind::combining}, // Mn
    {0x0828, 0x0828, kind::base}, // Lm
    {0x0829, 0x082D, kind::combining}, // Mn
    {0x082E, 0x082F, kind::escaped}, // unassigned
    {0x083F, 0x083F, kind::escaped}, // unassigned
    {0x0840, 0x0858, kind::base}, // Lo
    {0x0859, 0x085B, kind::combining}, // Mn
    {0x085C, 0x085D, kind::escaped}, // unassigned
    {0x085F, 0x085F, kind::escaped}, // unassigned
    {0x0860, 0x086A, kind::base}, // Lo
    {0x086B, 0x089F, kind::escaped}, // unassigned, new in 14.0
    {0x08A0, 0x08B4, kind::base}, // Lo
    {0x08B5, 0x08B5, kind::escaped}, // new in 14.0
    {0x08B6, 0x08C7, kind::base}, // Lo
    {0x08C8, 0x08D2, kind::escaped}, // new in 14.0
    {0x08D3, 0x08E1, kind::combining}, // Mn
    {0x08E2, 0x08E2, kind::escaped}, // Cf
    {0x08E3, 0x0903, kind::combining}, // Mn, Mc
    {0x0904, 0x0939, kind::base}, // Lo
    {0x093A, 0x093C, kind::combining}, // Mn, Mc
    {0x093D, 0x093D, kind::base}, // Lo
    {0x093E, 0x094F, kind::combining}, // Mc, Mn
    {0x0950, 0x0950, kind::base}, // Lo
    {0x0951, 0x0957, kind::combining}, // Mn
    {0x0958, 0x0961, kind::base}, // Lo
    {0x0962, 0x0963, kind::combining}, // Mn
    {0x0971, 0x0980, kind::base}, // Lm, Lo
    {0x0981, 0x0983, kind::combining}, // Mn, Mc
    {0x0984, 0x0984, kind::escaped}, // unassigned
    {0x0985, 0x098C, kind::base}, // Lo
    {0x098D, 0x098E, kind::escaped}, // unassigned
    {0x098F, 0x0990, kind::base}, // Lo
    {0x0991, 0x0992, kind::escaped}, // unassigned
    {0x0993, 0x09A8, kind::base}, // Lo
    {0x09A9, 0x09A9, kind::escaped}, // unassigned
    {0x09AA, 0x09B0, kind::base}, // Lo
    {0x09B1, 0x09B1, kind::escaped}, // unassigned
    {0x09B2, 0x09B2, kind::base}, // Lo
    {0x09B3, 0x09B5, kind::escaped}, // unassigned
    {0x09B6, 0x09B9, kind::base}, // Lo
    {0x09BA, 0x09BB, kind::escaped}, // unassigned
    {0x09BC, 0x09BC, kind::combining}, // Mn
    {0x09BD, 0x09BD, kind::base}, // Lo
    {0x09BE, 0x09C4, kind::combining}, // Mc, Mn
    {0x09C5, 0x09C6, kind::escaped}, // unassigned
    {0x09C7, 0x09C8, kind::combining}, // Mc
    {0x09C9, 0x09CA, kind::escaped}, // unassigned
    {0x09CB, 0x09CD, kind::combining}, // Mc, Mn
    {0x09CE, 0x09CE, kind::base}, // Lo
    {0x09CF, 0x09D6, kind::escaped}, // unassigned
    {0x09D7, 0x09D7, kind::combining}, // Mc
    {0x09D8, 0x09DB, kind::escaped}, // unassigned
    {0x09DC, 0x09DD, kind::base}, // Lo
    {0x09DE, 0x09DE, kind::escaped}, // unassigned
    {0x09DF, 0x09E1, kind::base}, // Lo
    {0x09E2, 0x09E3, kind::combining}, // Mn
    {0x09E4, 0x09E5, kind::escaped}, // unassigned
    {0x09F0, 0x09F1, kind::base}, // Lo
    {0x09FC, 0x09FC, kind::base}, // Lo
    {0x09FE, 0x09FE, kind::combining}, // Mn
    {0x09FF, 0x0A00, kind::escaped}, // unassigned
    {0x0A01, 0x0A03, kind::combining}, // Mn, Mc
    {0x0A04, 0x0A04, kind::escaped}, // unassigned
    {0x0A05, 0x0A0A, kind::base}, // Lo
    {0x0A0B, 0x0A0E, kind::escaped}, // unassigned
    {0x0A0F, 0x0A10, kind::base}, // Lo
    {0x0A11, 0x0A12, kind::escaped}, // unassigned
    {0x0A13, 0x0A28, kind::base}, // Lo
    {0x0A29, 0x0A29, kind::escaped}, // unassigned
    {0x0A2A, 0x0A30, kind::base}, // Lo
    {0x0A31, 0x0A31, kind::escaped}, // unassigned
    {0x0A32, 0x0A33, kind::base}, // Lo
    {0x0A34, 0x0A34, kind::escaped}, // unassigned
    {0x0A35, 0x0A36, kind::base}, // Lo
    {0x0A37, 0x0A37, kind::escaped}, // unassigned
    {0x0A38, 0x0A39, kind::base}, // Lo
    {0x0A3A, 0x0A3B, kind::escaped}, // unassigned
    {0x0A3C, 0x0A3C, kind::combining}, // Mn
    {0x0A3D, 0x0A3D, kind::escaped}, // unassigned
    {0x0A3E, 0x0A42, kind::combining}, // Mc, Mn
    {0x0A43, 0x0A46, kind::escaped}, // unassigned
    {0x0A47, 0x0A48, kind::combining}, // Mn
    {0x0A49, 0x0A4A, kind::escaped}, // unassigned
    {0x0A4B, 0x0A4D, kind::combining}, // Mn
    {0x0A4E, 0x0A50, kind::escaped}, // unassigned
    {0x0A51, 0x0A51, kind::combining}, // Mn
    {0x0A52, 0x0A58, kind::escaped}, // unassigned
    {0x0A59, 0x0A5C, kind::base}, // Lo
    {0x0A5D, 0x0A5D, kind::escaped}, // unassigned
    {0x0A5E, 0x0A5E, kind::base}, // Lo
    {0x0A5F, 0x0A65, kind::escaped}, // unassigned
    {0x0A70, 0x0A71, kind::combining}, // Mn
    {0x0A72, 0x0A74, kind::base}, // Lo
    {0x0A75, 0x0A75, kind::combining}, // Mn
    {0x0A77, 0x0A80, kind::escaped}, // unassigned
    {0x0A81, 0x0A83, kind::combining}, // Mn, Mc
    {0x0A84, 0x0A84, kind::escaped}, // unassigned
    {0x0A85, 0x0A8D, kind::base}, // Lo
    {0x0A8E, 0x0A8E, kind::escaped}, // unassigned
    {0x0A8F, 0x0A91, kind::base}, // Lo
    {0x0A92, 0x0A92, kind::escaped}, // unassigned
    {0x0A93, 0x0AA8, kind::base}, // Lo
    {0x0AA9, 0x0AA9, kind::escaped}, // unassigned
    {0x0AAA, 0x0AB0, kind::base}, // Lo
    {0x0AB1, 0x0AB1, kind::escaped}, // unassigned
    {0x0AB2, 0x0AB3, kind::base}, // Lo
    {0x0AB4, 0x0AB4, kind::escaped}, // unassigned
    {0x0AB5, 0x0AB9, kind::base}, // Lo
    {0x0ABA, 0x0ABB, kind::escaped}, // unassigned
    {0x0ABC, 0x0ABC, kind::combining}, // Mn
    {0x0ABD, 0x0ABD, kind::base}, // Lo
    {0x0ABE, 0x0AC5, kind::combining}, // Mc, Mn
    {0x0AC6, 0x0AC6, kind::escaped}, // unassigned
    {0x0AC7, 0x0AC9, kind::combining}, // Mn, Mc
    {0x0ACA, 0x0ACA, kind::escaped}, // unassigned
    {0x0ACB, 0x0ACD, kind::combining}, // Mc, Mn
    {0x0ACE, 0x0ACF, kind::escaped}, // unassigned
    {0x0AD0, 0x0AD0, kind::base}, // Lo
    {0x0AD1, 0x0ADF, kind::escaped}, // unassigned
    {0x0AE0, 0x0AE1, kind::base}, // Lo
    {0x0AE2, 0x0AE3, kind::combining}, // Mn
    {0x0AE4, 0x0AE5, kind::escaped}, // unassigned
    {0x0AF2, 0x0AF8, kind::escaped}, // unassigned
    {0x0AF9, 0x0AF9, kind::base}, // Lo
    {0x0AFA, 0x0AFF, kind::combining}, // Mn
    {0x0B00, 0x0B00, kind::escaped}, // unassigned
    {0x0B01, 0x0B03, kind::combining}, // Mn, Mc
    {0x0B04, 0x0B04, kind::escaped}, // unassigned
    {0x0B05, 0x0B0C, kind::base}, // Lo
    {0x0B0D, 0x0B0E, kind::escaped}, // unassigned
    {0x0B0F, 0x0B10, kind::base}, // Lo
    {0x0B11, 0x0B12, kind::escaped}, // unassigned
    {0x0B13, 0x0B28, kind::base}, // Lo
    {0x0B29, 0x0B29, kind::escaped}, // unassigned
    {0x0B2A, 0x0B30, kind::base}, // Lo
    {0x0B31, 0x0B31, kind::escaped}, // unassigned
    {0x0B32, 0x0B33, kind::base}, // Lo
    {0x0B34, 0x0B34, kind::escaped}, // unassigned
    {0x0B35, 0x0B39, kind::base}, // Lo
    {0x0B3A, 0x0B3B, kind::escaped}, // unassigned
    {0x0B3C, 0x0B3C, kind::combining}, // Mn
    {0x0B3D, 0x0B3D, kind::base}, // Lo
    {0x0B3E, 0x0B44, kind::combining}, // Mc, Mn
    {0x0B45, 0x0B46, kind::escaped}, // unassigned
    {0x0B47, 0x0B48, kind::combining}, // Mc
    {0x0B49, 0x0B4A, kind::escaped}, // unassigned
    {0x0B4B, 0x0B4D, kind::combining}, // Mc, Mn
    {0x0B4E, 0x0B54, kind::escaped}, // unassigned
    {0x0B55, 0x0B57, kind::combining}, // Mn, Mc
    {0x0B58, 0x0B5B, kind::escaped}, // unassigned
    {0x0B5C, 0x0B5D, kind::base}, // Lo
    {0x0B5E, 0x0B5E, kind::escaped}, // unassigned
    {0x0B5F, 0x0B61, kind::base}, // Lo
    {0x0B62, 0x0B63, kind::combining}, // Mn
    {0x0B64, 0x0B65, kind::escaped}, // unassigned
    {0x0B71, 0x0B71, kind::base}, // Lo
    {0x0B78, 0x0B81, kind::escaped}, // unassigned
    {0x0B82, 0x0B82, kind::combining}, // Mn
    {0x0B83, 0x0B83, kind::base}, // Lo
    {0x0B84, 0x0B84, kind::escaped}, // unassigned
    {0x0B85, 0x0B8A, kind::base}, // Lo
    {0x0B8B, 0x0B8D, kind::escaped}, // unassigned
    {0x0B8E, 0x0B90, kind::base}, // Lo
    {0x0B91, 0x0B91, kind::escaped}, // unassigned
    {0x0B92, 0x0B95, kind::base}, // Lo
    {0x0B96, 0x0B98, kind::escaped}, // unassigned
    {0x0B99, 0x0B9A, kind::base}, // Lo
    {0x0B9B, 0x0B9B, kind::escaped}, // unassigned
    {0x0B9C, 0x0B9C, kind::base}, // Lo
    {0x0B9D, 0x0B9D, kind::escaped}, // unassigned
    {0x0B9E, 0x0B9F, kind::base}, // Lo
    {0x0BA0, 0x0BA2, kind::escaped}, // unassigned
    {0x0BA3, 0x0BA4, kind::base}, // Lo
    {0x0BA5, 0x0BA7, kind::escaped}, // unassigned
    {0x0BA8, 0x0BAA, kind::base}, // Lo
    {0x0BAB, 0x0BAD, kind::escaped}, // unassigned
    {0x0BAE, 0x0BB9, kind::base}, // Lo
    {0x0BBA, 0x0BBD, kind::escaped}, // unassigned
    {0x0BBE, 0x0BC2, kind::combining}, // Mc, Mn
    {0x0BC3, 0x0BC5, kind::escaped}, // unassigned
    {0x0BC6, 0x0BC8, kind::combining}, // Mc
    {0x0BC9, 0x0BC9, kind::escaped}, // unassigned
    {0x0BCA, 0x0BCD, kind::combining}, // Mc, Mn
    {0x0BCE, 0x0BCF, kind::escaped}, // unassigned
    {0x0BD0, 0x0BD0, kind::base}, // Lo
    {0x0BD1, 0x0BD6, kind::escaped}, // unassigned
    {0x0BD7, 0x0BD7, kind::combining}, // Mc
    {0x0BD8, 0x0BE5, kind::escaped}, // unassigned
    {0x0BFB, 0x0BFF, kind::escaped}, // unassigned
    {0x0C00, 0x0C04, kind::combining}, // Mn, Mc
    {0x0C05, 0x0C0C, kind::base}, // Lo
    {0x0C0D, 0x0C0D, kind::escaped}, // unassigned
    {0x0C0E, 0x0C10, kind::base}, // Lo
    {0x0C11, 0x0C11, kind::escaped}, // unassigned
    {0x0C12, 0x0C28, kind::base}, // Lo
    {0x0C29, 0x0C29, kind::escaped}, // unassigned
    {0x0C2A, 0x0C39, kind::base}, // Lo
    {0x0C3A, 0x0C3C, kind::escaped}, // unassigned, new in 14.0
    {0x0C3D, 0x0C3D, kind::base}, // Lo
    {0x0C3E, 0x0C44, kind::combining}, // Mn, Mc
    {0x0C45, 0x0C45, kind::escaped}, // unassigned
    {0x0C46, 0x0C48, kind::combining}, // Mn
    {0x0C49, 0x0C49, kind::escaped}, // unassigned
    {0x0C4A, 0x0C4D, kind::combining}, // Mn
    {0x0C4E, 0x0C54, kind::escaped}, // unassigned
    {0x0C55, 0x0C56, kind::combining}, // Mn
    {0x0C57, 0x0C57, kind::escaped}, // unassigned
    {0x0C58, 0x0C5A, kind::base}, // Lo
    {0x0C5B, 0x0C5F, kind::escaped}, // unassigned, new in 14.0
    {0x0C60, 0x0C61, kind::base}, // Lo
    {0x0C62, 0x0C63, kind::combining}, // Mn
    {0x0C64, 0x0C65, kind::escaped}, // unassigned
    {0x0C70, 0x0C76, kind::escaped}, // unassigned
    {0x0C80, 0x0C80, kind::base}, // Lo
    {0x0C81, 0x0C83, kind::combining}, // Mn, Mc
    {0x0C85, 0x0C8C, kind::base}, // Lo
    {0x0C8D, 0x0C8D, kind::escaped}, // unassigned
    {0x0C8E, 0x0C90, kind::base}, // Lo
    {0x0C91, 0x0C91, kind::escaped}, // unassigned
    {0x0C92, 0x0CA8, kind::base}, // Lo
    {0x0CA9, 0x0CA9, kind::escaped}, // unassigned
    {0x0CAA, 0x0CB3, kind::base}, // Lo
    {0x0CB4, 0x0CB4, kind::escaped}, // unassigned
    {0x0CB5, 0x0CB9, kind::base}, // Lo
    {0x0CBA, 0x0CBB, kind::escaped}, // unassigned
    {0x0CBC, 0x0CBC, kind::combining}, // Mn
    {0x0CBD, 0x0CBD, kind::base}, // Lo
    {0x0CBE, 0x0CC4, kind::combining}, // Mc, Mn
    {0x0CC5, 0x0CC5, kind::escaped}, // unassigned
    {0x0CC6, 0x0CC8, kind::combining}, // Mn, Mc
    {0x0CC9, 0x0CC9, kind::escaped}, // unassigned
    {0x0CCA, 0x0CCD, kind::combining}, // Mc, Mn
    {0x0CCE, 0x0CD4, kind::escaped}, // unassigned
    {0x0CD5, 0x0CD6, kind::combining}, // Mc
    {0x0CD7, 0x0CDD, kind::escaped}, // unassigned, new in 14.0
    {0x0CDE, 0x0CDE, kind::base}, // Lo
    {0x0CDF, 0x0CDF, kind::escaped}, // unassigned
    {0x0CE0, 0x0CE1, kind::base}, // Lo
    {0x0CE2, 0x0CE3, kind::combining}, // Mn
    {0x0CE4, 0x0CE5, kind::escaped}, // unassigned
    {0x0CF0, 0x0CF0, kind::escaped}, // unassigned
    {0x0CF1, 0x0CF2, kind::base}, // Lo
    {0x0CF3, 0x0CFF, kind::escaped}, // new in 15.0, unassigned
    {0x0D00, 0x0D03, kind::combining}, // Mn, Mc
    {0x0D04, 0x0D0C, kind::base}, // Lo
    {0x0D0D, 0x0D0D, kind::escaped}, // unassigned
    {0x0D0E, 0x0D10, kind::base}, // Lo
    {0x0D11, 0x0D11, kind::escaped}, // unassigned
    {0x0D12, 0x0D3A, kind::base}, // Lo
    {0x0D3B, 0x0D3C, kind::combining}, // Mn
    {0x0D3D, 0x0D3D, kind::base}, // Lo
    {0x0D3E, 0x0D44, kind::combining}, // Mc, Mn
    {0x0D45, 0x0D45, kind::escaped}, // unassigned
    {0x0D46, 0x0D48, kind::combining}, // Mc
    {0x0D49, 0x0D49, kind::escaped}, // unassigned
    {0x0D4A, 0x0D4D, kind::combining}, // Mc, Mn
    {0x0D4E, 0x0D4E, kind::base}, // Lo
    {0x0D50, 0x0D53, kind::escaped}, // unassigned
    {0x0D54, 0x0D56, kind::base}, // Lo
    {0x0D57, 0x0D57, kind::combining}, // Mc
    {0x0D5F, 0x0D61, kind::base}, // Lo
    {0x0D62, 0x0D63, kind::combining}, // Mn
    {0x0D64, 0x0D65, kind::escaped}, // unassigned
    {0x0D7A, 0x0D7F, kind::base}, // Lo
    {0x0D80, 0x0D80, kind::escaped}, // unassigned
    {0x0D81, 0x0D83, kind::combining}, // Mn, Mc
    {0x0D84, 0x0D84, kind::escaped}, // unassigned
    {0x0D85, 0x0D96, kind::base}, // Lo
    {0x0D97, 0x0D99, kind::escaped}, // unassigned
    {0x0D9A, 0x0DB1, kind::base}, // Lo
    {0x0DB2, 0x0DB2, kind::escaped}, // unassigned
    {0x0DB3, 0x0DBB, kind::base}, // Lo
    {0x0DBC, 0x0DBC, kind::escaped}, // unassigned
    {0x0DBD, 0x0DBD, kind::base}, // Lo
    {0x0DBE, 0x0DBF, kind::escaped}, // unassigned
    {0x0DC0, 0x0DC6, kind::base}, // Lo
    {0x0DC7, 0x0DC9, kind::escaped}, // unassigned
    {0x0DCA, 0x0DCA, kind::combining}, // Mn
    {0x0DCB, 0x0DCE, kind::escaped}, // unassigned
    {0x0DCF, 0x0DD4, kind::combining}, // Mc, Mn
    {0x0DD5, 0x0DD5, kind::escaped}, // unassigned
    {0x0DD6, 0x0DD6, kind::combining}, // Mn
    {0x0DD7, 0x0DD7, kind::escaped}, // unassigned
    {0x0DD8, 0x0DDF, kind::combining}, // Mc
    {0x0DE0, 0x0DE5, kind::escaped}, // unassigned
    {0x0DF0, 0x0DF1, kind::escaped}, // unassigned
    {0x0DF2, 0x0DF3, kind::combining}, // Mc
    {0x0DF5, 0x0E00, kind::escaped}, // unassigned
    {0x0E01, 0x0E30, kind::base}, // Lo
    {0x0E31, 0x0E31, kind::combining}, // Mn
    {0x0E32, 0x0E33, kind::base}, // Lo
    {0x0E34, 0x0E3A, kind::combining}, // Mn
    {0x0E3B, 0x0E3E, kind::escaped}, // unassigned
    {0x0E40, 0x0E46, kind::base}, // Lo, Lm
    {0x0E47, 0x0E4E, kind::combining}, // Mn
    {0x0E5C, 0x0E80, kind::escaped}, // unassigned
    {0x0E81, 0x0E82, kind::base}, // Lo
    {0x0E83, 0x0E83, kind::escaped}, // unassigned
    {0x0E84, 0x0E84, kind::base}, // Lo
    {0x0E85, 0x0E85, kind::escaped}, // unassigned
    {0x0E86, 0x0E8A, kind::base}, // Lo
    {0x0E8B, 0x0E8B, kind::escaped}, // unassigned
    {0x0E8C, 0x0EA3, kind::base}, // Lo
    {0x0EA4, 0x0EA4, kind::escaped}, // unassigned
    {0x0EA5, 0x0EA5, kind::base}, // Lo
    {0x0EA6, 0x0EA6, kind::escaped}, // unassigned
    {0x0EA7, 0x0EB0, kind::base}, // Lo
    {0x0EB1, 0x0EB1, kind::combining}, // Mn
    {0x0EB2, 0x0EB3, kind::base}, // Lo
    {0x0EB4, 0x0EBC, kind::combining}, // Mn
    {0x0EBD, 0x0EBD, kind::base}, // Lo
    {0x0EBE, 0x0EBF, kind::escaped}, // unassigned
    {0x0EC0, 0x0EC4, kind::base}, // Lo
    {0x0EC5, 0x0EC5, kind::escaped}, // unassigned
    {0x0EC6, 0x0EC6, kind::base}, // Lm
    {0x0EC7, 0x0EC7, kind::escaped}, // unassigned
    {0x0EC8, 0x0ECD, kind::combining}, // Mn
    {0x0ECE, 0x0ECF, kind::escaped}, // new in 15.0, unassigned
    {0x0EDA, 0x0EDB, kind::escaped}, // unassigned
    {0x0EDC, 0x0EDF, kind::base}, // Lo
    {0x0EE0, 0x0EFF, kind::escaped}, // unassigned
    {0x0F00, 0x0F00, kind::base}, // Lo
    {0x0F18, 0x0F19, kind::combining}, // Mn
    {0x0F35, 0x0F35, kind::combining}, // Mn
    {0x0F37, 0x0F37, kind::combining}, // Mn
    {0x0F39, 0x0F39, kind::combining}, // Mn
    {0x0F3E, 0x0F3F, kind::combining}, // Mc
    {0x0F40, 0x0F47, kind::base}, // Lo
    {0x0F48, 0x0F48, kind::escaped}, // unassigned
    {0x0F49, 0x0F6C, kind::base}, // Lo
    {0x0F6D, 0x0F70, kind::escaped}, // unassigned
    {0x0F71, 0x0F84, kind::combining}, // Mn, Mc
    {0x0F86, 0x0F87, kind::combining}, // Mn
    {0x0F88, 0x0F8C, kind::base}, // Lo
    {0x0F8D, 0x0F97, kind::combining}, // Mn
    {0x0F98, 0x0F98, kind::escaped}, // unassigned
    {0x0F99, 0x0FBC, kind::combining}, // Mn
    {0x0FBD, 0x0FBD, kind::escaped}, // unassigned
    {0x0FC6, 0x0FC6, kind::combining}, // Mn
    {0x0FCD, 0x0FCD, kind::escaped}, // unassigned
    {0x0FDB, 0x0FFF, kind::escaped}, // unassigned
    {0x1000, 0x102A, kind::base}, // Lo
    {0x102B, 0x103E, kind::combining}, // Mc, Mn
    {0x103F, 0x103F, kind::base}, // Lo
    {0x1050, 0x1055, kind::base}, // Lo
    {0x1056, 0x1059, kind::combining}, // Mc, Mn
    {0x105A, 0x105D, kind::base}, // Lo
    {0x105E, 0x1060, kind::combining}, // Mn
    {0x1061, 0x1061, kind::base}, // Lo
    {0x1062, 0x1064, kind::combining}, // Mc
    {0x1065, 0x1066, kind::base}, // Lo
    {0x1067, 0x106D, kind::combining}, // Mc
    {0x106E, 0x1070, kind::base}, // Lo
    {0x1071, 0x1074, kind::combining}, // Mn
    {0x1075, 0x1081, kind::base}, // Lo
    {0x1082, 0x108D, kind::combining}, // Mn, Mc
    {0x108E, 0x108E, kind::base}, // Lo
    {0x108F, 0x108F, kind::combining}, // Mc
    {0x109A, 0x109D, kind::combining}, // Mc, Mn
    {0x10A0, 0x10C5, kind::base}, // Lu
    {0x10C6, 0x10C6, kind::escaped}, // unassigned
    {0x10C7, 0x10C7, kind::base}, // Lu
    {0x10C8, 0x10CC, kind::escaped}, // unassigned
    {0x10CD, 0x10CD, kind::base}, // Lu
    {0x10CE, 0x10CF, kind::escaped}, // unassigned
    {0x10D0, 0x10FA, kind::base}, // Ll
    {0x10FC, 0x10FF, kind::base}, // Lm, Ll
    {0x1100, 0x115E, kind::jamo}, // Hangul jamo
    {0x115F, 0x1160, kind::escaped}, // default-ignorable
    {0x1161, 0x11FF, kind::trailing_jamo}, // Hangul vowel and final jamo
    {0x1200, 0x1248, kind::base}, // Lo
    {0x1249, 0x1249, kind::escaped}, // unassigned
    {0x124A, 0x124D, kind::base}, // Lo
    {0x124E, 0x124F, kind::escaped}, // unassigned
    {0x1250, 0x1256, kind::base}, // Lo
    {0x1257, 0x1257, kind::escaped}, // unassigned
    {0x1258, 0x1258, kind::base}, // Lo
    {0x1259, 0x1259, kind::escaped}, // unassigned
    {0x125A, 0x125D, kind::base}, // Lo
    {0x125E, 0x125F, kind::escaped}, // unassigned
    {0x1260, 0x1288, kind::base}, // Lo
    {0x1289, 0x1289, kind::escaped}, // unassigned
    {0x128A, 0x128D, kind::base}, // Lo
    {0x128E, 0x128F, kind::escaped}, // unassigned
    {0x1290, 0x12B0, kind::base}, // Lo
    {0x12B1, 0x12B1, kind::escaped}, // unassigned
    {0x12B2, 0x12B5, kind::base}, // Lo
    {0x12B6, 0x12B7, kind::escaped}, // unassigned
    {0x12B8, 0x12BE, kind::base}, // Lo
    {0x12BF, 0x12BF, kind::escaped}, // unassigned
    {0x12C0, 0x12C0, kind::base}, // Lo
    {0x12C1, 0x12C1, kind::escaped}, // unassigned
    {0x12C2, 0x12C5, kind::base}, // Lo
    {0x12C6, 0x12C7, kind::escaped}, // unassigned
    {0x12C8, 0x12D6, kind::base}, // Lo
    {0x12D7, 0x12D7, kind::escaped}, // unassigned
    {0x12D8, 0x1310, kind::base}, // Lo
    {0x1311, 0x1311, kind::escaped}, // unassigned
    {0x1312, 0x1315, kind::base}, // Lo
    {0x1316, 0x1317, kind::escaped}, // unassigned
    {0x1318, 0x135A, kind::base}, // Lo
    {0x135B, 0x135C, kind::escaped}, // unassigned
    {0x135D, 0x135F, kind::combining}, // Mn
    {0x137D, 0x137F, kind::escaped}, // unassigned
    {0x1380, 0x138F, kind::base}, // Lo
    {0x139A, 0x139F, kind::escaped}, // unassigned
    {0x13A0, 0x13F5, kind::base}, // Lu
    {0x13F6, 0x13F7, kind::escaped}, // unassigned
    {0x13F8, 0x13FD, kind::base}, // Ll
    {0x13FE, 0x13FF, kind::escaped}, // unassigned
    {0x1401, 0x166C, kind::base}, // Lo
    {0x166F, 0x167F, kind::base}, // Lo
    {0x1681, 0x169A, kind::base}, // Lo
    {0x169D, 0x169F, kind::escaped}, // unassigned
    {0x16A0, 0x16EA, kind::base}, // Lo
    {0x16F1, 0x16F8, kind::base}, // Lo
    {0x16F9, 0x16FF, kind::escaped}, // unassigned
    {0x1700, 0x170C, kind::base}, // Lo
    {0x170D, 0x170D, kind::escaped}, // new in 14.0
    {0x170E, 0x1711, kind::base}, // Lo
    {0x1712, 0x1714, kind::combining}, // Mn
    {0x1715, 0x171F, kind::escaped}, // new in 14.0, unassigned
    {0x1720, 0x1731, kind::base}, // Lo
    {0x1732, 0x1734, kind::combining}, // Mn, Mc
    {0x1737, 0x173F, kind::escaped}, // unassigned
    {0x1740, 0x1751, kind::base}, // Lo
    {0x1752, 0x1753, kind::combining}, // Mn
    {0x1754, 0x175F, kind::escaped}, // unassigned
    {0x1760, 0x176C, kind::base}, // Lo
    {0x176D, 0x176D, kind::escaped}, // unassigned
    {0x176E, 0x1770, kind::base}, // Lo
    {0x1771, 0x1771, kind::escaped}, // unassigned
    {0x1772, 0x1773, kind::combining}, // Mn
    {0x1774, 0x177F, kind::escaped}, // unassigned
    {0x1780, 0x17B3, kind::base}, // Lo
    {0x17B4, 0x17B5, kind::escaped}, // default-ignorable
    {0x17B6, 0x17D3, kind::combining}, // Mc, Mn
    {0x17D7, 0x17D7, kind::base}, // Lm
    {0x17DC, 0x17DC, kind::base}, // Lo
    {0x17DD, 0x17DD, kind::combining}, // Mn
    {0x17DE, 0x17DF, kind::escaped}, // unassigned
    {0x17EA, 0x17EF, kind::escaped}, // unassigned
    {0x17FA, 0x17FF, kind::escaped}, // unassigned
    {0x180B, 0x180F, kind::escaped}, // default-ignorable, new in 14.0
    {0x181A, 0x181F, kind::escaped}, // unassigned
    {0x1820, 0x1878, kind::base}, // Lo, Lm
    {0x1879, 0x187F, kind::escaped}, // unassigned
    {0x1880, 0x1884, kind::base}, // Lo
    {0x1885, 0x1886, kind::combining}, // Mn
    {0x1887, 0x18A8, kind::base}, // Lo
    {0x18A9, 0x18A9, kind::combining}, // Mn
    {0x18AA, 0x18AA, kind::base}, // Lo
    {0x18AB, 0x18AF, kind::escaped}, // unassigned
    {0x18B0, 0x18F5, kind::base}, // Lo
    {0x18F6, 0x18FF, kind::escaped}, // unassigned
    {0x1900, 0x191E, kind::base}, // Lo
    {0x191F, 0x191F, kind::escaped}, // unassigned
    {0x1920, 0x192B, kind::combining}, // Mn, Mc
    {0x192C, 0x192F, kind::escaped}, // unassigned
    {0x1930, 0x193B, kind::combining}, // Mc, Mn
    {0x193C, 0x193F, kind::escaped}, // unassigned
    {0x1941, 0x1943, kind::escaped}, // unassigned
    {0x1950, 0x196D, kind::base}, // Lo
    {0x196E, 0x196F, kind::escaped}, // unassigned
    {0x1970, 0x1974, kind::base}, // Lo
    {0x1975, 0x197F, kind::escaped}, // unassigned
    {0x1980, 0x19AB, kind::base}, // Lo
    {0x19AC, 0x19AF, kind::escaped}, // unassigned
    {0x19B0, 0x19C9, kind::base}, // Lo
    {0x19CA, 0x19CF, kind::escaped}, // unassigned
    {0x19DB, 0x19DD, kind::escaped}, // unassigned
    {0x1A00, 0x1A16, kind::base}, // Lo
    {0x1A17, 0x1A1B, kind::combining}, // Mn, Mc
    {0x1A1C, 0x1A1D, kind::escaped}, // unassigned
    {0x1A20, 0x1A54, kind::base}, // Lo
    {0x1A55, 0x1A5E, kind::combining}, // Mc, Mn
    {0x1A5F, 0x1A5F, kind::escaped}, // unassigned
    {0x1A60, 0x1A7C, kind::combining}, // Mn, Mc
    {0x1A7D, 0x1A7E, kind::escaped}, // unassigned
    {0x1A7F, 0x1A7F, kind::combining}, // Mn
    {0x1A8A, 0x1A8F, kind::escaped}, // unassigned
    {0x1A9A, 0x1A9F, kind::escaped}, // unassigned
    {0x1AA7, 0x1AA7, kind::base}, // Lm
    {0x1AAE, 0x1AAF, kind::escaped}, // unassigned
    {0x1AB0, 0x1AC0, kind::combining}, // Mn, Me
    {0x1AC1, 0x1AFF, kind::escaped}, // new in 14.0, unassigned
    {0x1B00, 0x1B04, kind::combining}, // Mn, Mc
    {0x1B05, 0x1B33, kind::base}, // Lo
    {0x1B34, 0x1B44, kind::combining}, // Mn, Mc
    {0x1B45, 0x1B4B, kind::base}, // Lo
    {0x1B4C, 0x1B4F, kind::escaped}, // new in 14.0, unassigned
    {0x1B6B, 0x1B73, kind::combining}, // Mn
    {0x1B7D, 0x1B7F, kind::escaped}, // new in 14.0, unassigned
    {0x1B80, 0x1B82, kind::combining}, // Mn, Mc
    {0x1B83, 0x1BA0, kind::base}, // Lo
    {0x1BA1, 0x1BAD, kind::combining}, // Mc, Mn
    {0x1BAE, 0x1BAF, kind::base}, // Lo
    {0x1BBA, 0x1BE5, kind::base}, // Lo
    {0x1BE6, 0x1BF3, kind::combining}, // Mn, Mc
    {0x1BF4, 0x1BFB, kind::escaped}, // unassigned
    {0x1C00, 0x1C23, kind::base}, // Lo
    {0x1C24, 0x1C37, kind::combining}, // Mc, Mn
    {0x1C38, 0x1C3A, kind::escaped}, // unassigned
    {0x1C4A, 0x1C4C, kind::escaped}, // unassigned
    {0x1C4D, 0x1C4F, kind::base}, // Lo
    {0x1C5A, 0x1C7D, kind::base}, // Lo, Lm
    {0x1C80, 0x1C88, kind::base}, // Ll
    {0x1C89, 0x1C8F, kind::escaped}, // unassigned
    {0x1C90, 0x1CBA, kind::base}, // Lu
    {0x1CBB, 0x1CBC, kind::escaped}, // unassigned
    {0x1CBD, 0x1CBF, kind::base}, // Lu
    {0x1CC8, 0x1CCF, kind::escaped}, // unassigned
    {0x1CD0, 0x1CD2, kind::combining}, // Mn
    {0x1CD4, 0x1CD4, kind::escaped}, // overlay mark
    {0x1CD5, 0x1CE1, kind::combining}, // Mn, Mc
    {0x1CE2, 0x1CE8, kind::escaped}, // overlay mark
    {0x1CE9, 0x1CEC, kind::base}, // Lo
    {0x1CED, 0x1CED, kind::combining}, // Mn
    {0x1CEE, 0x1CF3, kind::base}, // Lo
    {0x1CF4, 0x1CF4, kind::combining}, // Mn
    {0x1CF5, 0x1CF6, kind::base}, // Lo
    {0x1CF7, 0x1CF9, kind::combining}, // Mc, Mn
    {0x1CFA, 0x1CFA, kind::base}, // Lo
    {0x1CFB, 0x1CFF, kind::escaped}, // unassigned
    {0x1D00, 0x1DBF, kind::base}, // Ll, Lm
    {0x1DC0, 0x1DF9, kind::combining}, // Mn
    {0x1DFA, 0x1DFA, kind::escaped}, // new in 14.0
    {0x1DFB, 0x1DFF, kind::combining}, // Mn
    {0x1E00, 0x1F15, kind::base}, // Lu, Ll
    {0x1F16, 0x1F17, kind::escaped}, // unassigned
    {0x1F18, 0x1F1D, kind::base}, // Lu
    {0x1F1E, 0x1F1F, kind::escaped}, // unassigned
    {0x1F20, 0x1F45, kind::base}, // Ll, Lu
    {0x1F46, 0x1F47, kind::escaped}, // unassigned
    {0x1F48, 0x1F4D, kind::base}, // Lu
    {0x1F4E, 0x1F4F, kind::escaped}, // unassigned
    {0x1F50, 0x1F57, kind::base}, // Ll
    {0x1F58, 0x1F58, kind::escaped}, // unassigned
    {0x1F59, 0x1F59, kind::base}, // Lu
    {0x1F5A, 0x1F5A, kind::escaped}, // unassigned
    {0x1F5B, 0x1F5B, kind::base}, // Lu
    {0x1F5C, 0x1F5C, kind::escaped}, // unassigned
    {0x1F5D, 0x1F5D, kind::base}, // Lu
    {0x1F5E, 0x1F5E, kind::escaped}, // unassigned
    {0x1F5F, 0x1F7D, kind::base}, // Lu, Ll
    {0x1F7E, 0x1F7F, kind::escaped}, // unassigned
    {0x1F80, 0x1FB4, kind::base}, // Ll, Lt
    {0x1FB5, 0x1FB5, kind::escaped}, // unassigned
    {0x1FB6, 0x1FBC, kind::base}, // Ll, Lu, Lt
    {0x1FBE, 0x1FBE, kind::base}, // Ll
    {0x1FC2, 0x1FC4, kind::base}, // Ll
    {0x1FC5, 0x1FC5, kind::escaped}, // unassigned
    {0x1FC6, 0x1FCC, kind::base}, // Ll, Lu, Lt
    {0x1FD0, 0x1FD3, kind::base}, // Ll
    {0x1FD4, 0x1FD5, kind::escaped}, // unassigned
    {0x1FD6, 0x1FDB, kind::base}, // Ll, Lu
    {0x1FDC, 0x1FDC, kind::escaped}, // unassigned
    {0x1FE0, 0x1FEC, kind::base}, // Ll, Lu
    {0x1FF0, 0x1FF1, kind::escaped}, // unassigned
    {0x1FF2, 0x1FF4, kind::base}, // Ll
    {0x1FF5, 0x1FF5, kind::escaped}, // unassigned
    {0x1FF6, 0x1FFC, kind::base}, // Ll, Lu, Lt
    {0x1FFF, 0x1FFF, kind::escaped}, // unassigned
    {0x200B, 0x200F, kind::escaped}, // default-ignorable
    {0x2028, 0x202E, kind::escaped}, // LINE SEPARATOR, PARAGRAPH SEPARATOR, default-ignorable
    {0x2060, 0x206F, kind::escaped}, // default-ignorable, unassigned
    {0x2071, 0x2071, kind::base}, // Lm
    {0x2072, 0x2073, kind::escaped}, // unassigned
    {0x207F, 0x207F, kind::base}, // Lm
    {0x208F, 0x208F, kind::escaped}, // unassigned
    {0x2090, 0x209C, kind::base}, // Lm
    {0x209D, 0x209F, kind::escaped}, // unassigned
    {0x20C0, 0x20CF, kind::escaped}, // new in 14.0, unassigned
    {0x20D0, 0x20D1, kind::combining}, // Mn
    {0x20D2, 0x20D3, kind::escaped}, // overlay mark
    {0x20D4, 0x20D7, kind::combining}, // Mn
    {0x20D8, 0x20DA, kind::escaped}, // overlay mark
    {0x20DB, 0x20E4, kind::combining}, // Mn, Me
    {0x20E5, 0x20E6, kind::escaped}, // looks like a backslash, overlay mark
    {0x20E7, 0x20E9, kind::combining}, // Mn
    {0x20EA, 0x20EB, kind::escaped}, // overlay mark
    {0x20EC, 0x20F0, kind::combining}, // Mn
    {0x20F1, 0x20FF, kind::escaped}, // unassigned
    {0x2102, 0x2102, kind::base}, // Lu
    {0x2107, 0x2107, kind::base}, // Lu
    {0x210A, 0x2113, kind::base}, // Ll, Lu
    {0x2115, 0x2115, kind::base}, // Lu
    {0x2119, 0x211D, kind::base}, // Lu
    {0x2124, 0x2124, kind::base}, // Lu
    {0x2126, 0x2126, kind::base}, // Lu
    {0x2128, 0x2128, kind::base}, // Lu
    {0x212A, 0x212D, kind::base}, // Lu
    {0x212F, 0x2139, kind::base}, // Ll, Lu, Lo
    {0x213C, 0x213F, kind::base}, // Ll, Lu
    {0x2145, 0x2149, kind::base}, // Lu, Ll
    {0x214E, 0x214E, kind::base}, // Ll
    {0x2183, 0x2184, kind::base}, // Lu, Ll
    {0x218C, 0x218F, kind::escaped}, // unassigned
    {0x2216, 0x2216, kind::escaped}, // looks like a backslash
    {0x2427, 0x243F, kind::escaped}, // unassigned
    {0x244B, 0x245F, kind::escaped}, // unassigned
    {0x2572, 0x2572, kind::escaped}, // looks like a backslash
    {0x261D, 0x261D, kind::modifier_base}, // Emoji_Modifier_Base
    {0x26F9, 0x26F9, kind::modifier_base}, // Emoji_Modifier_Base
    {0x270A, 0x270D, kind::modifier_base}, // Emoji_Modifier_Base
    {0x27CD, 0x27CD, kind::escaped}, // looks like a backslash
    {0x29F5, 0x29F5, kind::escaped}, // looks like a backslash
    {0x29F9, 0x29F9, kind::escaped}, // looks like a backslash
    {0x2B74, 0x2B75, kind::escaped}, // unassigned
    {0x2B96, 0x2B96, kind::escaped}, // unassigned
    {0x2C00, 0x2C2E, kind::base}, // Lu
    {0x2C2F, 0x2C2F, kind::escaped}, // new in 14.0
    {0x2C30, 0x2C5E, kind::base}, // Ll
    {0x2C5F, 0x2C5F, kind::escaped}, // new in 14.0
    {0x2C60, 0x2CE4, kind::base}, // Lu, Ll, Lm
    {0x2CEB, 0x2CEE, kind::base}, // Lu, Ll
    {0x2CEF, 0x2CF1, kind::combining}, // Mn
    {0x2CF2, 0x2CF3, kind::base}, // Lu, Ll
    {0x2CF4, 0x2CF8, kind::escaped}, // unassigned
    {0x2D00, 0x2D25, kind::base}, // Ll
    {0x2D26, 0x2D26, kind::escaped}, // unassigned
    {0x2D27, 0x2D27, kind::base}, // Ll
    {0x2D28, 0x2D2C, kind::escaped}, // unassigned
    {0x2D2D, 0x2D2D, kind::base}, // Ll
    {0x2D2E, 0x2D2F, kind::escaped}, // unassigned
    {0x2D30, 0x2D67, kind::base}, // Lo
    {0x2D68, 0x2D6E, kind::escaped}, // unassigned
    {0x2D6F, 0x2D6F, kind::base}, // Lm
    {0x2D71, 0x2D7E, kind::escaped}, // unassigned
    {0x2D7F, 0x2D7F, kind::combining}, // Mn
    {0x2D80, 0x2D96, kind::base}, // Lo
    {0x2D97, 0x2D9F, kind::escaped}, // unassigned
    {0x2DA0, 0x2DA6, kind::base}, // Lo
    {0x2DA7, 0x2DA7, kind::escaped}, // unassigned
    {0x2DA8, 0x2DAE, kind::base}, // Lo
    {0x2DAF, 0x2DAF, kind::escaped}, // unassigned
    {0x2DB0, 0x2DB6, kind::base}, // Lo
    {0x2DB7, 0x2DB7, kind::escaped}, // unassigned
    {0x2DB8, 0x2DBE, kind::base}, // Lo
    {0x2DBF, 0x2DBF, kind::escaped}, // unassigned
    {0x2DC0, 0x2DC6, kind::base}, // Lo
    {0x2DC7, 0x2DC7, kind::escaped}, // unassigned
    {0x2DC8, 0x2DCE, kind::base}, // Lo
    {0x2DCF, 0x2DCF, kind::escaped}, // unassigned
    {0x2DD0, 0x2DD6, kind::base}, // Lo
    {0x2DD7, 0x2DD7, kind::escaped}, // unassigned
    {0x2DD8, 0x2DDE, kind::base}, // Lo
    {0x2DDF, 0x2DDF, kind::escaped}, // unassigned
    {0x2DE0, 0x2DFF, kind::combining}, // Mn
    {0x2E2F, 0x2E2F, kind::base}, // Lm
    {0x2E53, 0x2E7F, kind::escaped}, // new in 14.0, unassigned
    {0x2E9A, 0x2E9A, kind::escaped}, // unassigned
    {0x2EF4, 0x2EFF, kind::escaped}, // unassigned
    {0x2FD6, 0x2FEF, kind::escaped}, // unassigned
    {0x2FFC, 0x2FFF, kind::escaped}, // unassigned
    {0x3005, 0x3006, kind::base}, // Lm, Lo
    {0x302A, 0x302F, kind::combining}, // Mn, Mc
    {0x3031, 0x3035, kind::base}, // Lm
    {0x303B, 0x303C, kind::base}, // Lm, Lo
    {0x3040, 0x3040, kind::escaped}, // unassigned
    {0x3041, 0x3096, kind::base}, // Lo
    {0x3097, 0x3098, kind::escaped}, // unassigned
    {0x3099, 0x309A, kind::combining}, // Mn
    {0x309D, 0x309F, kind::base}, // Lm, Lo
    {0x30A1, 0x30FA, kind::base}, // Lo
    {0x30FC, 0x30FF, kind::base}, // Lm, Lo
    {0x3100, 0x3104, kind::escaped}, // unassigned
    {0x3105, 0x312F, kind::base}, // Lo
    {0x3130, 0x3130, kind::escaped}, // unassigned
    {0x3131, 0x3163, kind::base}, // Lo
    {0x3164, 0x3164, kind::escaped}, // default-ignorable
    {0x3165, 0x318E, kind::base}, // Lo
    {0x318F, 0x318F, kind::escaped}, // unassigned
    {0x31A0, 0x31BF, kind::base}, // Lo
    {0x31E4, 0x31EF, kind::escaped}, // unassigned
    {0x31F0, 0x31FF, kind::base}, // Lo
    {0x321F, 0x321F, kind::escaped}, // unassigned
    {0x3400, 0x4DBF, kind::base}, // Lo
    {0x4E00, 0x9FFC, kind::base}, // Lo
    {0x9FFD, 0x9FFF, kind::escaped}, // new in 14.0
    {0xA000, 0xA48C, kind::base}, // Lo, Lm
    {0xA48D, 0xA48F, kind::escaped}, // unassigned
    {0xA4C7, 0xA4CF, kind::escaped}, // unassigned
    {0xA4D0, 0xA4FD, kind::base}, // Lo, Lm
    {0xA500, 0xA60C, kind::base}, // Lo, Lm
    {0xA610, 0xA61F, kind::base}, // Lo
    {0xA62A, 0xA62B, kind::base}, // Lo
    {0xA62C, 0xA63F, kind::escaped}, // unassigned
    {0xA640, 0xA66E, kind::base}, // Lu, Ll, Lo
    {0xA66F, 0xA672, kind::combining}, // Mn, Me
    {0xA674, 0xA67D, kind::combining}, // Mn
    {0xA67F, 0xA69D, kind::base}, // Lm, Lu, Ll
    {0xA69E, 0xA69F, kind::combining}, // Mn
    {0xA6A0, 0xA6E5, kind::base}, // Lo
    {0xA6F0, 0xA6F1, kind::combining}, // Mn
    {0xA6F8, 0xA6FF, kind::escaped}, // unassigned
    {0xA717, 0xA71F, kind::base}, // Lm
    {0xA722, 0xA788, kind::base}, // Lu, Ll, Lm
    {0xA78B, 0xA7BF, kind::base}, // Lu, Ll, Lo
    {0xA7C0, 0xA7C1, kind::escaped}, // new in 14.0
    {0xA7C2, 0xA7CA, kind::base}, // Lu, Ll
    {0xA7CB, 0xA7F4, kind::escaped}, // unassigned, new in 14.0
    {0xA7F5, 0xA801, kind::base}, // Lu, Ll, Lo, Lm
    {0xA802, 0xA802, kind::combining}, // Mn
    {0xA803, 0xA805, kind::base}, // Lo
    {0xA806, 0xA806, kind::combining}, // Mn
    {0xA807, 0xA80A, kind::base}, // Lo
    {0xA80B, 0xA80B, kind::combining}, // Mn
    {0xA80C, 0xA822, kind::base}, // Lo
    {0xA823, 0xA827, kind::combining}, // Mc, Mn
    {0xA82C, 0xA82C, kind::combining}, // Mn
    {0xA82D, 0xA82F, kind::escaped}, // unassigned
    {0xA83A, 0xA83F, kind::escaped}, // unassigned
    {0xA840, 0xA873, kind::base}, // Lo
    {0xA878, 0xA87F, kind::escaped}, // unassigned
    {0xA880, 0xA881, kind::combining}, // Mc
    {0xA882, 0xA8B3, kind::base}, // Lo
    {0xA8B4, 0xA8C5, kind::combining}, // Mc, Mn
    {0xA8C6, 0xA8CD, kind::escaped}, // unassigned
    {0xA8DA, 0xA8DF, kind::escaped}, // unassigned
    {0xA8E0, 0xA8F1, kind::combining}, // Mn
    {0xA8F2, 0xA8F7, kind::base}, // Lo
    {0xA8FB, 0xA8FB, kind::base}, // Lo
    {0xA8FD, 0xA8FE, kind::base}, // Lo
    {0xA8FF, 0xA8FF, kind::combining}, // Mn
    {0xA90A, 0xA925, kind::base}, // Lo
    {0xA926, 0xA92D, kind::combining}, // Mn
    {0xA930, 0xA946, kind::base}, // Lo
    {0xA947, 0xA953, kind::combining}, // Mn, Mc
    {0xA954, 0xA95E, kind::escaped}, // unassigned
    {0xA960, 0xA97C, kind::jamo}, // Hangul jamo
    {0xA97D, 0xA97F, kind::escaped}, // unassigned
    {0xA980, 0xA983, kind::combining}, // Mn, Mc
    {0xA984, 0xA9B2, kind::base}, // Lo
    {0xA9B3, 0xA9C0, kind::combining}, // Mn, Mc
    {0xA9CE, 0xA9CE, kind::escaped}, // unassigned
    {0xA9CF, 0xA9CF, kind::base}, // Lm
    {0xA9DA, 0xA9DD, kind::escaped}, // unassigned
    {0xA9E0, 0xA9E4, kind::base}, // Lo
    {0xA9E5, 0xA9E5, kind::combining}, // Mn
    {0xA9E6, 0xA9EF, kind::base}, // Lm, Lo
    {0xA9FA, 0xA9FE, kind::base}, // Lo
    {0xA9FF, 0xA9FF, kind::escaped}, // unassigned
    {0xAA00, 0xAA28, kind::base}, // Lo
    {0xAA29, 0xAA36, kind::combining}, // Mn, Mc
    {0xAA37, 0xAA3F, kind::escaped}, // unassigned
    {0xAA40, 0xAA42, kind::base}, // Lo
    {0xAA43, 0xAA43, kind::combining}, // Mn
    {0xAA44, 0xAA4B, kind::base}, // Lo
    {0xAA4C, 0xAA4D, kind::combining}, // Mn, Mc
    {0xAA4E, 0xAA4F, kind::escaped}, // unassigned
    {0xAA5A, 0xAA5B, kind::escaped}, // unassigned
    {0xAA60, 0xAA76, kind::base}, // Lo, Lm
    {0xAA7A, 0xAA7A, kind::base}, // Lo
    {0xAA7B, 0xAA7D, kind::combining}, // Mc, Mn
    {0xAA7E, 0xAAAF, kind::base}, // Lo
    {0xAAB0, 0xAAB0, kind::combining}, // Mn
    {0xAAB1, 0xAAB1, kind::base}, // Lo
    {0xAAB2, 0xAAB4, kind::combining}, // Mn
    {0xAAB5, 0xAAB6, kind::base}, // Lo
    {0xAAB7, 0xAAB8, kind::combining}, // Mn
    {0xAAB9, 0xAABD, kind::base}, // Lo
    {0xAABE, 0xAABF, kind::combining}, // Mn
    {0xAAC0, 0xAAC0, kind::base}, // Lo
    {0xAAC1, 0xAAC1, kind::combining}, // Mn
    {0xAAC2, 0xAAC2, kind::base}, // Lo
    {0xAAC3, 0xAADA, kind::escaped}, // unassigned
    {0xAADB, 0xAADD, kind::base}, // Lo, Lm
    {0xAAE0, 0xAAEA, kind::base}, // Lo
    {0xAAEB, 0xAAEF, kind::combining}, // Mc, Mn
    {0xAAF2, 0xAAF4, kind::base}, // Lo, Lm
    {0xAAF5, 0xAAF6, kind::combining}, // Mc, Mn
    {0xAAF7, 0xAB00, kind::escaped}, // unassigned
    {0xAB01, 0xAB06, kind::base}, // Lo
    {0xAB07, 0xAB08, kind::escaped}, // unassigned
    {0xAB09, 0xAB0E, kind::base}, // Lo
    {0xAB0F, 0xAB10, kind::escaped}, // unassigned
    {0xAB11, 0xAB16, kind::base}, // Lo
    {0xAB17, 0xAB1F, kind::escaped}, // unassigned
    {0xAB20, 0xAB26, kind::base}, // Lo
    {0xAB27, 0xAB27, kind::escaped}, // unassigned
    {0xAB28, 0xAB2E, kind::base}, // Lo
    {0xAB2F, 0xAB2F, kind::escaped}, // unassigned
    {0xAB30, 0xAB5A, kind::base}, // Ll
    {0xAB5C, 0xAB69, kind::base}, // Lm, Ll
    {0xAB6C, 0xAB6F, kind::escaped}, // unassigned
    {0xAB70, 0xABE2, kind::base}, // Ll, Lo
    {0xABE3, 0xABEA, kind::combining}, // Mc, Mn
    {0xABEC, 0xABED, kind::combining}, // Mc, Mn
    {0xABEE, 0xABEF, kind::escaped}, // unassigned
    {0xABFA, 0xABFF, kind::escaped}, // unassigned
    {0xAC00, 0xD7A3, kind::base}, // Lo
    {0xD7A4, 0xD7AF, kind::escaped}, // unassigned
    {0xD7B0, 0xD7C6, kind::trailing_jamo}, // Hangul vowel and final jamo
    {0xD7C7, 0xD7CA, kind::escaped}, // unassigned
    {0xD7CB, 0xD7FB, kind::trailing_jamo}, // Hangul vowel and final jamo
    {0xD7FC, 0xD7FF, kind::escaped}, // unassigned
    {0xF900, 0xFA6D, kind::base}, // Lo
    {0xFA6E, 0xFA6F, kind::escaped}, // unassigned
    {0xFA70, 0xFAD9, kind::base}, // Lo
    {0xFADA, 0xFAFF, kind::escaped}, // unassigned
    {0xFB00, 0xFB06, kind::base}, // Ll
    {0xFB07, 0xFB12, kind::escaped}, // unassigned
    {0xFB13, 0xFB17, kind::base}, // Ll
    {0xFB18, 0xFB1C, kind::escaped}, // unassigned
    {0xFB1D, 0xFB1D, kind::base}, // Lo
    {0xFB1E, 0xFB1E, kind::combining}, // Mn
    {0xFB1F, 0xFB28, kind::base}, // Lo
    {0xFB2A, 0xFB36, kind::base}, // Lo
    {0xFB37, 0xFB37, kind::escaped}, // unassigned
    {0xFB38, 0xFB3C, kind::base}, // Lo
    {0xFB3D, 0xFB3D, kind::escaped}, // unassigned
    {0xFB3E, 0xFB3E, kind::base}, // Lo
    {0xFB3F, 0xFB3F, kind::escaped}, // unassigned
    {0xFB40, 0xFB41, kind::base}, // Lo
    {0xFB42, 0xFB42, kind::escaped}, // unassigned
    {0xFB43, 0xFB44, kind::base}, // Lo
    {0xFB45, 0xFB45, kind::escaped}, // unassigned
    {0xFB46, 0xFBB1, kind::base}, // Lo
    {0xFBC2, 0xFBD2, kind::escaped}, // new in 14.0, unassigned
    {0xFBD3, 0xFD3D, kind::base}, // Lo
    {0xFD40, 0xFD4F, kind::escaped}, // new in 14.0
    {0xFD50, 0xFD8F, kind::base}, // Lo
    {0xFD90, 0xFD91, kind::escaped}, // unassigned
    {0xFD92, 0xFDC7, kind::base}, // Lo
    {0xFDC8, 0xFDEF, kind::escaped}, // unassigned, new in 14.0, noncharacters
    {0xFDF0, 0xFDFB, kind::base}, // Lo
    {0xFDFE, 0xFE0F, kind::escaped}, // new in 14.0, default-ignorable
    {0xFE1A, 0xFE1F, kind::escaped}, // unassigned
    {0xFE20, 0xFE2F, kind::combining}, // Mn
    {0xFE53, 0xFE53, kind::escaped}, // unassigned
    {0xFE67, 0xFE68, kind::escaped}, // unassigned, looks like a backslash
    {0xFE6C, 0xFE6F, kind::escaped}, // unassigned
    {0xFE70, 0xFE74, kind::base}, // Lo
    {0xFE75, 0xFE75, kind::escaped}, // unassigned
    {0xFE76, 0xFEFC, kind::base}, // Lo
    {0xFEFD, 0xFF00, kind::escaped}, // unassigned, default-ignorable
    {0xFF21, 0xFF3A, kind::base}, // Lu
    {0xFF3C, 0xFF3C, kind::escaped}, // looks like a backslash
    {0xFF41, 0xFF5A, kind::base}, // Ll
    {0xFF66, 0xFF9F, kind::base}, // Lo, Lm
    {0xFFA0, 0xFFA0, kind::escaped}, // default-ignorable
    {0xFFA1, 0xFFBE, kind::base}, // Lo
    {0xFFBF, 0xFFC1, kind::escaped}, // unassigned
    {0xFFC2, 0xFFC7, kind::base}, // Lo
    {0xFFC8, 0xFFC9, kind::escaped}, // unassigned
    {0xFFCA, 0xFFCF, kind::base}, // Lo
    {0xFFD0, 0xFFD1, kind::escaped}, // unassigned
    {0xFFD2, 0xFFD7, kind::base}, // Lo
    {0xFFD8, 0xFFD9, kind::escaped}, // unassigned
    {0xFFDA, 0xFFDC, kind::base}, // Lo
    {0xFFDD, 0xFFDF, kind::escaped}, // unassigned
    {0xFFE7, 0xFFE7, kind::escaped}, // unassigned
    {0xFFEF, 0xFFFB, kind::escaped}, // unassigned, Cf
    {0xFFFE, 0xFFFF, kind::escaped}, // noncharacters
    {0x10000, 0x1000B, kind::base}, // Lo
    {0x1000C, 0x1000C, kind::escaped}, // unassigned
    {0x1000D, 0x10026, kind::base}, // Lo
    {0x10027, 0x10027, kind::escaped}, // unassigned
    {0x10028, 0x1003A, kind::base}, // Lo
    {0x1003B, 0x1003B, kind::escaped}, // unassigned
    {0x1003C, 0x1003D, kind::base}, // Lo
    {0x1003E, 0x1003E, kind::escaped}, // unassigned
    {0x1003F, 0x1004D, kind::base}, // Lo
    {0x1004E, 0x1004F, kind::escaped}, // unassigned
    {0x10050, 0x1005D, kind::base}, // Lo
    {0x1005E, 0x1007F, kind::escaped}, // unassigned
    {0x10080, 0x100FA, kind::base}, // Lo
    {0x100FB, 0x100FF, kind::escaped}, // unassigned
    {0x10103, 0x10106, kind::escaped}, // unassigned
    {0x10134, 0x10136, kind::escaped}, // unassigned
    {0x1018F, 0x1018F, kind::escaped}, // unassigned
    {0x1019D, 0x1019F, kind::escaped}, // unassigned
    {0x101A1, 0x101CF, kind::escaped}, // unassigned
    {0x101FD, 0x101FD, kind::combining}, // Mn
    {0x101FE, 0x1027F, kind::escaped}, // unassigned
    {0x10280, 0x1029C, kind::base}, // Lo
    {0x1029D, 0x1029F, kind::escaped}, // unassigned
    {0x102A0, 0x102D0, kind::base}, // Lo
    {0x102D1, 0x102DF, kind::escaped}, // unassigned
    {0x102E0, 0x102E0, kind::combining}, // Mn
    {0x102FC, 0x102FF, kind::escaped}, // unassigned
    {0x10300, 0x1031F, kind::base}, // Lo
    {0x10324, 0x1032C, kind::escaped}, // unassigned
    {0x1032D, 0x10340, kind::base}, // Lo
    {0x10342, 0x10349, kind::base}, // Lo
    {0x1034B, 0x1034F, kind::escaped}, // unassigned
    {0x10350, 0x10375, kind::base}, // Lo
    {0x10376, 0x1037A, kind::combining}, // Mn
    {0x1037B, 0x1037F, kind::escaped}, // unassigned
    {0x10380, 0x1039D, kind::base}, // Lo
    {0x1039E, 0x1039E, kind::escaped}, // unassigned
    {0x103A0, 0x103C3, kind::base}, // Lo
    {0x103C4, 0x103C7, kind::escaped}, // unassigned
    {0x103C8, 0x103CF, kind::base}, // Lo
    {0x103D6, 0x103FF, kind::escaped}, // unassigned
    {0x10400, 0x1049D, kind::base}, // Lu, Ll, Lo
    {0x1049E, 0x1049F, kind::escaped}, // unassigned
    {0x104AA, 0x104AF, kind::escaped}, // unassigned
    {0x104B0, 0x104D3, kind::base}, // Lu
    {0x104D4, 0x104D7, kind::escaped}, // unassigned
    {0x104D8, 0x104FB, kind::base}, // Ll
    {0x104FC, 0x104FF, kind::escaped}, // unassigned
    {0x10500, 0x10527, kind::base}, // Lo
    {0x10528, 0x1052F, kind::escaped}, // unassigned
    {0x10530, 0x10563, kind::base}, // Lo
    {0x10564, 0x1056E, kind::escaped}, // unassigned
    {0x10570, 0x105FF, kind::escaped}, // new in 14.0, unassigned
    {0x10600, 0x10736, kind::base}, // Lo
    {0x10737, 0x1073F, kind::escaped}, // unassigned
    {0x10740, 0x10755, kind::base}, // Lo
    {0x10756, 0x1075F, kind::escaped}, // unassigned
    {0x10760, 0x10767, kind::base}, // Lo
    {0x10768, 0x107FF, kind::escaped}, // unassigned, new in 14.0
    {0x10800, 0x10805, kind::base}, // Lo
    {0x10806, 0x10807, kind::escaped}, // unassigned
    {0x10808, 0x10808, kind::base}, // Lo
    {0x10809, 0x10809, kind::escaped}, // unassigned
    {0x1080A, 0x10835, kind::base}, // Lo
    {0x10836, 0x10836, kind::escaped}, // unassigned
    {0x10837, 0x10838, kind::base}, // Lo
    {0x10839, 0x1083B, kind::escaped}, // unassigned
    {0x1083C, 0x1083C, kind::base}, // Lo
    {0x1083D, 0x1083E, kind::escaped}, // unassigned
    {0x1083F, 0x10855, kind::base}, // Lo
    {0x10856, 0x10856, kind::escaped}, // unassigned
    {0x10860, 0x10876, kind::base}, // Lo
    {0x10880, 0x1089E, kind::base}, // Lo
    {0x1089F, 0x108A6, kind::escaped}, // unassigned
    {0x108B0, 0x108DF, kind::escaped}, // unassigned
    {0x108E0, 0x108F2, kind::base}, // Lo
    {0x108F3, 0x108F3, kind::escaped}, // unassigned
    {0x108F4, 0x108F5, kind::base}, // Lo
    {0x108F6, 0x108FA, kind::escaped}, // unassigned
    {0x10900, 0x10915, kind::base}, // Lo
    {0x1091C, 0x1091E, kind::escaped}, // unassigned
    {0x10920, 0x10939, kind::base}, // Lo
    {0x1093A, 0x1093E, kind::escaped}, // unassigned
    {0x10940, 0x1097F, kind::escaped}, // unassigned
    {0x10980, 0x109B7, kind::base}, // Lo
    {0x109B8, 0x109BB, kind::escaped}, // unassigned
    {0x109BE, 0x109BF, kind::base}, // Lo
    {0x109D0, 0x109D1, kind::escaped}, // unassigned
    {0x10A00, 0x10A00, kind::base}, // Lo
    {0x10A01, 0x10A03, kind::combining}, // Mn
    {0x10A04, 0x10A04, kind::escaped}, // unassigned
    {0x10A05, 0x10A06, kind::combining}, // Mn
    {0x10A07, 0x10A0B, kind::escaped}, // unassigned
    {0x10A0C, 0x10A0F, kind::combining}, // Mn
    {0x10A10, 0x10A13, kind::base}, // Lo
    {0x10A14, 0x10A14, kind::escaped}, // unassigned
    {0x10A15, 0x10A17, kind::base}, // Lo
    {0x10A18, 0x10A18, kind::escaped}, // unassigned
    {0x10A19, 0x10A35, kind::base}, // Lo
    {0x10A36, 0x10A37, kind::escaped}, // unassigned
    {0x10A38, 0x10A38, kind::combining}, // Mn
    {0x10A39, 0x10A39, kind::escaped}, // overlay mark
    {0x10A3A, 0x10A3A, kind::combining}, // Mn
    {0x10A3B, 0x10A3E, kind::escaped}, // unassigned
    {0x10A3F, 0x10A3F, kind::combining}, // Mn
    {0x10A49, 0x10A4F, kind::escaped}, // unassigned
    {0x10A59, 0x10A5F, kind::escaped}, // unassigned
    {0x10A60, 0x10A7C, kind::base}, // Lo
    {0x10A80, 0x10A9C, kind::base}, // Lo
    {0x10AA0, 0x10ABF, kind::escaped}, // unassigned
    {0x10AC0, 0x10AC7, kind::base}, // Lo
    {0x10AC9, 0x10AE4, kind::base}, // Lo
    {0x10AE5, 0x10AE6, kind::combining}, // Mn
    {0x10AE7, 0x10AEA, kind::escaped}, // unassigned
    {0x10AF7, 0x10AFF, kind::escaped}, // unassigned
    {0x10B00, 0x10B35, kind::base}, // Lo
    {0x10B36, 0x10B38, kind::escaped}, // unassigned
    {0x10B40, 0x10B55, kind::base}, // Lo
    {0x10B56, 0x10B57, kind::escaped}, // unassigned
    {0x10B60, 0x10B72, kind::base}, // Lo
    {0x10B73, 0x10B77, kind::escaped}, // unassigned
    {0x10B80, 0x10B91, kind::base}, // Lo
    {0x10B92, 0x10B98, kind::escaped}, // unassigned
    {0x10B9D, 0x10BA8, kind::escaped}, // unassigned
    {0x10BB0, 0x10BFF, kind::escaped}, // unassigned
    {0x10C00, 0x10C48, kind::base}, // Lo
    {0x10C49, 0x10C7F, kind::escaped}, // unassigned
    {0x10C80, 0x10CB2, kind::base}, // Lu
    {0x10CB3, 0x10CBF, kind::escaped}, // unassigned
    {0x10CC0, 0x10CF2, kind::base}, // Ll
    {0x10CF3, 0x10CF9, kind::escaped}, // unassigned
    {0x10D00, 0x10D23, kind::base}, // Lo
    {0x10D24, 0x10D27, kind::combining}, // Mn
    {0x10D28, 0x10D2F, kind::escaped}, // unassigned
    {0x10D3A, 0x10E5F, kind::escaped}, // unassigned
    {0x10E7F, 0x10E7F, kind::escaped}, // unassigned
    {0x10E80, 0x10EA9, kind::base}, // Lo
    {0x10EAA, 0x10EAA, kind::escaped}, // unassigned
    {0x10EAB, 0x10EAC, kind::combining}, // Mn
    {0x10EAE, 0x10EAF, kind::escaped}, // unassigned
    {0x10EB0, 0x10EB1, kind::base}, // Lo
    {0x10EB2, 0x10EFF, kind::escaped}, // unassigned, new in 15.0
    {0x10F00, 0x10F1C, kind::base}, // Lo
    {0x10F27, 0x10F27, kind::base}, // Lo
    {0x10F28, 0x10F2F, kind::escaped}, // unassigned
    {0x10F30, 0x10F45, kind::base}, // Lo
    {0x10F46, 0x10F50, kind::combining}, // Mn
    {0x10F5A, 0x10FAF, kind::escaped}, // unassigned, new in 14.0
    {0x10FB0, 0x10FC4, kind::base}, // Lo
    {0x10FCC, 0x10FDF, kind::escaped}, // unassigned
    {0x10FE0, 0x10FF6, kind::base}, // Lo
    {0x10FF7, 0x10FFF, kind::escaped}, // unassigned
    {0x11000, 0x11002, kind::combining}, // Mc, Mn
    {0x11003, 0x11037, kind::base}, // Lo
    {0x11038, 0x11046, kind::combining}, // Mn
    {0x1104E, 0x11051, kind::escaped}, // unassigned
    {0x11070, 0x1107E, kind::escaped}, // new in 14.0, unassigned
    {0x1107F, 0x11082, kind::combining}, // Mn, Mc
    {0x11083, 0x110AF, kind::base}, // Lo
    {0x110B0, 0x110BA, kind::combining}, // Mc, Mn
    {0x110BD, 0x110BD, kind::escaped}, // Cf
    {0x110C2, 0x110CF, kind::escaped}, // new in 14.0, unassigned, Cf
    {0x110D0, 0x110E8, kind::base}, // Lo
    {0x110E9, 0x110EF, kind::escaped}, // unassigned
    {0x110FA, 0x110FF, kind::escaped}, // unassigned
    {0x11100, 0x11102, kind::combining}, // Mn
    {0x11103, 0x11126, kind::base}, // Lo
    {0x11127, 0x11134, kind::combining}, // Mn, Mc
    {0x11135, 0x11135, kind::escaped}, // unassigned
    {0x11144, 0x11144, kind::base}, // Lo
    {0x11145, 0x11146, kind::combining}, // Mc
    {0x11147, 0x11147, kind::base}, // Lo
    {0x11148, 0x1114F, kind::escaped}, // unassigned
    {0x11150, 0x11172, kind::base}, // Lo
    {0x11173, 0x11173, kind::combining}, // Mn
    {0x11176, 0x11176, kind::base}, // Lo
    {0x11177, 0x1117F, kind::escaped}, // unassigned
    {0x11180, 0x11182, kind::combining}, // Mn, Mc
    {0x11183, 0x111B2, kind::base}, // Lo
    {0x111B3, 0x111C0, kind::combining}, // Mc, Mn
    {0x111C1, 0x111C4, kind::base}, // Lo
    {0x111C9, 0x111CC, kind::combining}, // Mn
    {0x111CE, 0x111CF, kind::combining}, // Mc, Mn
    {0x111DA, 0x111DA, kind::base}, // Lo
    {0x111DC, 0x111DC, kind::base}, // Lo
    {0x111E0, 0x111E0, kind::escaped}, // unassigned
    {0x111F5, 0x111FF, kind::escaped}, // unassigned
    {0x11200, 0x11211, kind::base}, // Lo
    {0x11212, 0x11212, kind::escaped}, // unassigned
    {0x11213, 0x1122B, kind::base}, // Lo
    {0x1122C, 0x11237, kind::combining}, // Mc, Mn
    {0x1123E, 0x1123E, kind::combining}, // Mn
    {0x1123F, 0x1127F, kind::escaped}, // new in 15.0, unassigned
    {0x11280, 0x11286, kind::base}, // Lo
    {0x11287, 0x11287, kind::escaped}, // unassigned
    {0x11288, 0x11288, kind::base}, // Lo
    {0x11289, 0x11289, kind::escaped}, // unassigned
    {0x1128A, 0x1128D, kind::base}, // Lo
    {0x1128E, 0x1128E, kind::escaped}, // unassigned
    {0x1128F, 0x1129D, kind::base}, // Lo
    {0x1129E, 0x1129E, kind::escaped}, // unassigned
    {0x1129F, 0x112A8, kind::base}, // Lo
    {0x112AA, 0x112AF, kind::escaped}, // unassigned
    {0x112B0, 0x112DE, kind::base}, // Lo
    {0x112DF, 0x112EA, kind::combining}, // Mn, Mc
    {0x112EB, 0x112EF, kind::escaped}, // unassigned
    {0x112FA, 0x112FF, kind::escaped}, // unassigned
    {0x11300, 0x11303, kind::combining}, // Mn, Mc
    {0x11304, 0x11304, kind::escaped}, // unassigned
    {0x11305, 0x1130C, kind::base}, // Lo
    {0x1130D, 0x1130E, kind::escaped}, // unassigned
    {0x1130F, 0x11310, kind::base}, // Lo
    {0x11311, 0x11312, kind::escaped}, // unassigned
    {0x11313, 0x11328, kind::base}, // Lo
    {0x11329, 0x11329, kind::escaped}, // unassigned
    {0x1132A, 0x11330, kind::base}, // Lo
    {0x11331, 0x11331, kind::escaped}, // unassigned
    {0x11332, 0x11333, kind::base}, // Lo
    {0x11334, 0x11334, kind::escaped}, // unassigned
    {0x11335, 0x11339, kind::base}, // Lo
    {0x1133A, 0x1133A, kind::escaped}, // unassigned
    {0x1133B, 0x1133C, kind::combining}, // Mn
    {0x1133D, 0x1133D, kind::base}, // Lo
    {0x1133E, 0x11344, kind::combining}, // Mc, Mn
    {0x11345, 0x11346, kind::escaped}, // unassigned
    {0x11347, 0x11348, kind::combining}, // Mc
    {0x11349, 0x1134A, kind::escaped}, // unassigned
    {0x1134B, 0x1134D, kind::combining}, // Mc
    {0x1134E, 0x1134F, kind::escaped}, // unassigned
    {0x11350, 0x11350, kind::base}, // Lo
    {0x11351, 0x11356, kind::escaped}, // unassigned
    {0x11357, 0x11357, kind::combining}, // Mc
    {0x11358, 0x1135C, kind::escaped}, // unassigned
    {0x1135D, 0x11361, kind::base}, // Lo
    {0x11362, 0x11363, kind::combining}, // Mc
    {0x11364, 0x11365, kind::escaped}, // unassigned
    {0x11366, 0x1136C, kind::combining}, // Mn
    {0x1136D, 0x1136F, kind::escaped}, // unassigned
    {0x11370, 0x11374, kind::combining}, // Mn
    {0x11375, 0x113FF, kind::escaped}, // unassigned
    {0x11400, 0x11434, kind::base}, // Lo
    {0x11435, 0x11446, kind::combining}, // Mc, Mn
    {0x11447, 0x1144A, kind::base}, // Lo
    {0x1145C, 0x1145C, kind::escaped}, // unassigned
    {0x1145E, 0x1145E, kind::combining}, // Mn
    {0x1145F, 0x11461, kind::base}, // Lo
    {0x11462, 0x1147F, kind::escaped}, // unassigned
    {0x11480, 0x114AF, kind::base}, // Lo
    {0x114B0, 0x114C3, kind::combining}, // Mc, Mn
    {0x114C4, 0x114C5, kind::base}, // Lo
    {0x114C7, 0x114C7, kind::base}, // Lo
    {0x114C8, 0x114CF, kind::escaped}, // unassigned
    {0x114DA, 0x1157F, kind::escaped}, // unassigned
    {0x11580, 0x115AE, kind::base}, // Lo
    {0x115AF, 0x115B5, kind::combining}, // Mc, Mn
    {0x115B6, 0x115B7, kind::escaped}, // unassigned
    {0x115B8, 0x115C0, kind::combining}, // Mc, Mn
    {0x115D8, 0x115DB, kind::base}, // Lo
    {0x115DC, 0x115DD, kind::combining}, // Mn
    {0x115DE, 0x115FF, kind::escaped}, // unassigned
    {0x11600, 0x1162F, kind::base}, // Lo
    {0x11630, 0x11640, kind::combining}, // Mc, Mn
    {0x11644, 0x11644, kind::base}, // Lo
    {0x11645, 0x1164F, kind::escaped}, // unassigned
    {0x1165A, 0x1165F, kind::escaped}, // unassigned
    {0x1166D, 0x1167F, kind::escaped}, // unassigned
    {0x11680, 0x116AA, kind::base}, // Lo
    {0x116AB, 0x116B7, kind::combining}, // Mn, Mc
    {0x116B8, 0x116B8, kind::base}, // Lo
    {0x116B9, 0x116BF, kind::escaped}, // new in 14.0, unassigned
    {0x116CA, 0x116FF, kind::escaped}, // unassigned
    {0x11700, 0x1171A, kind::base}, // Lo
    {0x1171B, 0x1171C, kind::escaped}, // unassigned
    {0x1171D, 0x1172B, kind::combining}, // Mn, Mc
    {0x1172C, 0x1172F, kind::escaped}, // unassigned
    {0x11740, 0x117FF, kind::escaped}, // new in 14.0, unassigned
    {0x11800, 0x1182B, kind::base}, // Lo
    {0x1182C, 0x1183A, kind::combining}, // Mc, Mn
    {0x1183C, 0x1189F, kind::escaped}, // unassigned
    {0x118A0, 0x118DF, kind::base}, // Lu, Ll
    {0x118F3, 0x118FE, kind::escaped}, // unassigned
    {0x118FF, 0x11906, kind::base}, // Lo
    {0x11907, 0x11908, kind::escaped}, // unassigned
    {0x11909, 0x11909, kind::base}, // Lo
    {0x1190A, 0x1190B, kind::escaped}, // unassigned
    {0x1190C, 0x11913, kind::base}, // Lo
    {0x11914, 0x11914, kind::escaped}, // unassigned
    {0x11915, 0x11916, kind::base}, // Lo
    {0x11917, 0x11917, kind::escaped}, // unassigned
    {0x11918, 0x1192F, kind::base}, // Lo
    {0x11930, 0x11935, kind::combining}, // Mc
    {0x11936, 0x11936, kind::escaped}, // unassigned
    {0x11937, 0x11938, kind::combining}, // Mc
    {0x11939, 0x1193A, kind::escaped}, // unassigned
    {0x1193B, 0x1193E, kind::combining}, // Mn, Mc
    {0x1193F, 0x1193F, kind::base}, // Lo
    {0x11940, 0x11940, kind::combining}, // Mc
    {0x11941, 0x11941, kind::base}, // Lo
    {0x11942, 0x11943, kind::combining}, // Mc, Mn
    {0x11947, 0x1194F, kind::escaped}, // unassigned
    {0x1195A, 0x1199F, kind::escaped}, // unassigned
    {0x119A0, 0x119A7, kind::base}, // Lo
    {0x119A8, 0x119A9, kind::escaped}, // unassigned
    {0x119AA, 0x119D0, kind::base}, // Lo
    {0x119D1, 0x119D7, kind::combining}, // Mc, Mn
    {0x119D8, 0x119D9, kind::escaped}, // unassigned
    {0x119DA, 0x119E0, kind::combining}, // Mn, Mc
    {0x119E1, 0x119E1, kind::base}, // Lo
    {0x119E3, 0x119E3, kind::base}, // Lo
    {0x119E4, 0x119E4, kind::combining}, // Mc
    {0x119E5, 0x119FF, kind::escaped}, // unassigned
    {0x11A00, 0x11A00, kind::base}, // Lo
    {0x11A01, 0x11A0A, kind::combining}, // Mn
    {0x11A0B, 0x11A32, kind::base}, // Lo
    {0x11A33, 0x11A39, kind::combining}, // Mn, Mc
    {0x11A3A, 0x11A3A, kind::base}, // Lo
    {0x11A3B, 0x11A3E, kind::combining}, // Mn
    {0x11A47, 0x11A47, kind::combining}, // Mn
    {0x11A48, 0x11A4F, kind::escaped}, // unassigned
    {0x11A50, 0x11A50, kind::base}, // Lo
    {0x11A51, 0x11A5B, kind::combining}, // Mn, Mc
    {0x11A5C, 0x11A89, kind::base}, // Lo
    {0x11A8A, 0x11A99, kind::combining}, // Mn, Mc
    {0x11A9D, 0x11A9D, kind::base}, // Lo
    {0x11AA3, 0x11ABF, kind::escaped}, // unassigned, new in 14.0
    {0x11AC0, 0x11AF8, kind::base}, // Lo
    {0x11AF9, 0x11BFF, kind::escaped}, // unassigned, new in 15.0
    {0x11C00, 0x11C08, kind::base}, // Lo
    {0x11C09, 0x11C09, kind::escaped}, // unassigned
    {0x11C0A, 0x11C2E, kind::base}, // Lo
    {0x11C2F, 0x11C36, kind::combining}, // Mc, Mn
    {0x11C37, 0x11C37, kind::escaped}, // unassigned
    {0x11C38, 0x11C3F, kind::combining}, // Mn, Mc
    {0x11C40, 0x11C40, kind::base}, // Lo
    {0x11C46, 0x11C4F, kind::escaped}, // unassigned
    {0x11C6D, 0x11C6F, kind::escaped}, // unassigned
    {0x11C72, 0x11C8F, kind::base}, // Lo
    {0x11C90, 0x11C91, kind::escaped}, // unassigned
    {0x11C92, 0x11CA7, kind::combining}, // Mn
    {0x11CA8, 0x11CA8, kind::escaped}, // unassigned
    {0x11CA9, 0x11CB6, kind::combining}, // Mc, Mn
    {0x11CB7, 0x11CFF, kind::escaped}, // unassigned
    {0x11D00, 0x11D06, kind::base}, // Lo
    {0x11D07, 0x11D07, kind::escaped}, // unassigned
    {0x11D08, 0x11D09, kind::base}, // Lo
    {0x11D0A, 0x11D0A, kind::escaped}, // unassigned
    {0x11D0B, 0x11D30, kind::base}, // Lo
    {0x11D31, 0x11D36, kind::combining}, // Mn
    {0x11D37, 0x11D39, kind::escaped}, // unassigned
    {0x11D3A, 0x11D3A, kind::combining}, // Mn
    {0x11D3B, 0x11D3B, kind::escaped}, // unassigned
    {0x11D3C, 0x11D3D, kind::combining}, // Mn
    {0x11D3E, 0x11D3E, kind::escaped}, // unassigned
    {0x11D3F, 0x11D45, kind::combining}, // Mn
    {0x11D46, 0x11D46, kind::base}, // Lo
    {0x11D47, 0x11D47, kind::combining}, // Mn
    {0x11D48, 0x11D4F, kind::escaped}, // unassigned
    {0x11D5A, 0x11D5F, kind::escaped}, // unassigned
    {0x11D60, 0x11D65, kind::base}, // Lo
    {0x11D66, 0x11D66, kind::escaped}, // unassigned
    {0x11D67, 0x11D68, kind::base}, // Lo
    {0x11D69, 0x11D69, kind::escaped}, // unassigned
    {0x11D6A, 0x11D89, kind::base}, // Lo
    {0x11D8A, 0x11D8E, kind::combining}, // Mc
    {0x11D8F, 0x11D8F, kind::escaped}, // unassigned
    {0x11D90, 0x11D91, kind::combining}, // Mn
    {0x11D92, 0x11D92, kind::escaped}, // unassigned
    {0x11D93, 0x11D97, kind::combining}, // Mc, Mn
    {0x11D98, 0x11D98, kind::base}, // Lo
    {0x11D99, 0x11D9F, kind::escaped}, // unassigned
    {0x11DAA, 0x11EDF, kind::escaped}, // unassigned
    {0x11EE0, 0x11EF2, kind::base}, // Lo
    {0x11EF3, 0x11EF6, kind::combining}, // Mn, Mc
    {0x11EF9, 0x11FAF, kind::escaped}, // unassigned, new in 15.0
    {0x11FB0, 0x11FB0, kind::base}, // Lo
    {0x11FB1, 0x11FBF, kind::escaped}, // unassigned
    {0x11FF2, 0x11FFE, kind::escaped}, // unassigned
    {0x12000, 0x12399, kind::base}, // Lo
    {0x1239A, 0x123FF, kind::escaped}, // unassigned
    {0x1246F, 0x1246F, kind::escaped}, // unassigned
    {0x12475, 0x1247F, kind::escaped}, // unassigned
    {0x12480, 0x12543, kind::base}, // Lo
    {0x12544, 0x12FFF, kind::escaped}, // unassigned, new in 14.0
    {0x13000, 0x1342E, kind::base}, // Lo
    {0x1342F, 0x143FF, kind::escaped}, // new in 15.0, Cf, unassigned
    {0x14400, 0x14646, kind::base}, // Lo
    {0x14647, 0x167FF, kind::escaped}, // unassigned
    {0x16800, 0x16A38, kind::base}, // Lo
    {0x16A39, 0x16A3F, kind::escaped}, // unassigned
    {0x16A40, 0x16A5E, kind::base}, // Lo
    {0x16A5F, 0x16A5F, kind::escaped}, // unassigned
    {0x16A6A, 0x16A6D, kind::escaped}, // unassigned
    {0x16A70, 0x16ACF, kind::escaped}, // new in 14.0, unassigned
    {0x16AD0, 0x16AED, kind::base}, // Lo
    {0x16AEE, 0x16AF4, kind::escaped}, // unassigned, overlay mark
    {0x16AF6, 0x16AFF, kind::escaped}, // unassigned
    {0x16B00, 0x16B2F, kind::base}, // Lo
    {0x16B30, 0x16B36, kind::combining}, // Mn
    {0x16B40, 0x16B43, kind::base}, // Lm
    {0x16B46, 0x16B4F, kind::escaped}, // unassigned
    {0x16B5A, 0x16B5A, kind::escaped}, // unassigned
    {0x16B62, 0x16B62, kind::escaped}, // unassigned
    {0x16B63, 0x16B77, kind::base}, // Lo
    {0x16B78, 0x16B7C, kind::escaped}, // unassigned
    {0x16B7D, 0x16B8F, kind::base}, // Lo
    {0x16B90, 0x16E3F, kind::escaped}, // unassigned
    {0x16E40, 0x16E7F, kind::base}, // Lu, Ll
    {0x16E9B, 0x16EFF, kind::escaped}, // unassigned
    {0x16F00, 0x16F4A, kind::base}, // Lo
    {0x16F4B, 0x16F4E, kind::escaped}, // unassigned
    {0x16F4F, 0x16F4F, kind::combining}, // Mn
    {0x16F50, 0x16F50, kind::base}, // Lo
    {0x16F51, 0x16F87, kind::combining}, // Mc
    {0x16F88, 0x16F8E, kind::escaped}, // unassigned
    {0x16F8F, 0x16F92, kind::combining}, // Mn
    {0x16F93, 0x16F9F, kind::base}, // Lm
    {0x16FA0, 0x16FDF, kind::escaped}, // unassigned
    {0x16FE0, 0x16FE1, kind::base}, // Lm
    {0x16FE3, 0x16FE3, kind::base}, // Lm
    {0x16FE4, 0x16FE4, kind::combining}, // Mn
    {0x16FE5, 0x16FEF, kind::escaped}, // unassigned
    {0x16FF0, 0x16FF1, kind::combining}, // Mc
    {0x16FF2, 0x16FFF, kind::escaped}, // unassigned
    {0x17000, 0x187F7, kind::base}, // Lo
    {0x187F8, 0x187FF, kind::escaped}, // unassigned
    {0x18800, 0x18CD5, kind::base}, // Lo
    {0x18CD6, 0x18CFF, kind::escaped}, // unassigned
    {0x18D00, 0x18D08, kind::base}, // Lo
    {0x18D09, 0x1AFFF, kind::escaped}, // unassigned, new in 14.0
    {0x1B000, 0x1B11E, kind::base}, // Lo
    {0x1B11F, 0x1B14F, kind::escaped}, // new in 14.0, unassigned, new in 15.0
    {0x1B150, 0x1B152, kind::base}, // Lo
    {0x1B153, 0x1B163, kind::escaped}, // unassigned, new in 15.0
    {0x1B164, 0x1B167, kind::base}, // Lo
    {0x1B168, 0x1B16F, kind::escaped}, // unassigned
    {0x1B170, 0x1B2FB, kind::base}, // Lo
    {0x1B2FC, 0x1BBFF, kind::escaped}, // unassigned
    {0x1BC00, 0x1BC6A, kind::base}, // Lo
    {0x1BC6B, 0x1BC6F, kind::escaped}, // unassigned
    {0x1BC70, 0x1BC7C, kind::base}, // Lo
    {0x1BC7D, 0x1BC7F, kind::escaped}, // unassigned
    {0x1BC80, 0x1BC88, kind::base}, // Lo
    {0x1BC89, 0x1BC8F, kind::escaped}, // unassigned
    {0x1BC90, 0x1BC99, kind::base}, // Lo
    {0x1BC9A, 0x1BC9B, kind::escaped}, // unassigned
    {0x1BC9D, 0x1BC9D, kind::combining}, // Mn
    {0x1BC9E, 0x1BC9E, kind::escaped}, // overlay mark
    {0x1BCA0, 0x1CFFF, kind::escaped}, // default-ignorable, unassigned, new in 14.0
    {0x1D0F6, 0x1D0FF, kind::escaped}, // unassigned
    {0x1D127, 0x1D128, kind::escaped}, // unassigned
    {0x1D165, 0x1D166, kind::combining}, // Mc
    {0x1D167, 0x1D169, kind::escaped}, // overlay mark
    {0x1D16D, 0x1D172, kind::combining}, // Mc
    {0x1D173, 0x1D17A, kind::escaped}, // default-ignorable
    {0x1D17B, 0x1D182, kind::combining}, // Mn
    {0x1D185, 0x1D18B, kind::combining}, // Mn
    {0x1D1AA, 0x1D1AD, kind::combining}, // Mn
    {0x1D1E9, 0x1D1FF, kind::escaped}, // new in 14.0, unassigned
    {0x1D242, 0x1D244, kind::combining}, // Mn
    {0x1D246, 0x1D2DF, kind::escaped}, // unassigned, new in 15.0
    {0x1D2F4, 0x1D2FF, kind::escaped}, // unassigned
    {0x1D357, 0x1D35F, kind::escaped}, // unassigned
    {0x1D379, 0x1D3FF, kind::escaped}, // unassigned
    {0x1D400, 0x1D454, kind::base}, // Lu, Ll
    {0x1D455, 0x1D455, kind::escaped}, // unassigned
    {0x1D456, 0x1D49C, kind::base}, // Ll, Lu
    {0x1D49D, 0x1D49D, kind::escaped}, // unassigned
    {0x1D49E, 0x1D49F, kind::base}, // Lu
    {0x1D4A0, 0x1D4A1, kind::escaped}, // unassigned
    {0x1D4A2, 0x1D4A2, kind::base}, // Lu
    {0x1D4A3, 0x1D4A4, kind::escaped}, // unassigned
    {0x1D4A5, 0x1D4A6, kind::base}, // Lu
    {0x1D4A7, 0x1D4A8, kind::escaped}, // unassigned
    {0x1D4A9, 0x1D4AC, kind::base}, // Lu
    {0x1D4AD, 0x1D4AD, kind::escaped}, // unassigned
    {0x1D4AE, 0x1D4B9, kind::base}, // Lu, Ll
    {0x1D4BA, 0x1D4BA, kind::escaped}, // unassigned
    {0x1D4BB, 0x1D4BB, kind::base}, // Ll
    {0x1D4BC, 0x1D4BC, kind::escaped}, // unassigned
    {0x1D4BD, 0x1D4C3, kind::base}, // Ll
    {0x1D4C4, 0x1D4C4, kind::escaped}, // unassigned
    {0x1D4C5, 0x1D505, kind::base}, // Ll, Lu
    {0x1D506, 0x1D506, kind::escaped}, // unassigned
    {0x1D507, 0x1D50A, kind::base}, // Lu
    {0x1D50B, 0x1D50C, kind::escaped}, // unassigned
    {0x1D50D, 0x1D514, kind::base}, // Lu
    {0x1D515, 0x1D515, kind::escaped}, // unassigned
    {0x1D516, 0x1D51C, kind::base}, // Lu
    {0x1D51D, 0x1D51D, kind::escaped}, // unassigned
    {0x1D51E, 0x1D539, kind::base}, // Ll, Lu
    {0x1D53A, 0x1D53A, kind::escaped}, // unassigned
    {0x1D53B, 0x1D53E, kind::base}, // Lu
    {0x1D53F, 0x1D53F, kind::escaped}, // unassigned
    {0x1D540, 0x1D544, kind::base}, // Lu
    {0x1D545, 0x1D545, kind::escaped}, // unassigned
    {0x1D546, 0x1D546, kind::base}, // Lu
    {0x1D547, 0x1D549, kind::escaped}, // unassigned
    {0x1D54A, 0x1D550, kind::base}, // Lu
    {0x1D551, 0x1D551, kind::escaped}, // unassigned
    {0x1D552, 0x1D6A5, kind::base}, // Ll, Lu
    {0x1D6A6, 0x1D6A7, kind::escaped}, // unassigned
    {0x1D6A8, 0x1D6C0, kind::base}, // Lu
    {0x1D6C2, 0x1D6DA, kind::base}, // Ll
    {0x1D6DC, 0x1D6FA, kind::base}, // Ll, Lu
    {0x1D6FC, 0x1D714, kind::base}, // Ll
    {0x1D716, 0x1D734, kind::base}, // Ll, Lu
    {0x1D736, 0x1D74E, kind::base}, // Ll
    {0x1D750, 0x1D76E, kind::base}, // Ll, Lu
    {0x1D770, 0x1D788, kind::base}, // Ll
    {0x1D78A, 0x1D7A8, kind::base}, // Ll, Lu
    {0x1D7AA, 0x1D7C2, kind::base}, // Ll
    {0x1D7C4, 0x1D7CB, kind::base}, // Ll, Lu
    {0x1D7CC, 0x1D7CD, kind::escaped}, // unassigned
    {0x1DA00, 0x1DA36, kind::combining}, // Mn
    {0x1DA3B, 0x1DA6C, kind::combining}, // Mn
    {0x1DA75, 0x1DA75, kind::combining}, // Mn
    {0x1DA84, 0x1DA84, kind::combining}, // Mn
    {0x1DA8C, 0x1DA9A, kind::escaped}, // unassigned
    {0x1DA9B, 0x1DA9F, kind::combining}, // Mn
    {0x1DAA0, 0x1DAA0, kind::escaped}, // unassigned
    {0x1DAA1, 0x1DAAF, kind::combining}, // Mn
    {0x1DAB0, 0x1DFFF, kind::escaped}, // unassigned, new in 14.0, new in 15.0
    {0x1E000, 0x1E006, kind::combining}, // Mn
    {0x1E007, 0x1E007, kind::escaped}, // unassigned
    {0x1E008, 0x1E018, kind::combining}, // Mn
    {0x1E019, 0x1E01A, kind::escaped}, // unassigned
    {0x1E01B, 0x1E021, kind::combining}, // Mn
    {0x1E022, 0x1E022, kind::escaped}, // unassigned
    {0x1E023, 0x1E024, kind::combining}, // Mn
    {0x1E025, 0x1E025, kind::escaped}, // unassigned
    {0x1E026, 0x1E02A, kind::combining}, // Mn
    {0x1E02B, 0x1E0FF, kind::escaped}, // unassigned, new in 15.0
    {0x1E100, 0x1E12C, kind::base}, // Lo
    {0x1E12D, 0x1E12F, kind::escaped}, // unassigned
    {0x1E130, 0x1E136, kind::combining}, // Mn
    {0x1E137, 0x1E13D, kind::base}, // Lm
    {0x1E13E, 0x1E13F, kind::escaped}, // unassigned
    {0x1E14A, 0x1E14D, kind::escaped}, // unassigned
    {0x1E14E, 0x1E14E, kind::base}, // Lo
    {0x1E150, 0x1E2BF, kind::escaped}, // unassigned, new in 14.0
    {0x1E2C0, 0x1E2EB, kind::base}, // Lo
    {0x1E2EC, 0x1E2EF, kind::combining}, // Mn
    {0x1E2FA, 0x1E2FE, kind::escaped}, // unassigned
    {0x1E300, 0x1E7FF, kind::escaped}, // unassigned, new in 15.0, new in 14.0
    {0x1E800, 0x1E8C4, kind::base}, // Lo
    {0x1E8C5, 0x1E8C6, kind::escaped}, // unassigned
    {0x1E8D0, 0x1E8D6, kind::combining}, // Mn
    {0x1E8D7, 0x1E8FF, kind::escaped}, // unassigned
    {0x1E900, 0x1E943, kind::base}, // Lu, Ll
    {0x1E944, 0x1E94A, kind::combining}, // Mn
    {0x1E94B, 0x1E94B, kind::base}, // Lm
    {0x1E94C, 0x1E94F, kind::escaped}, // unassigned
    {0x1E95A, 0x1E95D, kind::escaped}, // unassigned
    {0x1E960, 0x1EC70, kind::escaped}, // unassigned
    {0x1ECB5, 0x1ED00, kind::escaped}, // unassigned
    {0x1ED3E, 0x1EDFF, kind::escaped}, // unassigned
    {0x1EE00, 0x1EE03, kind::base}, // Lo
    {0x1EE04, 0x1EE04, kind::escaped}, // unassigned
    {0x1EE05, 0x1EE1F, kind::base}, // Lo
    {0x1EE20, 0x1EE20, kind::escaped}, // unassigned
    {0x1EE21, 0x1EE22, kind::base}, // Lo
    {0x1EE23, 0x1EE23, kind::escaped}, // unassigned
    {0x1EE24, 0x1EE24, kind::base}, // Lo
    {0x1EE25, 0x1EE26, kind::escaped}, // unassigned
    {0x1EE27, 0x1EE27, kind::base}, // Lo
    {0x1EE28, 0x1EE28, kind::escaped}, // unassigned
    {0x1EE29, 0x1EE32, kind::base}, // Lo
    {0x1EE33, 0x1EE33, kind::escaped}, // unassigned
    {0x1EE34, 0x1EE37, kind::base}, // Lo
    {0x1EE38, 0x1EE38, kind::escaped}, // unassigned
    {0x1EE39, 0x1EE39, kind::base}, // Lo
    {0x1EE3A, 0x1EE3A, kind::escaped}, // unassigned
    {0x1EE3B, 0x1EE3B, kind::base}, // Lo
    {0x1EE3C, 0x1EE41, kind::escaped}, // unassigned
    {0x1EE42, 0x1EE42, kind::base}, // Lo
    {0x1EE43, 0x1EE46, kind::escaped}, // unassigned
    {0x1EE47, 0x1EE47, kind::base}, // Lo
    {0x1EE48, 0x1EE48, kind::escaped}, // unassigned
    {0x1EE49, 0x1EE49, kind::base}, // Lo
    {0x1EE4A, 0x1EE4A, kind::escaped}, // unassigned
    {0x1EE4B, 0x1EE4B, kind::base}, // Lo
    {0x1EE4C, 0x1EE4C, kind::escaped}, // unassigned
    {0x1EE4D, 0x1EE4F, kind::base}, // Lo
    {0x1EE50, 0x1EE50, kind::escaped}, // unassigned
    {0x1EE51, 0x1EE52, kind::base}, // Lo
    {0x1EE53, 0x1EE53, kind::escaped}, // unassigned
    {0x1EE54, 0x1EE54, kind::base}, // Lo
    {0x1EE55, 0x1EE56, kind::escaped}, // unassigned
    {0x1EE57, 0x1EE57, kind::base}, // Lo
    {0x1EE58, 0x1EE58, kind::escaped}, // unassigned
    {0x1EE59, 0x1EE59, kind::base}, // Lo
    {0x1EE5A, 0x1EE5A, kind::escaped}, // unassigned
    {0x1EE5B, 0x1EE5B, kind::base}, // Lo
    {0x1EE5C, 0x1EE5C, kind::escaped}, // unassigned
    {0x1EE5D, 0x1EE5D, kind::base}, // Lo
    {0x1EE5E, 0x1EE5E, kind::escaped}, // unassigned
    {0x1EE5F, 0x1EE5F, kind::base}, // Lo
    {0x1EE60, 0x1EE60, kind::escaped}, // unassigned
    {0x1EE61, 0x1EE62, kind::base}, // Lo
    {0x1EE63, 0x1EE63, kind::escaped}, // unassigned
    {0x1EE64, 0x1EE64, kind::base}, // Lo
    {0x1EE65, 0x1EE66, kind::escaped}, // unassigned
    {0x1EE67, 0x1EE6A, kind::base}, // Lo
    {0x1EE6B, 0x1EE6B, kind::escaped}, // unassigned
    {0x1EE6C, 0x1EE72, kind::base}, // Lo
    {0x1EE73, 0x1EE73, kind::escaped}, // unassigned
    {0x1EE74, 0x1EE77, kind::base}, // Lo
    {0x1EE78, 0x1EE78, kind::escaped}, // unassigned
    {0x1EE79, 0x1EE7C, kind::base}, // Lo
    {0x1EE7D, 0x1EE7D, kind::escaped}, // unassigned
    {0x1EE7E, 0x1EE7E, kind::base}, // Lo
    {0x1EE7F, 0x1EE7F, kind::escaped}, // unassigned
    {0x1EE80, 0x1EE89, kind::base}, // Lo
    {0x1EE8A, 0x1EE8A, kind::escaped}, // unassigned
    {0x1EE8B, 0x1EE9B, kind::base}, // Lo
    {0x1EE9C, 0x1EEA0, kind::escaped}, // unassigned
    {0x1EEA1, 0x1EEA3, kind::base}, // Lo
    {0x1EEA4, 0x1EEA4, kind::escaped}, // unassigned
    {0x1EEA5, 0x1EEA9, kind::base}, // Lo
    {0x1EEAA, 0x1EEAA, kind::escaped}, // unassigned
    {0x1EEAB, 0x1EEBB, kind::base}, // Lo
    {0x1EEBC, 0x1EEEF, kind::escaped}, // unassigned
    {0x1EEF2, 0x1EFFF, kind::escaped}, // unassigned
    {0x1F02C, 0x1F02F, kind::escaped}, // unassigned
    {0x1F094, 0x1F09F, kind::escaped}, // unassigned
    {0x1F0AF, 0x1F0B0, kind::escaped}, // unassigned
    {0x1F0C0, 0x1F0C0, kind::escaped}, // unassigned
    {0x1F0D0, 0x1F0D0, kind::escaped}, // unassigned
    {0x1F0F6, 0x1F0FF, kind::escaped}, // unassigned
    {0x1F1AE, 0x1F1E5, kind::escaped}, // unassigned
    {0x1F203, 0x1F20F, kind::escaped}, // unassigned
    {0x1F23C, 0x1F23F, kind::escaped}, // unassigned
    {0x1F249, 0x1F24F, kind::escaped}, // unassigned
    {0x1F252, 0x1F25F, kind::escaped}, // unassigned
    {0x1F266, 0x1F2FF, kind::escaped}, // unassigned
    {0x1F385, 0x1F385, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F3C2, 0x1F3C4, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F3C7, 0x1F3C7, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F3CA, 0x1F3CC, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F3FB, 0x1F3FF, kind::emoji_modifier}, // Emoji_Modifier
    {0x1F442, 0x1F443, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F446, 0x1F450, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F466, 0x1F478, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F47C, 0x1F47C, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F481, 0x1F483, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F485, 0x1F487, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F48F, 0x1F48F, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F491, 0x1F491, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F4AA, 0x1F4AA, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F574, 0x1F575, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F57A, 0x1F57A, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F590, 0x1F590, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F595, 0x1F596, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F645, 0x1F647, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F64B, 0x1F64F, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F6A3, 0x1F6A3, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F6B4, 0x1F6B6, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F6C0, 0x1F6C0, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F6CC, 0x1F6CC, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F6D8, 0x1F6DF, kind::escaped}, // unassigned, new in 15.0, new in 14.0
    {0x1F6ED, 0x1F6EF, kind::escaped}, // unassigned
    {0x1F6FD, 0x1F6FF, kind::escaped}, // unassigned
    {0x1F774, 0x1F77F, kind::escaped}, // new in 15.0, unassigned
    {0x1F7D9, 0x1F7DF, kind::escaped}, // new in 15.0, unassigned
    {0x1F7EC, 0x1F7FF, kind::escaped}, // unassigned, new in 14.0
    {0x1F80C, 0x1F80F, kind::escaped}, // unassigned
    {0x1F848, 0x1F84F, kind::escaped}, // unassigned
    {0x1F85A, 0x1F85F, kind::escaped}, // unassigned
    {0x1F888, 0x1F88F, kind::escaped}, // unassigned
    {0x1F8AE, 0x1F8AF, kind::escaped}, // unassigned
    {0x1F8B2, 0x1F8FF, kind::escaped}, // unassigned
    {0x1F90C, 0x1F90C, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F90F, 0x1F90F, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F918, 0x1F91F, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F926, 0x1F926, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F930, 0x1F939, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F93C, 0x1F93E, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F977, 0x1F977, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F979, 0x1F979, kind::escaped}, // new in 14.0
    {0x1F9B5, 0x1F9B6, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F9B8, 0x1F9B9, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F9BB, 0x1F9BB, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F9CC, 0x1F9CC, kind::escaped}, // new in 14.0
    {0x1F9CD, 0x1F9CF, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1F9D1, 0x1F9DD, kind::modifier_base}, // Emoji_Modifier_Base
    {0x1FA54, 0x1FA5F, kind::escaped}, // unassigned
    {0x1FA6E, 0x1FA6F, kind::escaped}, // unassigned
    {0x1FA75, 0x1FA77, kind::escaped}, // new in 15.0
    {0x1FA7B, 0x1FA7F, kind::escaped}, // new in 14.0, unassigned
    {0x1FA87, 0x1FA8F, kind::escaped}, // new in 15.0, unassigned
    {0x1FAA9, 0x1FAAF, kind::escaped}, // new in 14.0, new in 15.0
    {0x1FAB7, 0x1FABF, kind::escaped}, // new in 14.0, new in 15.0, unassigned
    {0x1FAC3, 0x1FACF, kind::escaped}, // new in 14.0, unassigned, new in 15.0
    {0x1FAD7, 0x1FAFF, kind::escaped}, // new in 14.0, new in 15.0, unassigned
    {0x1FB93, 0x1FB93, kind::escaped}, // unassigned
    {0x1FBCB, 0x1FBEF, kind::escaped}, // unassigned
    {0x1FBFA, 0x1FFFF, kind::escaped}, // unassigned, noncharacters
    {0x20000, 0x2A6DD, kind::base}, // Lo
    {0x2A6DE, 0x2A6FF, kind::escaped}, // new in 14.0, unassigned
    {0x2A700, 0x2B734, kind::base}, // Lo
    {0x2B735, 0x2B73F, kind::escaped}, // new in 14.0, new in 15.0, unassigned
    {0x2B740, 0x2B81D, kind::base}, // Lo
    {0x2B81E, 0x2B81F, kind::escaped}, // unassigned
    {0x2B820, 0x2CEA1, kind::base}, // Lo
    {0x2CEA2, 0x2CEAF, kind::escaped}, // unassigned
    {0x2CEB0, 0x2EBE0, kind::base}, // Lo
    {0x2EBE1, 0x2F7FF, kind::escaped}, // unassigned
    {0x2F800, 0x2FA1D, kind::base}, // Lo
    {0x2FA1E, 0x2FFFF, kind::escaped}, // unassigned, noncharacters
    {0x30000, 0x3134A, kind::base}, // Lo
    {0x3134B, 0xEFFFF, kind::escaped}, // unassigned, new in 15.0, noncharacters, default-ignorable
    {0xFFFFE, 0xFFFFF, kind::escaped}, // noncharacters
    {0x10FFFE, 0x10FFFF, kind::escaped}, // noncharacters
};
// clang-format on

} // namespace tarvix::unicode
