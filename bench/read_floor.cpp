// SPDX-License-Identifier: MIT
// The floor under `tarvix FILE`: read(2) a file 256 KiB at a time, as the
// tool does, and count the hash signs with memchr: no matching, and no
// report but the count. The benchmark times it beside cat and the tool.
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    constexpr size_t block = size_t{256} * 1024;
    static char buffer[block];
    const int fd = argc > 1 ? open(argv[1], O_RDONLY) : -1;
    if (fd < 0)
        return 2;
    long hashes = 0;
    for (ssize_t got; (got = read(fd, buffer, block)) > 0;) {
        const char* const end = buffer + got;
        for (const char* p = buffer;
             (p = static_cast<const char*>(std::memchr(p, '#', static_cast<size_t>(end - p)))); ++p)
            ++hashes;
    }
    // Write the count, so the search cannot be optimised away.
    std::printf("%ld\n", hashes);
    return 0;
}
