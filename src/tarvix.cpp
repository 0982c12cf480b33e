// tarvix: list the identification texts carried inside a file.
//
// An identification text is the run of bytes that follows the marker
// (at sign, left parenthesis, hash, right parenthesis) up to the first
// terminator byte: NUL, newline, double quote, backslash or '>'. Each text
// is written as a tab, its bytes untranslated and an end of line. A named
// file's report opens with its name and a colon; standard input has none.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#ifndef TARVIX_RCS_HEADER
#define TARVIX_RCS_HEADER "$Header: src/tarvix.cpp,v 0.0 1970/01/01 00:00:00 UTC tarvix Exp $"
#endif

// Our own identification text, so that the tool reports itself, and the
// revision-control header beside it. No code refers to either: "used" keeps
// them through optimisation and linking. They are file-scope statics rather
// than members of the unnamed namespace, where g++ would copy the text once
// more into the debugging information and a -g build would report it twice.
[[gnu::used]] static const char sccs_id[] = "@(#)tarvix";
[[gnu::used]] static const char rcs_id[] = TARVIX_RCS_HEADER;

namespace {

constexpr std::streamsize block_size = 1024;
constexpr int in_text = 4;

// Whether b is marker byte number k. The marker is spelt out one byte at a
// time on purpose: the executable must hold no marker but its own
// identification text, or it would report a stray line when run on itself.
bool is_marker_byte(int k, unsigned char b)
{
    switch (k) {
    case 0:
        return b == 0x40;
    case 1:
        return b == 0x28;
    case 2:
        return b == 0x23;
    default:
        return b == 0x29;
    }
}

bool is_terminator(unsigned char b)
{
    return b == '\0' || b == '\n' || b == '"' || b == '\\' || b == '>';
}

} // namespace

// Reads `in` to its end in 1024-byte blocks and writes each identification
// text found to `out`. The match count carries over from block to block, so
// a marker or a text split between two reads is found as if it were whole.
// Stops early when a read fails (`in` is then bad) or a write fails (`out`
// is then bad), leaving errno as the failing call set it.
void scan_input(std::istream& in, std::ostream& out)
{
    char block[block_size];
    int k = 0;
    while (!in.eof()) {
        in.read(block, block_size);
        if (in.bad())
            return;
        const std::streamsize n = in.gcount();
        for (std::streamsize i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(block[i]);
            if (k == in_text) {
                if (!is_terminator(b)) {
                    out.put(static_cast<char>(b));
                    continue;
                }
                out << std::endl;
                k = 0;
            } else if (is_marker_byte(k, b)) {
                if (++k == in_text)
                    out.put('\t');
            } else {
                // The byte that breaks a partial match is used up: it is
                // not tried again as the start of a marker.
                k = 0;
            }
        }
        if (!out)
            return;
    }
}

namespace {

// One line on standard error: what failed and the system's reason.
void complain(const std::string& what, int err)
{
    const std::string line = "tarvix: " + what + ": " + std::strerror(err) + "\n";
    std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// Flushes standard output and turns a failed write into a message and a
// failing status, so that a full disk or a closed descriptor never passes
// for success.
int finish(int status)
{
    if (std::cout.flush())
        return status;
    complain("write error", errno);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Unsynchronised, cin and cout keep buffers of their own on descriptors
    // 0 and 1, and a failed read marks the stream bad instead of passing for
    // the end of input. Untied, cin does not flush cout before each read, so
    // each report line still leaves in one write.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    std::ifstream file;
    std::istream* in = &std::cin;
    const char* name = "standard input";

    // Only the first argument counts, and there are no options: "-h" is a
    // file name like any other.
    if (argc > 1) {
        name = argv[1];
        file.open(name, std::ios::in | std::ios::binary);
        if (!file) {
            std::cout << "can't open " << name << " (26)\n";
            return finish(1);
        }
        std::cout << name << ':' << std::endl;
        in = &file;
    }

    if (std::cout)
        scan_input(*in, std::cout);
    if (!std::cout)
        return finish(1);
    if (!in->eof()) {
        // The scan stopped on a failed read; errno still holds its reason.
        const int err = errno;
        complain(name, err);
        return finish(1);
    }
    return finish(0);
}
