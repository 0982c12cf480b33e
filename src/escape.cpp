// SPDX-License-Identifier: MIT
#include "escape.hpp"

#include "unicode_table.hpp"
#include "utf8.hpp"

#include <algorithm>
#include <iterator>

namespace tarvix {

namespace {

using unicode::kind;
using joins = terminal_escaper::joins;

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
// after a character that `before` says what joins; sets `before` for the
// next.
bool shows_as_it_is(char32_t c, joins& before, terminal_escaper::source from, bool keep_backslash)
{
    const joins last = before;
    before = joins::nothing;
    if (c == '\t') {
        before = joins::tab;
        return from == terminal_escaper::source::text && last != joins::tab;
    }
    if (c == '\\')
        return keep_backslash;
    switch (kind_of(c)) {
    case kind::escaped:
        return false;
    case kind::combining:
        if (last != joins::marks && last != joins::marks_and_jamo)
            return false;
        before = joins::marks;
        return true;
    case kind::trailing_jamo:
        if (last != joins::marks_and_jamo)
            return false;
        before = joins::marks_and_jamo;
        return true;
    case kind::jamo:
        before = joins::marks_and_jamo;
        return true;
    case kind::base:
        before = joins::marks;
        return true;
    case kind::other:
        return true;
    }
    return true;
}

char* escape_byte(unsigned char b, char* out)
{
    constexpr char hex[] = "0123456789abcdef";
    *out++ = '\\';
    *out++ = 'x';
    *out++ = hex[b >> 4];
    *out++ = hex[b & 0xF];
    return out;
}

} // namespace

std::size_t terminal_escaper::escape(const char* bytes, std::size_t size, char* out, source from)
{
    char* const start = out;
    utf8::for_each_sequence(
        held_, held_size_, bytes, size, [&](auto byte_at, std::size_t taken, bool whole) {
            bool as_it_is = false;
            if (whole)
                as_it_is =
                    shows_as_it_is(utf8::decode(byte_at, taken), before_, from, keep_backslash_);
            else
                before_ = joins::nothing;
            for (std::size_t k = 0; k < taken; ++k) {
                if (as_it_is)
                    *out++ = static_cast<char>(byte_at(k));
                else
                    out = escape_byte(byte_at(k), out);
            }
        });
    return static_cast<std::size_t>(out - start);
}

std::size_t terminal_escaper::finish(char* out)
{
    char* const start = out;
    for (std::size_t k = 0; k < held_size_; ++k)
        out = escape_byte(held_[k], out);
    held_size_ = 0;
    before_ = joins::nothing;
    return static_cast<std::size_t>(out - start);
}

} // namespace tarvix
