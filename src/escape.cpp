// SPDX-License-Identifier: MIT
#include "escape.hpp"

#include "invisible_table.hpp"
#include "utf8.hpp"

#include <algorithm>
#include <iterator>

namespace tarvix {

namespace {

// Whether `c` is in the table of what a terminal shows as nothing.
bool shows_as_nothing(char32_t c)
{
    const auto* after =
        std::upper_bound(std::begin(invisible::ranges), std::end(invisible::ranges), c,
                         [](char32_t value, const invisible::range& r) { return value < r.first; });
    return after != std::begin(invisible::ranges) && c <= after[-1].last;
}

// Whether the character `c` of a well-formed sequence is shown as it is.
bool shows_as_it_is(char32_t c, bool keep_backslash)
{
    if (c < 0x80)
        return c == '\t' || (c >= 0x20 && c <= 0x7E && (c != '\\' || keep_backslash));
    return c > 0x9F && !shows_as_nothing(c);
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

std::size_t terminal_escaper::escape(const char* bytes, std::size_t size, char* out)
{
    char* const start = out;
    utf8::for_each_sequence(
        held_, held_size_, bytes, size, [&](auto byte_at, std::size_t taken, bool whole) {
            const bool as_it_is =
                whole && shows_as_it_is(utf8::decode(byte_at, taken), keep_backslash_);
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
    return static_cast<std::size_t>(out - start);
}

} // namespace tarvix
