// SPDX-License-Identifier: MIT
#include "elf.hpp"

#include <cstdint>
#include <elf.h>
#include <fstream>

namespace tarvix_test {

namespace {

// The unsigned number of `size` bytes at `at` in `bytes`, in the byte
// order the file gives (big-endian or not), whatever the host's.
uint64_t number(const std::string& bytes, size_t at, size_t size, bool big_endian)
{
    uint64_t n = 0;
    for (size_t k = 0; k < size; ++k) {
        const auto b = static_cast<unsigned char>(at + k < bytes.size() ? bytes[at + k] : 0);
        n |= uint64_t{b} << (8 * (big_endian ? size - 1 - k : k));
    }
    return n;
}

} // namespace

ElfFacts elf_facts(const std::string& program)
{
    std::ifstream file(program, std::ios::binary);
    std::string header(64, '\0');
    if (!file.read(header.data(), 52) || header.compare(0, SELFMAG, ELFMAG) != 0)
        return {};
    file.read(header.data() + 52, 12);
    const bool wide = header[EI_CLASS] == ELFCLASS64;
    const bool big = header[EI_DATA] == ELFDATA2MSB;
    if ((!wide && header[EI_CLASS] != ELFCLASS32) || (!big && header[EI_DATA] != ELFDATA2LSB))
        return {};
    ElfFacts facts;
    facts.machine = static_cast<int>(number(header, 18, 2, big));
    // e_phoff, e_phentsize and e_phnum, where each class keeps them.
    const uint64_t phoff = wide ? number(header, 32, 8, big) : number(header, 28, 4, big);
    const uint64_t phentsize = number(header, wide ? 54 : 42, 2, big);
    const uint64_t phnum = number(header, wide ? 56 : 44, 2, big);
    for (uint64_t i = 0; i < phnum; ++i) {
        std::string segment(4, '\0');
        file.clear();
        file.seekg(static_cast<std::streamoff>(phoff + i * phentsize));
        if (!file.read(segment.data(), 4))
            break;
        if (number(segment, 0, 4, big) == PT_INTERP)
            facts.interpreted = true;
    }
    return facts;
}

bool is_dynamically_linked(const std::string& program)
{
    return elf_facts(program).interpreted;
}

bool runs_under_emulation(const std::string& program)
{
    static const int own_machine = elf_facts("/proc/self/exe").machine;
    return elf_facts(program).machine != own_machine;
}

} // namespace tarvix_test
