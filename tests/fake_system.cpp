// SPDX-License-Identifier: MIT
// The stand-in for the calls of system.hpp that the in-process tests and
// the fuzz targets run the scan over (fake_system.hpp).
#include "fake_system.hpp"

#include "../src/system.hpp"

#include <algorithm>
#include <cerrno>

namespace tarvix_fake {

system_state& fake()
{
    static system_state state;
    return state;
}

void reset()
{
    fake() = system_state{};
}

} // namespace tarvix_fake

namespace tarvix::sys {

using tarvix_fake::fake;

long long read(int, char* into, std::size_t want)
{
    auto& f = fake();
    f.clock_ms += f.read_ms;
    std::size_t most = want;
    if (!f.read_sizes.empty()) {
        // An interrupted call is made again, as system.hpp promises.
        long long size = tarvix_fake::interrupted;
        while (size == tarvix_fake::interrupted)
            size = f.read_sizes[f.reads++ % f.read_sizes.size()];
        most = static_cast<std::size_t>(size);
    }
    const std::size_t left = f.input.size() - f.read_at;
    if (left == 0 && f.read_failure) {
        errno = f.read_failure;
        return -1;
    }
    const std::size_t n = std::min({want, most, left});
    std::copy_n(f.input.data() + f.read_at, n, into);
    f.read_at += n;
    return static_cast<long long>(n);
}

long long write(int fd, const char* from, std::size_t count)
{
    auto& f = fake();
    if (f.write_room == 0) {
        errno = f.write_failure;
        return -1;
    }
    std::size_t n = std::min(count, f.write_room);
    if (!f.write_sizes.empty()) {
        // An interrupted call is made again, as system.hpp promises.
        long long most = tarvix_fake::interrupted;
        while (most == tarvix_fake::interrupted)
            most = f.write_sizes[f.writes++ % f.write_sizes.size()];
        n = std::min(n, static_cast<std::size_t>(most));
    }
    f.written[fd].append(from, n);
    f.taken[fd].push_back(n);
    f.write_room -= n;
    return static_cast<long long>(n);
}

long long clock_ms()
{
    return fake().clock_ms;
}

const std::size_t pipe_buf = 4096;

void flush_console(int) {}

const char newline[] = "\n";
const std::size_t newline_size = 1;
const bool backslash_separates_folders = false;

} // namespace tarvix::sys
