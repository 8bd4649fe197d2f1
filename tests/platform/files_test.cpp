// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way pictures and help pages are read: regular files only, never blocking, at most the
// limit, and a reason for every file that is not read whole.
#include "platform/files.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

namespace fs = std::filesystem;
using ct::FileProblem;

// Small enough that the rows on both sides of it, 1000 and 1001 bytes, are cheap to build.
constexpr std::size_t Limit = 1000;

// Owns a scratch directory for the length of one test: the constructor creates it and the
// destructor deletes it with everything inside. Copying is deleted because a second owner would
// remove the directory while the first still uses it.
class Folder
{
public:
    Folder()
    {
        // The random suffix keeps test processes that run at the same time out of each other's
        // directory.
        std::random_device seed;
        root = fs::temp_directory_path() / ("cardtrainer-files-" + std::to_string(seed()));
        fs::create_directories(root);
    }
    ~Folder()
    {
        // The overload taking an error code reports failure without throwing; an exception leaving
        // a destructor would end the whole test run. Links are removed as links, so their targets
        // stay untouched.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    fs::path write(const std::string &name, const std::string &bytes) const
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before the path is handed back.
        std::ofstream(root / name, std::ios::binary) << bytes;
        return root / name;
    }

    fs::path root;
};

// The rows are built before any folder exists, so each carries a function that the test body calls
// once its own folder is there.
struct FileCase {
    const char *name;
    // Makes the file in the folder and returns its path.
    fs::path (*make)(const Folder &);
    FileProblem problem;
    std::size_t bytes; // how many bytes come back
};

const FileCase FileCases[] = {
    {"small_file", [](const Folder &f) { return f.write("a.jpg", "abc"); }, FileProblem::None, 3},
    {"empty_file", [](const Folder &f) { return f.write("a.jpg", ""); }, FileProblem::None, 0},
    {"exactly_the_limit", [](const Folder &f) { return f.write("a.jpg", std::string(Limit, 'x')); }, FileProblem::None, Limit},
    {"one_byte_over_the_limit", [](const Folder &f) { return f.write("a.jpg", std::string(Limit + 1, 'x')); }, FileProblem::TooLarge, Limit},
    {"missing", [](const Folder &f) { return f.root / "none.jpg"; }, FileProblem::Missing, 0},
    {"below_a_file", [](const Folder &f) { return f.write("a.jpg", "abc") / "b.jpg"; }, FileProblem::Missing, 0},
    {"no_path", [](const Folder &) { return fs::path(); }, FileProblem::Missing, 0},
    {"folder", [](const Folder &f) { return f.root; }, FileProblem::NotAFile, 0},
    {"named_pipe_without_writer",
        [](const Folder &f) {
            // A plain blocking open of a pipe for reading waits for a writer, and none ever comes
            // here, so a reader that opened it that way would hang the test.
            const fs::path fifo = f.root / "pipe.jpg";
            ::mkfifo(fifo.c_str(), 0600);
            return fifo;
        },
        FileProblem::NotAFile, 0},
    {"endless_device", [](const Folder &) { return fs::path("/dev/zero"); }, FileProblem::NotAFile, 0},
    // A regular file whose every read fails (EIO), for root too: the process's memory at 0.
    {"read_fails",
        [](const Folder &f) {
            fs::create_symlink("/proc/self/mem", f.root / "mem.jpg");
            return f.root / "mem.jpg";
        },
        FileProblem::Unreadable, 0},
    {"symbolic_link_to_a_file",
        [](const Folder &f) {
            fs::create_symlink(f.write("a.jpg", "abc"), f.root / "link.jpg");
            return f.root / "link.jpg";
        },
        FileProblem::None, 3},
    {"symbolic_link_to_itself",
        [](const Folder &f) {
            fs::create_symlink(f.root / "loop.jpg", f.root / "loop.jpg");
            return f.root / "loop.jpg";
        },
        FileProblem::LinkLoop, 0},
    {"symbolic_links_to_each_other",
        [](const Folder &f) {
            // The first link points at a name that does not exist yet, which is allowed. The
            // returned path has the loop in its directory part, unlike the row above, where the
            // last name loops.
            fs::create_symlink(f.root / "b", f.root / "a");
            fs::create_symlink(f.root / "a", f.root / "b");
            return f.root / "a" / "1.jpg";
        },
        FileProblem::LinkLoop, 0},
};

class ReadFileBytes : public testing::TestWithParam<FileCase>
{
};

TEST_P(ReadFileBytes, reads_regular_files_only_and_says_why_not)
{
    const Folder folder;
    const fs::path file = GetParam().make(folder);
    const ct::FileBytes got = ct::readFileBytes(file, Limit);
    EXPECT_EQ(got.problem, GetParam().problem) << ct::describe(got.problem);
    // Checked for failures too: a file of 1001 bytes reports TooLarge yet still hands back its
    // first 1000.
    EXPECT_EQ(got.bytes.size(), GetParam().bytes);
    EXPECT_EQ(got.ok(), GetParam().problem == FileProblem::None);
    EXPECT_EQ(ct::describe(got.problem).empty(), got.ok());
}

INSTANTIATE_TEST_SUITE_P(Files, ReadFileBytes, testing::ValuesIn(FileCases), RowName());

// A file whose size the system does not know in advance is read to its end all the same.
TEST(ReadFileBytes, file_of_unknown_size_is_read_whole)
{
    // Files under /proc report a size of 0, so a reader relying on that size would return nothing
    // and still look successful; the search for VmRSS catches this.
    const ct::FileBytes got = ct::readFileBytes("/proc/self/status", 1 << 20);
    EXPECT_TRUE(got.ok());
    EXPECT_NE(got.bytes.find("VmRSS"), std::string::npos);
}

TEST(ReadFileBytes, file_without_read_permission_cannot_be_read)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file without read permission all the same";
    const Folder folder;
    const fs::path file = folder.write("a.jpg", "abc");
    // The folder can still be cleaned up, since deleting a file needs write permission on its
    // directory, not on the file.
    fs::permissions(file, fs::perms::none);
    const ct::FileBytes got = ct::readFileBytes(file, Limit);
    EXPECT_EQ(got.problem, FileProblem::Unreadable);
    EXPECT_TRUE(got.bytes.empty());
}

} // namespace
