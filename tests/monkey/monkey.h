// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A random user for the card trainer: seeded, reproducible sequences of the events a user can
// make, written as cardtrainer-replay script lines and run by the replay tool's own reader on a
// headless session. After every event the observable state is checked; a failing run is cut
// down to the shortest script that still fails, so it can be replayed by hand.

#include "session/session.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ct::monkey
{

// Runs one script line as cardtrainer-replay does; false when the program ignored it. A line the
// script language does not know throws.
bool runLine(Session &session, std::string_view line);

// The script line that queues text as the next input box's reply.
std::string answerLine(std::string_view text);

// A fault in the state the user can see; kind names the check (the same kind is looked for
// while a script is cut down).
struct Fault {
    std::string kind;
    std::string detail;
};

// Checks the state after an event: every register empty or a decimal integer, every form
// variable inside the Integer range, every caption shown a word of the catalogue or empty,
// Label8 a small number, every dialog one the program asks, the card bitmap one of the six, and
// the card a right pair: a word of the learned list with its own translation.
// The dialogs shown since the last check are handed to seen when it is given.
std::optional<Fault> checkState(Session &session, std::vector<DialogRecord> *seen = nullptr);

// Draws the next user event for the state the session is in; may give two lines (an answer for
// the input box, then the click that asks it).
std::vector<std::string> nextEvents(Session &session, std::mt19937_64 &random, std::uint64_t seed, int sessionNo);

// The answers a user may type into the input boxes of MAKE LIST and HELP: every answer of the
// input box tests' tables, once.
const std::vector<std::string> &answerTable();

// What a run of a script gave.
struct Outcome {
    enum class Kind { Passed, Fault, Crashed } kind = Kind::Passed;
    std::string what; // the fault's kind, or how the process ended
    std::string detail;
    std::vector<std::string> script; // the session that failed, up to the failing event
    std::uint64_t seed = 0;
    int session = 0;
    long long actions = 0; // events run
};

// Runs one seed's sessions (each a fresh language window) for the given number of events, in a
// child process so that a crash or a sanitizer report is caught too.
Outcome runSeed(std::uint64_t seed, long long actions, const std::filesystem::path &dataDir);

// Deletes lines from a failing script while it still fails the same way; the outcome of the
// shortest script found.
Outcome shrink(const Outcome &failure, const std::filesystem::path &dataDir);

// The seed, the fault and the shortest script, for a test's failure message.
std::string report(const Outcome &failure, const Outcome &shortest);

} // namespace ct::monkey
