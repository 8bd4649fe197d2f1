// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time one user event takes in the program's logic, with the headless toolkit and the
// shipped data folder: picture cards read their JPEG from disk on every load, as the window
// program does. Names are Handler/Language; the Russian and Cherokee rows are picture cards.

#include "headless/headless_toolkit.h"
#include "start/form1.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace
{

using ct::CommandButton;
using ct::frmDUseFlash;

// The learned language and the language spoken with it. Russian cannot be the spoken language,
// and Cherokee and Morse Code pair only with themselves, so OK would settle those anyway.
struct Pair {
    std::string_view learn;
    std::string_view speak;
};

constexpr std::array<Pair, 8> AllLanguages = {{
    {"English", "German"},
    {"German", "English"},
    {"Spanish", "English"},
    {"French", "English"},
    {"Italian", "English"},
    {"Russian", "English"},
    {"Cherokee", "Cherokee"},
    {"Morse Code", "Morse Code"},
}};

// One text language, Morse Code and the two picture languages: the paths each handler has.
constexpr std::array<Pair, 4> PathLanguages = {{
    {"German", "English"},
    {"Morse Code", "Morse Code"},
    {"Russian", "English"},
    {"Cherokee", "Cherokee"},
}};

// A run from the language window up to the card window, as a user gets there.
struct Session {
    explicit Session(const Pair &pair) : form(toolkit)
    {
        form.cboDUlang.text = std::string(pair.speak);
        form.cboD2Lang.text = std::string(pair.learn);
        form.cmdDRip_Click();
    }
    frmDUseFlash &card() { return *form.card; }

    ct::HeadlessToolkit toolkit {CT_DATA_DIR};
    ct::Form1 form;
};

bool reachable(const CommandButton &b)
{
    return b.enabled && b.visible;
}

// A left click as the user makes it: press, release, click.
void click(frmDUseFlash &card, const CommandButton &b)
{
    card.mouseDown(b, 1);
    card.mouseUp(b, 1);
    card.click(b);
}

void nextWords(frmDUseFlash &card, int n)
{
    for (int i = 0; i < n; ++i)
        click(card, card.cmdNextL);
}

// Runs EVENT once per iteration; STILL_REACHABLE says whether the user could still make it.
void loop(benchmark::State &state, Session &s, const std::function<void(frmDUseFlash &)> &event, const std::function<bool(frmDUseFlash &)> &stillReachable)
{
    frmDUseFlash &card = s.card();
    if (!stillReachable(card)) {
        state.SkipWithError("the control is not reachable in this state");
        return;
    }
    std::size_t n = 0;
    for (auto _ : state) {
        event(card);
        // Dialogs are recorded; drop the record now and then so memory stays flat.
        if ((++n & 255) == 0)
            s.toolkit.takeDialogs();
    }
    if (!stillReachable(card))
        state.SkipWithError("the control became unreachable during the run");
    benchmark::DoNotOptimize(card.Text5.text);
}

void NextWord(benchmark::State &state, Pair pair)
{
    Session s(pair);
    loop(
        state, s, [](frmDUseFlash &c) { click(c, c.cmdNextL); }, [](frmDUseFlash &c) { return reachable(c.cmdNextL); });
}

void NextWordShuffled(benchmark::State &state, Pair pair)
{
    Session s(pair);
    s.card().Check2.value = 1;
    loop(
        state, s, [](frmDUseFlash &c) { click(c, c.cmdNextL); }, [](frmDUseFlash &c) { return reachable(c.cmdNextL); });
}

void Back(benchmark::State &state, Pair pair)
{
    Session s(pair);
    nextWords(s.card(), 6);
    loop(
        state, s, [](frmDUseFlash &c) { click(c, c.cmdBack1); }, [](frmDUseFlash &c) { return reachable(c.cmdBack1); });
}

// TAB acts on the press; the release hides the number label again.
void Tab(benchmark::State &state, Pair pair)
{
    Session s(pair);
    nextWords(s.card(), 1);
    loop(
        state, s, [](frmDUseFlash &c) { click(c, c.cmdTabber); }, [](frmDUseFlash &c) { return reachable(c.cmdTabber); });
}

// The right button held on NEXT WORD shows the translation; its release hides it.
void RightButton(benchmark::State &state, Pair pair)
{
    Session s(pair);
    nextWords(s.card(), 3);
    loop(
        state, s,
        [](frmDUseFlash &c) {
            c.mouseDown(c.cmdNextL, 2);
            c.mouseUp(c.cmdNextL, 2);
        },
        [](frmDUseFlash &c) { return reachable(c.cmdNextL); });
}

// One step of a running practice list of three words.
void MakeListStep(benchmark::State &state, Pair pair)
{
    Session s(pair);
    nextWords(s.card(), 1);
    s.toolkit.queueAnswer("3");
    click(s.card(), s.card().cmdListn);
    loop(
        state, s, [](frmDUseFlash &c) { click(c, c.cmdListn); }, [](frmDUseFlash &c) { return reachable(c.cmdListn); });
}

// One tick of the timer at the slider's fastest setting.
void Tick(benchmark::State &state, Pair pair)
{
    Session s(pair);
    nextWords(s.card(), 1);
    s.card().Slider1.userMove(ct::Slider::Maximum);
    loop(
        state, s, [](frmDUseFlash &c) { c.Timer1_Timer(); }, [](frmDUseFlash &c) { return c.Timer1.enabled && c.Timer1.interval > 0; });
}

// HELP with its input box answered: L for the language's page, P for the program's.
void Help(benchmark::State &state, Pair pair, std::string answer)
{
    Session s(pair);
    nextWords(s.card(), 1);
    loop(
        state, s,
        [&s, &answer](frmDUseFlash &c) {
            s.toolkit.queueAnswer(answer);
            click(c, c.cmdOpenItem);
        },
        [](frmDUseFlash &c) { return reachable(c.cmdOpenItem); });
}

std::string rowName(std::string_view handler, std::string_view language)
{
    std::string name = std::string(handler) + "/" + std::string(language);
    for (char &ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
}

template<typename F, typename... Args>
void add(std::string_view handler, const Pair &pair, F f, Args... args)
{
    benchmark::RegisterBenchmark(rowName(handler, pair.learn).c_str(), f, pair, args...)->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
    for (const Pair &p : AllLanguages)
        add("NextWord", p, NextWord);
    for (const Pair &p : PathLanguages) {
        add("NextWordShuffled", p, NextWordShuffled);
        add("Back", p, Back);
        add("Tab", p, Tab);
        add("RightButton", p, RightButton);
        add("MakeListStep", p, MakeListStep);
        add("Tick", p, Tick);
    }
    add("HelpLanguage", PathLanguages[0], Help, std::string("L"));
    add("HelpProgram", PathLanguages[0], Help, std::string("P"));
    return true;
}();

} // namespace
