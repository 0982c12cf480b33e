// SPDX-License-Identifier: MIT
// What the suite reads of the tool it runs, which may be built for any
// machine: its ELF headers, read in the file's own class and byte order.
#pragma once

#include <string>

namespace tarvix_test {

// What the ELF header and program headers of `program` say, read in the
// file's own class and byte order: its machine and whether it asks for a
// dynamic loader.
struct ElfFacts {
    int machine = -1; // EM_*, or -1 when not ELF
    bool interpreted = false;
};
ElfFacts elf_facts(const std::string& program);

// Whether `program` is started by the dynamic loader, which alone honours
// LD_PRELOAD.
bool is_dynamically_linked(const std::string& program);

// Whether `program` is built for another processor than these tests, so that
// it runs under an emulator (qemu-user, through binfmt_misc).
bool runs_under_emulation(const std::string& program);

} // namespace tarvix_test
