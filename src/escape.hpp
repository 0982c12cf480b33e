// SPDX-License-Identifier: MIT
// Bytes from a file made safe to show on a terminal. A text may hold any
// byte but its terminators, and a file name nearly any: written as they
// are, an escape sequence in one would set the window's title, write the
// clipboard or clear the screen, a carriage return would hide what came
// before it, a bidirectional control would reorder what is shown, and a
// character that shows as nothing would carry text nobody sees. Without a
// single control byte, a run of tabs (which stop at the margin and never
// wrap) would start a forged line, a mark that joins nothing would draw
// over the digit or dot before it, and a character that looks like a
// backslash would fake an escape.
//
// Shown as they are: printable ASCII and each well-formed UTF-8 character
// but those below. Written as \xHH, two lower-case hex digits for each
// byte:
// - what unicode_table.hpp has escaped: the control characters (C0, DEL,
//   C1), the format characters (the bidirectional controls among them),
//   what shows as nothing, what is unassigned or newer than terminals know,
//   and what looks like a backslash;
// - a combining mark that does not follow a letter or a mark that is
//   shown, and a Hangul vowel or final jamo that does not follow a Hangul
//   jamo that is shown;
// - a tab right after another tab in a text, and every tab in a name: a
//   text's first tab is its layout, a name has none;
// - every byte of an ill-formed or cut-off sequence (a lone 0x9B is CSI to
//   a terminal that reads 8-bit controls);
// - the backslash, so that \x is always an escape. A text never holds one;
//   a name may, and keeps it where it separates folders (Windows).
#pragma once

#include <cstddef>

namespace tarvix {

class terminal_escaper {
public:
    // Where the bytes come from: a text of the input, or a name.
    enum class source : unsigned char { text, name };

    explicit terminal_escaper(bool keep_backslash = false) : keep_backslash_(keep_backslash) {}

    // The most bytes that escape() makes of `size` bytes, those held from
    // the call before included.
    static constexpr std::size_t most_bytes(std::size_t size) { return 4 * (size + held_most); }

    // The most bytes whose safe form surely fits in `room` (at least
    // most_bytes(1)): the inverse of most_bytes().
    static constexpr std::size_t most_fitting(std::size_t room) { return room / 4 - held_most; }

    // Appends the safe form of `bytes` (`size` of them, from `from`) to
    // `out`, which has room for most_bytes(size); returns the bytes
    // written. A sequence that may yet be completed at the end is held for
    // the next call, and what the last character joins carries over, so a
    // character, or a mark and its letter, split between two reads is
    // judged whole.
    std::size_t escape(const char* bytes, std::size_t size, char* out, source from = source::text);

    // Ends the text or name: the bytes still held were a cut-off sequence,
    // and are escaped; what follows starts afresh. Returns the bytes
    // written to `out` (room for most_bytes(0)).
    std::size_t finish(char* out);

    // What may join the character before, for the next one to be shown.
    enum class joins : unsigned char { nothing, tab, marks, marks_and_jamo };

private:
    static constexpr std::size_t held_most = 3;
    unsigned char held_[held_most] = {};
    std::size_t held_size_ = 0;
    joins before_ = joins::nothing;
    bool keep_backslash_;
};

} // namespace tarvix
