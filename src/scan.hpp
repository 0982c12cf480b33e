// SPDX-License-Identifier: MIT
// The scan: finds the identification texts in an input and writes one
// report line for each.
#pragma once

#include "io.hpp"

#include <cstddef>

namespace tarvix {

// Reads `in` to its end in blocks of `size` bytes, each into `block`, and
// writes each identification text found to `out`: a tab, the text's bytes
// as they are, and an end of line at its terminator. A text cut off by the
// end of the input gets no end of line. The match carries over from block to
// block, so a marker or a text split between two reads is found as if it
// were whole. With `send_before_reads`, the whole lines found so far are
// sent before each block is read, so that none waits on an input that
// arrives over time; without, they gather across reads as the writer
// allows, and are sent before the first read that starts
// gathered_wait_ms or more after the first read since they were found.
// What is left is the caller's to flush. Stops early when a write
// fails; a read that fails ends the input like its end (the reader keeps
// why). It searches with `finder`, or the fastest this processor runs.
struct pair_finder;
void scan_input(reader& in, report_writer& out, char* block, std::size_t size,
                bool send_before_reads, const pair_finder* finder = nullptr);

// A search for where a marker may end: the first right parenthesis after
// p that directly follows a hash sign at or after p, or `end`.
struct pair_finder {
    using search = const unsigned char* (*)(const unsigned char* p, const unsigned char* end);
    const char* name;
    search find;
};

// The searches this build compiles that this processor runs, the fastest
// last, which the scan takes: words, and vectors of 16 and 32 bytes where
// the build and the processor have them. Sets `finders` to the first;
// returns how many. The tests run each over the same inputs.
std::size_t pair_finders(const pair_finder*& finders);

} // namespace tarvix
