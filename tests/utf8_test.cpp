// SPDX-License-Identifier: MIT
// The UTF-8 decoding behind a Windows console: each case is decoded whole,
// and again cut into two pieces at every point, which must not change what
// comes out.
#include "../src/utf8.hpp"

#include "pieces.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using tarvix_test::decode_in_pieces;

namespace {

// One U+FFFD stands for the longest run of bytes that could still begin a valid sequence, and the
// byte that breaks the run is read afresh: E4 B8 then z gives one U+FFFD and z, while E0 80 AF
// gives three, since 80 cannot follow E0.
TEST(Utf8, DecodesAndReplacesWhateverThePieces)
{
    const struct {
        const char* name;
        // Built from a literal, so a zero byte would end it early; a hex escape also swallows any
        // hex digits after it, so split the literal before such text.
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"ASCII", "cafe\r\n", u"cafe\r\n"},
        {"two bytes", "caf\xC3\xA9", u"caf\u00E9"},
        {"Greek and CJK", "\xCF\x89mega \xE4\xB8\xAD\xE6\x96\x87", u"\u03C9mega \u4E2D\u6587"},
        {"four bytes, a surrogate pair", "\xF0\x9F\x98\x80!", u"\U0001F600!"},
        {"the last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"bytes never in UTF-8", "\xC0\xC1\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"an overlong form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a sequence cut short by ASCII", "\xE4\xB8z", u"\uFFFDz"},
        {"a sequence cut short by a lead", "\xF0\x9F\x98\xC3\xA9", u"\uFFFD\u00E9"},
        {"a sequence cut short by the end", "ok\xF0\x9F\x98", u"ok\uFFFD"},
        {"a Latin-1 text", "caf\xE9 au lait", u"caf\uFFFD au lait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A mismatch does not stop the loop, so one run reports each failing cut.
        for (const auto& [way, cuts] : tarvix_test::ways_to_cut(c.bytes.size()))
            EXPECT_EQ(decode_in_pieces(c.bytes, cuts), c.text) << way;
    }
}

} // namespace
