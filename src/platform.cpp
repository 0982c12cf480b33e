// SPDX-License-Identifier: MIT
// The stream buffer over a descriptor and the end of a line, the same on
// every system: the calls they make of it are in system.hpp.
#include "platform.hpp"

#include "system.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarvix {

// Buffers a descriptor's bytes behind the standard stream interface. Reads go through read_some()
// into the get area or straight into the caller's memory; writes collect in the put area until
// drain() passes them to write_all(). Both directions share error_, which is never cleared: once
// it is set, xsgetn() makes no more read calls and write_all() no more write calls.
fdbuf::fdbuf(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size)
{
    setp(buffer_, buffer_ + size_);
}

fdbuf::int_type fdbuf::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // Without a buffer, single_ serves as a get area of one byte, so that peeking still works.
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
        // With a 4096-byte buffer holding 100 bytes, a request for 10000 copies those, then reads
        // up to 9900 straight into `s`. If 8000 arrive, the last 1900 go through underflow(),
        // which refills the buffer but consumes nothing; the next round copies them.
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
    // An eof argument brings no byte to store, and eof as the result would mean failure.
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
        // A full buffer is drained only when another byte needs room: 20 bytes into an empty
        // 8-byte buffer leave as 8 and 8, and 4 stay.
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
    if (!drain())
        return -1;
    sys::end_text(fd_);
    return 0;
}

// One read call, again when a signal interrupts it: the count, or 0 at the
// end or on failure (error_ then says which).
std::size_t fdbuf::read_some(char* into, std::size_t want)
{
    for (;;) {
        const long long got = sys::read(fd_, into, want);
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
        const long long put = sys::write(fd_, from, count);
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
    // The put area is emptied after a failure too, so bytes that could not be written are dropped.
    setp(buffer_, buffer_ + size_);
    return written;
}

std::ostream& end_line(std::ostream& out)
{
    out.write(sys::newline, static_cast<std::streamsize>(sys::newline_size));
    // The flush reaches sync(), whose -1 sets the stream's badbit.
    return out.flush();
}

} // namespace tarvix
