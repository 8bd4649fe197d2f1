// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window's lists of controls, registers and form variables, which the replay driver reads
// before any card window exists: each entry names the model it points to.

#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

namespace
{

using ct::frmDUseFlash;

// One set of names serves all three lists, so a name shared by a control and a register, or by a
// register and a variable, also fails as a repeat.
TEST(ControlList, every_entry_is_the_control_of_its_name)
{
    ct::HeadlessToolkit toolkit;
    frmDUseFlash card(toolkit, nullptr);
    std::set<std::string> names;
    for (const ct::NamedControl &c : card.controls()) {
        // The lambda's stated return type turns each alternative's pointer into the same base
        // pointer; std::visit needs one result type for all of them.
        const ct::Control &model = *std::visit([](auto *m) -> const ct::Control * { return m; }, c.control);
        EXPECT_EQ(c.name, model.name);
        EXPECT_TRUE(names.insert(std::string(c.name)).second) << c.name << " is listed twice";
        EXPECT_TRUE(ct::Session::kindOf(c.name)) << c.name;
    }
    // Has to come before the register loop, which adds its own names to the same set.
    EXPECT_EQ(names.size(), frmDUseFlash::controlSlots().size());
    for (const ct::TextField *reg : card.registers()) {
        EXPECT_TRUE(names.insert(reg->name).second) << reg->name << " is listed twice";
        EXPECT_EQ(ct::Session::kindOf(reg->name), ct::Session::Kind::Register);
    }
    EXPECT_EQ(card.registers().size(), 22U);
    for (const ct::NamedVariable &v : card.variables()) {
        EXPECT_TRUE(names.insert(std::string(v.name)).second) << v.name << " is listed twice";
        const frmDUseFlash::VariableSlot *slot = frmDUseFlash::variableSlot(v.name);
        // Ends the test on a null slot, since the next check dereferences it.
        ASSERT_TRUE(slot) << v.name;
        // Compares addresses, because two different variables that both hold 0 would pass a
        // comparison of values.
        EXPECT_EQ(&(card.*slot->member), v.variable) << v.name;
    }
}

TEST(ControlList, kinds_are_known_without_a_window)
{
    // This button and the combo box below belong to the language window, so the lookup covers both
    // windows.
    EXPECT_EQ(ct::Session::kindOf("cmdDRip"), ct::Session::Kind::Button);
    EXPECT_EQ(ct::Session::kindOf("cboD2Lang"), ct::Session::Kind::Combo);
    EXPECT_EQ(ct::Session::kindOf("cmdNextL"), ct::Session::Kind::Button);
    EXPECT_EQ(ct::Session::kindOf("Check2"), ct::Session::Kind::Check);
    EXPECT_EQ(ct::Session::kindOf("Labe9"), ct::Session::Kind::Label);
    EXPECT_EQ(ct::Session::kindOf("Timer1"), ct::Session::Kind::Timer);
    EXPECT_EQ(ct::Session::kindOf("Text22"), ct::Session::Kind::Register);
    // Text23 and Label9 resemble the known Text22 and Labe9, so a lookup by prefix alone would
    // fail here.
    EXPECT_FALSE(ct::Session::kindOf("Text23"));
    EXPECT_FALSE(ct::Session::kindOf("Label9"));
    EXPECT_FALSE(ct::Session::kindOf("wordNo")) << "a form variable is no control";
}

} // namespace
