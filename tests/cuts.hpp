// SPDX-License-Identifier: MIT
// The ways the tests cut a text into pieces, for code that takes text as it
// arrives: none, one cut at every point, and a cut between every two bytes,
// so that each sequence crosses every boundary it has.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvix_test {

// Each way to cut `size` bytes, named: the points where the pieces meet.
inline std::vector<std::pair<std::string, std::vector<size_t>>> ways_to_cut(size_t size)
{
    std::vector<std::pair<std::string, std::vector<size_t>>> ways{{"whole", {}}};
    for (size_t cut = 0; cut <= size; ++cut)
        ways.push_back({"cut at " + std::to_string(cut), {cut}});
    std::vector<size_t> every;
    for (size_t cut = 1; cut < size; ++cut)
        every.push_back(cut);
    ways.push_back({"a byte at a time", every});
    return ways;
}

} // namespace tarvix_test
