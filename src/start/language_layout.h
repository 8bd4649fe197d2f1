// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language window's controls as the window opens (see platform/layout.h).

#include "platform/layout.h"
#include "platform/translatable.h"
#include "start/form1.h"

#include <array>
#include <string_view>

namespace ct
{

using LanguageRow = LayoutRow<Form1, ComboBox, CommandButton>;

inline constexpr std::string_view LanguageWindowDescription = CT_TRANSLATABLE("Layout", "Choose the language you speak and the language you want to learn");

// On Linux a screen reader reads an editable combo box by its text, so each box has a name of
// its own besides the prompt it opens with.
// clang-format off
inline constexpr std::array<LanguageRow, 3> LanguageLayout = {{
// Columns: name, model, frame, left, top, width, height, caption, opens, tab, accessible name, description.
    {"cboDUlang", &Form1::cboDUlang, "", {240,  360,  3375, 315}, "Language You Speak?", Opens::Shown, 0, CT_TRANSLATABLE("Layout", "Language You Speak"), CT_TRANSLATABLE("Layout", "Choose or type the language you speak")},
    {"cboD2Lang", &Form1::cboD2Lang, "", {240,  1560, 3375, 315}, "Language To Learn?",  Opens::Shown, 1, CT_TRANSLATABLE("Layout", "Language To Learn"),  CT_TRANSLATABLE("Layout", "Choose or type the language you want to learn")},
    {"cmdDRip",   &Form1::cmdDRip,   "", {1560, 2760, 975,  495}, "OK",                  Opens::Shown, 2, "",                                              CT_TRANSLATABLE("Layout", "Opens the card window with the chosen languages")},
}};
// clang-format on

} // namespace ct
