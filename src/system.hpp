// SPDX-License-Identifier: MIT
// The calls that platform.cpp makes of the system, one implementation per
// system: posix/platform.cpp or windows/platform.cpp, chosen by the build.
#pragma once

#include <cstddef>

namespace tarvix::sys {

// One read from `fd`, as read(2) makes it: the count, 0 at the end, or -1
// with errno set.
long long read(int fd, char* into, std::size_t want);

// One write to `fd`, as write(2) makes it: the count, or -1 with errno set.
long long write(int fd, const char* from, std::size_t count);

// The writes to `fd` so far are the whole text: nothing more will complete
// a character begun in them.
void end_text(int fd);

// The system's newline.
extern const char newline[];
extern const std::size_t newline_size;

} // namespace tarvix::sys
