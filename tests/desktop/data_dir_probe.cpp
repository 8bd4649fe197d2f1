// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the data folder the program finds from where this probe runs (put beside an installed
// cardtrainer, it stands where the program stands), and fails unless a picture and a help page of
// the installation map onto files in it, as the program reads them.

#include "platform/paths.h"

#include <filesystem>
#include <iostream>

int main()
{
    const std::filesystem::path dataDir = ct::defaultDataDir();
    std::cout << dataDir.string() << '\n';
    if (dataDir.empty()) {
        std::cerr << "no data folder beside " << std::filesystem::read_symlink("/proc/self/exe").string() << '\n';
        return 1;
    }
    for (const char *installPath : {"C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\1.JPG", "c:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\22.jpg",
             "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf"}) {
        const auto file = ct::mapInstallPath(dataDir, installPath);
        std::error_code ec;
        if (!file || !std::filesystem::is_regular_file(*file, ec)) {
            std::cerr << "not in the data folder: " << installPath << '\n';
            return 1;
        }
    }
    return 0;
}
