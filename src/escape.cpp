// SPDX-License-Identifier: MIT
// The safe form of the input's bytes on a terminal (escape.hpp says what it
// is): the kinds of unicode_table.hpp, what a character joins, and a
// character held until the bytes after it say whether it passes for a
// backslash.
#include "escape.hpp"

#include "unicode_table.hpp"
#include "utf8.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tarvix {

namespace {

using unicode::kind;
using byte = unsigned char;

// The most marks shown on one letter: terminals keep two on a cell and drop
// the rest without a sign.
constexpr unsigned char marks_per_letter = 2;

// The kind of `c`: its range's, or `other` where no range holds it.
kind kind_of(char32_t c)
{
    const auto* after =
        std::upper_bound(std::begin(unicode::ranges), std::end(unicode::ranges), c,
                         [](char32_t value, const unicode::range& r) { return value < r.first; });
    return after != std::begin(unicode::ranges) && c <= after[-1].last ? after[-1].what
                                                                       : kind::other;
}

// Whether the character `c` of a well-formed sequence is shown as it is,
// after a character that `before` says what may join, in a text or name
// that has had a tab or not; sets both for the next.
bool shows_as_it_is(char32_t c, terminal_escaper::joinable& before, bool& had_tab,
                    terminal_escaper::source from, bool keep_backslash)
{
    const terminal_escaper::joinable last = before;
    before = {};
    if (c == '\t') {
        // A text's first tab is its layout; more would carry the cursor to
        // the margin, where tabs stop without wrapping.
        const bool first = !had_tab;
        had_tab = true;
        return from == terminal_escaper::source::text && first;
    }
    if (c == '\\')
        return keep_backslash;
    switch (kind_of(c)) {
    case kind::escaped:
        return false;
    case kind::combining:
        if (last.marks == 0)
            return false;
        before.marks = static_cast<unsigned char>(last.marks - 1);
        return true;
    case kind::trailing_jamo:
        if (!last.vowel_jamo)
            return false;
        before = {marks_per_letter, true, false};
        return true;
    case kind::jamo:
        before = {marks_per_letter, true, false};
        return true;
    case kind::base:
        before.marks = marks_per_letter;
        return true;
    case kind::modifier_base:
        before.modifier = true;
        return true;
    case kind::emoji_modifier:
        return last.modifier;
    case kind::other:
        return true;
    }
    return true;
}

bool is_hex_digit(unsigned char b)
{
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'f') || (b >= 'A' && b <= 'F');
}

// Writes `size` bytes as they are, or each as \xHH.
char* write(const unsigned char* bytes, std::size_t size, bool as_they_are, char* out)
{
    constexpr char hex[] = "0123456789abcdef";
    for (std::size_t k = 0; k < size; ++k) {
        if (as_they_are) {
            *out++ = static_cast<char>(bytes[k]);
        } else {
            *out++ = '\\';
            *out++ = 'x';
            *out++ = hex[bytes[k] >> 4];
            *out++ = hex[bytes[k] & 0xF];
        }
    }
    return out;
}

} // namespace

std::size_t terminal_escaper::escape(const char* bytes, std::size_t size, char* out, source from)
{
    char* const start = out;
    from_ = from;
    utf8::for_each_sequence(
        cut_, cut_size_, bytes, size, [&](auto byte_at, std::size_t taken, bool whole) {
            // A sequence is never longer than four.
            const unsigned char sequence[4] = {byte_at(0), taken > 1 ? byte_at(1) : byte{0},
                                               taken > 2 ? byte_at(2) : byte{0},
                                               taken > 3 ? byte_at(3) : byte{0}};
            const std::size_t length = std::min(taken, sizeof sequence);
            out = take(sequence, length, whole, out);
        });
    return static_cast<std::size_t>(out - start);
}

// The next sequence (or maximal part of an ill-formed one): it decides a
// suspect's fate, or waits with it, or is judged itself.
char* terminal_escaper::take(const unsigned char* bytes, std::size_t size, bool whole, char* out)
{
    if (suspect_size_ > 0) {
        // The characters after the suspect so far: none, its "x", or the
        // "x" and one more.
        const std::size_t seen = after_size_ == 0 ? 0 : after_size_ == 1 ? 1 : 2;
        const bool fits = whole && (seen == 0 ? size == 1 && (bytes[0] == 'x' || bytes[0] == 'X')
                                              : size > 1 || is_hex_digit(bytes[0]));
        if (fits && seen < 2) {
            std::memcpy(after_ + after_size_, bytes, size);
            after_size_ += size;
            return out;
        }
        // "x" and two characters that are hex digits or not ASCII (a digit
        // or a letter of another script may look like one): the suspect
        // would pass for a backslash. A character held after it may be a
        // suspect itself, so what comes now is taken anew.
        out = release_suspect(fits, out);
        return take(bytes, size, whole, out);
    }
    return judge(bytes, size, whole, out);
}

char* terminal_escaper::judge(const unsigned char* bytes, std::size_t size, bool whole, char* out)
{
    bool shown = false;
    if (whole)
        shown = shows_as_it_is(utf8::decode([&](std::size_t k) { return bytes[k]; }, size), before_,
                               had_tab_, from_, keep_backslash_);
    else
        before_ = {};
    if (shown && size > 1) {
        // Not ASCII: what follows decides.
        std::memcpy(suspect_, bytes, size);
        suspect_size_ = size;
        return out;
    }
    return write(bytes, size, shown, out);
}

// Writes the suspect, escaped or as it is, and then takes the characters
// that came after it: its "x", which is ASCII, and the one after that,
// which may be a suspect of its own.
char* terminal_escaper::release_suspect(bool escape, char* out)
{
    out = write(suspect_, suspect_size_, !escape, out);
    suspect_size_ = 0;
    unsigned char after[after_most];
    const std::size_t count = after_size_;
    std::memcpy(after, after_, count);
    after_size_ = 0;
    if (count > 0)
        out = judge(after, 1, true, out);
    if (count > 1)
        out = take(after + 1, count - 1, true, out);
    return out;
}

std::size_t terminal_escaper::finish(char* out)
{
    char* const start = out;
    while (suspect_size_ > 0)
        out = release_suspect(false, out);
    out = write(cut_, cut_size_, false, out);
    cut_size_ = 0;
    before_ = {};
    had_tab_ = false;
    return static_cast<std::size_t>(out - start);
}

} // namespace tarvix
