// SPDX-License-Identifier: MIT
// The safe form of bytes on a terminal, a reference for the tests and the
// fuzz targets written from the rule alone, a byte at a time over the table
// of well-formed UTF-8 sequences: it shares no code with the tool's
// escaper, only the table of what each code point is, which a test holds
// to the Unicode Character Database.
#pragma once

#include "../../src/unicode_table.hpp"

#include <cstddef>
#include <string>

namespace reference {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
inline std::size_t well_formed_at(const std::string& s, std::size_t at)
{
    auto byte = [&](std::size_t k) {
        return at + k < s.size() ? static_cast<unsigned char>(s[at + k]) : 0x100U;
    };
    auto in = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
    const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2), b3 = byte(3);
    if (b0 <= 0x7F)
        return 1;
    if (in(b0, 0xC2, 0xDF) && in(b1, 0x80, 0xBF))
        return 2;
    const bool tail2 = in(b2, 0x80, 0xBF);
    if ((b0 == 0xE0 && in(b1, 0xA0, 0xBF) && tail2) ||
        ((in(b0, 0xE1, 0xEC) || in(b0, 0xEE, 0xEF)) && in(b1, 0x80, 0xBF) && tail2) ||
        (b0 == 0xED && in(b1, 0x80, 0x9F) && tail2))
        return 3;
    const bool tail3 = tail2 && in(b3, 0x80, 0xBF);
    if ((b0 == 0xF0 && in(b1, 0x90, 0xBF) && tail3) ||
        (in(b0, 0xF1, 0xF3) && in(b1, 0x80, 0xBF) && tail3) ||
        (b0 == 0xF4 && in(b1, 0x80, 0x8F) && tail3))
        return 4;
    return 0;
}

inline char32_t code_point(const std::string& s, std::size_t at, std::size_t length)
{
    static const unsigned char lead_mask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(s[at]) & lead_mask[length];
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return c;
}

// The kind the table gives `c`, found by a walk through it: `other` where
// no range holds it.
inline tarvix::unicode::kind kind_of(char32_t c)
{
    for (const auto& r : tarvix::unicode::ranges)
        if (c >= r.first && c <= r.last)
            return r.what;
    return tarvix::unicode::kind::other;
}

// Whether `text` holds, at `at`, "x" or "X" and then two characters that
// each are an ASCII hex digit or a well-formed character that is not ASCII.
inline bool escape_like_at(const std::string& text, std::size_t at)
{
    if (at >= text.size() || (text[at] != 'x' && text[at] != 'X'))
        return false;
    std::size_t next = at + 1;
    for (int k = 0; k < 2; ++k) {
        const std::size_t length = next < text.size() ? well_formed_at(text, next) : 0;
        if (length == 0)
            return false;
        const char b = text[next];
        const bool hex = (b >= '0' && b <= '9') || (b >= 'a' && b <= 'f') || (b >= 'A' && b <= 'F');
        if (length == 1 && !hex)
            return false;
        next += length;
    }
    return true;
}

// `text`, whole, in its safe form: a text of the input, whose first tab
// alone is shown, or a name, whose tabs are all escaped; a backslash kept
// as it is where it separates folders.
inline std::string safe_form(const std::string& text, bool keep_backslash = false,
                             bool name = false)
{
    using tarvix::unicode::kind;
    static const char hex[] = "0123456789abcdef";
    std::string out;
    // The character before, if it was shown; and whether a tab came yet.
    bool shown_before = false, had_tab = false;
    char32_t before = 0;
    // The marks shown in a row right before, since a letter.
    int marks_before = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = well_formed_at(text, at);
        bool shown = false;
        if (length > 0) {
            const char32_t c = code_point(text, at, length);
            const kind k = kind_of(c);
            // After a letter (base or jamo) or a mark, a mark is shown:
            // two on one letter at the most.
            auto joins_marks = [](kind b) {
                return b == kind::base || b == kind::jamo || b == kind::trailing_jamo ||
                       b == kind::combining;
            };
            if (c == '\t')
                shown = !name && !had_tab;
            else if (c == '\\')
                shown = keep_backslash;
            else if (k == kind::combining)
                shown = shown_before && joins_marks(kind_of(before)) && marks_before < 2;
            else if (k == kind::trailing_jamo)
                shown = shown_before &&
                        (kind_of(before) == kind::jamo || kind_of(before) == kind::trailing_jamo);
            else if (k == kind::emoji_modifier)
                shown = shown_before && kind_of(before) == kind::modifier_base;
            else
                shown = k != kind::escaped;
            // Nothing but ASCII may stand before what reads as an escape.
            if (c >= 0x80 && escape_like_at(text, at + length))
                shown = false;
            had_tab = had_tab || c == '\t';
            before = c;
            marks_before = shown && k == kind::combining ? marks_before + 1 : 0;
        }
        shown_before = shown;
        for (std::size_t k = 0; k < (length ? length : 1); ++k, ++at) {
            const auto b = static_cast<unsigned char>(text[at]);
            if (shown) {
                out += static_cast<char>(b);
            } else {
                out += "\\x";
                out += hex[b >> 4];
                out += hex[b & 0xF];
            }
        }
    }
    return out;
}

} // namespace reference
