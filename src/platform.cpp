// SPDX-License-Identifier: MIT
// The system calls behind platform.hpp, each in one place: POSIX, or the
// C run-time of Windows with its binary mode.
#include "platform.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tarvix {

namespace {

#ifdef _WIN32
constexpr int open_flags = _O_RDONLY | _O_BINARY;
// The C run-time counts in unsigned int, so a larger request goes in parts.
constexpr std::size_t most_per_call = 1U << 30;
#else
constexpr int open_flags = O_RDONLY;
constexpr std::size_t most_per_call = static_cast<std::size_t>(-1) / 2;
#endif

long long system_read(int fd, char* into, std::size_t want)
{
#ifdef _WIN32
    return ::_read(fd, into, static_cast<unsigned>(std::min(want, most_per_call)));
#else
    return ::read(fd, into, std::min(want, most_per_call));
#endif
}

long long system_write(int fd, const char* from, std::size_t count)
{
#ifdef _WIN32
    return ::_write(fd, from, static_cast<unsigned>(std::min(count, most_per_call)));
#else
    return ::write(fd, from, std::min(count, most_per_call));
#endif
}

} // namespace

fdbuf::fdbuf(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size)
{
    setp(buffer_, buffer_ + size_);
}

fdbuf::int_type fdbuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    char* const into = size_ ? buffer_ : &single_;
    const std::size_t got = read_some(into, size_ ? size_ : 1);
    setg(into, into, into + got);
    return got ? traits_type::to_int_type(*into) : traits_type::eof();
}

std::streamsize fdbuf::xsgetn(char* s, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n && !error_) {
        if (gptr() < egptr()) {
            const std::streamsize part = std::min<std::streamsize>(egptr() - gptr(), n - done);
            std::memcpy(s + done, gptr(), static_cast<std::size_t>(part));
            gbump(static_cast<int>(part));
            done += part;
            continue;
        }
        const auto want = static_cast<std::size_t>(n - done);
        if (want >= size_) {
            const std::size_t got = read_some(s + done, want);
            if (got == 0)
                break;
            done += static_cast<std::streamsize>(got);
        } else if (traits_type::eq_int_type(underflow(), traits_type::eof())) {
            break;
        }
    }
    return done;
}

fdbuf::int_type fdbuf::overflow(int_type c)
{
    if (pptr() == epptr() && !drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize fdbuf::xsputn(const char* s, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n) {
        if (pptr() == epptr() && !drain())
            break;
        const std::streamsize part = std::min<std::streamsize>(epptr() - pptr(), n - done);
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        done += part;
    }
    return done;
}

int fdbuf::sync()
{
    return drain() ? 0 : -1;
}

// One read call, again when a signal interrupts it: the count, or 0 at the
// end or on failure (error_ then says which).
std::size_t fdbuf::read_some(char* into, std::size_t want)
{
    for (;;) {
        const long long got = system_read(fd_, into, want);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            error_ = errno;
            return 0;
        }
    }
}

bool fdbuf::write_all(const char* from, std::size_t count)
{
    while (count > 0 && !error_) {
        const long long put = system_write(fd_, from, count);
        if (put >= 0) {
            from += put;
            count -= static_cast<std::size_t>(put);
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    return !error_;
}

// Writes out what the buffer holds and empties it.
bool fdbuf::drain()
{
    const bool written = write_all(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_, buffer_ + size_);
    return written;
}

void use_binary_mode()
{
#ifdef _WIN32
    for (const int fd : {standard_input, standard_output, standard_error})
        ::_setmode(fd, _O_BINARY);
#endif
}

int open_input(const char* name)
{
    return ::open(name, open_flags);
}

void close_input(int fd)
{
    ::close(fd);
}

bool is_regular_file(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

std::ostream& end_line(std::ostream& out)
{
#ifdef _WIN32
    out.write("\r\n", 2);
#else
    out.put('\n');
#endif
    return out.flush();
}

} // namespace tarvix
