// SPDX-License-Identifier: MIT
// A stand-in for the system's calls (system.hpp), for running the scan, the
// reader and the writer in-process: reads hand out given bytes in pieces of
// given sizes, and writes are collected, taking as much per call as told.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvix_fake {

// In read_sizes and write_sizes: the call is interrupted by a signal, and,
// as system.hpp promises, made again (the POSIX layer's own retry is tested
// in system_test.cpp). A list must hold more than interruptions.
constexpr long long interrupted = -1;

struct system_state {
    // Reading: `input` from `read_at` on, at most read_sizes[i] bytes by read
    // call i (cycled; `interrupted` is an interruption by a signal). Once it
    // is all read, a read gives the end, or fails with `read_failure` when it
    // is set.
    std::string input;
    std::size_t read_at = 0;
    std::vector<long long> read_sizes;
    std::size_t reads = 0;
    int read_failure = 0;
    // The clock, in milliseconds, which each read call moves on by `read_ms`.
    long long clock_ms = 0;
    long long read_ms = 0;

    // Writing: what each descriptor was sent, write_sizes[i] bytes at most by
    // write call i (cycled; 0 takes nothing and gives no reason,
    // `interrupted` is an interruption by a signal). Once `write_room` bytes
    // have gone, a write fails with `write_failure`.
    std::string written[3];
    std::vector<std::size_t> taken[3]; // what each write call took
    std::vector<long long> write_sizes;
    std::size_t writes = 0;
    std::size_t write_room = static_cast<std::size_t>(-1);
    int write_failure = ENOSPC;
};

// The state every call of system.hpp works on; reset() starts afresh.
system_state& fake();
void reset();

} // namespace tarvix_fake
