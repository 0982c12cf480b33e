// SPDX-License-Identifier: MIT
// tarvix: list the identification texts carried inside a file.
//
// An identification text is the run of bytes that follows the marker
// (at sign, left parenthesis, hash, right parenthesis) up to the first
// terminator byte: NUL, newline, double quote, backslash or '>'. Each text
// is written as a tab, its bytes untranslated and an end of line. A named
// file's report opens with its name and a colon; standard input has none.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>
#include <new>
#include <ostream>

#include "platform.hpp"

#ifndef TARVIX_RCS_HEADER
#define TARVIX_RCS_HEADER "$Header: src/tarvix.cpp,v 0.0 1970/01/01 00:00:00 UTC tarvix Exp $"
#endif

// Our own identification text, so that the tool reports itself, and the
// revision-control header beside it. No code refers to either, so both are
// kept by TARVIX_KEEP. They are file-scope statics rather than members of
// the unnamed namespace, where g++ would copy the text once more into the
// debugging information and a -g build would report it twice.
[[TARVIX_KEEP]] static const char sccs_id[] = "@(#)tarvix";
[[TARVIX_KEEP]] static const char rcs_id[] = TARVIX_RCS_HEADER;

namespace {

// The block the scan reads at a time wherever the input can show it: from
// a terminal, a pipe or a socket, nothing is reported until a whole block
// has arrived or the input has ended.
constexpr std::streamsize block_size = 1024;

constexpr int in_text = 4;
using byte = unsigned char;

// The marker's bytes. The executable must hold no marker but its own
// identification text, or it would report a stray line when run on itself;
// so the marker is spelt out one byte at a time, and as enumerators, which
// are values and never objects: constants of their own would be laid out side
// by side in read-only data by an unoptimised build, marker and all.
enum : byte {
    at_sign = 0x40,
    left_paren = 0x28,
    hash_sign = 0x23,
    right_paren = 0x29,
};

// Whether b is marker byte number k.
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

// Reads `in` to its end in blocks of `size` bytes, each into `block`, and
// writes each identification text found to `out`. The match count carries
// over from block to block, so a marker or a text split between two reads
// is found as if it were whole. Stops early when a write fails (`out` is
// then bad); a read that fails ends the input like its end.
void scan_input(std::istream& in, std::ostream& out, char* block, std::streamsize size)
{
    int k = 0;
    while (!in.eof()) {
        in.read(block, size);
        const auto* p = reinterpret_cast<const byte*>(block);
        const auto* const end = p + in.gcount();
        while (p < end) {
            if (k == in_text) {
                // Copy the text up to its terminator in one piece.
                const byte* stop = find_terminator(p, end);
                out.write(reinterpret_cast<const char*>(p), stop - p);
                if (stop == end)
                    break;
                out << tarvix::end_line;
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

// A regular file cannot show how it is read, so it is read in large blocks
// straight into the scan's buffer: the kernel's copy is then the only one.
constexpr std::size_t file_block_size = std::size_t{256} * 1024;
// Below a 1024-byte scan, the stream asks the system for this much per read.
constexpr std::size_t stream_buffer_size = std::size_t{128} * 1024;
// Room for a whole report line of up to this length, written in one call.
constexpr std::size_t output_buffer_size = std::size_t{64} * 1024;
// Standard input may be open for direct I/O, which wants the memory, the
// size and the offset of every read aligned to the device's block.
constexpr std::size_t io_alignment = 4096;

// A buffer of `size` bytes aligned for direct I/O: where it starts, and what
// owns it (null when memory ran out). It comes from malloc, which says so
// when memory runs out; operator new would throw, and under real memory
// pressure the exception itself cannot be allocated.
struct buffer {
    std::unique_ptr<void, decltype(&std::free)> storage{nullptr, &std::free};
    char* data = nullptr;
};

buffer allocate(std::size_t size)
{
    buffer b;
    b.storage.reset(std::malloc(size + io_alignment));
    if (b.storage) {
        const auto at = reinterpret_cast<std::uintptr_t>(b.storage.get());
        b.data = static_cast<char*>(b.storage.get()) + (io_alignment - at % io_alignment);
    }
    return b;
}

// One line on standard error: what failed, if anything is named, and the
// system's reason.
void complain(std::ostream& err, const char* what, int errnum)
{
    err << "tarvix: ";
    if (what)
        err << what << ": ";
    err << std::strerror(errnum) << tarvix::end_line;
}

// Flushes the report and turns a failed read or write into a message and a
// failing status: a full disk, a closed descriptor or a read that failed
// part-way never passes for success. What was read before the failure has
// been scanned and stays reported.
int finish(std::ostream& out, const tarvix::fdbuf& out_buf, std::ostream& err,
           const char* input_name, int read_error, int status)
{
    const bool written = static_cast<bool>(out.flush());
    if (read_error) {
        complain(err, input_name, read_error);
        status = 1;
    }
    if (!written) {
        complain(err, "write error", out_buf.error());
        status = 1;
    }
    return status;
}

int run(int argc, char* argv[], std::ostream& err)
{
    // Only the first argument counts, and there are no options: "-h" is a
    // file name like any other.
    const bool named = argc > 1;
    const char* const name = named ? argv[1] : "standard input";
    const int fd = named ? tarvix::open_input(name) : tarvix::standard_input;

    // Slow inputs are taken a block at a time through the stream's buffer;
    // regular files, named or on standard input, in large direct reads
    // that need no stream buffer.
    const bool regular = fd >= 0 && tarvix::is_regular_file(fd);
    const std::size_t scan_size = regular ? file_block_size : block_size;
    const std::size_t stream_size = regular ? 0 : stream_buffer_size;

    // Every buffer is had before the first byte is written, so a run short
    // of memory writes nothing but the message.
    const buffer out_space = allocate(output_buffer_size);
    const buffer scan_space = allocate(scan_size);
    const buffer stream_space = stream_size ? allocate(stream_size) : buffer{};
    if (!out_space.data || !scan_space.data || (stream_size && !stream_space.data)) {
        if (named && fd >= 0)
            tarvix::close_input(fd);
        complain(err, nullptr, ENOMEM);
        return 1;
    }
    tarvix::fdbuf out_buf(tarvix::standard_output, out_space.data, output_buffer_size);
    std::ostream out(&out_buf);
    if (fd < 0) {
        out << "can't open " << name << " (26)" << tarvix::end_line;
        return finish(out, out_buf, err, name, 0, 1);
    }
    tarvix::fdbuf in_buf(fd, stream_space.data, stream_size);
    std::istream in(&in_buf);

    if (named)
        out << name << ':' << tarvix::end_line;
    if (out)
        scan_input(in, out, scan_space.data, static_cast<std::streamsize>(scan_size));
    // Standard input belongs to whoever started us and stays open.
    if (named)
        tarvix::close_input(fd);
    return finish(out, out_buf, err, name, in_buf.error(), 0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Standard error needs no memory of its own: a message still gets out
    // when memory has run out.
    char err_space[1024];
    tarvix::use_binary_mode();
    tarvix::fdbuf err_buf(tarvix::standard_error, err_space, sizeof err_space);
    std::ostream err(&err_buf);
    try {
        if (!tarvix::use_utf8_arguments(argc, argv)) {
            complain(err, nullptr, ENOMEM);
            return 1;
        }
        return run(argc, argv, err);
    } catch (const std::bad_alloc&) {
        // Memory ran out inside the stream library.
        complain(err, nullptr, ENOMEM);
        return 1;
    }
}
