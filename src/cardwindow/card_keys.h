// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys of the card window in the window program, once: the help page's Keyboard section, the
// README's Keyboard table and the controls' descriptions for screen readers name these keys and
// no others (tests/help/help_keys_test.cpp holds them to it). The window program's key handling
// (qt/card_view.cpp) gives each its meaning.

#include <array>
#include <string_view>

namespace ct
{

struct CardKey {
    // The key names as the help page writes them, one row's keys doing the same thing.
    std::array<std::string_view, 3> keys;
    // The control the keys act on; empty for the one that has the focus.
    std::string_view control;
    std::string_view does;
};

// clang-format off
inline constexpr std::array<CardKey, 9> CardKeys = {{
    {{"Right arrow"},                      "cmdNextL",     "NEXT WORD"},
    {{"Left arrow"},                       "cmdBack1",     "BACK"},
    {{"Down arrow"},                       "cmdNextL",     "held: shows the translation, like holding the right mouse button on NEXT WORD"},
    {{"Up arrow"},                         "Image1",       "says the word aloud, and while the translation shows the translation after it"},
    {{"F1"},                               "cmdOpenItem",  "HELP"},
    {{"Space", "Enter"},                   "",             "presses the focused button"},
    {{"Tab", "Shift+Tab"},                 "",             "moves the focus to the next or the previous control"},
    {{"Esc"},                              "RichTextBox1", "on the open help page: puts it away, as NEXT WORD does"},
    {{"Arrows", "Page Up", "Page Down"},   "RichTextBox1", "on the open help page: scroll it"},
}};
// clang-format on

} // namespace ct
