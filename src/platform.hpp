// SPDX-License-Identifier: MIT
// Everything that differs between the systems tarvix runs on: the stream
// buffer over a file descriptor, the command line, opening the input,
// telling a regular file, the descriptors' mode and the newline. The scan
// and the driver see only the names declared here; posix/platform.cpp and
// windows/platform.cpp each implement them for one kind of system.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>

// Keeps a constant that no code refers to: "used" through the compiler and
// link-time optimisation, "retain" through a linker that drops unreferenced
// sections (ELF only: other formats ignore it, with a warning).
#if defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(retain)
#define TARVIX_KEEP gnu::used, gnu::retain
#endif
#endif
#ifndef TARVIX_KEEP
#define TARVIX_KEEP gnu::used
#endif

namespace tarvix {

// A stream buffer over a file descriptor, for reading or for writing.
//
// The standard file streams will not do. libc++'s take a failed read for
// the end of the input, and its standard input reads a byte per call; and a
// read that fails after data has arrived must still hand that data over.
// Reading, this one fills a request with as many read calls as it takes,
// stops short at the end or at a failure and keeps the failing call's errno
// for the caller; a request no smaller than its buffer goes straight into
// the caller's memory. Writing, it sends its buffer out in one call when
// flushed or full, so that a report line that fits leaves in one write.
class fdbuf : public std::streambuf {
public:
    // `buffer` (`size` bytes; none will do for reading, not for writing)
    // stays the caller's, and so does `fd`.
    fdbuf(int fd, char* buffer, std::size_t size);

    // The errno of the read or write that failed, or 0.
    int error() const { return error_; }

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    std::size_t read_some(char* into, std::size_t want);
    bool write_all(const char* from, std::size_t count);
    bool drain();

    int fd_;
    char* buffer_;
    std::size_t size_;
    char single_ = 0;
    int error_ = 0;
};

constexpr int standard_input = 0;
constexpr int standard_output = 1;
constexpr int standard_error = 2;

// Sets the standard descriptors to pass every byte as it is: on Windows they
// start in text mode, where a read ends at byte 0x1A and CR LF becomes LF.
void use_binary_mode();

// Replaces `argc` and `argv` with the command line's arguments in UTF-8:
// Windows keeps its command line in UTF-16, and hands a narrow main() only
// what its ANSI code page can say. Elsewhere they stay as they are. False
// when memory ran out.
bool use_utf8_arguments(int& argc, char**& argv);

// Opens the file `name` (as use_utf8_arguments gives it) for reading every
// byte as it is: its descriptor, or -1 (errno says why).
int open_input(const char* name);

void close_input(int fd);

// Whether `fd` is open on a regular file, whose reads cannot show how they
// are made.
bool is_regular_file(int fd);

// Ends a line of the report or a message with the system's newline (CR LF
// on Windows) and sends it on its way. On Windows a console is sent the
// line in UTF-16, as it shows text; files and pipes get its bytes.
std::ostream& end_line(std::ostream& out);

} // namespace tarvix
