// SPDX-License-Identifier: MIT
// system.hpp on POSIX systems: the descriptors as they are.
#include "../system.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvix::sys {

namespace {

// Counts above SSIZE_MAX are implementation-defined: stay at it.
constexpr std::size_t most_per_call = SSIZE_MAX;

// Makes `call` again for as long as a signal interrupts it, which is no
// failure: what it returns then, -1 with errno set on one.
template <typename Call> long long again_if_interrupted(Call call)
{
    for (;;) {
        const long long n = call();
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

long long read(int fd, char* into, std::size_t want)
{
    return again_if_interrupted([&] { return ::read(fd, into, std::min(want, most_per_call)); });
}

long long write(int fd, const char* from, std::size_t count)
{
    return again_if_interrupted([&] { return ::write(fd, from, std::min(count, most_per_call)); });
}

const std::size_t pipe_buf = PIPE_BUF;

void flush_console(int) {}

bool is_terminal(int fd)
{
    return ::isatty(fd) == 1;
}

const char newline[] = "\n";
const std::size_t newline_size = 1;

const bool backslash_separates_folders = false;

void use_binary_mode() {}

bool use_utf8_arguments(int&, char**&)
{
    return true;
}

int open_input(const char* name)
{
    return ::open(name, O_RDONLY);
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

} // namespace tarvix::sys
