// SPDX-License-Identifier: MIT
// The report's writer in-process, over a stand-in for the system's calls
// that decides how much each write takes: what the scan's tests do not
// reach.
#include "../src/io.hpp"
#include "fake_system.hpp"

#include <cerrno>
#include <gtest/gtest.h>

using tarvix_fake::fake;

namespace {

// A write that takes nothing and gives no reason would be tried for ever:
// it is a full device, as for gnulib's full_write.
TEST(Writer, WriteThatTakesNothingIsAFullDevice)
{
    tarvix_fake::reset();
    fake().write_sizes = {2, 0};
    char buffer[16];
    tarvix::report_writer out(1, buffer, sizeof buffer);
    out.text("a text", 6);
    out.end_line();
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.error(), ENOSPC);
    EXPECT_EQ(fake().written[1], "a ");
    EXPECT_EQ(fake().writes, 2U);
}

} // namespace
