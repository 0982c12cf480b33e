// SPDX-License-Identifier: MIT
// Fuzz target: the UTF-8 decoder behind a Windows console, against its own
// rules. The first bytes choose where the text is cut into pieces; the rest
// is the text. Any cutting gives what decoding it whole gives; the output is
// well-formed UTF-16; and where nothing was replaced, it is the input again.
#include "../tests/pieces.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// UTF-16 in UTF-8; false where a surrogate stands without its pair.
bool encode(const std::u16string& text, std::string& bytes)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF)
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        unsigned char utf8[4];
        bytes.append(reinterpret_cast<const char*>(utf8), tarvix::utf8::encode(c, utf8));
    }
    return true;
}

[[noreturn]] void broken(const char* rule)
{
    std::fprintf(stderr, "utf8_decoder: %s\n", rule);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says how many of the next bytes are cuts.
    const std::size_t count = std::min<std::size_t>(data[0] % 8, size - 1);
    const std::string text(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);
    const std::size_t length = text.size();
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < count; ++i)
        cuts.push_back(length ? data[1 + i] % (length + 1) : 0);
    std::sort(cuts.begin(), cuts.end());

    const std::u16string whole = tarvix_test::decode_in_pieces(text, {});
    if (tarvix_test::decode_in_pieces(text, cuts) != whole)
        broken("cutting the text changed what it decodes to");
    std::string again;
    if (!encode(whole, again))
        broken("a surrogate without its pair");
    if (whole.find(u'\uFFFD') == std::u16string::npos && again != text)
        broken("nothing was replaced, yet the text did not come back");
    return 0;
}
