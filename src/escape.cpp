// SPDX-License-Identifier: MIT
// The safe form of the input's bytes on a terminal (escape.hpp says what it
// is): the kinds and scripts of unicode_table.hpp, what the last character
// shown lets follow, and a queue of characters held until those after them
// decide their fate.
#include "escape.hpp"

#include "unicode_table.hpp"
#include "utf8.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tarvix {

namespace {

using unicode::kind;
using byte = unsigned char;
using sequence = terminal_escaper::sequence;

// The most marks shown on one letter. Of its own script, as many as real
// text stacks: Myanmar puts up to five on a consonant, Tibetan three and
// Devanagari four (measured by tools/corpus-check). Of no script, as the
// accents of Latin, Greek and Cyrillic are, two: terminals keep two on a
// cell and drop the rest without a sign, and more is only a way to draw
// over the lines above and below.
constexpr unsigned char own_marks_per_letter = 5;
constexpr unsigned char other_marks_per_letter = 2;

// The entry of the sorted `ranges` (ranges or spans) that holds `c`, or
// null.
template <typename Range, std::size_t N> const Range* find_in(const Range (&ranges)[N], char32_t c)
{
    const Range* after =
        std::upper_bound(std::begin(ranges), std::end(ranges), c,
                         [](char32_t value, const Range& r) { return value < r.first; });
    return after != std::begin(ranges) && c <= after[-1].last ? &after[-1] : nullptr;
}

// What the table says of `c`: its range, or none where it is `other`.
const unicode::range* range_of(char32_t c)
{
    return find_in(unicode::ranges, c);
}

kind kind_of(const unicode::range* r)
{
    return r ? r->what : kind::other;
}

// Whether a mark of script `mark` (a script, or a set of them) belongs to
// a letter of script `letter`.
bool of_script(unsigned mark, unsigned letter)
{
    if (letter == 0)
        return false;
    if (mark < unicode::script_count)
        return mark == letter;
    const auto& set = unicode::script_sets[mark - unicode::script_count];
    return (set.bits[letter / 64] >> (letter % 64) & 1) != 0;
}

template <std::size_t N> bool in_ranges(const unicode::span (&ranges)[N], char32_t c)
{
    return find_in(ranges, c) != nullptr;
}

bool is_hex_digit(char32_t b)
{
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'f') || (b >= 'A' && b <= 'F');
}

// Whether `s`, after "x", may pass for a hex digit of an escape: an ASCII
// hex digit; a narrow character that is not ASCII (digits and letters of
// other scripts look like them; a wide one takes two columns, where a
// digit takes one); and, where no letter or mark stands before the "x",
// the letters that look like 1 and 0.
bool looks_like_hex_digit(const sequence& s, bool after_letter)
{
    if (!s.whole)
        return false;
    if (s.c >= 0x80)
        return !in_ranges(unicode::wide, s.c);
    return is_hex_digit(s.c) ||
           (!after_letter && (s.c == 'l' || s.c == 'I' || s.c == 'O' || s.c == 'o'));
}

// Whether `r` is a letter of a script written without spaces.
bool unspaced_letter(const unicode::range* r)
{
    return kind_of(r) == kind::letter && r->script != 0 &&
           (unicode::script_traits[r->script] & unicode::unspaced) != 0;
}

// Whether `s` is a letter of script `script`, which is not 0, or a virama
// of it (which a joiner may stand before: Bengali's ra and ya phala).
bool is_letter_or_virama_of(const sequence& s, unsigned script)
{
    if (!s.whole)
        return false;
    const auto* r = range_of(s.c);
    return (kind_of(r) == kind::letter && r->script == script) ||
           (kind_of(r) == kind::virama && of_script(r->script, script));
}

// Writes `size` bytes as they are, or each as \xHH.
char* write(const unsigned char* bytes, std::size_t size, bool as_they_are, char* out)
{
    constexpr char hex[] = "0123456789abcdef";
    for (std::size_t k = 0; k < size; ++k) {
        if (as_they_are) {
            *out++ = static_cast<char>(bytes[k]);
        } else {
            *out++ = '\\';
            *out++ = 'x';
            *out++ = hex[bytes[k] >> 4];
            *out++ = hex[bytes[k] & 0xF];
        }
    }
    return out;
}

