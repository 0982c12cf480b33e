// SPDX-License-Identifier: MIT
// Reading an executable's headers, whatever machine it was built for
// (elf.hpp).
#include "elf.hpp"

#include <algorithm>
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
    // Reads `size` bytes at `offset` of the file (fewer where it ends).
    auto read_at = [&](uint64_t offset, uint64_t size) {
        std::string bytes(static_cast<size_t>(std::min<uint64_t>(size, 1 << 20)), '\0');
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(file.gcount()));
        return bytes;
    };
    for (uint64_t i = 0; i < phnum; ++i) {
        const std::string segment = read_at(phoff + i * phentsize, phentsize);
        if (segment.size() < (wide ? 48U : 32U))
            break;
        // p_offset, p_filesz and p_align, where each class keeps them.
        const uint64_t offset = wide ? number(segment, 8, 8, big) : number(segment, 4, 4, big);
        const uint64_t size = wide ? number(segment, 32, 8, big) : number(segment, 16, 4, big);
        const uint64_t align = wide ? number(segment, 48, 8, big) : number(segment, 28, 4, big);
        const uint64_t type = number(segment, 0, 4, big);
        if (type == PT_INTERP) {
            facts.interpreted = true;
            const std::string path = read_at(offset, size);
            facts.interpreter = path.substr(0, path.find('\0'));
        } else if (type == PT_NOTE) {
            // Each note: the sizes of its name and description, its type,
            // then the name and the description, each padded to the
            // segment's alignment.
            const std::string notes = read_at(offset, size);
            const uint64_t pad = align == 8 ? 8 : 4;
            auto padded = [pad](uint64_t n) { return (n + pad - 1) / pad * pad; };
            for (uint64_t at = 0; at + 12 <= notes.size();) {
                const uint64_t name_size = number(notes, at, 4, big);
                const uint64_t desc_size = number(notes, at + 4, 4, big);
                if (number(notes, at + 8, 4, big) == NT_GNU_ABI_TAG && name_size == 4 &&
                    notes.compare(at + 12, 4, std::string("GNU\0", 4)) == 0)
                    facts.gnu_abi_tag = true;
                at += 12 + padded(name_size) + padded(desc_size);
            }
        }
    }
    return facts;
}

bool is_dynamically_linked(const std::string& program)
{
    return elf_facts(program).interpreted;
}

bool uses_our_c_library(const std::string& program)
{
    static const ElfFacts own = elf_facts("/proc/self/exe");
    const ElfFacts tool = elf_facts(program);
    if (tool.machine == -1)
        return false;
    if (tool.interpreted)
        return own.interpreted && tool.interpreter == own.interpreter;
#ifdef __GLIBC__
    return tool.gnu_abi_tag;
#else
    return false;
#endif
}

bool runs_under_emulation(const std::string& program)
{
    static const int own_machine = elf_facts("/proc/self/exe").machine;
    return elf_facts(program).machine != own_machine;
}

} // namespace tarvix_test
