// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of the program under the headless toolkit, driven as a user drives it: the language
// window first, then the card window OK opens. Every driver goes through it (the replay tool, the
// random user, the tests and the benchmarks), so "a user cannot act on what they cannot reach"
// is written once, here.

#include "headless/headless_toolkit.h"
#include "start/form1.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ct
{

class Session
{
public:
    explicit Session(std::filesystem::path dataDir = {});
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The user's events. Each gives false when the user could not make it (a control that is
    // disabled, hidden, in a window not shown, not of the kind the event needs, or the run has
    // ended); the program then sees nothing. After each event a card window that EXIT unloaded
    // is dropped.
    bool speak(std::string_view text);
    bool learn(std::string_view text);
    // A left click on OK.
    bool ok();
    // A left click as a user makes it: MouseDown(1), MouseUp(1), Click, each only while the
    // button can still be reached.
    bool click(std::string_view button);
    // Keyboard activation: Click alone.
    bool key(std::string_view button);
    bool press(std::string_view control, int mouseButton);
    bool release(std::string_view control, int mouseButton);
    bool check(std::string_view box, int value);
    bool slider(int value);
    // One tick of Timer1, while it is enabled with an interval above 0.
    bool tick();
    // The reply of the next input box (empty: Cancel).
    bool answer(std::string_view text);
    // The close box of Form1 or frmDUseFlash.
    bool close(std::string_view window);

    // What no user can do, for tests that set a state up directly: a register's text, a form
    // variable, a card routine (DoPrint, rDoPrint, cDoPrint) called as its callers call it.
    bool setRegister(std::string_view name, std::string_view text);
    bool setVariable(std::string_view name, int value);
    bool call(std::string_view routine);

    // Whether the user can act on the control: the run goes on, its window is shown, it and its
    // frame are visible and enabled. Registers and the timer are never reachable.
    bool reachable(std::string_view name) const;
    bool timerCanTick() const;
    bool languageWindowShown() const { return m_form1.running && m_form1.window.visible; }
    bool cardWindowShown() const;

    // The observable state as one line of JSON (the replay tool's dump), with every dialog shown
    // since the previous snapshot.
    std::string snapshot();

    // What a control name stands for in either window, known before any card window exists;
    // nothing for a name neither window has.
    enum class Kind { Label, Button, Check, Combo, Picture, Image, Slider, Timer, RichText, Frame, Register };
    static std::optional<Kind> kindOf(std::string_view name);

    bool running() const { return m_form1.running; }
    Form1 &form1() { return m_form1; }
    // The card window from OK until EXIT; null before and after.
    frmDUseFlash *card() const { return m_form1.card.get(); }
    HeadlessToolkit &toolkit() { return m_toolkit; }

private:
    bool reachable(const frmDUseFlash::ControlSlot &slot) const;
    // The card window's button in a slot; null for another kind of control or no window.
    CommandButton *cardButton(const frmDUseFlash::ControlSlot *slot) const;
    bool mouse(std::string_view control, int mouseButton, bool down);
    void afterEvent() { m_form1.collect(); }

    HeadlessToolkit m_toolkit;
    Form1 m_form1;
};

} // namespace ct
