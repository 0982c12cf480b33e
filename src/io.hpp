// SPDX-License-Identifier: MIT
// The tool's reading and writing, over the calls of system.hpp: a reader
// that fills the scan's blocks and a writer of the report and messages.
// Both keep the errno of the call that failed, for the message at the end.
#pragma once

#include "escape.hpp"
#include "system.hpp"

#include <cstddef>
#include <cstring>

namespace tarvix {

// Fills blocks from a descriptor. A block is filled with as many read calls
// as it takes, and comes back short only at the end of the input or at a
// failed read: everything that arrived before a failure is handed over, and
// error() then says why. A signal that interrupts a read is not a failure.
class reader {
public:
    // `buffer` (`size` bytes) holds what a read brings beyond the block it
    // was made for: a slow input is read in large calls and handed out in
    // small blocks. With none, reads go straight into the caller's block.
    // `fd` and `buffer` stay the caller's.
    reader(int fd, char* buffer, std::size_t size);

    // Fills `block` with up to `size` bytes; returns how many it holds.
    std::size_t fill(char* block, std::size_t size);

    // The errno of the read that failed, or 0.
    int error() const { return error_; }

private:
    std::size_t read_some(char* into, std::size_t want);

    int fd_;
    char* buffer_;
    std::size_t size_;
    std::size_t start_ = 0; // what the buffer holds and has not handed out
    std::size_t end_ = 0;
    int error_ = 0;
};

// Writes the report, or messages, to a descriptor through one buffer. Whole
// lines are gathered and written together, at most `most_gathered` bytes a
// write (PIPE_BUF: so that lines from parallel runs into one pipe never mix),
// and a longer line leaves alone, in one write when it fits in the buffer.
// Nothing is written before send_lines() or flush(), or before the lines
// gathered would be more than one such write. A write that fails ends the
// writing: what follows is dropped, and error() says why.
//
// The writer is told which bytes are the input's (a text, a name) and which
// are its own (the tab, the colon, the newline, the fixed words). For a
// person at a terminal, the input's bytes are written in the safe form of
// terminal_escaper; files and pipes get them as they are.
class report_writer {
public:
    // `buffer` (`size` bytes: at least one, and at least most_bytes(1) of
    // terminal_escaper for a terminal) and `fd` stay the caller's.
    report_writer(int fd, char* buffer, std::size_t size, bool for_terminal = false,
                  std::size_t most_gathered = sys::pipe_buf);

    // The report's fixed bytes: its tab, colon and newline, and its words
    // ("can't open ", a message). They come from the tool, not the input,
    // so they are never escaped. On a terminal they also end the text or
    // name before them. A character still held back to see what follows it
    // is written, and the next text starts afresh: its first tab is layout
    // again.
    void fixed(const char* bytes, std::size_t count)
    {
        if (for_terminal_)
            end_text();
        put(bytes, count);
    }
    void fixed(const char* words) { fixed(words, std::strlen(words)); }

    // Bytes of an identification text, from the input.
    void text(const char* bytes, std::size_t count)
    {
        if (for_terminal_)
            escape(bytes, count, terminal_escaper::source::text);
        else
            put(bytes, count);
    }

    // A name, from the command line: on a terminal, a tab in it is never
    // layout.
    void name(const char* s)
    {
        const std::size_t count = std::strlen(s);
        if (for_terminal_)
            escape(s, count, terminal_escaper::source::name);
        else
            put(s, count);
    }

    // Ends a line with the system's newline.
    void end_line()
    {
        fixed(sys::newline, sys::newline_size);
        // Mostly, the line joins the lines gathered.
        if (used_ <= most_gathered_ && !line_cut_ && !error_)
            lines_ = used_;
        else
            end_gathering();
    }

    // Writes the whole lines gathered so far; a line not yet ended stays.
    // False when a write has failed.
    bool send_lines();

    // Whether whole lines are gathered and not yet written.
    bool has_lines() const { return lines_ > 0; }

    // Writes everything held, a line not yet ended included. False when a
    // write has failed.
    bool flush();

    // The errno of the write that failed, or 0.
    int error() const { return error_; }

private:
    // Most calls copy a few bytes into room that the buffer has: a dense
    // report makes three for each text.
    void put(const char* bytes, std::size_t count)
    {
        if (count <= size_ - used_) {
            std::memcpy(buffer_ + used_, bytes, count);
            used_ += count;
        } else {
            put_in_parts(bytes, count);
        }
    }
    void put_in_parts(const char* bytes, std::size_t count);
    void escape(const char* bytes, std::size_t count, terminal_escaper::source from);
    void end_text();
    void end_gathering();
    bool make_room();
    bool write_out(const char* from, std::size_t count);

    // What the buffer holds between calls:
    // - buffer_[0, lines_) is whole lines, gathered for one write. They are
    //   never more than most_gathered_ bytes.
    // - buffer_[lines_, used_) is the open line: the part of the line not
    //   yet ended that has not been written.
    // - line_cut_ says that the open line's start has been written already,
    //   because the line filled the buffer alone. Such a line joins no
    //   gathering: its last piece leaves alone when it ends. lines_ is 0
    //   while it is open.
    // A write happens only at these points:
    // - send_lines() writes the gathered lines; flush() writes everything.
    // - end_line(), when the line just ended does not fit beside the lines
    //   gathered (end_gathering): they leave first. Then the line leaves
    //   alone if it is longer than most_gathered_ or was cut, and starts the
    //   next gathering if not.
    // - A put or an escape that finds the buffer full (make_room): the
    //   gathered lines leave, or, with none, the open line as far as it goes,
    //   and line_cut_ is set.
    // After a failed write, error_ is set, used_ and lines_ are 0, and
    // nothing more is written.
    int fd_;
    char* buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
    std::size_t lines_ = 0;
    bool line_cut_ = false;
    int error_ = 0;
    bool for_terminal_;
    std::size_t most_gathered_;
    terminal_escaper escaper_;
};

} // namespace tarvix
