// SPDX-License-Identifier: MIT
// An identification text is the run of bytes that follows the marker (at
// sign, left parenthesis, hash, right parenthesis) up to the first
// terminator byte: NUL, newline, double quote, backslash or '>'.
#include "scan.hpp"

#include <cstring>

namespace tarvix {

namespace {

using byte = unsigned char;

// The executable must hold no marker but its own identification text, or it
// would report a stray line when run on itself; so the marker is spelt out
// one byte at a time, and as enumerators, which are values and never
// objects: constants of their own would be laid out side by side in
// read-only data by an unoptimised build, marker and all.
enum : byte {
    at_sign = 0x40,
    left_paren = 0x28,
    hash_sign = 0x23,
    right_paren = 0x29,
};

// The scan's state is how many marker bytes it has matched so far; once all
// of them have, it is inside a text.
constexpr int marker_length = 4;
constexpr int in_text = marker_length;

// Whether b is marker byte number `matched`.
bool is_marker_byte(int matched, byte b)
{
    switch (matched) {
    case 0:
        return b == at_sign;
    case 1:
        return b == left_paren;
    case 2:
        return b == hash_sign;
    default:
        return b == right_paren;
    }
}

// The bytes that end a text, as a table: a text is searched a byte at a
// time, and one look-up is quicker than a comparison for each.
constexpr char terminator_bytes[] = {'\0', '\n', '"', '\\', '>'};
struct terminator_table {
    bool is[256] = {};
    constexpr terminator_table()
    {
        for (const char c : terminator_bytes)
            is[static_cast<byte>(c)] = true;
    }
};
constexpr terminator_table terminators;

const byte* find_terminator(const byte* p, const byte* end)
{
    // Four bytes a round, with one test of the end for them all.
    for (; end - p >= 4; p += 4) {
        if (terminators.is[p[0]])
            return p;
        if (terminators.is[p[1]])
            return p + 1;
        if (terminators.is[p[2]])
            return p + 2;
        if (terminators.is[p[3]])
            return p + 3;
    }
    while (p < end && !terminators.is[*p])
        ++p;
    return p;
}

// Advances from p, where nothing is matched, to the next hash sign (the
// third marker byte) or to `end`, and sets `matched` to the state there.
//
// No marker can be completed before a hash sign, so the bytes on the way
// matter only for the partial match they leave. Every byte other than an at
// sign or a left parenthesis leaves nothing matched, so only the run of
// those two just before the stopping point is replayed. Hash signs are rare
// in machine code, and memchr finds them far faster than a byte-by-byte walk.
const byte* skip_to_hash_sign(const byte* p, const byte* end, int& matched)
{
    const void* hash = std::memchr(p, hash_sign, static_cast<std::size_t>(end - p));
    const byte* const stop = hash ? static_cast<const byte*>(hash) : end;
    const byte* q = stop;
    while (q > p && (q[-1] == at_sign || q[-1] == left_paren))
        --q;
    matched = 0;
    for (; q < stop; ++q)
        matched = is_marker_byte(matched, *q) ? matched + 1 : 0;
    return stop;
}

} // namespace

void scan_input(reader& in, report_writer& out, char* block, std::size_t size,
                bool send_before_reads)
{
    int matched = 0;
    for (;;) {
        if (send_before_reads && !out.send_lines())
            return;
        const std::size_t got = in.fill(block, size);
        const auto* p = reinterpret_cast<const byte*>(block);
        const auto* const end = p + got;
        while (p < end) {
            if (matched == in_text) {
                // Copy the text up to its terminator in one piece.
                const byte* stop = find_terminator(p, end);
                out.text(reinterpret_cast<const char*>(p), static_cast<std::size_t>(stop - p));
                if (stop == end)
                    break;
                out.end_line();
                if (out.error())
                    return;
                matched = 0;
                p = stop + 1;
                continue;
            }
            if (matched == 0) {
                p = skip_to_hash_sign(p, end, matched);
                if (p == end)
                    break;
            }
            // The byte that breaks a partial match is used up: it is not
            // tried again as the start of a marker.
            matched = is_marker_byte(matched, *p) ? matched + 1 : 0;
            if (matched == in_text)
                out.own("\t", 1);
            ++p;
        }
        // A short block is the end of the input, or a failed read.
        if (got < size || out.error())
            return;
    }
}

} // namespace tarvix
