// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace ct
{

// Maps a fixed installation path such as "C:\Program Files\QuillmarkDemo\VOCA!-Demo\RDemo\7.JPG"
// onto the data folder. The prefix "C:\Program Files\" (any letter case) becomes dataDir; each
// further component is matched against the folder's entries without regard to case, so the
// timer's "c:\...\7.jpg" finds the same file; case is folded in ASCII, in every locale. Returns
// nothing without a data folder (dataDir empty), for a path outside that prefix, and for one
// whose components would leave the data folder ("..", ".", empty, or a separator inside). The
// check is lexical: symbolic links inside the data folder are followed wherever they point.
// A component that matches no entry is kept as spelled, so the caller's open fails normally.
std::optional<std::filesystem::path> mapInstallPath(const std::filesystem::path &dataDir, std::string_view installPath);
// The same path spelled exactly as given, without asking the file system: where it names a file,
// mapInstallPath() names the same one.
std::optional<std::filesystem::path> exactInstallPath(const std::filesystem::path &dataDir, std::string_view installPath);

} // namespace ct

namespace ct
{

// The installation's data folder, found from the running program: "data" beside the executable
// (the build tree), else "../share/cardtrainer" from it (an installed prefix). Empty when
// neither exists; every picture and help file then reads as missing.
std::filesystem::path defaultDataDir();
// The folders defaultDataDir() tries, in order, so that a missing one can be named.
std::vector<std::filesystem::path> dataDirCandidates();

} // namespace ct
