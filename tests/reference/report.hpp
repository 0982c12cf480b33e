// SPDX-License-Identifier: MIT
// The report that an input gives, a reference for the tests and the fuzz
// targets written from the matcher's table alone, one byte at a time: it
// shares no code with the tool's scan.
#pragma once

#include "safe_form.hpp"

#include <string>

namespace reference {

// The marker, and the bytes that end a text.
constexpr char marker[] = {'@', '(', '#', ')'};
constexpr char terminators[] = {'\0', '\n', '"', '\\', '>'};

inline bool ends_text(char c)
{
    for (const char t : terminators)
        if (c == t)
            return true;
    return false;
}

// The lines that `input` gives, after any header: states 0 to 3 count the
// marker bytes matched, 4 is inside a text, and a byte that breaks a partial
// match is used up. For a terminal, each text in its safe form.
inline std::string report(const std::string& input, bool terminal = false)
{
    std::string lines, text;
    auto end_text = [&] {
        lines += terminal ? safe_form(text) : text;
        text.clear();
    };
    int k = 0;
    for (const char c : input) {
        if (k < 4) {
            k = c == marker[k] ? k + 1 : 0;
            if (k == 4)
                lines += '\t';
        } else if (ends_text(c)) {
            end_text();
            lines += '\n';
            k = 0;
        } else {
            text += c;
        }
    }
    end_text();
    return lines;
}

} // namespace reference
