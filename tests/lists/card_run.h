// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A card window opened as the program opens it, the user's clicks on it, and its whole state as
// text for comparing the window before and after an event. Shared by the list, timer and shuffle
// tests.

#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"
#include "support/card_words.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ct::test
{

class CardRun
{
public:
    CardRun(const char *speak, const char *learn) : form(tk)
    {
        form.cboDUlang.text = speak;
        form.cboD2Lang.text = learn;
        form.cmdDRip_Click();
    }
    CardRun(const CardRun &) = delete;
    CardRun &operator=(const CardRun &) = delete;

    frmDUseFlash &w() { return *form.card; }

    // A click as the user makes it: only on a button that is enabled.
    void click(CommandButton &button)
    {
        if (!button.enabled) {
            ADD_FAILURE() << button.name << " is disabled";
            return;
        }
        w().click(button);
    }
    void next(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(w().cmdNextL);
    }
    // MAKE LIST, answering its input box (if it shows one) with answer.
    void makeList(const std::string &answer)
    {
        tk.queueAnswer(answer);
        click(w().cmdListn);
    }

    // A later click of a running list, which asks nothing.
    void listStep() { click(w().cmdListn); }

    HeadlessToolkit tk {CT_DATA_DIR};
    Form1 form;
};

using WindowState = std::map<std::string, std::string>;

// Every register, form variable and control property of the card window, by "name.property".
inline WindowState stateOf(frmDUseFlash &w)
{
    WindowState s;
    const auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    const auto n = [](int v) { return std::to_string(v); };
    s["window"] = n(w.window.left) + "," + n(w.window.top) + "," + n(w.window.width) + "," + n(w.window.height) + " " + b(w.window.visible);
    for (const NamedControl &c : w.controls()) {
        const std::string name(c.name);
        std::visit(
            [&](auto *control) {
                s[name + ".place"] = n(control->left) + "," + n(control->top) + "," + n(control->width) + "," + n(control->height);
                s[name + ".visible"] = b(control->visible);
                s[name + ".enabled"] = b(control->enabled);
                using Kind = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<Kind, Label>)
                    s[name + ".caption"] = control->caption();
                if constexpr (std::is_same_v<Kind, CommandButton>)
                    s[name + ".caption"] = control->caption + " | " + control->toolTip;
                if constexpr (std::is_same_v<Kind, CheckBox>)
                    s[name + ".value"] = n(control->value);
                if constexpr (std::is_same_v<Kind, Slider>)
                    s[name + ".value"] = n(control->value());
                if constexpr (std::is_same_v<Kind, Timer>)
                    s[name + ".interval"] = n(control->interval);
                if constexpr (std::is_same_v<Kind, ImageBox>)
                    s[name + ".bitmap"] = n(control->bitmap);
                if constexpr (std::is_same_v<Kind, PictureBox>)
                    s[name + ".file"] = control->file() + " " + n(static_cast<int>(control->loadCount()));
                if constexpr (std::is_same_v<Kind, RichTextBox>)
                    s[name + ".file"] = control->file();
            },
            c.control);
    }
    for (const TextField *reg : w.registers())
        s[reg->name] = reg->text;
    for (const NamedVariable &v : w.variables())
        s[std::string(v.name)] = std::to_string(int(*v.variable));
    return s;
}

// The keys whose values differ between two states.
inline std::vector<std::string> changedKeys(const WindowState &before, const WindowState &after)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : after) {
        const auto it = before.find(key);
        if (it == before.end() || it->second != value)
            keys.push_back(key);
    }
    return keys;
}

} // namespace ct::test
