// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include "platform/paths.h"

#include "support/locale_switch.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

namespace fs = std::filesystem;

// A data folder of its own for each test, holding one Russian and one Cherokee picture, or empty.
class DataFolder
{
public:
    // With false the root exists but is empty, for a test that lays out its own spelling of the
    // names.
    explicit DataFolder(bool withPictures = true)
    {
        std::random_device seed;
        // The random number keeps tests that run at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("cardtrainer-paths-" + std::to_string(seed()));
        fs::create_directories(root);
        if (!withPictures)
            return;
        // Only the two picture folders are made. HelpDemo is left out, so the help page row meets
        // a folder that is not there.
        fs::create_directories(root / "QuillmarkDemo" / "VOCA!-Demo" / "RDemo");
        fs::create_directories(root / "QuillmarkDemo" / "VOCA!-Demo" / "CDemo");
        std::ofstream(root / "QuillmarkDemo" / "VOCA!-Demo" / "RDemo" / "7.JPG") << "x";
        std::ofstream(root / "QuillmarkDemo" / "VOCA!-Demo" / "CDemo" / "22.JPG") << "x";
    }
    ~DataFolder()
    {
        // With an error code a failed removal is ignored. The throwing form would end the program,
        // since an exception may not leave a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

    fs::path root;
};

struct Mapping {
    const char *name;
    // A std::string, not a char pointer, because one row holds a NUL in the middle.
    std::string installPath;
    const char *mapped; // below the data folder; nullptr: refused
};

// The prefix up to "Program Files" is dropped and the other components become a path below the
// data folder. A name found on disk in another case takes the disk's spelling, so 7.jpg gives
// 7.JPG; a missing one keeps its own, so 13.jpg stays. The NUL row needs its explicit length: 17
// characters of prefix plus a, NUL and b make 20, and without it the text would end after the a.
const Mapping Mappings[] = {
    {"russian_picture_as_named", "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.JPG", "QuillmarkDemo/VOCA!-Demo/RDemo/7.JPG"},
    {"timer_spelling_finds_same_file", "c:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.jpg", "QuillmarkDemo/VOCA!-Demo/RDemo/7.JPG"},
    {"every_component_in_other_case", "C:\\PROGRAM FILES\\quillmarkdemo\\voca!-demo\\rdemo\\7.jpg", "QuillmarkDemo/VOCA!-Demo/RDemo/7.JPG"},
    {"two_digit_cherokee_picture", "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\22.JPG", "QuillmarkDemo/VOCA!-Demo/CDemo/22.JPG"},
    {"missing_file_keeps_its_spelling", "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\13.jpg", "QuillmarkDemo/VOCA!-Demo/RDemo/13.jpg"},
    {"missing_folder_keeps_its_spelling", "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Help.rtf", "QuillmarkDemo/HelpDemo/HelpFiles/Help.rtf"},
    {"three_dots_is_a_name", "C:\\Program Files\\...", "..."},
    {"parent_folder_refused", "C:\\Program Files\\..\\etc\\passwd", nullptr},
    {"parent_folder_inside_refused", "C:\\Program Files\\QuillmarkDemo\\..\\..\\x.JPG", nullptr},
    {"parent_folder_last_refused", "C:\\Program Files\\QuillmarkDemo\\..", nullptr},
    {"current_folder_refused", "C:\\Program Files\\.\\QuillmarkDemo", nullptr},
    {"empty_component_refused", "C:\\Program Files\\QuillmarkDemo\\\\7.JPG", nullptr},
    {"trailing_separator_refused", "C:\\Program Files\\QuillmarkDemo\\", nullptr},
    {"slash_inside_component_refused", "C:\\Program Files\\QuillmarkDemo/../../x", nullptr},
    {"absolute_slash_component_refused", "C:\\Program Files\\/etc/passwd", nullptr},
    {"nul_inside_component_refused", std::string("C:\\Program Files\\a\0b", 20), nullptr},
    {"prefix_alone_refused", "C:\\Program Files\\", nullptr},
    {"other_drive_refused", "D:\\Program Files\\QuillmarkDemo", nullptr},
    {"forward_slashes_refused", "C:/Program Files/QuillmarkDemo", nullptr},
    {"relative_path_refused", "QuillmarkDemo\\x.JPG", nullptr},
    {"empty_path_refused", "", nullptr},
};

class MapInstallPath : public testing::TestWithParam<Mapping>
{
};

TEST_P(MapInstallPath, maps_into_the_data_folder_or_refuses)
{
    const DataFolder data;
    const std::optional<fs::path> got = ct::mapInstallPath(data.root, GetParam().installPath);
    // The path as spelled, without the search for another case. Both functions have to refuse the
    // same inputs.
    const std::optional<fs::path> exact = ct::exactInstallPath(data.root, GetParam().installPath);
    if (!GetParam().mapped) {
        EXPECT_FALSE(got) << *got;
        EXPECT_FALSE(exact) << *exact;
        // The read has to refuse as well, and shows it by an empty file path.
        EXPECT_TRUE(ct::readInstalledFile(data.root, GetParam().installPath, 1024).file.empty());
        // Nothing below holds for a refused path: got and exact are empty and must not be
        // dereferenced.
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, data.root / GetParam().mapped);
    // The read opens the path as spelled when it is there, else the mapped one: the same file.
    ASSERT_TRUE(exact);
    std::error_code ec;
    // On a file system that tells case apart, 7.jpg is not there as spelled, so exact and got may
    // differ; they are compared only when the spelled path exists.
    if (fs::exists(*exact, ec)) {
        EXPECT_EQ(*exact, *got);
    }
    // Holds for the rows with a missing file too: the result still names the mapped path.
    EXPECT_EQ(ct::readInstalledFile(data.root, GetParam().installPath, 1024).file, *got);
    // Compared as text, since the file may be missing. A path outside the data folder gives a
    // result that is empty or begins with "..". The test for empty comes first because an empty
    // path has no first component to read.
    const fs::path inside = got->lexically_normal().lexically_relative(data.root.lexically_normal());
    EXPECT_FALSE(inside.empty() || *inside.begin() == "..") << "leaves the data folder: " << *got;
}

INSTANTIATE_TEST_SUITE_P(Paths, MapInstallPath, testing::ValuesIn(Mappings), RowName());

// A copy from a CD or a FAT stick spells every name in upper case, another copy in lower case;
// the program's names mix both and hold the letter I, which a Turkish locale folds to dotless
// and dotted forms. Case is folded in ASCII only, whatever the user's locale.
TEST(MapInstallPath, folder_in_one_case_found_in_every_locale)
{
    const std::string picture = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.JPG";
    const std::string timerPicture = "c:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.jpg";
    const std::string helpPage = "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf";
    struct Spelling {
        const char *name;
        const char *onDisk;
        std::vector<std::string> asked;
    };
    // No path asked for matches its onDisk spelling as a whole, so on a file system that tells
    // case apart each file is found only by folding.
    const Spelling spellings[] = {
        {"upper_case", "QUILLMARKDEMO/VOCA!-DEMO/RDEMO/7.JPG", {picture, timerPicture}},
        {"lower_case", "quillmarkdemo/voca!-demo/rdemo/7.jpg", {picture, timerPicture}},
        {"help_page_upper_case", "QUILLMARKDEMO/HELPDEMO/HELPFILES/INSTRUCTIONS/USER.RTF", {helpPage}},
    };
    for (const char *locale : {"C.UTF-8", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(locale);
        const ct::test::LocaleSwitch inForce(locale);
        // A locale that cannot be had fails the test instead of skipping it, so the Turkish pass
        // cannot drop out unnoticed.
        ASSERT_TRUE(inForce.active()) << "the locale " << locale << " is neither installed nor can be built with localedef";
        for (const Spelling &spelling : spellings) {
            SCOPED_TRACE(spelling.name);
            // A new empty folder for each spelling: in a shared one the upper and lower case
            // copies would lie side by side and either could be found.
            const DataFolder data(false);
            fs::create_directories((data.root / spelling.onDisk).parent_path());
            std::ofstream(data.root / spelling.onDisk) << "x";
            for (const std::string &path : spelling.asked) {
                const auto got = ct::mapInstallPath(data.root, path);
                ASSERT_TRUE(got) << path;
                EXPECT_EQ(*got, data.root / spelling.onDisk) << path;
            }
        }
    }
}

// Without a data folder nothing is mapped, so nothing is read relative to the current folder.
TEST(MapInstallPath, no_data_folder_maps_nothing)
{
    EXPECT_FALSE(ct::mapInstallPath({}, "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.JPG"));
}

TEST(MapInstallPath, missing_data_folder_maps_without_failing)
{
    // Nothing creates this folder, so the lookup finds no names to compare with. The path is still
    // mapped, and the last check shows that mapping creates nothing on disk.
    const fs::path nowhere = fs::temp_directory_path() / "cardtrainer-no-such-folder";
    const auto got = ct::mapInstallPath(nowhere, "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.JPG");
    ASSERT_TRUE(got);
    EXPECT_FALSE(fs::exists(*got));
}

} // namespace
