// SPDX-License-Identifier: MIT
// What the files of windows/ share.
#pragma once

#include <cstddef>

#include <windows.h>

namespace tarvix::sys {

// The C run-time counts in unsigned int, so a larger read or write goes in
// parts.
constexpr std::size_t most_per_call = 1U << 30;

// The errno that says what the Windows error `error` says, as system.hpp
// promises errno: the reasons a file does not open, and EIO for the rest.
int errno_for(DWORD error);

} // namespace tarvix::sys
