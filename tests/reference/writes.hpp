// SPDX-License-Identifier: MIT
// The promise about how the report leaves: in writes of whole lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace reference {

// Where the writes of `report` (their sizes in `writes`, in order) break the
// promise, or empty where they keep it: each write holds whole lines (a last
// line cut off without its newline is a line too), at most `most_gathered`
// bytes of them unless it holds one line alone; a line longer than
// `most_whole` may leave in pieces, each a write of its own.
inline std::string broken_writes(const std::vector<std::size_t>& writes, const std::string& report,
                                 std::size_t most_gathered, std::size_t most_whole)
{
    // Where each line starts, and the end of the report.
    std::vector<std::size_t> starts{0};
    for (std::size_t at = report.find('\n'); at != std::string::npos && at + 1 < report.size();
         at = report.find('\n', at + 1))
        starts.push_back(at + 1);
    auto line_of = [&](std::size_t at) {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) -
                                        starts.begin() - 1);
    };
    auto line_end = [&](std::size_t line) {
        return line + 1 < starts.size() ? starts[line + 1] : report.size();
    };
    std::size_t at = 0;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const std::size_t size = writes[i], end = at + size;
        const std::string which = "write " + std::to_string(i) + " (" + std::to_string(size) +
                                  " bytes, from byte " + std::to_string(at) + ")";
        if (size == 0 || end > report.size())
            return which + ": not part of the report";
        const std::size_t first = line_of(at), last = line_of(end - 1);
        if (first != last) {
            if (at != starts[first] || end != line_end(last))
                return which + ": holds part of a line beside others";
            if (size > most_gathered)
                return which + ": gathers " + std::to_string(last - first + 1) +
                       " lines into more than " + std::to_string(most_gathered) + " bytes";
        } else if (line_end(first) - starts[first] <= most_whole &&
                   (at != starts[first] || end != line_end(first))) {
            return which + ": holds part of a line of " +
                   std::to_string(line_end(first) - starts[first]) + " bytes";
        }
        at = end;
    }
    return at == report.size() ? "" : "the writes end at byte " + std::to_string(at);
}

} // namespace reference
