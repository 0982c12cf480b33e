// SPDX-License-Identifier: MIT
// The safe form of the input's bytes on a terminal: each case escaped whole,
// and again cut into two pieces at every point and a byte at a time, which
// must not change what comes out.
#include "../src/escape.hpp"

#include "cuts.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using tarvix::terminal_escaper;

namespace {

std::string escape_in_pieces(const std::string& bytes, const std::vector<size_t>& cuts)
{
    terminal_escaper escaper;
    std::string text;
    size_t from = 0;
    auto feed = [&](size_t to) {
        std::string out(terminal_escaper::most_bytes(to - from), '\0');
        out.resize(escaper.escape(bytes.data() + from, to - from, out.data()));
        text += out;
        from = to;
    };
    for (const size_t cut : cuts)
        feed(cut);
    feed(bytes.size());
    std::string last(terminal_escaper::most_bytes(0), '\0');
    last.resize(escaper.finish(last.data()));
    return text + last;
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
        {"bidirectional controls",
         "\xe2\x80\xa9\xe2\x80\xaa\xe2\x80\xae\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xa6\xe2\x81\xa9"
         "\xe2\x81\xaa",
         "\xe2\x80\xa9\\xe2\\x80\\xaa\\xe2\\x80\\xae\xe2\x80\xaf\xe2\x81\xa5\\xe2\\x81\\xa6"
         "\\xe2\\x81\\xa9\xe2\x81\xaa"},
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [way, cuts] : tarvix_test::ways_to_cut(c.bytes.size()))
            EXPECT_EQ(escape_in_pieces(c.bytes, cuts), c.shown) << way;
    }
}

} // namespace
