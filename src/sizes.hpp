// SPDX-License-Identifier: MIT
// The sizes the tool reads and writes in, written once: the tool, its tests
// and the benchmark's read floor (bench/read_floor.cpp) take them from here.
#pragma once

#include <cstddef>

namespace tarvix {

// The block the scan reads at a time from a slow input, where the input can
// show it: from a terminal, a pipe or a socket, nothing is reported until a
// whole block has arrived or the input has ended.
inline constexpr std::size_t slow_block_size = 1024;
// A regular file cannot show how it is read, so it is read in large blocks
// straight into the scan's buffer: the kernel's copy is then the only one.
// Measured against 64 KiB to 1 MiB: a larger buffer saves calls on a file
// of hundreds of MiB, but each of its pages costs a fault the first time it
// is filled, which an executable of a few MiB pays for (bench/README.md).
inline constexpr std::size_t file_block_size = std::size_t{128} * 1024;
// Behind the slow blocks of the scan, a slow input is asked for this much
// per read.
inline constexpr std::size_t read_buffer_size = std::size_t{128} * 1024;
// Room for a whole report line of up to this length, written in one call.
inline constexpr std::size_t output_buffer_size = std::size_t{64} * 1024;
// The longest a whole line gathered for a later write waits, in
// milliseconds, counted from the first read after it was found: a report
// piped to a pager or a file that someone follows shows each line soon,
// while a report scanned within it still leaves in one write.
inline constexpr long long gathered_wait_ms = 1000;
// Standard error's messages are written through a buffer of their own, on
// the stack, so that one still gets out when memory has run out.
inline constexpr std::size_t error_buffer_size = 1024;
// Windows' console takes UTF-16: a write to it is converted and written
// this many bytes of UTF-8 at a time.
inline constexpr std::size_t console_piece_size = 4096;
// Standard input may be open for direct I/O, which wants the memory, the
// size and the offset of every read aligned to the device's block.
inline constexpr std::size_t io_alignment = 4096;

} // namespace tarvix
