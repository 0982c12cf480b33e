// SPDX-License-Identifier: MIT
// Names as a Windows user meets them: names in any script and paths past
// Windows' old 260-character limit open. Elsewhere the same cases hold
// trivially, and run all the same.
#include "process.hpp"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

using namespace tarvix_test;

namespace {

// A copy of the Windows program `exe` whose manifest Windows cannot find:
// the resource directory's entry for type 24 (RT_MANIFEST) becomes type 23,
// which keeps the entries in the order the loader searches them. Without
// the manifest's UTF-8 code page, a program sees only what the ANSI code
// page can say. False when `exe` is not a PE32+ program with a manifest.
bool copy_without_manifest(const std::string& exe, const std::string& copy)
{
    std::ifstream in(exe, std::ios::binary);
    std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto u16 = [&](size_t at) {
        return at + 2 <= image.size()
                   ? static_cast<uint16_t>(static_cast<uint8_t>(image[at]) |
                                           static_cast<uint8_t>(image[at + 1]) << 8)
                   : uint16_t{0};
    };
    auto u32 = [&](size_t at) { return uint32_t{u16(at)} | uint32_t{u16(at + 2)} << 16; };

    const size_t pe = u32(0x3C);
    if (image.compare(pe, 4, std::string("PE\0\0", 4)) != 0)
        return false;
    const size_t coff = pe + 4, optional = coff + 20;
    if (u16(optional) != 0x20B)
        return false;
    const uint32_t resources = u32(optional + 112 + 2 * 8); // data directory 2
    size_t root = 0;
    const size_t sections = optional + u16(coff + 16);
    for (size_t i = 0; i < u16(coff + 2); ++i) {
        const size_t s = sections + 40 * i;
        const uint32_t start = u32(s + 12), size = u32(s + 16), raw = u32(s + 20);
        if (resources >= start && resources < start + size)
            root = raw + (resources - start);
    }
    if (!root)
        return false;
    const size_t first_id = u16(root + 12), ids = u16(root + 14);
    bool found = false;
    for (size_t k = first_id; k < first_id + ids; ++k) {
        const size_t entry = root + 16 + 8 * k;
        if (u32(entry) == 23)
            return false;
        if (u32(entry) == 24) {
            image[entry] = 23;
            found = true;
        }
    }
    std::ofstream(copy, std::ios::binary) << image;
    return found && chmod(copy.c_str(), 0755) == 0;
}

// Names outside every ANSI code page: what a program that takes its
// command line or opens its files in that code page cannot say.
const std::string greek = "\xcf\x89mega.bin";           // ωmega
const std::string cjk = "\xe4\xb8\xad\xe6\x96\x87.bin"; // 中文

TEST(Names, OpenInAnyScriptWithoutTheManifest)
{
    if (!target_is_windows())
        GTEST_SKIP() << "only a Windows program has a manifest to do without";
    const TempDir dir;
    const std::string bare = dir.path() + "/bare.exe";
    ASSERT_TRUE(copy_without_manifest(tarvix_path(), bare)) << "no manifest in " << tarvix_path();
    for (const std::string& name : {greek, cjk}) {
        SCOPED_TRACE(name);
        dir.write(name, "@(#)v\n");
        // The launcher, if any, then the copy in place of the tool.
        std::vector<std::string> args = tarvix_command();
        const std::string launcher = args.size() > 1 ? args.front() : bare;
        args.erase(args.begin());
        if (!args.empty())
            args.back() = bare;
        args.push_back(name);
        const Result named = run(launcher, {.args = args, .cwd = dir.path()});
        EXPECT_EQ(from_target_newlines(named.out), header_line(name) + "\tv\n");
        EXPECT_EQ(named.status, 0);
    }
}

// 300 characters and more, absolute and relative. Wine sets no limit on a
// path's length, so there this shows only that the long form the tool makes
// of such a path is right; Windows without the registry setting needs it.
TEST(Names, PathPastTheOldLimitOpens)
{
    const TempDir dir;
    std::string relative;
    for (int i = 0; i < 6; ++i) {
        relative += (i ? "/" : "") + std::string(50, static_cast<char>('a' + i));
        ASSERT_EQ(mkdir((dir.path() + "/" + relative).c_str(), 0700), 0);
    }
    relative += "/" + greek;
    const std::string absolute = dir.write(relative, "@(#)deep\n");
    ASSERT_GT(relative.size(), 300U);
    for (const std::string& name : {absolute, relative}) {
        SCOPED_TRACE(name);
        const Result r = run_tarvix({.args = {name}, .cwd = dir.path()});
        EXPECT_EQ(r.out, header_line(name) + "\tdeep\n");
        EXPECT_EQ(r.status, 0);
    }
    const Result missing = run_tarvix({.args = {absolute + ".missing"}});
    EXPECT_EQ(missing.out, cant_open_line(absolute + ".missing"));
    EXPECT_EQ(missing.status, 1);
}

// A short name can stand for a long path: from a folder of 107 characters,
// a relative name of 207 (or the same after the drive, Z:name) is a full
// path of 315, which Windows opens only in its verbatim form \\?\ unless
// the registry's LongPathsEnabled is set. Wine sets no such limit and opens
// either form, so its trace of CreateFileW shows which one the tool asked
// for; a name whose full path is short goes as typed.
TEST(Names, ShortNameOfALongPathOpensVerbatim)
{
    if (!target_is_windows())
        GTEST_SKIP() << "Windows alone limits a path to 260 characters";
    const TempDir dir;
    std::string folder = dir.path();
    while (folder.size() < 107) {
        folder.append("/").append(20, 'f');
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    }
    const std::string long_name = std::string(203, 'n') + ".bin", short_name = "short.bin";
    dir.write(folder.substr(dir.path().size() + 1) + "/" + long_name, "@(#)deep\n");
    dir.write(folder.substr(dir.path().size() + 1) + "/" + short_name, "@(#)deep\n");
    const struct {
        std::string name;
        bool verbatim;
    } cases[] = {
        {long_name, true}, {std::string("Z:").append(long_name), true}, {short_name, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r =
            run_tarvix({.args = {c.name}, .cwd = folder, .env = {"WINEDEBUG=trace+file"}});
        EXPECT_EQ(r.out, header_line(c.name) + "\tdeep\n");
        EXPECT_EQ(r.status, 0);
        // The trace's line for the tool's own open, which names the file.
        const std::string call = "trace:file:CreateFileW L\"";
        const std::string file = c.name.substr(c.name.find(':') + 1, 20);
        size_t at = 0;
        while ((at = r.err.find(call, at)) != std::string::npos &&
               r.err.substr(at, r.err.find('\n', at) - at).find(file) == std::string::npos)
            ++at;
        ASSERT_NE(at, std::string::npos) << "no trace of the open in:\n" << r.err.substr(0, 2000);
        const bool verbatim = r.err.compare(at + call.size(), 7, "\\\\\\\\?\\\\") == 0;
        EXPECT_EQ(verbatim, c.verbatim) << r.err.substr(at, 120);
    }
}

} // namespace
