// SPDX-License-Identifier: MIT
// Text fed in pieces to the code that takes it as it arrives (the terminal's
// escaper, the console's decoder), and the ways the tests cut it: none, one
// cut at every point, and a cut between every two bytes, so that each
// sequence crosses every boundary it has.
#pragma once

#include "../src/escape.hpp"
#include "../src/utf8.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvix_test {

// Calls piece(from, to) for each piece of `size` bytes that `cuts` (in
// order, each at most `size`) mark, the last up to `size`.
template <typename Piece>
void for_each_piece(std::size_t size, const std::vector<std::size_t>& cuts, Piece piece)
{
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        piece(from, cut);
        from = cut;
    }
    piece(from, size);
}

// The safe form of `bytes` (a text, or a name), given to the escaper in the
// pieces `cuts` mark.
inline std::string escape_in_pieces(const std::string& bytes, const std::vector<std::size_t>& cuts,
                                    bool keep_backslash = false, bool name = false)
{
    tarvix::terminal_escaper escaper(keep_backslash);
    const auto source =
        name ? tarvix::terminal_escaper::source::name : tarvix::terminal_escaper::source::text;
    std::string shown;
    for_each_piece(bytes.size(), cuts, [&](std::size_t from, std::size_t to) {
        std::string out(tarvix::terminal_escaper::most_bytes(to - from), '\0');
        out.resize(escaper.escape(bytes.data() + from, to - from, out.data(), source));
        shown += out;
    });
    std::string last(tarvix::terminal_escaper::most_bytes(0), '\0');
    last.resize(escaper.finish(last.data()));
    return shown + last;
}

// The UTF-16 of `bytes`, given to the decoder in the pieces `cuts` mark.
inline std::u16string decode_in_pieces(const std::string& bytes,
                                       const std::vector<std::size_t>& cuts)
{
    tarvix::utf8_decoder decoder;
    std::u16string text;
    for_each_piece(bytes.size(), cuts, [&](std::size_t from, std::size_t to) {
        std::vector<char16_t> out(tarvix::utf8_decoder::most_units(to - from));
        text.append(out.data(), decoder.decode(bytes.data() + from, to - from, out.data()));
    });
    char16_t last[1];
    text.append(last, decoder.finish(last));
    return text;
}

// Each way to cut `size` bytes, named: the points where the pieces meet.
inline std::vector<std::pair<std::string, std::vector<std::size_t>>> ways_to_cut(std::size_t size)
{
    std::vector<std::pair<std::string, std::vector<std::size_t>>> ways{{"whole", {}}};
    for (std::size_t cut = 0; cut <= size; ++cut)
        ways.push_back({"cut at " + std::to_string(cut), {cut}});
    std::vector<std::size_t> every;
    for (std::size_t cut = 1; cut < size; ++cut)
        every.push_back(cut);
    ways.push_back({"a byte at a time", every});
    return ways;
}

} // namespace tarvix_test
