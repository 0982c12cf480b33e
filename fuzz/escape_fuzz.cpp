// SPDX-License-Identifier: MIT
// Fuzz target: the terminal's escaper against its rule. The first bytes
// choose whether the bytes are a text or a name, whether backslashes are
// kept (as in a Windows name) and where the bytes are cut into pieces; the
// rest are the bytes. Cut anywhere, they give the safe form that the
// reference of tests/reference/safe_form.hpp gives of them whole.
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
    const bool name = data[0] & 16;
    const std::string text(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < count; ++i)
        cuts.push_back(data[1 + i] % (text.size() + 1));
    std::sort(cuts.begin(), cuts.end());
    const std::string shown = tarvix_test::escape_in_pieces(text, cuts, keep_backslash, name);

    if (shown != reference::safe_form(text, keep_backslash, name)) {
        std::fprintf(stderr, "terminal_escaper: not the safe form of the text\n");
        std::abort();
    }
    return 0;
}
