// SPDX-License-Identifier: MIT
// The suite reads the headers of the tool it runs, built for any machine:
// each class and byte order is read as the file gives it, not as the host
// would (an s390x tool is big-endian, an i686 or armhf one 32-bit).
#include "elf.hpp"
#include "process.hpp"

#include <elf.h>
#include <gtest/gtest.h>

using namespace tarvix_test;

namespace {

// A minimal ELF file: its header and one program header of type `segment`.
std::string elf_file(bool wide, bool big_endian, int machine, uint32_t segment)
{
    const size_t header = wide ? 64 : 52, entry = wide ? 56 : 32;
    std::string bytes(header + entry, '\0');
    auto put = [&](size_t at, uint64_t n, size_t size) {
        for (size_t k = 0; k < size; ++k)
            bytes[at + (big_endian ? size - 1 - k : k)] = static_cast<char>(n >> (8 * k));
    };
    bytes.replace(0, SELFMAG, ELFMAG);
    bytes[EI_CLASS] = wide ? ELFCLASS64 : ELFCLASS32;
    bytes[EI_DATA] = big_endian ? ELFDATA2MSB : ELFDATA2LSB;
    bytes[EI_VERSION] = EV_CURRENT;
    put(16, ET_EXEC, 2);
    put(18, static_cast<uint64_t>(machine), 2);
    put(wide ? 32 : 28, header, wide ? 8 : 4); // e_phoff
    put(wide ? 54 : 42, entry, 2);             // e_phentsize
    put(wide ? 56 : 44, 1, 2);                 // e_phnum
    put(header, segment, 4);                   // p_type
    return bytes;
}

TEST(Elf, ReadInTheFilesOwnClassAndByteOrder)
{
    const struct {
        const char* name;
        bool wide, big_endian;
        int machine;
    } cases[] = {
        {"s390x", true, true, EM_S390},
        {"x86-64", true, false, EM_X86_64},
        {"i686", false, false, EM_386},
        {"32-bit big-endian", false, true, EM_PPC},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        for (const uint32_t segment : {uint32_t{PT_INTERP}, uint32_t{PT_LOAD}}) {
            SCOPED_TRACE(std::string(c.name) + (segment == PT_INTERP ? ", dynamic" : ", static"));
            const std::string file =
                dir.write("program", elf_file(c.wide, c.big_endian, c.machine, segment));
            const ElfFacts facts = elf_facts(file);
            EXPECT_EQ(facts.machine, c.machine);
            EXPECT_EQ(facts.interpreted, segment == PT_INTERP);
        }
    }
    EXPECT_EQ(elf_facts(dir.write("text", "not a program\n")).machine, -1);
}

} // namespace
