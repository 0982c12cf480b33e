// SPDX-License-Identifier: MIT
// The safe form of bytes on a terminal, a reference for the tests and the
// fuzz targets written from the rule alone, a byte at a time over the table
// of well-formed UTF-8 sequences: it shares no code with the tool's
// escaper, only the table of what each code point is, which a test holds
// to the Unicode Character Database.
#pragma once

#include "../../src/unicode_table.hpp"

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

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

// What the table gives `c`, found by a walk through it: kind `other` and
// no script where no range holds it.
struct table_row {
    tarvix::unicode::kind what = tarvix::unicode::kind::other;
    unsigned script = 0;
};

inline table_row row_of(char32_t c)
{
    for (const auto& r : tarvix::unicode::ranges)
        if (c >= r.first && c <= r.last)
            return {r.what, r.script};
    return {};
}

inline tarvix::unicode::kind kind_of(char32_t c)
{
    return row_of(c).what;
}

template <typename Spans> bool in(const Spans& spans, char32_t c)
{
    for (const auto& r : spans)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

// `text`, whole, in its safe form: a text of the input, whose first tab
// alone is shown, or a name, whose tabs are all escaped; a backslash kept
// as it is where it separates folders.
inline std::string safe_form(const std::string& text, bool keep_backslash = false,
                             bool name = false)
{
    using tarvix::unicode::kind;
    static const char hex[] = "0123456789abcdef";
    // The text as characters (c) or ill-formed parts (c == ~0).
    struct piece {
        std::size_t at, length;
        char32_t c;
    };
    std::vector<piece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = well_formed_at(text, at);
        pieces.push_back(
            {at, length ? length : 1, length ? code_point(text, at, length) : ~char32_t{0}});
        at += length ? length : 1;
    }
    auto row_at = [&](std::size_t k) {
        return k < pieces.size() && pieces[k].c != ~char32_t{0} ? row_of(pieces[k].c)
                                                                : table_row{kind::escaped, 0};
    };
    auto in_script = [](unsigned mark, unsigned letter) {
        if (letter == 0)
            return false;
        if (mark < tarvix::unicode::script_count)
            return mark == letter;
        return ((tarvix::unicode::script_sets[mark - tarvix::unicode::script_count]
                     .bits[letter / 64] >>
                 (letter % 64)) &
                1) != 0;
    };
    // Whether the character at k may pass for a hex digit after an x, where
    // a letter or mark stands before the x or not.
    auto hex_like = [&](std::size_t k, bool after_letter) {
        if (k >= pieces.size() || pieces[k].c == ~char32_t{0})
            return false;
        const char32_t c = pieces[k].c;
        if (c >= 0x80)
            return !in(tarvix::unicode::wide, c);
        return std::isxdigit(static_cast<int>(c)) != 0 ||
               (!after_letter && (c == 'l' || c == 'I' || c == 'O' || c == 'o'));
    };
    // Since the last letter shown, in a row: its script, the marks of its
    // script and the others shown on it; whether the last shown is a
    // virama, a modifier base, and how many regional indicators were
    // shown in a row.
    bool in_cluster = false, after_virama = false, after_modifier_base = false, had_tab = false;
    unsigned script = 0, own = 0, other = 0, indicators = 0;
    // Characters of the contested classes the text may yet show.
    unsigned contested_left = 24;
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const piece& p = pieces[i];
        const table_row row = row_at(i);
        bool shown = false;
        if (p.c == ~char32_t{0})
            shown = false;
        else if (p.c == '\t')
            shown = !name && !had_tab;
        else if (p.c == '\\')
            shown = keep_backslash;
        else if (row.what == kind::mark || row.what == kind::virama)
            shown = in_cluster && (in_script(row.script, script) ? own < 5 : other < 2);
        else if (row.what == kind::emoji_modifier)
            shown = after_modifier_base;
        else if (row.what == kind::regional_indicator)
            shown = indicators % 2 == 1 || row_at(i + 1).what == kind::regional_indicator;
        else if (row.what == kind::joiner) {
            // After a virama; or between a letter (or its marks) and a
            // letter or virama, of one script that joins.
            const table_row next = row_at(i + 1);
            shown = after_virama ||
                    (in_cluster && script != 0 &&
                     (tarvix::unicode::script_traits[script] & tarvix::unicode::joins) &&
                     ((next.what == kind::letter && next.script == script) ||
                      (next.what == kind::virama && in_script(next.script, script))));
        } else if (row.what == kind::word_space) {
            // Next to a letter (or its marks) of a script written without
            // spaces.
            auto unspaced = [](unsigned sc) {
                return sc != 0 && (tarvix::unicode::script_traits[sc] & tarvix::unicode::unspaced);
            };
            const table_row next = row_at(i + 1);
            shown = (in_cluster && unspaced(script)) ||
                    (next.what == kind::letter && unspaced(next.script));
        } else
            shown = row.what != kind::escaped;
        // Past 24 in a text, the contested classes are escaped.
        using namespace tarvix::unicode;
        const bool is_contested = (row.what == kind::joiner && joiner_contested) ||
                                  (row.what == kind::word_space && word_space_contested) ||
                                  (row.what == kind::regional_indicator &&
                                   regional_indicator_contested && indicators % 2 == 0) ||
                                  ((row.what == kind::mark || row.what == kind::virama) &&
                                   stacked_marks_contested && own + other >= 2);
        if (shown && is_contested && contested_left == 0)
            shown = false;
        // Nothing but ASCII may stand before what reads as an escape.
        if (shown && p.c >= 0x80 && !in(tarvix::unicode::unlike_backslash, p.c) &&
            i + 1 < pieces.size() && (pieces[i + 1].c == 'x' || pieces[i + 1].c == 'X')) {
            const bool letter =
                row.what == kind::letter || row.what == kind::mark || row.what == kind::virama;
            if (hex_like(i + 2, letter) && hex_like(i + 3, letter))
                shown = false;
        }
        if (shown && is_contested)
            --contested_left;
        had_tab = had_tab || p.c == '\t';
        const bool mark = row.what == kind::mark || row.what == kind::virama;
        if (shown && row.what == kind::letter) {
            in_cluster = true;
            script = row.script;
            own = other = 0;
        } else if (shown && mark) {
            (in_script(row.script, script) ? own : other) += 1;
        } else if (shown && row.what == kind::joiner) {
            // The letter after it, or its virama, joins the letter before.
        } else {
            in_cluster = false;
        }
        after_virama = shown && row.what == kind::virama;
        after_modifier_base = shown && row.what == kind::modifier_base;
        indicators = shown && row.what == kind::regional_indicator ? indicators + 1 : 0;
        for (std::size_t k = 0; k < p.length; ++k) {
            const auto b = static_cast<unsigned char>(text[p.at + k]);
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
