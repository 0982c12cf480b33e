// SPDX-License-Identifier: MIT
// Made by tools/make-invisible-table from DerivedCoreProperties.txt of
// Unicode 15.0.0: do not edit, make it again.
//
// The code points that a terminal shows as nothing: Unicode's
// Default_Ignorable_Code_Point set, the line and paragraph separators,
// the interlinear annotation characters and the noncharacters. Sorted, and
// no two ranges touch.
#pragma once

namespace tarvix::invisible {

struct range {
    char32_t first, last;
};

inline constexpr char unicode_version[] = "15.0.0";

// clang-format off
inline constexpr range ranges[] = {
    {0x00AD, 0x00AD}, // SOFT HYPHEN
    {0x034F, 0x034F}, // COMBINING GRAPHEME JOINER
    {0x061C, 0x061C}, // ARABIC LETTER MARK
    {0x115F, 0x1160}, // HANGUL CHOSEONG FILLER..HANGUL JUNGSEONG FILLER
    {0x17B4, 0x17B5}, // KHMER VOWEL INHERENT AQ..KHMER VOWEL INHERENT AA
    {0x180B, 0x180F}, // MONGOLIAN FREE VARIATION SELECTOR ONE..MONGOLIAN FREE VAR...
    {0x200B, 0x200F}, // ZERO WIDTH SPACE..RIGHT-TO-LEFT MARK
    {0x2028, 0x202E}, // LINE SEPARATOR, PARAGRAPH SEPARATOR; LEFT-TO-RIGHT EMBEDD...
    {0x2060, 0x206F}, // WORD JOINER..INVISIBLE PLUS; <reserved-2065>; LEFT-TO-RIG...
    {0x3164, 0x3164}, // HANGUL FILLER
    {0xFDD0, 0xFDEF}, // noncharacters
    {0xFE00, 0xFE0F}, // VARIATION SELECTOR-1..VARIATION SELECTOR-16
    {0xFEFF, 0xFEFF}, // ZERO WIDTH NO-BREAK SPACE
    {0xFFA0, 0xFFA0}, // HALFWIDTH HANGUL FILLER
    {0xFFF0, 0xFFFB}, // <reserved-FFF0>..<reserved-FFF8>; INTERLINEAR ANNOTATION ...
    {0xFFFE, 0xFFFF}, // noncharacters
    {0x1BCA0, 0x1BCA3}, // SHORTHAND FORMAT LETTER OVERLAP..SHORTHAND FORMAT UP STEP
    {0x1D173, 0x1D17A}, // MUSICAL SYMBOL BEGIN BEAM..MUSICAL SYMBOL END PHRASE
    {0x1FFFE, 0x1FFFF}, // noncharacters
    {0x2FFFE, 0x2FFFF}, // noncharacters
    {0x3FFFE, 0x3FFFF}, // noncharacters
    {0x4FFFE, 0x4FFFF}, // noncharacters
    {0x5FFFE, 0x5FFFF}, // noncharacters
    {0x6FFFE, 0x6FFFF}, // noncharacters
    {0x7FFFE, 0x7FFFF}, // noncharacters
    {0x8FFFE, 0x8FFFF}, // noncharacters
    {0x9FFFE, 0x9FFFF}, // noncharacters
    {0xAFFFE, 0xAFFFF}, // noncharacters
    {0xBFFFE, 0xBFFFF}, // noncharacters
    {0xCFFFE, 0xCFFFF}, // noncharacters
    {0xDFFFE, 0xE0FFF}, // noncharacters; <reserved-E0000>; LANGUAGE TAG; <reserved-...
    {0xEFFFE, 0xEFFFF}, // noncharacters
    {0xFFFFE, 0xFFFFF}, // noncharacters
    {0x10FFFE, 0x10FFFF}, // noncharacters
};
// clang-format on

} // namespace tarvix::invisible
