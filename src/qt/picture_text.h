// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace ct
{

// The text alternative of a word picture, what a screen reader says for it: the first line of a
// UTF-8 text file beside the picture, named like it with ".txt" ("RDemo/7.JPG": "RDemo/7.txt"),
// so a replaced picture brings its own text, without terminal escape sequences, control and
// format characters. Without such a file, or for one that is over the limit or shows no visible
// letter once cleaned, "Word picture" and the picture's number.
QString pictureText(const std::filesystem::path &dataDir, std::string_view installPath);

} // namespace ct
