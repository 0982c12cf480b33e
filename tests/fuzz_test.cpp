// SPDX-License-Identifier: MIT
// The fuzz targets' own checks, run by the suite on their seed corpora and
// on random inputs built from their dictionaries: the scan against the
// reference report, the escaper against the reference safe form, and the
// console's decoder against its rules. A rule changed in the tool but not
// in its reference (reference/) fails here, and not only under fuzz/run.sh.
// A check that fails aborts, as under libFuzzer, after saying which input.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// The fuzz targets' entry points, each under a name of its own here.
extern "C" int scan_fuzz_input(const std::uint8_t* data, std::size_t size);
extern "C" int escape_fuzz_input(const std::uint8_t* data, std::size_t size);
extern "C" int utf8_fuzz_input(const std::uint8_t* data, std::size_t size);

namespace {

const std::string fuzz_dir = TARVIX_SOURCE_DIR "/fuzz/";

// The tokens of a libFuzzer dictionary: one quoted token a line, with the
// escapes \xHH, backslash-backslash and backslash-quote inside.
std::vector<std::string> dictionary(const std::string& path)
{
    std::vector<std::string> tokens;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] != '"')
            continue;
        std::string token;
        for (size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i] != '\\') {
                token += line[i];
            } else if (line[i + 1] == 'x') {
                token += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

// The files of a seed corpus.
std::vector<std::string> seeds(const std::string& folder)
{
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// `shape` random bytes (the target's choices of how to cut and feed), then
// up to 600 bytes of the dictionary's tokens and random bytes.
std::string random_input(std::mt19937_64& rng, const std::vector<std::string>& tokens, size_t shape)
{
    std::string input;
    for (size_t i = 0; i < shape; ++i)
        input += static_cast<char>(rng());
    const size_t size = rng() % 600;
    while (input.size() < shape + size) {
        const auto roll = rng() % 100;
        if (roll < 50)
            input += tokens[rng() % tokens.size()];
        else if (roll < 80)
            input += static_cast<char>('a' + rng() % 26);
        else
            input += static_cast<char>(rng());
    }
    return input;
}

// What a failing check was given, for the abort's message.
char failing[160];

void say_which_input(int)
{
    const ssize_t ignored = write(2, failing, std::strlen(failing));
    (void)ignored;
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

// Runs the check of `target` on its seeds, then on random inputs of `shape`
// bytes and tokens from the dictionaries named.
void check(const char* target, int (*input)(const std::uint8_t*, std::size_t), size_t shape,
           const std::vector<std::string>& dictionaries)
{
    std::signal(SIGABRT, say_which_input);
    std::vector<std::string> tokens;
    for (const std::string& name : dictionaries) {
        const std::vector<std::string> more = dictionary(fuzz_dir + name + ".dict");
        ASSERT_FALSE(more.empty()) << name << ".dict";
        tokens.insert(tokens.end(), more.begin(), more.end());
    }
    int n = 0;
    for (const std::string& seed : seeds(fuzz_dir + "corpus/" + target)) {
        std::snprintf(failing, sizeof failing, "the %s check failed on seed %d\n", target, n++);
        input(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    }
    std::mt19937_64 rng(20261217);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_input(rng, tokens, shape);
        std::snprintf(failing, sizeof failing, "the %s check failed on random input %d\n", target,
                      i);
        input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::signal(SIGABRT, SIG_DFL);
}

TEST(FuzzChecks, ScanAgainstTheReferenceReport)
{
    // Texts on a terminal hold what the escaper is given.
    check("scan", scan_fuzz_input, 24, {"scan", "escape"});
}

TEST(FuzzChecks, EscaperAgainstTheReferenceSafeForm)
{
    check("escape", escape_fuzz_input, 8, {"escape"});
}

TEST(FuzzChecks, DecoderAgainstItsRules)
{
    check("utf8", utf8_fuzz_input, 8, {"utf8"});
}

} // namespace