// Whether showing the character of range `r` spends one of the text's
// contested characters. `before` is what the character before it lets
// follow.
bool contested(const unicode::range* r, const terminal_escaper::joinable& before)
{
    switch (kind_of(r)) {
    case kind::joiner:
        return unicode::joiner_contested;
    case kind::word_space:
        return unicode::word_space_contested;
    case kind::regional_indicator:
        return unicode::regional_indicator_contested && !before.flag_open;
    case kind::mark:
    case kind::virama:
        // The third mark on a letter and those after it.
        return unicode::stacked_marks_contested && own_marks_per_letter - before.own_marks +
                                                           other_marks_per_letter -
                                                           before.other_marks >=
                                                       other_marks_per_letter;
    default:
        return false;
    }
}

enum class fate : unsigned char { shown, escaped, waiting };

// The fate of the first of `count` waiting sequences: shown, escaped, or
// not known until more arrives. `before` is what the character before it
// lets follow. `had_tab` says the text or name has had a tab already.
// `ended` says that nothing comes after the last sequence.
fate fate_of(const sequence* s, std::size_t count, bool ended,
             const terminal_escaper::joinable& before, unsigned contested_left, bool had_tab,
             terminal_escaper::source from, bool keep_backslash)
{
    const sequence& first = s[0];
    if (!first.whole)
        return fate::escaped;
    const char32_t c = first.c;
    if (c == '\t') {
        // A text's first tab is its layout; more would carry the cursor to
        // the margin, where tabs stop without wrapping.
        return from == terminal_escaper::source::text && !had_tab ? fate::shown : fate::escaped;
    }
    if (c == '\\')
        return keep_backslash ? fate::shown : fate::escaped;
    const unicode::range* r = range_of(c);
    if (c < 0x80)
        return kind_of(r) == kind::escaped ? fate::escaped : fate::shown;
    // Whether the next sequence is there, or never comes.
    const bool next_known = count > 1 || ended;
    bool shown = true;
    switch (kind_of(r)) {
    case kind::escaped:
        return fate::escaped;
    case kind::mark:
    case kind::virama:
        shown = of_script(r->script, before.script) ? before.own_marks > 0 : before.other_marks > 0;
        break;
    case kind::emoji_modifier:
        shown = before.modifier;
        break;
    case kind::regional_indicator:
        // The first of a flag, where another follows; or its second.
        if (!before.flag_open) {
            if (!next_known)
                return fate::waiting;
            shown =
                count > 1 && s[1].whole && kind_of(range_of(s[1].c)) == kind::regional_indicator;
        }
        break;
    case kind::joiner:
        // After a virama, a joiner asks for the letter's other form, and
        // nothing need follow; else it changes how two letters of a script
        // that joins them meet, and shows so. Anywhere else it changes
        // nothing on the screen: a difference nobody sees.
        if (before.after_virama)
            break;
        if (before.script == 0 || (unicode::script_traits[before.script] & unicode::joins) == 0)
            return fate::escaped;
        if (!next_known)
            return fate::waiting;
        shown = count > 1 && is_letter_or_virama_of(s[1], before.script);
        break;
    case kind::word_space:
        // Where words are written without spaces, it parts them: it is shown
        // next to a letter (or its marks) of such a script, before it or
        // after it.
        if (before.script != 0 && (unicode::script_traits[before.script] & unicode::unspaced))
            break;
        if (!next_known)
            return fate::waiting;
        shown = count > 1 && s[1].whole && unspaced_letter(range_of(s[1].c));
        break;
    case kind::letter:
    case kind::modifier_base:
    case kind::other:
        break;
    }
    if (!shown || (contested_left == 0 && contested(r, before)))
        return fate::escaped;
    // Not ASCII, and shown: before "x" and two characters that may pass for
    // hex digits, it could pass for a backslash, unless it is of a class
    // that honest text puts there and that looks like none.
    if (in_ranges(unicode::unlike_backslash, c))
        return fate::shown;
    const bool letter =
        kind_of(r) == kind::letter || kind_of(r) == kind::mark || kind_of(r) == kind::virama;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (k >= count)
            return ended ? fate::shown : fate::waiting;
        const bool fits = k == 1 ? s[1].whole && (s[1].c == 'x' || s[1].c == 'X')
                                 : looks_like_hex_digit(s[k], letter);
        if (!fits)
            return fate::shown;
    }
    return fate::escaped;
}

