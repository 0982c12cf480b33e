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
#include "sizes.hpp"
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

// The tool's own identification text, so that the tool reports itself.
// Beside it, a revision-control header: it says which version the
// executable is, and when its source was committed, to anyone who greps
// for "$Header", as RCS keywords have long been read. The header holds no
// marker, so the tool does not report it.
// Both are file-scope statics. In the unnamed namespace, g++ would copy the
// text once more into the debugging information, and a -g build would
// report it twice.
[[TARVIX_KEEP]] static const char own_identification[] = "@(#)tarvix";
[[TARVIX_KEEP]] static const char revision_header[] = TARVIX_RCS_HEADER;

namespace {

using tarvix::report_writer;
namespace sys = tarvix::sys;

using tarvix::file_block_size;
using tarvix::io_alignment;
using tarvix::output_buffer_size;
using tarvix::read_buffer_size;
using tarvix::slow_block_size;
// The output buffer on a terminal. There an input byte may take four bytes
// in its safe form, so this buffer holds the safe form of a whole line of
// the output buffer's length.
constexpr std::size_t terminal_buffer_size =
    tarvix::terminal_escaper::most_bytes(output_buffer_size);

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
    err.fixed("tarvix: ");
    if (name) {
        err.name(name);
        err.fixed(": ");
    }
    err.fixed(std::strerror(errnum));
    err.end_line();
    err.flush();
}

// Names for end_run's arguments. A run whose reads all worked passes
// no_read_error. A run that has gone well so far passes status_so_far_ok.
// A file that could not be opened makes the run fail, whatever happens
// after: status_cannot_open.
constexpr int no_read_error = 0;
constexpr int status_so_far_ok = 0;
constexpr int status_cannot_open = 1;

// Ends the run and returns the exit status. It flushes the report first.
// A failed read (`read_error`, of the input `input_name`) or a failed write
// then becomes a message and status 1: a full disk, a closed descriptor or
// a read that failed part-way never passes for success. What was read
// before a failure has been scanned, and its lines stay in the report.
int end_run(report_writer& out, report_writer& err, const char* input_name, int read_error,
            int status_so_far)
{
    int status = status_so_far;
    const bool written = out.flush();
    if (read_error) {
        complain(err, input_name, read_error);
        status = 1;
    }
    if (!written) {
        err.fixed("tarvix: write error: ");
        err.fixed(std::strerror(out.error()));
        err.end_line();
        err.flush();
        status = 1;
    }
    return status;
}

// The input: standard input, which belongs to whoever started us and stays
// open, or a file opened by its name, which closes itself.
class input {
public:
    explicit input(const char* name)
        : name_(name), fd_(name ? sys::open_input(name) : sys::standard_input)
    {
    }
    ~input()
    {
        if (name_ && fd_ >= 0)
            sys::close_input(fd_);
    }
    input(const input&) = delete;
    input& operator=(const input&) = delete;

    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // As messages name it.
    const char* name() const { return name_ ? name_ : "standard input"; }

private:
    const char* name_; // null for standard input
    int fd_;
};

// How an input is read, and into what, and where the report goes.
struct plan {
    bool regular;          // a regular file, which keeps no line waiting
    std::size_t scan_size; // the scan's block
    std::size_t read_size; // the reader's buffer, 0 for none
    bool to_terminal;      // a person reads the report
    std::size_t out_size;  // the report's buffer
};

plan plan_for(const input& in)
{
    plan p{};
    // Slow inputs are read through a buffer and scanned a block at a time;
    // regular files, named or on standard input, in large direct reads.
    p.regular = in.opened() && sys::is_regular_file(in.fd());
    p.scan_size = p.regular ? file_block_size : slow_block_size;
    p.read_size = p.regular ? 0 : read_buffer_size;
    p.to_terminal = sys::is_terminal(sys::standard_output);
    p.out_size = p.to_terminal ? terminal_buffer_size : output_buffer_size;
    return p;
}

// Every buffer a run needs, taken before the first byte is written. A run
// short of memory then writes nothing but the message.
struct buffers {
    buffer out, scan, read;
    bool complete = false;
};

buffers allocate_for(const plan& p)
{
    buffers b;
    b.out = allocate(p.out_size);
    b.scan = allocate(p.scan_size);
    if (p.read_size)
        b.read = allocate(p.read_size);
    b.complete = b.out.data && b.scan.data && (!p.read_size || b.read.data);
    return b;
}

int run(int argc, char* argv[], report_writer& err)
{
    // Only the first argument counts, and there are no options: "-h" is a
    // file name like any other.
    const input in(argc > 1 ? argv[1] : nullptr);
    sys::catch_stops(in.opened() ? in.fd() : -1);
    const plan p = plan_for(in);
    const buffers space = allocate_for(p);
    if (!space.complete) {
        complain(err, nullptr, ENOMEM);
        return 1;
    }
    report_writer out(sys::standard_output, space.out.data, p.out_size, p.to_terminal);
    if (!in.opened()) {
        // " (26)" is a fixed part of the line, the same whatever the
        // reason, and not an error number: scripts match the line as it is.
        out.fixed("can't open ");
        out.name(in.name());
        out.fixed(" (26)");
        out.end_line();
        return end_run(out, err, in.name(), no_read_error, status_cannot_open);
    }
    if (argc > 1) {
        out.name(in.name());
        out.fixed(":");
        out.end_line();
    }
    tarvix::reader reader(in.fd(), space.read.data, p.read_size);
    // A regular file's report is gathered across reads, and leaves in one
    // write where one write holds it, on a terminal too. Then no parallel
    // run's header can come between this header and its texts. A line still
    // waits no longer than gathered_wait_ms. An input that arrives over time
    // sends its lines before each read instead.
    const bool send_before_reads = !p.regular;
    if (!out.error())
        tarvix::scan_input(reader, out, space.scan.data, p.scan_size, send_before_reads);
    if (const int stop = sys::stopped()) {
        // Stopped: every whole line found so far goes out, and the run ends
        // as the stop ends a process. A text the stop cut short stays out.
        out.send_lines();
        return sys::end_stopped(stop);
    }
    return end_run(out, err, in.name(), reader.error(), status_so_far_ok);
}

} // namespace

int main(int argc, char* argv[])
{
    // Standard error needs no memory of its own: a message still gets out
    // when memory has run out.
    char err_space[tarvix::error_buffer_size];
    sys::use_binary_mode();
    report_writer err(sys::standard_error, err_space, sizeof err_space,
                      sys::is_terminal(sys::standard_error));
    if (!sys::use_utf8_arguments(argc, argv)) {
        complain(err, nullptr, ENOMEM);
        return 1;
    }
    return run(argc, argv, err);
}
