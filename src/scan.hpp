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
// allows. What is left is the caller's to flush. Stops early when a write
// fails; a read that fails ends the input like its end (the reader keeps
// why).
void scan_input(reader& in, report_writer& out, char* block, std::size_t size,
                bool send_before_reads);

} // namespace tarvix
