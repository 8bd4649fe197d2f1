// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

using ct::frmDUseFlash;

// EXIT and the card window's close box both end the run at once, also while the timer flashes.
struct Ending {
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they get the
    // card as their argument.
    void (*end)(frmDUseFlash &);
    int timerInterval; // set as the speed slider would before the end
};

const Ending Endings[] = {
    {"exit_clicked", [](frmDUseFlash &c) { c.click(c.cmdExit); }, 0},
    {"exit_handler", [](frmDUseFlash &c) { c.cmdExit_Click(); }, 0},
    {"close_box", [](frmDUseFlash &c) { c.closeBox(); }, 0},
    {"exit_while_timer_flashes", [](frmDUseFlash &c) { c.click(c.cmdExit); }, 500},
    {"close_box_while_timer_flashes", [](frmDUseFlash &c) { c.closeBox(); }, 500},
};

class EndOfRun : public testing::TestWithParam<Ending>
{
};

// Ending the run and destroying the card are two steps. The ending runs inside a method of the
// card, so the card must outlive it; only collect(), called after the event, drops it.
TEST_P(EndOfRun, unloads_both_windows)
{
    ct::HeadlessToolkit toolkit;
    ct::Form1 form1(toolkit);
    // The boxes still hold their opening prompts, which match no language name, so both codes keep
    // their starting values.
    form1.cmdDRip_Click();
    ASSERT_TRUE(form1.card);
    form1.card->Timer1.interval = GetParam().timerInterval;

    GetParam().end(*form1.card);

    EXPECT_FALSE(form1.running);
    EXPECT_FALSE(form1.window.visible);
    ASSERT_TRUE(form1.card) << "kept until the event is over";
    EXPECT_TRUE(form1.card->unloaded);
    EXPECT_FALSE(form1.card->window.visible);
    // The timer opens enabled even with interval 0, so a false here can only come from the ending
    // itself.
    EXPECT_FALSE(form1.card->Timer1.enabled) << "no tick after the end";
    form1.collect();
    EXPECT_FALSE(form1.card);
}

INSTANTIATE_TEST_SUITE_P(CardWindow, EndOfRun, testing::ValuesIn(Endings), RowName());

// With a card present closeBox() returns before unload(), so running stays true, and collect()
// then has no reason to drop the card. Without that early return, closing the hidden window would
// end the run under the visible card.
TEST(EndOfRun, language_window_close_box_after_ok_changes_nothing)
{
    ct::HeadlessToolkit toolkit;
    ct::Form1 form1(toolkit);
    form1.cmdDRip_Click();
    form1.closeBox();
    form1.collect();
    EXPECT_TRUE(form1.running);
    ASSERT_TRUE(form1.card);
    EXPECT_TRUE(form1.card->window.visible);
}

} // namespace
