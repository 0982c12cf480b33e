// SPDX-License-Identifier: MIT
// tarvix: list the identification texts carried inside a file.
//
// The command line: which input is scanned, the header line or the line
// for a file that cannot be opened, the messages and the exit status. The
// scan itself is in scan.cpp. A named file's report opens with its name and
// a colon; standard input has none.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "escape.hpp"
#include "io.hpp"
#include "scan.hpp"
#include "system.hpp"

#ifndef TARVIX_RCS_HEADER
#define TARVIX_RCS_HEADER "$Header: src/tarvix.cpp,v 0.0 1970/01/01 00:00:00 UTC tarvix Exp $"
#endif

// No code refers to the two constants below, so they are kept by
// attributes: "used" through the compiler and link-time optimisation,
// "retain" through a linker that drops unreferenced sections (ELF only:
// other formats ignore it, with a warning).
#if defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(retain)
#define TARVIX_KEEP gnu::used, gnu::retain
#endif
#endif
#ifndef TARVIX_KEEP
#define TARVIX_KEEP gnu::used
#endif

// The tool's own identification text, so that it reports itself, and its
// revision-control header beside it: the header says which version of the
// tool an executable is, and when its source was committed, to anyone who
// greps for "$Header", as RCS keywords have long been read; it holds no
// marker, so the tool does not report it. They are file-scope statics
// rather than members of the unnamed namespace, where g++ would copy the
// text once more into the debugging information and a -g build would
// report it twice.
[[TARVIX_KEEP]] static const char own_identification[] = "@(#)tarvix";
[[TARVIX_KEEP]] static const char revision_header[] = TARVIX_RCS_HEADER;

namespace {

using tarvix::report_writer;
namespace sys = tarvix::sys;

// The block the scan reads at a time from a slow input, where the input can
// show it: from a terminal, a pipe or a socket, nothing is reported until a
// whole block has arrived or the input has ended.
constexpr std::size_t slow_block_size = 1024;
// A regular file cannot show how it is read, so it is read in large blocks
// straight into the scan's buffer: the kernel's copy is then the only one.
// Measured against 64 KiB to 1 MiB: a larger buffer saves calls on a file
// of hundreds of MiB, but each of its pages costs a fault the first time it
// is filled, which an executable of a few MiB pays for (bench/README.md).
constexpr std::size_t file_block_size = std::size_t{128} * 1024;
// Behind the 1024-byte blocks of the scan, a slow input is asked for this
// much per read.
constexpr std::size_t read_buffer_size = std::size_t{128} * 1024;
// Room for a whole report line of up to this length, written in one call;
// on a terminal, where the input's bytes may take four times the room in
// their safe form, room for that form of such a line.
constexpr std::size_t output_buffer_size = std::size_t{64} * 1024;
constexpr std::size_t terminal_buffer_size =
    tarvix::terminal_escaper::most_bytes(output_buffer_size);
// Standard input may be open for direct I/O, which wants the memory, the
// size and the offset of every read aligned to the device's block.
constexpr std::size_t io_alignment = 4096;

// A buffer of `size` bytes aligned for direct I/O: where it starts, and what
// owns it (null when memory ran out).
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
void complain(report_writer& err, const char* name, int errnum)
{
    err.own("tarvix: ");
    if (name) {
        err.name(name);
        err.own(": ");
    }
    err.own(std::strerror(errnum));
    err.end_line();
    err.flush();
}

// Flushes the report and turns a failed read or write into a message and a
// failing status: a full disk, a closed descriptor or a read that failed
// part-way never passes for success. What was read before the failure has
// been scanned and stays reported.
int finish(report_writer& out, report_writer& err, const char* input_name, int read_error,
           int status)
{
    const bool written = out.flush();
    if (read_error) {
        complain(err, input_name, read_error);
        status = 1;
    }
    if (!written) {
        err.own("tarvix: write error: ");
        err.own(std::strerror(out.error()));
        err.end_line();
        err.flush();
        status = 1;
    }
    return status;
}

int run(int argc, char* argv[], report_writer& err)
{
    // Only the first argument counts, and there are no options: "-h" is a
    // file name like any other.
    const bool named = argc > 1;
    const char* const name = named ? argv[1] : "standard input";
    const int fd = named ? sys::open_input(name) : sys::standard_input;

    // Slow inputs are read through a buffer and scanned a block at a time;
    // regular files, named or on standard input, in large direct reads.
    const bool regular = fd >= 0 && sys::is_regular_file(fd);
    const std::size_t scan_size = regular ? file_block_size : slow_block_size;
    const std::size_t read_size = regular ? 0 : read_buffer_size;

    // Every buffer is had before the first byte is written, so a run short
    // of memory writes nothing but the message.
    const bool to_terminal = sys::is_terminal(sys::standard_output);
    const std::size_t out_size = to_terminal ? terminal_buffer_size : output_buffer_size;
    const buffer out_space = allocate(out_size);
    const buffer scan_space = allocate(scan_size);
    const buffer read_space = read_size ? allocate(read_size) : buffer{};
    if (!out_space.data || !scan_space.data || (read_size && !read_space.data)) {
        if (named && fd >= 0)
            sys::close_input(fd);
        complain(err, nullptr, ENOMEM);
        return 1;
    }
    report_writer out(sys::standard_output, out_space.data, out_size, to_terminal);
    if (fd < 0) {
        // " (26)" is a fixed part of the line, the same whatever the
        // reason, and not an error number: scripts match the line as it is.
        out.own("can't open ");
        out.name(name);
        out.own(" (26)");
        out.end_line();
        return finish(out, err, name, 0, 1);
    }
    tarvix::reader in(fd, read_space.data, read_size);

    if (named) {
        out.name(name);
        out.own(":");
        out.end_line();
    }
    // A regular file keeps no line waiting for long, so its report gathers
    // across reads and leaves whole where one write holds it: no parallel
    // run's header can come between this header and its texts. Elsewhere,
    // and for a person at a terminal, the lines leave before each read.
    const bool send_before_reads = !regular || to_terminal;
    if (!out.error())
        tarvix::scan_input(in, out, scan_space.data, scan_size, send_before_reads);
    // Standard input belongs to whoever started us and stays open.
    if (named)
        sys::close_input(fd);
    return finish(out, err, name, in.error(), 0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Standard error needs no memory of its own: a message still gets out
    // when memory has run out.
    char err_space[1024];
    sys::use_binary_mode();
    report_writer err(sys::standard_error, err_space, sizeof err_space,
                      sys::is_terminal(sys::standard_error));
    if (!sys::use_utf8_arguments(argc, argv)) {
        complain(err, nullptr, ENOMEM);
        return 1;
    }
    return run(argc, argv, err);
}
