// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A random user for the card trainer: seeded, reproducible sequences of the events a user can
// make, written as cardtrainer-replay script lines and run through the program's own windows
// under the headless toolkit. After every event the observable state is checked; a failing run
// is cut down to the shortest script that still fails, so it can be replayed by hand.

#include "headless/headless_toolkit.h"
#include "start/form1.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ct::monkey
{

// Runs script lines as cardtrainer-replay does: an event on a control the user cannot reach
// (disabled, hidden, in a window not shown, or after the run ended) does nothing.
class Driver
{
public:
    explicit Driver(const std::filesystem::path &dataDir);

    // Runs one line; false when the line was ignored. A line the driver does not know throws
    // std::invalid_argument.
    bool run(std::string_view line);

    bool running() const { return m_form1.running; }
    bool reachable(std::string_view name);
    bool timerCanTick() const;
    bool form1Shown() const { return m_form1.running && m_form1.window.visible; }
    bool cardShown() const;

    Form1 &form1() { return m_form1; }
    frmDUseFlash *card() { return m_form1.card.get(); }
    HeadlessToolkit &toolkit() { return m_toolkit; }

private:
    void afterEvent() { m_form1.collect(); }
    // The card window's controls by name, listed once per card window.
    const ControlRef *findCardControl(std::string_view name);
    CommandButton *cardButton(std::string_view name);
    void clickButton(std::string_view name, bool withMouse);

    HeadlessToolkit m_toolkit;
    Form1 m_form1;
    const frmDUseFlash *m_listed = nullptr;
    std::vector<NamedControl> m_controls;
};

// A fault in the state the user can see; kind names the check (the same kind is looked for
// while a script is cut down).
struct Fault {
    std::string kind;
    std::string detail;
};

// Checks the state after an event: every register empty or a decimal integer, every form
// variable inside the Integer range, every caption shown a word of the catalogue or empty,
// Label8 a small number, every dialog one the program asks, the card bitmap one of the six.
// The dialogs shown since the last check are handed to seen when it is given.
std::optional<Fault> checkState(Driver &driver, std::vector<DialogRecord> *seen = nullptr);

// Draws the next user event for the state the driver is in; may give two lines (an answer for
// the input box, then the click that asks it).
std::vector<std::string> nextEvents(Driver &driver, std::mt19937_64 &random, std::uint64_t seed, int session);

// The answers a user may type into the input boxes of MAKE LIST and HELP: good and bad.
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
