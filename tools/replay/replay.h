// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// cardtrainer-replay: runs the program's own windows under the headless toolkit from a script of
// user events, one command a line, and prints the observable state as one JSON line per `dump`.
// The lines are read here; what they do is the Session's.

#include "session/session.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ct
{

// Exit status of a run: the script ran to its end or the program ended.
inline constexpr int ReplayOk = 0;
// Exit status of a script error (unknown command or control name, bad number); nothing after
// the faulty line runs.
inline constexpr int ReplayScriptError = 2;

// A line that is not a command of the script language; reason says why.
struct ScriptError {
    std::string reason;
};

// Runs one command line (not blank, not a comment) on the session; a dump goes to out. False when
// the program ignored the event. A faulty line throws ScriptError before it changes anything.
bool runCommand(Session &session, std::string_view line, std::ostream &out);

// Runs the script against a fresh language window whose fixed installation paths map onto
// dataDir. Dumps go to out; ignored commands and script errors are reported on err.
int runReplay(std::istream &script, std::ostream &out, std::ostream &err, const std::filesystem::path &dataDir);

} // namespace ct
