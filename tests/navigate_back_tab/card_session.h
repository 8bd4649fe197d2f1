// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A card window opened as the program opens it, with the user's actions on its buttons. An
// action on a button the user cannot reach fails the test.

#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"
#include "support/card_words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ct::test
{

class CardSession
{
public:
    CardSession(const char *speak, const char *learn, bool showTranslation = false) : f(tk)
    {
        f.cboDUlang.text = speak;
        f.cboD2Lang.text = learn;
        f.cmdDRip_Click();
        w = f.card.get();
        if (showTranslation)
            w->Check1.value = 1;
    }
    CardSession(const CardSession &) = delete;
    CardSession &operator=(const CardSession &) = delete;

    frmDUseFlash &card() { return *w; }

    // A left click as the user makes it: press, release, click.
    void leftClick(CommandButton &button)
    {
        ASSERT_TRUE(button.enabled && button.visible) << button.name << " cannot be clicked";
        w->mouseDown(button, 1);
        w->mouseUp(button, 1);
        w->click(button);
    }
    void nextWord(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            leftClick(w->cmdNextL);
    }
    void back(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            leftClick(w->cmdBack1);
    }
    void press(CommandButton &button, int mouseButton)
    {
        ASSERT_TRUE(button.enabled && button.visible) << button.name << " cannot be pressed";
        w->mouseDown(button, mouseButton);
    }
    void release(CommandButton &button, int mouseButton) { w->mouseUp(button, mouseButton); }

    HeadlessToolkit tk {CT_DATA_DIR};
    Form1 f;

private:
    frmDUseFlash *w = nullptr;
};

} // namespace ct::test
