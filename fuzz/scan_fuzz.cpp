// SPDX-License-Identifier: MIT
// Fuzz target: the scan, through the real reader and writer, against the
// reference report of tests/reference/report.hpp. The input chooses
// the shape as well as the bytes: the scan's block size, the reader's and
// the writer's buffers, how much each read gives and each write takes, where
// a signal interrupts them, how many bytes of lines a write gathers and
// whether they are sent before each read or gather across reads, whether
// the input ends in a failed read, and whether the report goes to a
// terminal, where each text is expected in the safe form of a reference
// escaper. So the state carried from one read to the next is fuzzed too, and
// the writes are held to whole lines.
//
//   fuzz/run.sh 60      (see there)
#include "../src/io.hpp"
#include "../src/scan.hpp"
#include "../src/sizes.hpp"
#include "../tests/fake_system.hpp"
#include "../tests/reference/report.hpp"
#include "../tests/reference/writes.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Takes the fuzz input's bytes from the front, 0 once they run out.
struct taker {
    const std::uint8_t* data;
    std::size_t size;
    unsigned byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

[[noreturn]] void differ(const char* what, const std::string& got, const std::string& want)
{
    std::fprintf(stderr, "%s: got %zu bytes, want %zu\n", what, got.size(), want.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    taker shape{data, size};
    // Blocks of 1 to 2048 bytes, the slow block often.
    const unsigned b = shape.byte();
    const std::size_t block_size =
        b & 1 ? tarvix::slow_block_size : 1 + ((b >> 1) | shape.byte() << 7) % 2048;
    // The reader's buffer: none (a regular file's large reads), a slow
    // input's, or a few bytes.
    const unsigned r = shape.byte();
    const std::size_t read_buffer = r < 64 ? 0 : r < 128 ? tarvix::read_buffer_size : r % 64 + 1;
    const unsigned how = shape.byte();
    const bool read_fails = how & 1;
    const bool terminal = how & 2;
    // Lines sent before each read, or gathered across reads (a file's).
    const bool send_before_reads = !(how & 16);
    // The safe form of a byte takes four, and a writer for a terminal room
    // for a few.
    const std::size_t least = terminal ? tarvix::terminal_escaper::most_bytes(1) : 1;
    const std::size_t write_buffer =
        how & 4 ? tarvix::output_buffer_size : shape.byte() % 64 + least;
    // Lines gathered into writes of up to PIPE_BUF, or of a few bytes.
    const std::size_t gathered = how & 8 ? tarvix::sys::pipe_buf : shape.byte() % 32 + 1;

    // Each read gives up to 1 to 255 bytes, and each write takes 1 to 255,
    // or is interrupted (a size of 0 here).
    std::vector<long long> read_sizes, write_sizes;
    for (unsigned n = shape.byte() % 8; n > 0; --n) {
        const unsigned r = shape.byte();
        read_sizes.push_back(r ? r : tarvix_fake::interrupted);
    }
    for (unsigned n = shape.byte() % 8; n > 0; --n) {
        const unsigned w = shape.byte();
        write_sizes.push_back(w ? w : tarvix_fake::interrupted);
    }
    // A list of nothing but interruptions would never end.
    bool reads_progress = read_sizes.empty(), writes_progress = write_sizes.empty();
    for (const auto n : read_sizes)
        reads_progress |= n > 0;
    for (const auto n : write_sizes)
        writes_progress |= n > 0;
    if (!reads_progress || !writes_progress)
        return 0;
    const std::string input(reinterpret_cast<const char*>(shape.data), shape.size);
    const std::string want = reference::report(input, terminal);

    // Every search this build compiles and this processor runs, over the
    // same input.
    const tarvix::pair_finder* finders = nullptr;
    const std::size_t count = tarvix::pair_finders(finders);
    for (std::size_t k = 0; k < count; ++k) {
        tarvix_fake::reset();
        auto& fake = tarvix_fake::fake();
        fake.read_sizes = read_sizes;
        fake.write_sizes = write_sizes;
        fake.input = input;
        fake.read_failure = read_fails ? EIO : 0;

        std::vector<char> block(block_size), reads(read_buffer), writes(write_buffer);
        tarvix::reader in(0, reads.data(), reads.size());
        tarvix::report_writer out(1, writes.data(), writes.size(), terminal, gathered);
        tarvix::scan_input(in, out, block.data(), block.size(), send_before_reads, &finders[k]);
        out.flush();

        if (fake.written[1] != want)
            differ(finders[k].name, fake.written[1], want);
        if (fake.read_at != fake.input.size() || in.error() != (read_fails ? EIO : 0) ||
            out.error())
            differ("end of the scan", fake.input.substr(0, fake.read_at), fake.input);
        // Where the system takes each write whole, each holds whole lines.
        // On a terminal the writer makes room while a few bytes are still
        // free.
        const std::size_t most_whole =
            write_buffer - (terminal ? tarvix::terminal_escaper::most_bytes(1) : 0);
        if (write_sizes.empty()) {
            const std::string broken =
                reference::broken_writes(fake.taken[1], fake.written[1], gathered, most_whole);
            if (!broken.empty()) {
                std::fprintf(stderr, "%s\n", broken.c_str());
                std::abort();
            }
        }
    }
    return 0;
}
