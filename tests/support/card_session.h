// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A run as the user starts it: the two languages chosen, OK clicked, the card window open. The
// user's events go through the headless session, which makes them only while the user can reach
// the button; an event the user cannot make is reported to the program that drives the run (a
// test fails, a benchmark stops). Shared by the tests that drive the card window and the handler
// benchmarks. Also: the card window's whole state as text, for comparing it before and after an
// event.

#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "session/session.h"
#include "start/form1.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ct::test
{

// Reports an event the user could not make; each program that uses CardSession defines it.
void unmadeEvent(std::string_view what);

class CardSession
{
public:
    CardSession(std::string_view speak, std::string_view learn, std::filesystem::path dataDir = CT_DATA_DIR) : session(std::move(dataDir))
    {
        session.speak(speak);
        session.learn(learn);
        made(session.ok(), "OK", "clicked");
    }
    CardSession(const CardSession &) = delete;
    CardSession &operator=(const CardSession &) = delete;

    frmDUseFlash &w() { return *session.card(); }

    // A left click as the user makes it: press, release, click.
    void click(const CommandButton &button) { made(session.click(button.name), button.name, "clicked"); }
    void press(const CommandButton &button, int mouseButton) { made(session.press(button.name, mouseButton), button.name, "pressed"); }
    void release(const CommandButton &button, int mouseButton) { made(session.release(button.name, mouseButton), button.name, "released"); }
    void check(const CheckBox &box, int value) { made(session.check(box.name, value), box.name, "checked"); }
    void nextWord(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(w().cmdNextL);
    }
    void back(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(w().cmdBack1);
    }
    // MAKE LIST, answering its input box (if it shows one) with answer.
    void makeList(const std::string &answer)
    {
        session.answer(answer);
        click(w().cmdListn);
    }
    // A later click of a running list, which asks nothing.
    void listStep() { click(w().cmdListn); }

    Session session;
    HeadlessToolkit &tk = session.toolkit();
    Form1 &form = session.form1();

private:
    static void made(bool done, std::string_view name, std::string_view how)
    {
        if (!done)
            unmadeEvent(std::string(name) + " cannot be " + std::string(how));
    }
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
