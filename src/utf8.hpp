// SPDX-License-Identifier: MIT
// UTF-8 to UTF-16, for a console that takes UTF-16: text arrives in pieces,
// so a sequence split between two pieces is kept whole, and bytes that are
// not UTF-8 show as U+FFFD rather than vanish or stop the output.
#pragma once

#include <cstddef>

namespace tarvix {

// Writes code point `c` as UTF-16 to `out` (room for two); returns the
// units written.
std::size_t to_utf16(char32_t c, char16_t* out);

class utf8_decoder {
public:
    // The most UTF-16 units that decode() can make from `size` bytes.
    static constexpr std::size_t most_units(std::size_t size) { return size + pending_most; }

    // Appends the UTF-16 of `bytes` (`size` of them) to `out`, which has room
    // for most_units(size); returns the units written. An incomplete sequence
    // at the end waits for the next call. Each maximal part of an ill-formed
    // sequence becomes one U+FFFD, as the Unicode Standard recommends.
    std::size_t decode(const char* bytes, std::size_t size, char16_t* out);

    // Ends the text: an incomplete sequence still waiting becomes U+FFFD.
    // Returns the units written to `out` (room for one).
    std::size_t finish(char16_t* out);

private:
    static constexpr std::size_t pending_most = 3;
    unsigned char pending_[pending_most] = {};
    std::size_t pending_size_ = 0;
};

} // namespace tarvix
