// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// cardtrainer-replay: runs the program's own windows under the headless toolkit from a script of
// user events, one command a line, and prints the observable state as one JSON line per `dump`.

#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <utility>
#include <vector>

namespace ct
{

// Exit status of a run: the script ran to its end or the program ended.
inline constexpr int ReplayOk = 0;
// Exit status of a script error (unknown command or control name, bad number); nothing after
// the faulty line runs.
inline constexpr int ReplayScriptError = 2;

// Runs the script against a fresh language window whose fixed installation paths map onto
// dataDir. Dumps go to out; ignored commands and script errors are reported on err.
int runReplay(std::istream &script, std::ostream &out, std::ostream &err, const std::filesystem::path &dataDir);

// The words of a script line, split at blanks and tabs.
std::vector<std::string_view> scriptWords(std::string_view text);
// The command word of a script line and its TEXT: the rest after one blank, verbatim.
std::pair<std::string_view, std::string_view> splitScriptLine(std::string_view text);

} // namespace ct
