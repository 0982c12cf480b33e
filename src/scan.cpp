// SPDX-License-Identifier: MIT
// An identification text is the run of bytes that follows the marker (at
// sign, left parenthesis, hash, right parenthesis) up to the first
// terminator byte: NUL, newline, double quote, backslash or '>'.
#include "scan.hpp"

#include "sizes.hpp"
#include "system.hpp"

#include <cstddef>
#include <cstring>
#include <iterator>

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace tarvix {

namespace {

using byte = unsigned char;

// The executable must hold no marker but its own identification text, or it
// would report a stray line when run on itself. So the marker is spelt out
// one byte at a time, as enumerators. Enumerators are values, never
// objects. Constants would be objects, and an unoptimised build would lay
// them out side by side in read-only data: the whole marker.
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

// The search for where a marker may end. It looks for the marker's last two
// bytes: a hash sign directly followed by a right parenthesis. Machine code
// seldom holds that pair; it holds a hash sign alone about once in 1,300
// bytes.
// One algorithm, find_pair_end, runs over a `lanes` type. The type says
// whether a round of four vectors holds a hash sign, and whether it holds
// the pair. The lanes are:
// - vectors of 16 bytes on SSE2, NEON and AltiVec/VSX, which GCC's and
//   Clang's vector extensions compile to;
// - vectors of 32 bytes where an x86-64 processor has AVX2;
// - words in general registers, compiled everywhere, so that the tests run
//   them on every machine.
// Other vector units (s390x's, RISC-V's V, WebAssembly's) are left out
// until a build here compiles and runs them: no code is kept that no test
// runs. No vector crosses a call by value, so a function compiled for AVX2
// inlines them all, and nothing else is compiled for AVX2.
#define TARVIX_ALWAYS_INLINE [[gnu::always_inline]] inline

#if defined(__SSE2__) || defined(__ARM_NEON) || defined(__aarch64__) || defined(__ALTIVEC__)
#define TARVIX_VECTORS 1
template <int Size> struct vector_lanes {
    static constexpr std::ptrdiff_t size = Size;
    typedef byte type __attribute__((vector_size(Size)));

    // Whether any byte of `mask` (all ones or zero each) is set.
    template <typename Mask> TARVIX_ALWAYS_INLINE static bool any(const Mask& mask)
    {
#if defined(__SSE2__)
        // One instruction; moving the words to general registers, as below,
        // measured twice as slow. A wide mask is folded in two first.
        typedef char half __attribute__((vector_size(16)));
        if constexpr (Size == 32) {
            const auto folded = __builtin_shufflevector(mask, mask, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                        10, 11, 12, 13, 14, 15) |
                                __builtin_shufflevector(mask, mask, 16, 17, 18, 19, 20, 21, 22, 23,
                                                        24, 25, 26, 27, 28, 29, 30, 31);
            return __builtin_ia32_pmovmskb128(reinterpret_cast<half>(folded)) != 0;
        } else {
            return __builtin_ia32_pmovmskb128(reinterpret_cast<half>(mask)) != 0;
        }
#else
        static_assert(sizeof mask == Size);
        unsigned long long words[Size / 8];
        std::memcpy(words, &mask, sizeof words);
        unsigned long long all = 0;
        for (const unsigned long long w : words)
            all |= w;
        return all != 0;
#endif
    }

    // Declares `name`, the vector at `at`, as a variable of its own: an
    // array of them would go through the stack.
#define TARVIX_DECLARE_LOADED(name, at)                                                            \
    type name;                                                                                     \
    std::memcpy(&name, at, sizeof name)

    // Whether the four vectors from `p` hold a hash sign.
    TARVIX_ALWAYS_INLINE static bool hash_in_round(const byte* p)
    {
        constexpr byte hash = hash_sign;
        TARVIX_DECLARE_LOADED(a, p);
        TARVIX_DECLARE_LOADED(b, p + Size);
        TARVIX_DECLARE_LOADED(c, p + 2 * Size);
        TARVIX_DECLARE_LOADED(d, p + 3 * Size);
        return any((a == hash) | (b == hash) | (c == hash) | (d == hash));
    }

    // Whether a hash sign among them is followed by a right parenthesis,
    // which may be the byte after them.
    TARVIX_ALWAYS_INLINE static bool pair_in_round(const byte* p)
    {
        constexpr byte hash = hash_sign, paren = right_paren;
        TARVIX_DECLARE_LOADED(a, p);
        TARVIX_DECLARE_LOADED(b, p + Size);
        TARVIX_DECLARE_LOADED(c, p + 2 * Size);
        TARVIX_DECLARE_LOADED(d, p + 3 * Size);
        TARVIX_DECLARE_LOADED(a1, p + 1);
        TARVIX_DECLARE_LOADED(b1, p + 1 + Size);
        TARVIX_DECLARE_LOADED(c1, p + 1 + 2 * Size);
        TARVIX_DECLARE_LOADED(d1, p + 1 + 3 * Size);
        return any(((a == hash) & (a1 == paren)) | ((b == hash) & (b1 == paren)) |
                   ((c == hash) & (c1 == paren)) | ((d == hash) & (d1 == paren)));
    }
#undef TARVIX_DECLARE_LOADED
};
#endif

struct word_lanes {
    typedef unsigned long type;
    static constexpr std::ptrdiff_t size = sizeof(type);
    static constexpr type ones = ~type{0} / 0xFF; // 0x0101...01
    static constexpr type highs = ones << 7;      // 0x8080...80

    // Sets the high bit of each byte at `at` that is `b`. It may also set
    // the bit of a byte just above one that is. So it never misses a byte,
    // and now and then marks one too many, which find_pair_end checks byte
    // by byte.
    TARVIX_ALWAYS_INLINE static type equal(const byte* at, byte b)
    {
        type v;
        std::memcpy(&v, at, sizeof v);
        const type x = v ^ (ones * b);
        return (x - ones) & ~x & highs;
    }
    TARVIX_ALWAYS_INLINE static bool hash_in_round(const byte* p)
    {
        return (equal(p, hash_sign) | equal(p + size, hash_sign) | equal(p + 2 * size, hash_sign) |
                equal(p + 3 * size, hash_sign)) != 0;
    }
    TARVIX_ALWAYS_INLINE static type pair_at(const byte* at)
    {
        return equal(at, hash_sign) & equal(at + 1, right_paren);
    }
    TARVIX_ALWAYS_INLINE static bool pair_in_round(const byte* p)
    {
        return (pair_at(p) | pair_at(p + size) | pair_at(p + 2 * size) | pair_at(p + 3 * size)) !=
               0;
    }
};

// Whether the marker's last two bytes stand at `at`.
bool is_pair_at(const byte* at)
{
    return at[0] == hash_sign && at[1] == right_paren;
}

// Where the first hash sign among the 16 bytes from `p` is followed by a
// right parenthesis (which may be p[16]), or 16 where none is. Texts often
// stand close together, one a line in a list of versions, so this is
// looked at first, before a round of vectors.
TARVIX_ALWAYS_INLINE int near_pair(const byte* p)
{
#if defined(__SSE2__)
    typedef byte type __attribute__((vector_size(16)));
    typedef char chars __attribute__((vector_size(16)));
    constexpr byte hash = hash_sign, paren = right_paren;
    type v, next;
    std::memcpy(&v, p, sizeof v);
    std::memcpy(&next, p + 1, sizeof next);
    const int mask =
        __builtin_ia32_pmovmskb128(reinterpret_cast<chars>((v == hash) & (next == paren)));
    return mask ? __builtin_ctz(static_cast<unsigned>(mask)) : 16;
#else
    for (int at = 0; at < 16; ++at)
        if (is_pair_at(p + at))
            return at;
    return 16;
#endif
}

// Returns the first right parenthesis at or after p + 1 that directly
// follows a hash sign at or after p, or `end` where there is none.
// A round looks for hash signs alone, one comparison a vector. Only where
// it finds one (in machine code, about one round in twenty) does it look for
// the pair, which needs the byte after the round too. It reads nothing at or
// past `end`.
template <typename Lanes>
TARVIX_ALWAYS_INLINE const byte* find_pair_end(const byte* p, const byte* end)
{
    if (end - p > 16) {
        const int at = near_pair(p);
        if (at < 16)
            return p + at + 1;
        p += 16;
    }
    constexpr std::ptrdiff_t round = 4 * Lanes::size;
    for (; end - p > round; p += round) {
        if (!Lanes::hash_in_round(p) || !Lanes::pair_in_round(p))
            continue;
        // Rare: find it, or go on past a word's false alarm.
        for (const byte* at = p; at < p + round; ++at)
            if (is_pair_at(at))
                return at + 1;
    }
    for (; end - p >= 2; ++p)
        if (is_pair_at(p))
            return p + 1;
    return end;
}

const byte* find_pair_end_in_words(const byte* p, const byte* end)
{
    return find_pair_end<word_lanes>(p, end);
}

#if defined(TARVIX_VECTORS)
const byte* find_pair_end_in_vectors(const byte* p, const byte* end)
{
    return find_pair_end<vector_lanes<16>>(p, end);
}
#endif

#if defined(__x86_64__) && defined(TARVIX_VECTORS)
// AVX2, where the processor and the system have it. It is chosen at run
// time: the x86-64 baseline has only SSE2, and not every C library lets a
// program choose at load time (musl has no ifunc).
[[gnu::target("avx2")]] const byte* find_pair_end_in_wide_vectors(const byte* p, const byte* end)
{
    return find_pair_end<vector_lanes<32>>(p, end);
}

// Whether the processor has AVX2 and the system saves its registers. Each
// cpuid costs a virtual machine a few microseconds: three, once a run.
bool has_avx2()
{
    if (__get_cpuid_max(0, nullptr) < 7)
        return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    __cpuid_count(1, 0, a, b, c, d);
    if (!(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    unsigned saved = 0, high = 0;
    __asm__("xgetbv" : "=a"(saved), "=d"(high) : "c"(0));
    constexpr unsigned sse_and_avx_state = 0x6;
    if ((saved & sse_and_avx_state) != sse_and_avx_state)
        return false;
    __cpuid_count(7, 0, a, b, c, d);
    return (b & bit_AVX2) != 0;
}

#endif

// Every search this build compiles, the fastest last.
constexpr pair_finder all_finders[] = {
    {"words", find_pair_end_in_words},
#if defined(TARVIX_VECTORS)
    {"16-byte vectors", find_pair_end_in_vectors},
#endif
#if defined(__x86_64__) && defined(TARVIX_VECTORS)
    {"32-byte vectors (AVX2)", find_pair_end_in_wide_vectors},
#endif
};

// Advances from p, where nothing is matched, to the next byte that may
// complete a marker (or to `end`), and sets `matched` to the state there.
//
// A marker completes only at a right parenthesis after a hash sign, so the
// bytes on the way matter only for the partial match they leave. A byte
// that is none of the first three marker bytes leaves nothing matched, so
// only the run of those just before the stopping point is replayed, from
// nothing matched, through the matcher itself: "@(#@(#)" then reports
// nothing, as the byte-by-byte scan would.
const byte* skip_to_candidate(pair_finder::search find, const byte* p, const byte* end,
                              int& matched)
{
    const byte* const stop = find(p, end);
    const byte* q = stop;
    while (q > p && (q[-1] == at_sign || q[-1] == left_paren || q[-1] == hash_sign))
        --q;
    // Mostly the run is the marker's first three bytes alone.
    if (stop - q == 3 && q[0] == at_sign && q[1] == left_paren && q[2] == hash_sign) {
        matched = 3;
        return stop;
    }
    matched = 0;
    for (; q < stop; ++q)
        matched = is_marker_byte(matched, *q) ? matched + 1 : 0;
    return stop;
}

} // namespace

std::size_t pair_finders(const pair_finder*& finders)
{
    finders = all_finders;
    std::size_t count = std::size(all_finders);
#if defined(__x86_64__) && defined(TARVIX_VECTORS)
    if (!has_avx2())
        --count;
#endif
    return count;
}

void scan_input(reader& in, report_writer& out, char* block, std::size_t size,
                bool send_before_reads, const pair_finder* finder)
{
    if (!finder) {
        const pair_finder* finders = nullptr;
        const std::size_t count = pair_finders(finders);
        finder = &finders[count - 1];
    }
    const pair_finder::search find = finder->find;
    int matched = 0;
    // When the first read after lines were gathered began, or none.
    constexpr long long none = -1;
    long long waiting_since = none;
    for (;;) {
        if (send_before_reads) {
            if (!out.send_lines())
                return;
        } else if (!out.has_lines()) {
            waiting_since = none;
        } else {
            // Gathered lines wait, but not for long: the clock is read only
            // where a read starts and lines wait, which costs nothing per byte.
            const long long now = sys::clock_ms();
            if (waiting_since == none) {
                waiting_since = now;
            } else if (now - waiting_since >= gathered_wait_ms) {
                if (!out.send_lines())
                    return;
                waiting_since = none;
            }
        }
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
                p = skip_to_candidate(find, p, end, matched);
                if (p == end)
                    break;
            }
            // The byte that breaks a partial match is used up: it is not
            // tried again as the start of a marker.
            matched = is_marker_byte(matched, *p) ? matched + 1 : 0;
            if (matched == in_text)
                out.fixed("\t", 1);
            ++p;
        }
        // A short block is the end of the input, or a failed read.
        if (got < size || out.error())
            return;
    }
}

} // namespace tarvix
