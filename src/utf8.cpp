// SPDX-License-Identifier: MIT
#include "utf8.hpp"

namespace tarvix {

namespace {

constexpr char16_t replacement = 0xFFFD;

// How long the sequence that `lead` starts is, or 0 when it starts none.
std::size_t sequence_length(unsigned char lead)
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
bool second_byte_fits(unsigned char lead, unsigned char b)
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

bool is_continuation(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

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
    std::size_t i = 0;
    // The bytes of the sequence being read: those left from the last call,
    // then this call's.
    auto byte_at = [&](std::size_t k) {
        return k < pending_size_ ? pending_[k]
                                 : static_cast<unsigned char>(bytes[i + k - pending_size_]);
    };
    for (;;) {
        const std::size_t available = pending_size_ + (size - i);
        if (available == 0)
            break;
        const unsigned char lead = byte_at(0);
        const std::size_t length = sequence_length(lead);
        std::size_t taken = 1; // bytes used up, from the lead on
        char32_t c = replacement;
        if (length == 1) {
            c = lead;
        } else if (length > 1) {
            // The maximal well-formed part: how far the sequence is right.
            std::size_t good = 1;
            while (
                good < length && good < available &&
                (good == 1 ? second_byte_fits(lead, byte_at(1)) : is_continuation(byte_at(good))))
                ++good;
            if (good < length && good == available) {
                // Right so far, and cut off: wait for the rest.
                for (std::size_t k = pending_size_; k < available; ++k)
                    pending_[k] = byte_at(k);
                i = size;
                pending_size_ = available;
                break;
            }
            taken = good;
            if (good == length) {
                c = lead & (0xFF >> (length + 1));
                for (std::size_t k = 1; k < length; ++k)
                    c = (c << 6) | (byte_at(k) & 0x3F);
            }
        }
        units += to_utf16(c, out + units);
        // Use up `taken` bytes: first the pending ones, then this call's.
        if (taken >= pending_size_) {
            i += taken - pending_size_;
            pending_size_ = 0;
        } else {
            pending_size_ -= taken;
            for (std::size_t k = 0; k < pending_size_; ++k)
                pending_[k] = pending_[k + taken];
        }
    }
    return units;
}

std::size_t utf8_decoder::finish(char16_t* out)
{
    if (pending_size_ == 0)
        return 0;
    pending_size_ = 0;
    out[0] = replacement;
    return 1;
}

} // namespace tarvix
