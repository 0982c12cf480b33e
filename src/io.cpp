// SPDX-License-Identifier: MIT
// The reader that fills the scan's blocks and the writer that gathers whole
// lines into writes (io.hpp), over the calls of system.hpp.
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

// One read call: the count, or 0 at the end or on failure (error_ then
// says which).
std::size_t reader::read_some(char* into, std::size_t want)
{
    const long long got = sys::read(fd_, into, want);
    if (got >= 0)
        return static_cast<std::size_t>(got);
    error_ = errno;
    return 0;
}

report_writer::report_writer(int fd, char* buffer, std::size_t size, bool for_terminal,
                             std::size_t most_gathered)
    : fd_(fd), buffer_(buffer), size_(size), for_terminal_(for_terminal),
      most_gathered_(most_gathered), escaper_(sys::backslash_separates_folders)
{
}

void report_writer::escape(const char* bytes, std::size_t count, terminal_escaper::source from)
{
    // As much at a time as the free room holds in the safe form.
    while (count > 0 && !error_) {
        const std::size_t room = size_ - used_;
        if (room < terminal_escaper::most_bytes(1)) {
            if (!make_room())
                return;
            continue;
        }
        const std::size_t part = std::min(count, terminal_escaper::most_fitting(room));
        used_ += escaper_.escape(bytes, part, buffer_ + used_, from);
        bytes += part;
        count -= part;
    }
}

// The input's bytes so far are a whole: a sequence still held is cut off.
void report_writer::end_text()
{
    if (size_ - used_ < terminal_escaper::most_bytes(0) && !make_room())
        return;
    used_ += escaper_.finish(buffer_ + used_);
}

// Called when the line just ended cannot join the gathered lines: either
// together they would be more than one write holds, or the line is the last
// piece of a line cut into pieces. The gathered lines leave first. Then the
// line leaves alone, or starts the next gathering.
void report_writer::end_gathering()
{
    send_lines();
    if (line_cut_ || used_ > most_gathered_) {
        // Too long to share a write, or the last of its pieces.
        line_cut_ = false;
        write_out(buffer_, used_);
        used_ = 0;
    } else {
        lines_ = used_;
    }
}

bool report_writer::send_lines()
{
    if (lines_ > 0 && write_out(buffer_, lines_)) {
        std::memmove(buffer_, buffer_ + lines_, used_ - lines_);
        used_ -= lines_;
    }
    lines_ = 0;
    return !error_;
}

bool report_writer::flush()
{
    end_text();
    if (!send_lines())
        return false;
    line_cut_ = false;
    if (!write_out(buffer_, used_))
        return false;
    used_ = 0;
    sys::flush_console(fd_);
    return true;
}

void report_writer::put_in_parts(const char* bytes, std::size_t count)
{
    while (count > 0 && !error_) {
        if (used_ == size_ && !make_room())
            return;
        const std::size_t part = std::min(size_ - used_, count);
        std::memcpy(buffer_ + used_, bytes, part);
        used_ += part;
        bytes += part;
        count -= part;
    }
}

// Called when the buffer is full in the middle of a line. The gathered
// lines before it leave. With none, the line fills the buffer alone, and
// leaves in pieces.
bool report_writer::make_room()
{
    if (lines_ > 0)
        return send_lines();
    line_cut_ = true;
    const bool written = write_out(buffer_, used_);
    used_ = 0;
    return written;
}

// Writes `count` bytes with as many calls as it takes. After a failure
// nothing more is written, and what the buffer holds is dropped.
bool report_writer::write_out(const char* from, std::size_t count)
{
    while (count > 0 && !error_) {
        const long long written = sys::write(fd_, from, count);
        if (written > 0) {
            from += written;
            count -= static_cast<std::size_t>(written);
        } else if (written == 0) {
            // Nothing taken and no reason given: tried again, it would loop
            // for ever. A device that takes no more is full.
            error_ = ENOSPC;
        } else {
            error_ = errno;
        }
    }
    if (error_)
        used_ = lines_ = 0;
    return !error_;
}

} // namespace tarvix
