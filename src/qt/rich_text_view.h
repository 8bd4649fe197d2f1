// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

class QTextEdit;

namespace ct
{

// Shows the help page of an RTF file in the read-only viewer, replacing what it showed. An empty
// path or a file that cannot be read shows a short message naming the file instead; with no
// file at all (no data folder) the message names the page and the folders the program looked
// in for its data folder.
// A long page whose layout would hold the window opens with its beginning, and the rest is added
// in parts while the program waits.
void showRtfFile(QTextEdit &viewer, const std::filesystem::path &file, std::string_view installPath = {});

// Whether the viewer holds all of the page it shows; false while the rest of a long page is
// still being added.
bool helpPageWhole(const QTextEdit &viewer);

} // namespace ct
