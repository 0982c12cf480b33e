// SPDX-License-Identifier: MIT
// Bytes from a file made safe to show on a terminal. A text may hold any
// byte but its terminators, and a file name nearly any: written as they
// are, an escape sequence in one would set the window's title, write the
// clipboard or clear the screen, a carriage return would hide what came
// before it, a bidirectional control would reorder what is shown, and a
// character that shows as nothing would carry text nobody sees. Without a
// single control byte, tabs (which stop at the margin and never wrap)
// would start a forged line, a mark that joins nothing would draw over the
// digit or dot before it (or hide it, where a terminal draws it into the
// cell before), marks past two on a letter would vanish, and a character
// that looks like a backslash would fake an escape.
//
// Shown as they are: printable ASCII and each well-formed UTF-8 character
// but those below. Written as \xHH, two lower-case hex digits for each
// byte:
// - what unicode_table.hpp has escaped: the control characters (C0, DEL,
//   C1), the format characters (the bidirectional controls among them),
//   what shows as nothing, what is unassigned or newer than terminals know,
//   the overlay marks (which some terminals draw over the next cell) and
//   the known look-alikes of the backslash;
// - a mark (Mn, Mc, Me) that does not follow a letter or a mark that is
//   shown, and the third mark on one letter and those after it; a Hangul
//   vowel or final jamo that does not follow a Hangul jamo that is shown;
//   an emoji modifier (a skin tone) that does not follow a character that
//   takes one (Emoji_Modifier_Base) and is shown;
// - every tab of a text after its first, and every tab in a name: a text's
//   first tab is its layout, a name has none;
// - a character that is not ASCII standing right before "x" or "X" and two
//   characters that are each a hex digit or not ASCII (digits and letters
//   of other scripts look like hex digits): whatever it looks like, it
//   cannot pass for the backslash of an escape. Deciding takes the three
//   characters after it, which are held, as a cut-off sequence is, until
//   they arrive;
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

    // What may join the last character shown, for the next one to be shown
    // too: how many more marks, a Hangul vowel or final jamo, an emoji
    // modifier.
    struct joinable {
        unsigned char marks = 0;
        bool vowel_jamo = false;
        bool modifier = false;
    };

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
    // the next call, and so is a character whose fate the bytes after it
    // decide; what the last character joins, and whether the text has had
    // its tab, carry over. So a character, or a mark and its letter, split
    // between two reads is judged whole.
    std::size_t escape(const char* bytes, std::size_t size, char* out, source from = source::text);

    // Ends the text or name: a character still waiting for what follows it
    // is shown, and the bytes of a cut-off sequence are escaped; what
    // follows starts afresh. Returns the bytes written to `out` (room for
    // most_bytes(0)).
    std::size_t finish(char* out);

private:
    char* take(const unsigned char* bytes, std::size_t size, bool whole, char* out);
    char* judge(const unsigned char* bytes, std::size_t size, bool whole, char* out);
    char* release_suspect(bool escape, char* out);

    // The start of a sequence cut off by the end of the last call.
    static constexpr std::size_t cut_most = 3;
    unsigned char cut_[cut_most] = {};
    std::size_t cut_size_ = 0;
    // A character that is not ASCII and is shown unless "x" and two
    // characters that are hex digits or not ASCII follow it, and those of
    // them that have come: the "x" and the character after it.
    static constexpr std::size_t suspect_most = 4;
    static constexpr std::size_t after_most = 1 + 4;
    unsigned char suspect_[suspect_most] = {};
    std::size_t suspect_size_ = 0;
    unsigned char after_[after_most] = {};
    std::size_t after_size_ = 0;
    static constexpr std::size_t held_most = cut_most + suspect_most + after_most;
    joinable before_;
    bool had_tab_ = false;
    source from_ = source::text;
    bool keep_backslash_;
};

} // namespace tarvix
