// tarvix: list the identification texts carried inside a file.
//
// An identification text is the run of bytes that follows the marker
// (at sign, left parenthesis, hash, right parenthesis) up to the first
// terminator byte: NUL, newline, double quote, backslash or '>'. Each text
// is written as a tab, its bytes untranslated and an end of line. A named
// file's report opens with its name and a colon; standard input has none.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#if defined(__GLIBCXX__)
#include <cstdio>
#include <ext/stdio_filebuf.h>
#endif

#ifndef TARVIX_RCS_HEADER
#define TARVIX_RCS_HEADER "$Header: src/tarvix.cpp,v 0.0 1970/01/01 00:00:00 UTC tarvix Exp $"
#endif

// Our own identification text, so that the tool reports itself, and the
// revision-control header beside it. No code refers to either: "used" keeps
// them through optimisation and linking. They are file-scope statics rather
// than members of the unnamed namespace, where g++ would copy the text once
// more into the debugging information and a -g build would report it twice.
[[gnu::used]] static const char sccs_id[] = "@(#)tarvix";
[[gnu::used]] static const char rcs_id[] = TARVIX_RCS_HEADER;

namespace {

constexpr std::streamsize block_size = 1024;
constexpr int in_text = 4;
using byte = unsigned char;

constexpr byte at_sign = 0x40;
constexpr byte left_paren = 0x28;
constexpr byte hash_sign = 0x23;
constexpr byte right_paren = 0x29;

// Whether b is marker byte number k. The marker is spelt out one byte at a
// time on purpose: the executable must hold no marker but its own
// identification text, or it would report a stray line when run on itself.
bool is_marker_byte(int k, byte b)
{
    switch (k) {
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

bool is_terminator(byte b)
{
    return b == '\0' || b == '\n' || b == '"' || b == '\\' || b == '>';
}

const byte* find_terminator(const byte* p, const byte* end)
{
    while (p < end && !is_terminator(*p))
        ++p;
    return p;
}

// Advances from p, where the match count is 0, to the next hash sign (the
// third marker byte) or to `end`, and sets k to the match count there.
//
// No marker can be completed before a hash sign, so the bytes on the way
// matter only for the partial match they leave. Every byte other than an at
// sign or a left parenthesis leaves the count at 0, so only the run of those
// two just before the stopping point is replayed. Hash signs are rare in
// machine code, and memchr finds them far faster than a byte-by-byte walk.
const byte* skip(const byte* p, const byte* end, int& k)
{
    const void* hash = std::memchr(p, hash_sign, static_cast<std::size_t>(end - p));
    const byte* const stop = hash ? static_cast<const byte*>(hash) : end;
    const byte* q = stop;
    while (q > p && (q[-1] == at_sign || q[-1] == left_paren))
        --q;
    k = 0;
    for (; q < stop; ++q)
        k = is_marker_byte(k, *q) ? k + 1 : 0;
    return stop;
}

} // namespace

// Reads `in` to its end in 1024-byte blocks and writes each identification
// text found to `out`. The match count carries over from block to block, so
// a marker or a text split between two reads is found as if it were whole.
// Stops early when a read fails (`in` is then bad) or a write fails (`out`
// is then bad), leaving errno as the failing call set it.
void scan_input(std::istream& in, std::ostream& out)
{
    char block[block_size];
    int k = 0;
    while (!in.eof()) {
        in.read(block, block_size);
        if (in.bad())
            return;
        const auto* p = reinterpret_cast<const byte*>(block);
        const auto* const end = p + in.gcount();
        while (p < end) {
            if (k == in_text) {
                // Copy the text up to its terminator in one piece.
                const byte* stop = find_terminator(p, end);
                out.write(reinterpret_cast<const char*>(p), stop - p);
                if (stop == end)
                    break;
                out << std::endl;
                if (!out)
                    return;
                k = 0;
                p = stop + 1;
                continue;
            }
            if (k == 0) {
                p = skip(p, end, k);
                if (p == end)
                    break;
            }
            // The byte that breaks a partial match is used up: it is not
            // tried again as the start of a marker.
            k = is_marker_byte(k, *p) ? k + 1 : 0;
            if (k == in_text)
                out.put('\t');
            ++p;
        }
        if (!out)
            return;
    }
}

namespace {

// One line on standard error: what failed and the system's reason.
void complain(const std::string& what, int err)
{
    const std::string line = "tarvix: " + what + ": " + std::strerror(err) + "\n";
    std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// The scan takes 1024 bytes at a time, but the stream under it asks the
// system for this much per read: far fewer calls, the speed of `cat`.
constexpr std::size_t read_buffer_size = 128 * 1024;

// Flushes standard output and turns a failed write into a message and a
// failing status, so that a full disk or a closed descriptor never passes
// for success.
int finish(int status)
{
    if (std::cout.flush())
        return status;
    complain("write error", errno);
    return 1;
}

// Scans the input, then says how the run ended: status 0, or 1 with a
// message when a read or a write failed.
int scan_and_finish(std::istream& in, const char* name)
{
    if (std::cout)
        scan_input(in, std::cout);
    if (!std::cout)
        return finish(1);
    if (!in.eof()) {
        // The scan stopped on a failed read; errno still holds its reason.
        const int err = errno;
        complain(name, err);
        return finish(1);
    }
    return finish(0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Unsynchronised, cout keeps a buffer of its own on descriptor 1 and a
    // failed write marks it bad.
    std::ios::sync_with_stdio(false);

    // Only the first argument counts, and there are no options: "-h" is a
    // file name like any other.
    if (argc > 1) {
        const char* name = argv[1];
        const std::unique_ptr<char[]> buffer(new char[read_buffer_size]);
        std::ifstream file;
        file.rdbuf()->pubsetbuf(buffer.get(), read_buffer_size);
        file.open(name, std::ios::in | std::ios::binary);
        if (!file) {
            std::cout << "can't open " << name << " (26)\n";
            return finish(1);
        }
        std::cout << name << ':' << std::endl;
        return scan_and_finish(file, name);
    }

#if defined(__GLIBCXX__)
    // Standard input through a stream of our own with the large buffer. Like
    // cin unsynchronised, it reads descriptor 0 directly, marks itself bad
    // when a read fails and leaves stdin open at the end.
    __gnu_cxx::stdio_filebuf<char> stdin_buffer(stdin, std::ios::in, read_buffer_size);
    std::istream standard_input(&stdin_buffer);
#else
    std::istream& standard_input = std::cin;
    standard_input.tie(nullptr);
#endif
    return scan_and_finish(standard_input, "standard input");
}
