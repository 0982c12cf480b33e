// SPDX-License-Identifier: MIT
// Preloaded into the tool by the tests to make a read fail part-way: once
// TARVIX_TEST_READ_LIMIT bytes have been read, every further read fails with
// EIO, as on a disk with a bad block. The read that crosses the limit is cut
// short at it, so exactly that many bytes arrive.

// It defines read() itself, which fortification would make an inline of the
// C library's. Undefined here, not on the command line, where a build-log
// checker (blhc) takes -U_FORTIFY_SOURCE for hardening turned off.
#undef _FORTIFY_SOURCE

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t read(int fd, void* into, size_t count)
{
    using read_function = ssize_t (*)(int, void*, size_t);
    static const auto real_read = reinterpret_cast<read_function>(dlsym(RTLD_NEXT, "read"));
    static const char* const limit_text = std::getenv("TARVIX_TEST_READ_LIMIT");
    static size_t left = limit_text ? std::strtoull(limit_text, nullptr, 10) : SIZE_MAX;

    if (left == 0) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = real_read(fd, into, count < left ? count : left);
    if (got > 0)
        left -= static_cast<size_t>(got);
    return got;
}
