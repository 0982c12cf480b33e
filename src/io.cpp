// SPDX-License-Identifier: MIT
#include "io.hpp"

#include "system.hpp"

#include <algorithm>
#include <cerrno>

namespace tarvix {

reader::reader(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}

std::size_t reader::fill(char* block, std::size_t size)
{
    std::size_t done = 0;
    while (done < size && !error_) {
        if (start_ < end_) {
            const std::size_t part = std::min(end_ - start_, size - done);
            std::memcpy(block + done, buffer_ + start_, part);
            start_ += part;
            done += part;
            continue;
        }
        // What is wanted is at least a whole buffer: no copy is saved by it.
        const std::size_t want = size - done;
        char* const into = want >= size_ ? block + done : buffer_;
        const std::size_t got = read_some(into, want >= size_ ? want : size_);
        if (got == 0)
            break;
        if (into == buffer_) {
            start_ = 0;
            end_ = got;
        } else {
            done += got;
        }
    }
    return done;
}

// One read call, again when a signal interrupts it: the count, or 0 at the
// end or on failure (error_ then says which).
std::size_t reader::read_some(char* into, std::size_t want)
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

report_writer::report_writer(int fd, char* buffer, std::size_t size, bool for_terminal)
    : fd_(fd), buffer_(buffer), size_(size), for_terminal_(for_terminal),
      escaper_(sys::backslash_separates_folders)
{
}

void report_writer::own(const char* bytes, std::size_t count)
{
    end_text();
    put(bytes, count);
}

void report_writer::text(const char* bytes, std::size_t count)
{
    if (!for_terminal_) {
        put(bytes, count);
        return;
    }
    // As much at a time as the free room holds in the safe form, which is
    // up to four times as long.
    while (count > 0 && !error_) {
        const std::size_t room = size_ - used_;
        if (room < terminal_escaper::most_bytes(1)) {
            if (!drain())
                return;
            continue;
        }
        const std::size_t part = std::min(count, room / 4 - terminal_escaper::most_bytes(0) / 4);
        used_ += escaper_.escape(bytes, part, buffer_ + used_);
        bytes += part;
        count -= part;
    }
}

// The input's bytes so far are a whole: a sequence still held is cut off.
void report_writer::end_text()
{
    if (!for_terminal_)
        return;
    if (size_ - used_ < terminal_escaper::most_bytes(0) && !drain())
        return;
    used_ += escaper_.finish(buffer_ + used_);
}

void report_writer::end_line()
{
    own(sys::newline, sys::newline_size);
    flush();
}

bool report_writer::flush()
{
    end_text();
    if (!drain())
        return false;
    sys::flush_console(fd_);
    return true;
}

void report_writer::put(const char* bytes, std::size_t count)
{
    while (count > 0 && !error_) {
        if (used_ == size_ && !drain())
            return;
        const std::size_t part = std::min(size_ - used_, count);
        std::memcpy(buffer_ + used_, bytes, part);
        used_ += part;
        bytes += part;
        count -= part;
    }
}

// Writes out what the buffer holds, with as many calls as it takes, and
// empties it.
bool report_writer::drain()
{
    const char* from = buffer_;
    std::size_t left = used_;
    used_ = 0;
    while (left > 0 && !error_) {
        const long long put = sys::write(fd_, from, left);
        if (put > 0) {
            from += put;
            left -= static_cast<std::size_t>(put);
        } else if (put == 0) {
            // Nothing taken and no reason given: tried again, it would loop
            // for ever. A device that takes no more is full.
            error_ = ENOSPC;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    return !error_;
}

} // namespace tarvix
