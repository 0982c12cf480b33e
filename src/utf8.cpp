// SPDX-License-Identifier: MIT
// UTF-16 from UTF-8, for a console that takes UTF-16 (utf8.hpp).
#include "utf8.hpp"

namespace tarvix {

namespace {

// A code point, like what it stands in for: a conditional that mixed it with
// a char32_t would convert one character type to another.
constexpr char32_t replacement = 0xFFFD;

} // namespace

std::size_t to_utf16(char32_t c, char16_t* out)
{
    if (c < 0x10000) {
        out[0] = static_cast<char16_t>(c);
        return 1;
    }
    c -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (c >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    return 2;
}

std::size_t utf8_decoder::decode(const char* bytes, std::size_t size, char16_t* out)
{
    std::size_t units = 0;
    utf8::for_each_sequence(
        held_, held_size_, bytes, size, [&](auto byte_at, std::size_t taken, bool whole) {
            const char32_t c = whole ? utf8::decode(byte_at, taken) : replacement;
            units += to_utf16(c, out + units);
        });
    return units;
}

std::size_t utf8_decoder::finish(char16_t* out)
{
    if (held_size_ == 0)
        return 0;
    held_size_ = 0;
    return to_utf16(replacement, out);
}

} // namespace tarvix
