// SPDX-License-Identifier: MIT
#include "escape.hpp"

#include "utf8.hpp"

namespace tarvix {

namespace {

// Whether the character `c` of a well-formed sequence is shown as it is.
bool shows_as_it_is(char32_t c)
{
    if (c < 0x80)
        return c == '\t' || (c >= 0x20 && c <= 0x7E);
    return !(c <= 0x9F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069));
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
            const bool as_it_is = whole && shows_as_it_is(utf8::decode(byte_at, taken));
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
