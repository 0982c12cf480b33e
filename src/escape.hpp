// SPDX-License-Identifier: MIT
// Bytes from a file made safe to show on a terminal. A text may hold any
// byte but its terminators, and a file name nearly any: written as they
// are, an escape sequence in one would set the window's title, write the
// clipboard or clear the screen, a carriage return would hide what came
// before it, a bidirectional control would reorder what is shown, and a
// character that shows as nothing would carry text nobody sees.
//
// Shown as they are: tab, printable ASCII and each well-formed UTF-8
// character but those below. Written as \xHH, two lower-case hex digits for
// each byte: the other C0 controls, DEL, the C1 controls (U+0080 to U+009F),
// what shows as nothing (invisible_table.hpp: the bidirectional controls are
// among it), every byte of an ill-formed or cut-off sequence (a lone 0x9B is
// CSI to a terminal that reads 8-bit controls), and the backslash, so that
// \x is always an escape. A text never holds a backslash; a name may, and
// keeps it where it separates folders (Windows).
#pragma once

#include <cstddef>

namespace tarvix {

class terminal_escaper {
public:
    explicit terminal_escaper(bool keep_backslash = false) : keep_backslash_(keep_backslash) {}

    // The most bytes that escape() makes of `size` bytes, those held from
    // the call before included.
    static constexpr std::size_t most_bytes(std::size_t size) { return 4 * (size + held_most); }

    // The most bytes whose safe form surely fits in `room` (at least
    // most_bytes(1)): the inverse of most_bytes().
    static constexpr std::size_t most_fitting(std::size_t room) { return room / 4 - held_most; }

    // Appends the safe form of `bytes` (`size` of them) to `out`, which has
    // room for most_bytes(size); returns the bytes written. A sequence
    // that may yet be completed at the end is held for the next call, so a
    // character split between two reads is judged whole.
    std::size_t escape(const char* bytes, std::size_t size, char* out);

    // Ends the text: the bytes still held were a cut-off sequence, and are
    // escaped. Returns the bytes written to `out` (room for most_bytes(0)).
    std::size_t finish(char* out);

private:
    static constexpr std::size_t held_most = 3;
    unsigned char held_[held_most] = {};
    std::size_t held_size_ = 0;
    bool keep_backslash_;
};

} // namespace tarvix
