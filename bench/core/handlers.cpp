// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time one user event takes in the program's logic, with the headless toolkit and the
// shipped data folder: picture cards read their JPEG from disk on every load, as the window
// program does. Names are Handler/Language; the Russian and Cherokee rows are picture cards.

#include "support/card_session.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace
{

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

using ct::test::CardSession;

// Set when an event in a run could not be made: the run then measured something else.
bool unmade = false;

// Runs EVENT once per iteration, an event on the control named REACHED; the user must be able to
// make it before the run and through all of it.
void loop(benchmark::State &state, CardSession &s, std::string_view reached, const std::function<void(CardSession &)> &event)
{
    if (!s.session.reachable(reached)) {
        state.SkipWithError("the control is not reachable in this state");
        return;
    }
    unmade = false;
    std::size_t n = 0;
    for (auto _ : state) {
        event(s);
        // Dialogs are recorded; drop the record now and then so memory stays flat.
        if ((++n & 255) == 0)
            s.tk.takeDialogs();
    }
    if (unmade || !s.session.reachable(reached))
        state.SkipWithError("the control became unreachable during the run");
    benchmark::DoNotOptimize(s.w().Text5.text);
}

void NextWord(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    loop(state, s, "cmdNextL", [](CardSession &c) { c.nextWord(); });
}

void NextWordShuffled(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    s.check(s.w().Check2, 1);
    loop(state, s, "cmdNextL", [](CardSession &c) { c.nextWord(); });
}

void Back(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    s.nextWord(6);
    loop(state, s, "cmdBack1", [](CardSession &c) { c.back(); });
}

// TAB acts on the press; the release hides the number label again.
void Tab(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    s.nextWord();
    loop(state, s, "cmdTabber", [](CardSession &c) { c.click(c.w().cmdTabber); });
}

// The right button held on NEXT WORD shows the translation; its release hides it.
void RightButton(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    s.nextWord(3);
    loop(state, s, "cmdNextL", [](CardSession &c) {
        c.press(c.w().cmdNextL, 2);
        c.release(c.w().cmdNextL, 2);
    });
}

// One step of a running practice list of three words.
void MakeListStep(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    s.nextWord();
    s.makeList("3");
    loop(state, s, "cmdListn", [](CardSession &c) { c.listStep(); });
}

// One tick of the timer at the slider's fastest setting.
void Tick(benchmark::State &state, Pair pair)
{
    CardSession s(pair.speak, pair.learn);
    s.nextWord();
    s.session.slider(ct::Slider::Maximum);
    if (!s.session.timerCanTick()) {
        state.SkipWithError("the timer does not run in this state");
        return;
    }
    loop(state, s, "Slider1", [](CardSession &c) { unmade = unmade || !c.session.tick(); });
}

// HELP with its input box answered: L for the language's page, P for the program's.
void Help(benchmark::State &state, Pair pair, std::string answer)
{
    CardSession s(pair.speak, pair.learn);
    s.nextWord();
    loop(state, s, "cmdOpenItem", [&answer](CardSession &c) {
        c.session.answer(answer);
        c.click(c.w().cmdOpenItem);
    });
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

// In a benchmark, an event the user cannot make spoils the run that made it.
void ct::test::unmadeEvent(std::string_view)
{
    unmade = true;
}
