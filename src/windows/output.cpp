// SPDX-License-Identifier: MIT
// Writing on Windows, and how the report shows there: the newline, and the
// backslash that separates folders. A console is sent text in UTF-16, as it
// shows text: every script, whatever its code page. Files and pipes get the
// bytes.
#include "../sizes.hpp"
#include "../system.hpp"
#include "../utf8.hpp"
#include "windows.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <io.h>
#include <windows.h>

namespace tarvix::sys {

namespace {

// What each standard descriptor is written to: a console takes UTF-16,
// and keeps a character cut off at the end of one write for the next.
struct console_output {
    bool checked = false;
    HANDLE handle = nullptr; // null when not a console
    utf8_decoder decoder;
};
console_output consoles[3];

console_output* console_of(int fd)
{
    if (fd < 0 || fd > 2)
        return nullptr;
    console_output& c = consoles[fd];
    if (!c.checked) {
        c.checked = true;
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        DWORD mode;
        if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
            c.handle = handle;
    }
    return c.handle ? &c : nullptr;
}

bool write_console_units(HANDLE handle, const char16_t* units, std::size_t count)
{
    while (count > 0) {
        DWORD written = 0;
        const auto part = static_cast<DWORD>(std::min<std::size_t>(count, 8192));
        if (!WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(units), part, &written,
                           nullptr) ||
            written == 0)
            return false;
        units += written;
        count -= written;
    }
    return true;
}

long long write_console(console_output& console, const char* from, std::size_t count)
{
    constexpr std::size_t piece = tarvix::console_piece_size;
    char16_t units[utf8_decoder::most_units(piece)];
    for (std::size_t done = 0; done < count;) {
        const std::size_t part = std::min(piece, count - done);
        const std::size_t made = console.decoder.decode(from + done, part, units);
        if (!write_console_units(console.handle, units, made)) {
            errno = EIO;
            return done ? static_cast<long long>(done) : -1;
        }
        done += part;
    }
    return static_cast<long long>(count);
}

} // namespace

long long write(int fd, const char* from, std::size_t count)
{
    if (console_output* console = console_of(fd))
        return write_console(*console, from, count);
    const int written = ::_write(fd, from, static_cast<unsigned>(std::min(count, most_per_call)));
    if (written < 0) {
        // The reader of a pipe has gone: end at once and without a word, as
        // SIGPIPE ends the tool elsewhere. Windows says "the pipe is being
        // closed"; other pipes (and wine's) say they are not connected.
        const DWORD why = GetLastError();
        if (why == ERROR_NO_DATA || why == ERROR_PIPE_NOT_CONNECTED || why == ERROR_BROKEN_PIPE)
            std::_Exit(1);
    }
    return written;
}

const std::size_t pipe_buf = 4096;

void flush_console(int fd)
{
    if (console_output* console = console_of(fd)) {
        char16_t last[1];
        write_console_units(console->handle, last, console->decoder.finish(last));
    }
}

bool is_terminal(int fd)
{
    return console_of(fd) != nullptr;
}

const char newline[] = "\r\n";
const std::size_t newline_size = 2;

const bool backslash_separates_folders = true;

} // namespace tarvix::sys
