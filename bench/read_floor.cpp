// SPDX-License-Identifier: MIT
// The floor under `tarvix FILE`: read(2) a file in blocks of the tool's
// size for a regular file (src/sizes.hpp) into one buffer, and nothing else: no
// search, no report but the count of bytes. The benchmark times it beside
// cat and the tool, and run once per file, as the floor of a start.
#include "../src/sizes.hpp"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    constexpr size_t block = tarvix::file_block_size;
    static char buffer[block];
    // The block it reads in, for the benchmark's row to name.
    if (argc > 1 && argv[1][0] == '-') {
        std::printf("%zu\n", block);
        return 0;
    }
    const int fd = argc > 1 ? open(argv[1], O_RDONLY) : -1;
    if (fd < 0)
        return 2;
    long long bytes = 0;
    for (ssize_t got; (got = read(fd, buffer, block)) > 0;)
        bytes += got;
    std::printf("%lld\n", bytes);
    return 0;
}
