// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language window: the user names the language they speak and the one they learn; OK
// settles the pair, creates the card window, hands it the choice through its registers, shows
// it and hides itself.

#include "cardwindow/frmDUseFlash.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/toolkit.h"

#include <memory>

namespace ct
{

class Form1 final : public OpeningWindow
{
public:
    explicit Form1(Toolkit &toolkit);

    void cmdDRip_Click();
    // The close box: before OK it is the only window, so the run ends.
    void closeBox();
    // EXIT in the card window unloads this window and ends the run.
    void unload() override;
    // After every event: a card window that EXIT unloaded is dropped.
    void collect();

    bool running = true;

    Toolkit &toolkit;
    Window window;
    // The controls; their names, places and captions come from the window's layout.
    ComboBox cboDUlang;
    ComboBox cboD2Lang;
    CommandButton cmdDRip;

    Integer speakCode;
    Integer learnCode;

    // The card window, from OK until EXIT.
    std::unique_ptr<frmDUseFlash> card;
};

} // namespace ct
