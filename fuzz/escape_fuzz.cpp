// SPDX-License-Identifier: MIT
// Fuzz target: the terminal's escaper against its rule. The first bytes
// choose whether backslashes are kept (as in a Windows name) and where the
// text is cut into pieces; the rest is the text. Cut
// anywhere, it gives the safe form that the reference of
// tests/reference/safe_form.hpp gives of the whole text.
#include "../tests/pieces.hpp"
#include "../tests/reference/safe_form.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t count = std::min<std::size_t>(data[0] % 8, size - 1);
    const bool keep_backslash = data[0] & 8;
    const std::string text(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < count; ++i)
        cuts.push_back(data[1 + i] % (text.size() + 1));
    std::sort(cuts.begin(), cuts.end());
    const std::string shown = tarvix_test::escape_in_pieces(text, cuts, keep_backslash);

    if (shown != reference::safe_form(text, keep_backslash)) {
        std::fprintf(stderr, "terminal_escaper: not the safe form of the text\n");
        std::abort();
    }
    return 0;
}
