// SPDX-License-Identifier: MIT
// platform.hpp and system.hpp on Windows. Inside, text is UTF-8, as on every
// other system; to Windows the tool speaks UTF-16: the command line, the
// names it opens and a console it writes to. Files and pipes get bytes.
#include "../platform.hpp"
#include "../system.hpp"
#include "../utf8.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

// The C run-time's own split of the UTF-16 command line, the one a wmain()
// gets: the same rules as for main(), without the ANSI code page.
struct tarvix_startup_info {
    int new_mode;
};
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int expand_wildcards,
                              tarvix_startup_info* info);

namespace tarvix {

namespace {

// The C run-time counts in unsigned int, so a larger request goes in parts.
constexpr std::size_t most_per_call = 1U << 30;

// UTF-16 as Windows names hold it, in UTF-8. A surrogate without its pair,
// which a name may hold, is written as if it were a character (WTF-8), so
// that widen() gives the name back and it still opens.
std::string narrow(const wchar_t* wide)
{
    std::string bytes;
    for (const wchar_t* p = wide; *p; ++p) {
        char32_t c = static_cast<char16_t>(*p);
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(p[1]) - 0xDC00);
            ++p;
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// The inverse of narrow(), for the names it made.
std::wstring widen(const char* name)
{
    std::wstring wide;
    for (const auto* p = reinterpret_cast<const unsigned char*>(name); *p;) {
        const std::size_t length = *p < 0x80 ? 1 : *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? *p : *p & (0xFF >> (length + 1));
        std::size_t k = 1;
        for (; k < length && (p[k] & 0xC0) == 0x80; ++k)
            c = (c << 6) | (p[k] & 0x3F);
        if (k < length)
            c = 0xFFFD; // not a name that narrow() made: it will not open
        p += k;
        char16_t units[2];
        wide.append(units, units + to_utf16(c, units));
    }
    return wide;
}

// The name to hand CreateFileW. A path of MAX_PATH characters or more opens
// only in its verbatim form (\\?\C:\... or \\?\UNC\server\...), which needs
// no registry setting; that form is taken as it stands, so it is made from
// the full path, with its separators and dots resolved first.
std::wstring long_path_form(const std::wstring& name)
{
    // CreateFileW appends nothing, but leave room as the system's limit does.
    constexpr std::size_t short_enough = MAX_PATH - 12;
    if (name.size() < short_enough || name.rfind(L"\\\\?\\", 0) == 0 ||
        name.rfind(L"\\\\.\\", 0) == 0)
        return name;
    const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return name;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return name;
    full.resize(length);
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\')
        return L"\\\\?\\" + full;
    return name;
}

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
    constexpr std::size_t piece = 4096;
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

namespace sys {

long long read(int fd, char* into, std::size_t want)
{
    return ::_read(fd, into, static_cast<unsigned>(std::min(want, most_per_call)));
}

long long write(int fd, const char* from, std::size_t count)
{
    if (console_output* console = console_of(fd))
        return write_console(*console, from, count);
    const int put = ::_write(fd, from, static_cast<unsigned>(std::min(count, most_per_call)));
    if (put < 0) {
        // The reader of a pipe has gone: end at once and without a word, as
        // SIGPIPE ends the tool elsewhere. Windows says "the pipe is being
        // closed"; other pipes (and wine's) say they are not connected.
        const DWORD why = GetLastError();
        if (why == ERROR_NO_DATA || why == ERROR_PIPE_NOT_CONNECTED || why == ERROR_BROKEN_PIPE)
            std::_Exit(1);
    }
    return put;
}

void end_text(int fd)
{
    if (console_output* console = console_of(fd)) {
        char16_t last[1];
        write_console_units(console->handle, last, console->decoder.finish(last));
    }
}

const char newline[] = "\r\n";
const std::size_t newline_size = 2;

} // namespace sys

void use_binary_mode()
{
    for (const int fd : {standard_input, standard_output, standard_error})
        ::_setmode(fd, _O_BINARY);
}

bool use_utf8_arguments(int& argc, char**& argv)
{
    int count = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    tarvix_startup_info info{0};
    if (__wgetmainargs(&count, &wide, &environment, 0, &info) < 0 || !wide)
        return false;
    // They last as long as the run, as the C run-time's own do.
    auto** utf8 =
        static_cast<char**>(std::calloc(static_cast<std::size_t>(count) + 1, sizeof(char*)));
    if (!utf8)
        return false;
    for (int i = 0; i < count; ++i) {
        const std::string arg = narrow(wide[i]);
        utf8[i] = static_cast<char*>(std::malloc(arg.size() + 1));
        if (!utf8[i])
            return false;
        std::memcpy(utf8[i], arg.c_str(), arg.size() + 1);
    }
    argc = count;
    argv = utf8;
    return true;
}

int open_input(const char* name)
{
    // Never created, and shared with whoever else has it open, even to
    // delete it, as a reader on POSIX systems would be.
    const HANDLE handle = CreateFileW(long_path_form(widen(name)).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ENOENT;
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        CloseHandle(handle);
    return fd;
}

void close_input(int fd)
{
    ::_close(fd);
}

bool is_regular_file(int fd)
{
    struct _stat64 st;
    return ::_fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
}

} // namespace tarvix
