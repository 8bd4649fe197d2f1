// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ct
{

// Why the bytes of a file are not there, or not all there.
enum class FileProblem {
    None,
    Missing, // no such file, or no data folder to look in
    LinkLoop, // symbolic links that lead to each other, or too many of them
    NotAFile, // a folder, a named pipe, a device
    Unreadable, // no permission, or an error while reading
    TooLarge, // the bytes read are the file's first ones only
};

struct FileBytes {
    std::string bytes;
    FileProblem problem = FileProblem::None;

    bool ok() const { return problem == FileProblem::None; }
};

// Reads a regular file at most limit bytes long, in one pass. It is opened without blocking and
// checked once open, so a named pipe or a device put where a picture or a help page belongs
// cannot stall the user-interface thread. A longer file gives its first limit bytes and TooLarge.
FileBytes readFileBytes(const std::filesystem::path &file, std::size_t limit);

// The file a fixed installation path names in the data folder (empty when it names none) and
// its bytes, read as readFileBytes does.
struct InstalledFile {
    std::filesystem::path file;
    FileBytes content;
};
InstalledFile readInstalledFile(const std::filesystem::path &dataDir, std::string_view installPath, std::size_t limit);

// What went wrong, in a few words for a message: "no such file", "not a file", ...; the window
// program gives it in the user's language (FileProblemContext).
std::string_view describe(FileProblem problem);

// A word picture is a few kilobytes; a larger file is refused before anything decodes it.
inline constexpr std::size_t MaxPictureFileBytes = 16 * 1024 * 1024;

} // namespace ct
