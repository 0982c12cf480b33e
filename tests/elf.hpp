// SPDX-License-Identifier: MIT
// What the suite reads of the tool it runs, which may be built for any
// machine: its ELF headers, read in the file's own class and byte order.
#pragma once

#include <string>

namespace tarvix_test {

// What the ELF header and program headers of `program` say, read in the
// file's own class and byte order: its machine, the dynamic loader it asks
// for, and whether glibc's start files tagged it (they do in a static
// program).
struct ElfFacts {
    int machine = -1; // EM_*, or -1 when not ELF
    bool interpreted = false;
    std::string interpreter{};
    bool gnu_abi_tag = false; // a "GNU" note of type NT_GNU_ABI_TAG
};
ElfFacts elf_facts(const std::string& program);

// Whether `program` is started by the dynamic loader, which alone honours
// LD_PRELOAD.
bool is_dynamically_linked(const std::string& program);

// Whether `program` runs on the C library these tests run on, as far as its
// file tells: a dynamic program asks for the same loader; a static one was
// tagged by glibc's start files, where these tests use glibc. Another C
// library words its messages its own way, and a library preloaded into it
// must be built for it.
bool uses_our_c_library(const std::string& program);

// Whether `program` is built for another processor than these tests, so that
// it runs under an emulator (qemu-user, through binfmt_misc).
bool runs_under_emulation(const std::string& program);

} // namespace tarvix_test
