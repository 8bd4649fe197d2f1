// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page stays over the card until NEXT WORD, BACK, TAB or MAKE LIST closes it.
#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "support/card_session.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ct
{
namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// Each row opens the program's help page in a card window, runs one handler and checks whether the
// viewer is still visible. The handler is a function taking the window and the toolkit, because
// MAKE LIST needs an answer queued before its click while the other rows use only the window. Each
// row builds its own session, so no action can affect the next.
struct HidingCase {
    const char *name;
    std::function<void(frmDUseFlash &, HeadlessToolkit &)> action;
    bool stillShown;
};

class HelpHiding : public ::testing::TestWithParam<HidingCase>
{
};

TEST_P(HelpHiding, OnlyTheFourStepsCloseThePage)
{
    const HidingCase &row = GetParam();
    test::CardSession s("English", "German");
    HeadlessToolkit &toolkit = s.tk;
    ASSERT_NE(s.form.card, nullptr);
    frmDUseFlash &card = s.w();
    card.cmdNextL_Click();
    card.cmdNextL_Click();
    // The answer is queued before the click because the handler asks its question while it runs.
    toolkit.queueAnswer("P");
    card.cmdOpenItem_Click();
    // Stop here if HELP showed nothing, or the rows that expect a hidden page would pass without
    // any action having closed it.
    ASSERT_TRUE(card.RichTextBox1.visible);

    row.action(card, toolkit);

    // Visibility and file are checked apart: closing the page only hides it, so the viewer must
    // still hold the same file in both outcomes.
    EXPECT_EQ(card.RichTextBox1.visible, row.stillShown);
    EXPECT_EQ(card.RichTextBox1.file(), "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf");
}

// clang-format off
const HidingCase HidingCases[] = {
    {"next_word",   [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdNextL_Click(); },                                   false},
    {"back",        [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdBack1_Click(); },                                   false},
    {"tab",         [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdTabber_MouseDown(1); c.cmdTabber_MouseUp(1); },     false},
    {"make_list",   [](frmDUseFlash &c, HeadlessToolkit &t) { t.queueAnswer("3"); c.cmdListn_Click(); },              false},
    {"pause",       [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdPause_Click(); },                                   true},
    {"timer",       [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdTimer2_Click(); },                                  true},
    {"slider_tick", [](frmDUseFlash &c, HeadlessToolkit &) { c.Slider1.userMove(5); c.Timer1_Timer(); },              true},
    {"exit_list",   [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdXList_Click(); },                                   true},
    {"right_click", [](frmDUseFlash &c, HeadlessToolkit &) { c.cmdNextL_MouseDown(2); c.cmdNextL_MouseUp(2); },       true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Handlers, HelpHiding, ::testing::ValuesIn(HidingCases), RowName());

} // namespace
} // namespace ct
