// SPDX-License-Identifier: MIT
// UTF-8: its shape, and its conversion to UTF-16 for a console that takes
// UTF-16. Text arrives in pieces, so a sequence split between two pieces is
// kept whole, and bytes that are not UTF-8 show as U+FFFD rather than
// vanish or stop the output.
#pragma once

#include <cstddef>

namespace tarvix {

// The shape of UTF-8, for the decoder below and the terminal's escaper.
namespace utf8 {

// How long the sequence that `lead` starts is, or 0 when it starts none.
constexpr std::size_t sequence_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether `b` may follow `lead` as the second byte of its sequence: the
// ranges that rule out overlong forms, surrogates and values past U+10FFFF.
constexpr bool second_byte_fits(unsigned char lead, unsigned char b)
{
    switch (lead) {
    case 0xE0:
        return b >= 0xA0 && b <= 0xBF;
    case 0xED:
        return b >= 0x80 && b <= 0x9F;
    case 0xF0:
        return b >= 0x90 && b <= 0xBF;
    case 0xF4:
        return b >= 0x80 && b <= 0x8F;
    default:
        return b >= 0x80 && b <= 0xBF;
    }
}

constexpr bool is_continuation(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

// How many of the `available` bytes that byte_at(0), byte_at(1), ... give
// are right so far for the sequence of `length` (2 to 4) that byte_at(0)
// leads: its maximal well-formed part. Less than `length`, and less than
// `available`, where a byte breaks the sequence.
template <typename ByteAt>
constexpr std::size_t well_formed_part(ByteAt byte_at, std::size_t length, std::size_t available)
{
    std::size_t good = 1;
    while (good < length && good < available &&
           (good == 1 ? second_byte_fits(byte_at(0), byte_at(1)) : is_continuation(byte_at(good))))
        ++good;
    return good;
}

// The code point of the well-formed sequence of `length` that byte_at gives.
template <typename ByteAt> constexpr char32_t decode(ByteAt byte_at, std::size_t length)
{
    if (length == 1)
        return byte_at(0);
    char32_t c = byte_at(0) & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte_at(k) & 0x3F);
    return c;
}

// Writes the UTF-8 of code point `c` to `out` (room for four); returns the
// bytes written. A surrogate is written as if it were a character, as WTF-8
// writes the names Windows may hold.
constexpr std::size_t encode(char32_t c, unsigned char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    constexpr unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    for (std::size_t k = length - 1; k > 0; --k, c >>= 6)
        out[k] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    out[0] = static_cast<unsigned char>(lead[length] | c);
    return length;
}

// Walks a text that arrives in pieces, a sequence at a time: first the
// bytes `held` from the piece before (`held_size`, up to 3), then `bytes`.
// For each well-formed sequence, and for each maximal part of an ill-formed
// one (a byte that starts no sequence included), calls
// visit(byte_at, taken, whole): byte_at(0) to byte_at(taken - 1) are its
// bytes, and `whole` says whether they are a well-formed character. A
// sequence that is right so far but cut off by the end of the piece is held
// for the next.
template <typename Visit>
void for_each_sequence(unsigned char* held, std::size_t& held_size, const char* bytes,
                       std::size_t size, Visit visit)
{
    std::size_t i = 0; // this piece's bytes used up
    auto byte_at = [&](std::size_t k) {
        return k < held_size ? held[k] : static_cast<unsigned char>(bytes[i + k - held_size]);
    };
    for (;;) {
        const std::size_t available = held_size + (size - i);
        if (available == 0)
            return;
        const std::size_t length = sequence_length(byte_at(0));
        std::size_t taken = 1;
        bool whole = length == 1;
        if (length > 1) {
            const std::size_t good = well_formed_part(byte_at, length, available);
            if (good < length && good == available) {
                for (std::size_t k = held_size; k < available; ++k)
                    held[k] = byte_at(k);
                held_size = available;
                return;
            }
            taken = good;
            whole = good == length;
        }
        visit(byte_at, taken, whole);
        // Use up `taken` bytes: first the held ones, then this piece's.
        if (taken >= held_size) {
            i += taken - held_size;
            held_size = 0;
        } else {
            held_size -= taken;
            for (std::size_t k = 0; k < held_size; ++k)
                held[k] = held[k + taken];
        }
    }
}

} // namespace utf8

// Writes code point `c` as UTF-16 to `out` (room for two); returns the
// units written.
std::size_t to_utf16(char32_t c, char16_t* out);

class utf8_decoder {
public:
    // The most UTF-16 units that decode() can make from `size` bytes.
    static constexpr std::size_t most_units(std::size_t size) { return size + held_most; }

    // Appends the UTF-16 of `bytes` (`size` of them) to `out`, which has room
    // for most_units(size); returns the units written. An incomplete sequence
    // at the end is held for the next call. Each maximal part of an ill-formed
    // sequence becomes one U+FFFD, as the Unicode Standard recommends.
    std::size_t decode(const char* bytes, std::size_t size, char16_t* out);

    // Ends the text: an incomplete sequence still held becomes U+FFFD.
    // Returns the units written to `out` (room for one).
    std::size_t finish(char16_t* out);

private:
    static constexpr std::size_t held_most = 3;
    unsigned char held_[held_most] = {};
    std::size_t held_size_ = 0;
};

} // namespace tarvix
