// SPDX-License-Identifier: MIT
// Opening and reading on Windows. Names arrive in UTF-8 (see
// command_line.cpp) and are opened in UTF-16, so that a name in any script
// opens; every byte of the input is read as it is.
#include "../system.hpp"
#include "../utf8.hpp"
#include "windows.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace tarvix::sys {

namespace {

using wide_text = std::unique_ptr<wchar_t, decltype(&std::free)>;

wide_text allocate_wide(std::size_t units)
{
    return {static_cast<wchar_t*>(std::malloc(units * sizeof(wchar_t))), &std::free};
}

// The UTF-16 of a name that use_utf8_arguments() made, or null when memory
// ran out. Such a name is UTF-8 but for one thing: a surrogate without its
// pair, which a Windows name may hold, is encoded as if it were a
// character (WTF-8), and must come back as that surrogate for the name to
// open. Each byte gives at most one unit.
wide_text widen(const char* name)
{
    wide_text wide = allocate_wide(std::strlen(name) + 1);
    if (!wide)
        return wide;
    wchar_t* out = wide.get();
    for (const auto* p = reinterpret_cast<const unsigned char*>(name); *p;) {
        const std::size_t length = utf8::sequence_length(*p);
        std::size_t k = 1;
        while (k < length && utf8::is_continuation(p[k]))
            ++k;
        const auto byte_at = [p](std::size_t i) { return p[i]; };
        // Not a name the command line gave: it will not open.
        const char32_t c = length != 0 && k == length ? utf8::decode(byte_at, length) : 0xFFFD;
        p += k;
        char16_t units[2];
        const std::size_t made = to_utf16(c, units);
        for (std::size_t u = 0; u < made; ++u)
            *out++ = static_cast<wchar_t>(units[u]);
    }
    *out = L'\0';
    return wide;
}

bool starts_with(const wchar_t* text, const wchar_t* prefix)
{
    return std::wcsncmp(text, prefix, std::wcslen(prefix)) == 0;
}

// The name to hand CreateFileW, or null when memory ran out.
//
// Without a registry setting, Windows opens a path of MAX_PATH characters
// or more only in its verbatim form: \\?\C:\... or \\?\UNC\server\....
// The length that counts is the full path's, so a short relative name in a
// deep folder needs that form too, and so does a drive-relative C:name.
// Windows takes a verbatim path exactly as written, without resolving "."
// and ".." or turning / into \, so the form is made from the full path,
// which GetFullPathNameW has resolved.
wide_text path_to_open(wide_text name)
{
    // CreateFileW appends nothing, but leave room as the system's limit does.
    constexpr std::size_t short_enough = MAX_PATH - 12;
    if (starts_with(name.get(), L"\\\\?\\") || starts_with(name.get(), L"\\\\.\\"))
        return name;
    // The size asked for counts the full path's terminating null: a short
    // path goes as typed, with no second call and no memory of its own.
    const DWORD size = GetFullPathNameW(name.get(), 0, nullptr, nullptr);
    if (size == 0 || size - 1 < short_enough)
        return name; // CreateFileW will say what is wrong with it, if anything
    // Room before the full path for the longest prefix, \\?\UNC\.
    constexpr std::size_t room = 8;
    wide_text verbatim = allocate_wide(room + size);
    if (!verbatim)
        return verbatim;
    wchar_t* const full = verbatim.get() + room;
    const DWORD length = GetFullPathNameW(name.get(), size, full, nullptr);
    if (length == 0 || length >= size)
        return name;
    const wchar_t* prefix = nullptr;
    std::size_t dropped = 0; // of the full path's own characters
    if (starts_with(full, L"\\\\")) {
        prefix = L"\\\\?\\UNC\\"; // \\server\share becomes \\?\UNC\server\share
        dropped = 2;
    } else if (full[0] && full[1] == L':' && full[2] == L'\\') {
        prefix = L"\\\\?\\";
    } else {
        return name;
    }
    const std::size_t prefix_length = std::wcslen(prefix);
    std::wmemmove(verbatim.get() + prefix_length, full + dropped, length - dropped + 1);
    std::wmemcpy(verbatim.get(), prefix, prefix_length);
    return verbatim;
}

// The errno that says what the Windows error `error` says, as system.hpp
// promises errno: the reasons a file does not open, and EIO for the rest.
int errno_for(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

} // namespace

long long read(int fd, char* into, std::size_t want)
{
    // A stop cancels a read that waits: it ends the input, as elsewhere.
    if (stopped())
        return 0;
    const int got = ::_read(fd, into, static_cast<unsigned>(std::min(want, most_per_call)));
    return got < 0 && stopped() ? 0 : got;
}

void use_binary_mode()
{
    for (const int fd : {standard_input, standard_output, standard_error})
        ::_setmode(fd, _O_BINARY);
}

int open_input(const char* name)
{
    const wide_text path = path_to_open(widen(name));
    if (!path) {
        errno = ENOMEM;
        return -1;
    }
    // Never created, and shared with whoever else has it open, even to
    // delete it, as a reader on POSIX systems would be.
    const HANDLE handle = CreateFileW(path.get(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errno_for(GetLastError());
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

} // namespace tarvix::sys