// What may follow a character of range `r`, once it is shown. `last` is
// what the character before it let follow.
terminal_escaper::joinable after(const unicode::range* r, const terminal_escaper::joinable& last)
{
    terminal_escaper::joinable next;
    switch (kind_of(r)) {
    case kind::letter:
        next.script = r->script;
        next.own_marks = own_marks_per_letter;
        next.other_marks = other_marks_per_letter;
        break;
    case kind::mark:
    case kind::virama:
        next = last;
        if (of_script(r->script, last.script))
            --next.own_marks;
        else
            --next.other_marks;
        next.after_virama = kind_of(r) == kind::virama;
        break;
    case kind::joiner:
        // Shown only before a letter or a virama of the letter's script,
        // which then joins the letter as its marks do.
        next = last;
        next.after_virama = false;
        break;
    case kind::modifier_base:
        next.modifier = true;
        break;
    case kind::regional_indicator:
        next.flag_open = !last.flag_open;
        break;
    default:
        break;
    }
    return next;
}

} // namespace

std::size_t terminal_escaper::escape(const char* bytes, std::size_t size, char* out, source from)
{
    char* const start = out;
    from_ = from;
    utf8::for_each_sequence(
        cut_, cut_size_, bytes, size, [&](auto byte_at, std::size_t taken, bool whole) {
            // settle() leaves no more than three waiting, so there is room.
            sequence& s = pending_[pending_size_++];
            // A sequence is never longer than four.
            s = {{byte_at(0), taken > 1 ? byte_at(1) : byte{0}, taken > 2 ? byte_at(2) : byte{0},
                  taken > 3 ? byte_at(3) : byte{0}},
                 static_cast<unsigned char>(std::min<std::size_t>(taken, 4)),
                 whole,
                 0};
            s.whole = whole;
            s.c = whole ? utf8::decode([&](std::size_t k) { return s.bytes[k]; }, s.size) : 0;
            out = settle(false, out);
        });
    return static_cast<std::size_t>(out - start);
}

// Writes the sequences whose fate is known, in order, up to the first that
// waits for more; with `ended`, all of them.
char* terminal_escaper::settle(bool ended, char* out)
{
    while (pending_size_ > 0) {
        const fate f = fate_of(pending_, pending_size_, ended, before_, contested_left_, had_tab_,
                               from_, keep_backslash_);
        if (f == fate::waiting)
            return out;
        const sequence& s = pending_[0];
        const bool shown = f == fate::shown;
        if (s.whole && s.c == '\t')
            had_tab_ = true;
        const unicode::range* r = s.whole ? range_of(s.c) : nullptr;
        if (shown && contested(r, before_))
            --contested_left_;
        before_ = shown && s.whole ? after(r, before_) : joinable{};
        out = write(s.bytes, s.size, shown, out);
        std::copy(pending_ + 1, pending_ + pending_size_, pending_);
        --pending_size_;
    }
    return out;
}

std::size_t terminal_escaper::finish(char* out)
{
    char* const start = out;
    out = settle(true, out);
    out = write(cut_, cut_size_, false, out);
    cut_size_ = 0;
    before_ = {};
    had_tab_ = false;
    contested_left_ = terminal_escaper::contested_per_text;
    return static_cast<std::size_t>(out - start);
}

} // namespace tarvix
