// SPDX-License-Identifier: MIT
// The floor under `tarvix FILE`: read(2) a file in blocks of the tool's
// size for a regular file (128 KiB) into one buffer, and nothing else: no
// search, no report but the count of bytes. The benchmark times it beside
// cat and the tool, and run once per file, as the floor of a start.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    constexpr size_t block = size_t{128} << 10;
    static char buffer[block];
    const int fd = argc > 1 ? open(argv[1], O_RDONLY) : -1;
    if (fd < 0)
        return 2;
    long long bytes = 0;
    for (ssize_t got; (got = read(fd, buffer, block)) > 0;)
        bytes += got;
    std::printf("%lld\n", bytes);
    return 0;
}
