// SPDX-License-Identifier: MIT
// Bytes from a file, made safe to show on a terminal. A text may hold any
// byte but its terminators, and a file name nearly any. Written as they
// are, they could do harm:
// - an escape sequence could set the window's title, write the clipboard
//   or clear the screen;
// - a carriage return could hide what came before it;
// - a bidirectional control could reorder what is shown;
// - a character that shows as nothing could carry text nobody sees.
// Even without a control byte:
// - a tab could start a forged line (tabs stop at the margin, never wrap);
// - a mark that joins nothing could draw over the digit or dot before it;
// - a character that a terminal draws wider than tmux counts it could push
//   the end of the line past the margin at tmux's next redraw;
// - a character that looks like a backslash could fake an escape.
// The rules below follow from two measurements: what terminals draw
// (tools/probe-terminal-widths) and what real text holds
// (tools/corpus-check).
//
// Shown as they are: printable ASCII and each well-formed UTF-8 character
// but those below. Written as \xHH, two lower-case hex digits for each
// byte:
// - what unicode_table.hpp has escaped: the control characters (C0, DEL,
//   C1), the format characters (the bidirectional controls among them),
//   what shows as nothing, what is unassigned or newer than terminals know,
//   the enclosing and overlay marks (which terminals draw over the cells
//   around), what a terminal of those measured draws wider than tmux or
//   screen counts it (the Hangul vowel and final jamo among them) and the
//   known look-alikes of the backslash;
// - a mark (Mn, Mc) that does not follow a letter or a mark that is shown;
//   on one letter, a mark past the fifth of the letter's own script, or
//   past the second of no script (Common, Inherited) or another;
// - an emoji modifier (a skin tone) that does not follow a character that
//   takes one (Emoji_Modifier_Base) and is shown; a regional indicator
//   that is not one of a pair (a flag);
// - a joiner (ZWNJ, ZWJ) but after a virama, or between a letter (with its
//   marks) and a letter or virama of one script that joins or has a
//   virama; a zero width space but next to a letter of a script written
//   without spaces; and any of them past the text's contested_per_text;
// - every tab of a text after its first, and every tab in a name: a text's
//   first tab is its layout, a name has none;
// - a character that is not ASCII standing right before "x" or "X" and two
//   characters that may pass for hex digits: ASCII hex digits, characters
//   that are not ASCII and not wide (digits and letters of other scripts
//   look like them), and, where no letter or mark stands before the "x",
//   l, I, O and o. Whatever it looks like, it cannot pass for the
//   backslash of an escape; but letters (not the modifier letters),
//   decimal digits, dashes, spaces, quotation marks and wide punctuation
//   look like none, and honest text puts them there (X11, xfce, 12x19);
// - every byte of an ill-formed or cut-off sequence (a lone 0x9B is CSI to
//   a terminal that reads 8-bit controls);
// - the backslash, so that \x is always an escape. A text never holds one;
//   a name may, and keeps it where it separates folders (Windows).
//
// Deciding a character may take up to three characters after it ("x" and
// two hex digits; the letter after a joiner, a zero width space or a
// regional indicator), which are held, as a cut-off sequence is, until
// they arrive.
#pragma once

#include <cstddef>

namespace tarvix {

class terminal_escaper {
public:
    // Where the bytes come from: a text of the input, or a name.
    enum class source : unsigned char { text, name };

    // What may follow the last character shown, for it to be shown too.
    struct joinable {
        unsigned char script = 0;      // the letter's script, 0 for none
        unsigned char own_marks = 0;   // more marks of the letter's script
        unsigned char other_marks = 0; // more marks of no script, or another
        bool after_virama = false;     // a joiner
        bool modifier = false;         // an emoji modifier
        bool flag_open = false;        // the second regional indicator of a flag
    };

    // The most characters of the contested classes (unicode_table.hpp)
    // shown in one text. Some terminal draws each a column wider than tmux
    // or screen counts it, so a run of them carries the end of the line
    // past the margin, where the multiplexer's next redraw cuts it off; so
    // few move it only by as many columns. Real text holds up to 23 in
    // one string in no more than 0.5% of any language's strings (Khmer,
    // which parts its words with zero width spaces; tools/corpus-check
    // measures it).
    static constexpr unsigned char contested_per_text = 24;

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
    // the next call, and so is a character whose fate the characters after
    // it decide; what the last character lets follow, and whether the text
    // has had its tab, carry over. So a character, or a mark and its
    // letter, split between two reads is judged whole.
    std::size_t escape(const char* bytes, std::size_t size, char* out, source from = source::text);

    // Ends the text or name: characters still waiting for what follows
    // are judged with nothing after them, and the bytes of a cut-off
    // sequence are escaped; what follows starts afresh. Returns the bytes
    // written to `out` (room for most_bytes(0)).
    std::size_t finish(char* out);

    // A sequence taken from the bytes: a character, or a maximal part of
    // an ill-formed sequence.
    struct sequence {
        unsigned char bytes[4];
        unsigned char size;
        bool whole;
        char32_t c;
    };

private:
    char* settle(bool ended, char* out);

    // The start of a sequence cut off by the end of the last call.
    static constexpr std::size_t cut_most = 3;
    unsigned char cut_[cut_most] = {};
    std::size_t cut_size_ = 0;
    // Sequences taken and not yet written: the first waits for up to three
    // after it ("x" and two hex digits) to say whether it is shown.
    static constexpr std::size_t pending_most = 4;
    sequence pending_[pending_most] = {};
    std::size_t pending_size_ = 0;
    static constexpr std::size_t held_most = cut_most + (pending_most - 1) * 4;
    joinable before_;
    unsigned contested_left_ = contested_per_text;
    bool had_tab_ = false;
    source from_ = source::text;
    bool keep_backslash_;
};

} // namespace tarvix
