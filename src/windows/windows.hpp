// SPDX-License-Identifier: MIT
// What the files of windows/ share.
#pragma once

#include <cstddef>

#include <windows.h>

namespace tarvix::sys {

// The C run-time counts in unsigned int, so a larger read or write goes in
// parts.
constexpr std::size_t most_per_call = 1U << 30;

} // namespace tarvix::sys
