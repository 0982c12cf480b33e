// SPDX-License-Identifier: MIT
// The command line on Windows. Windows keeps it in UTF-16; inside, the tool
// takes text as UTF-8, as on every other system.
#include "../system.hpp"
#include "../utf8.hpp"

#include <cstdlib>

#include <windows.h>

// The C run-time's own split of the UTF-16 command line, the one a wmain()
// gets: the same rules as for main(), without the ANSI code page.
struct tarvix_startup_info {
    int new_mode;
};
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int expand_wildcards,
                              tarvix_startup_info* info);

namespace tarvix::sys {

namespace {

// The code point at `p` of a UTF-16 name, and how many units it takes. A
// surrogate without its pair, which a name may hold, is taken as if it were
// a character (WTF-8), so that the name made of it still opens.
char32_t code_point(const wchar_t* p, std::size_t& units)
{
    const char32_t c = static_cast<char16_t>(p[0]);
    units = 1;
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
        units = 2;
        return 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(p[1]) - 0xDC00);
    }
    return c;
}

// UTF-16 as Windows names hold it, in UTF-8, in memory of its own: null when
// memory ran out.
char* narrow(const wchar_t* wide)
{
    std::size_t bytes = 1, units = 0;
    unsigned char scratch[4];
    for (const wchar_t* p = wide; *p; p += units)
        bytes += utf8::encode(code_point(p, units), scratch);
    auto* const text = static_cast<unsigned char*>(std::malloc(bytes));
    if (!text)
        return nullptr;
    unsigned char* out = text;
    for (const wchar_t* p = wide; *p; p += units)
        out += utf8::encode(code_point(p, units), out);
    *out = '\0';
    return reinterpret_cast<char*>(text);
}

} // namespace

bool use_utf8_arguments(int& argc, char**& argv)
{
    int count = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    tarvix_startup_info info{0};
    if (__wgetmainargs(&count, &wide, &environment, 0, &info) < 0 || !wide)
        return false;
    // They last as long as the run, as the C run-time's own do.
    auto** utf8 =
        static_cast<char**>(std::calloc(static_cast<std::size_t>(count) + 1, sizeof(char*)));
    if (!utf8)
        return false;
    for (int i = 0; i < count; ++i)
        if (!(utf8[i] = narrow(wide[i])))
            return false;
    argc = count;
    argv = utf8;
    return true;
}

} // namespace tarvix::sys
