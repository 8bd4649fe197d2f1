// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The card window's controls as the window opens. Fonts and colours of their own are set by
// the window's constructor; everything else about a control is here, once.

#include "cardwindow/frmDUseFlash.h"
#include "platform/layout.h"
#include "platform/translatable.h"

#include <array>
#include <string_view>

namespace ct
{

// The kinds in the order of frmDUseFlash::ControlSlot's, so that a row's model is a slot's member.
using CardRow = LayoutRow<frmDUseFlash, Label, CommandButton, CheckBox, PictureBox, ImageBox, Slider, Timer, RichTextBox, Frame>;

// Describes the window as a whole, while the rows of the table below describe one control each. It
// goes through CT_TRANSLATABLE under the same "Layout" context as the rows' names and
// descriptions, so one translation context covers everything the layout says about the window. The
// view points at a string literal, which lives as long as the program, so code may keep it without
// copying the text.
inline constexpr std::string_view CardWindowDescription
    = CT_TRANSLATABLE("Layout", "Flash cards: the word to learn on an index card, and the buttons that move through the list");

// The card image lies at the bottom, the empty frames behind their buttons, the word, the
// translation and the picture over the card, the help page over all. The help page, while it is
// open, comes after the HELP button that opened it in the Tab chain.
// clang-format off
inline constexpr std::array<CardRow, 31> CardLayout = {{
// Columns: name, model, frame, left, top, width, height, caption, opens, tab, accessible name, description.
// The captions stay as they are in every language; a check box is named by the caption beside it.
    {"Image1",       &frmDUseFlash::Image1,       "",       {500,   -840, 11610, 6480}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Card"),           CT_TRANSLATABLE("Layout", "The index card the word is shown on; a click on it or the Up arrow key says the word aloud")},
    {"Frame4",       &frmDUseFlash::Frame4,       "",       {2040,  6600, 1575,  1335}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Back and tab"),   CT_TRANSLATABLE("Layout", "Frame behind BACK and TAB")},
    {"Frame5",       &frmDUseFlash::Frame5,       "",       {3720,  6600, 2055,  1335}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Next word"),      CT_TRANSLATABLE("Layout", "Frame behind NEXT WORD")},
    {"Frame6",       &frmDUseFlash::Frame6,       "",       {120,   6600, 1815,  1335}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Lists"),          CT_TRANSLATABLE("Layout", "Frame behind MAKE LIST and EXIT LIST")},
    {"cmdListn",     &frmDUseFlash::cmdListn,     "",       {240,   6840, 1575,  375},  "MAKE LIST",        Opens::Shown,  0,     "",                                          CT_TRANSLATABLE("Layout", "Makes a practice list of the length you give, then steps through it")},
    {"cmdXList",     &frmDUseFlash::cmdXList,     "",       {240,   7320, 1575,  375},  "EXIT LIST",        Opens::Shown,  1,     "",                                          CT_TRANSLATABLE("Layout", "Ends the practice list")},
    {"cmdBack1",     &frmDUseFlash::cmdBack1,     "",       {2160,  6840, 1335,  375},  "BACK",             Opens::Shown,  2,     "",                                          CT_TRANSLATABLE("Layout", "Shows the previous word (Left arrow key)")},
    {"cmdTabber",    &frmDUseFlash::cmdTabber,    "",       {2160,  7320, 1335,  375},  "TAB",              Opens::Shown,  3,     "",                                          CT_TRANSLATABLE("Layout", "Skips ahead in the list and shows the position while held")},
    {"cmdNextL",     &frmDUseFlash::cmdNextL,     "",       {3840,  6840, 1815,  975},  "NEXT WORD",        Opens::Shown,  4,     "",                                          CT_TRANSLATABLE("Layout", "Shows the next word (Right arrow key); hold the right mouse button or the Down arrow key to see its translation")},
    {"Frame1",       &frmDUseFlash::Frame1,       "",       {5880,  6600, 2055,  1335}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Card options"),   CT_TRANSLATABLE("Layout", "Holds SHOW TRANSLATION and SHUFFLE")},
    {"Label2",       &frmDUseFlash::Label2,       "Frame1", {120,   240,  1215,  375},  "SHOW TRANSLATION", Opens::Shown,  NoTab, "",                                          CT_TRANSLATABLE("Layout", "Names the check box beside it")},
    {"Check1",       &frmDUseFlash::Check1,       "Frame1", {1560,  360,  255,   255},  "",                 Opens::Shown,  11,    "SHOW TRANSLATION",                          CT_TRANSLATABLE("Layout", "When ticked, every word comes with its translation")},
    {"Labe9",        &frmDUseFlash::Labe9,        "Frame1", {120,   840,  1215,  255},  "SHUFFLE",          Opens::Shown,  NoTab, "",                                          CT_TRANSLATABLE("Layout", "Names the check box beside it")},
    {"Check2",       &frmDUseFlash::Check2,       "Frame1", {1560,  840,  255,   255},  "",                 Opens::Shown,  12,    "SHUFFLE",                                   CT_TRANSLATABLE("Layout", "When ticked, NEXT WORD shows the words in random order")},
    {"Frame3",       &frmDUseFlash::Frame3,       "",       {8040,  6600, 2175,  1335}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Timed flashing"), CT_TRANSLATABLE("Layout", "Holds the speed slider, TIMER and PAUSE")},
    {"Slider1",      &frmDUseFlash::Slider1,      "Frame3", {120,   240,  1935,  255},  "",                 Opens::Shown,  8,     CT_TRANSLATABLE("Layout", "Speed"),          CT_TRANSLATABLE("Layout", "How fast the cards flip by themselves; moving it starts the flashing")},
    {"cmdTimer2",    &frmDUseFlash::cmdTimer2,    "Frame3", {120,   600,  1935,  255},  "TIMER",            Opens::Shown,  9,     "",                                          CT_TRANSLATABLE("Layout", "Switches the timed flashing on")},
    {"cmdPause",     &frmDUseFlash::cmdPause,     "Frame3", {120,   960,  1935,  255},  "PAUSE",            Opens::Shown,  10,    "",                                          CT_TRANSLATABLE("Layout", "Switches the timed flashing off")},
    {"Frame2",       &frmDUseFlash::Frame2,       "",       {10320, 6600, 1455,  1335}, "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Help and exit"),  CT_TRANSLATABLE("Layout", "Holds HELP and EXIT")},
    {"cmdOpenItem",  &frmDUseFlash::cmdOpenItem,  "Frame2", {120,   240,  1215,  375},  "HELP",             Opens::Shown,  5,     "",                                          CT_TRANSLATABLE("Layout", "Opens the program help or the page of the language you learn (F1 key)")},
    {"cmdExit",      &frmDUseFlash::cmdExit,      "Frame2", {120,   840,  1215,  375},  "EXIT",             Opens::Shown,  7,     "",                                          CT_TRANSLATABLE("Layout", "Ends the program")},
    // Never shown; they carry the one-letter language marks.
    {"Label3",       &frmDUseFlash::Label3,       "",       {0,     0,    0,     0},    "",                 Opens::Hidden, NoTab, CT_TRANSLATABLE("Layout", "Unused label"),   CT_TRANSLATABLE("Layout", "Never shown")},
    {"Label4",       &frmDUseFlash::Label4,       "",       {0,     0,    0,     0},    "",                 Opens::Hidden, NoTab, CT_TRANSLATABLE("Layout", "Unused label"),   CT_TRANSLATABLE("Layout", "Never shown")},
    {"Label5",       &frmDUseFlash::Label5,       "",       {0,     0,    0,     0},    "",                 Opens::Hidden, NoTab, CT_TRANSLATABLE("Layout", "Unused label"),   CT_TRANSLATABLE("Layout", "Never shown")},
    {"Label6",       &frmDUseFlash::Label6,       "",       {0,     0,    0,     0},    "",                 Opens::Hidden, NoTab, CT_TRANSLATABLE("Layout", "Unused label"),   CT_TRANSLATABLE("Layout", "Never shown")},
    {"Label1",       &frmDUseFlash::Label1,       "",       {1680,  2040, 8895,  855},  "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Word"),           CT_TRANSLATABLE("Layout", "The word to learn")},
    {"Label7",       &frmDUseFlash::Label7,       "",       {8895,  3800, 50,    50},   "",                 Opens::Shown,  NoTab, CT_TRANSLATABLE("Layout", "Translation"),    CT_TRANSLATABLE("Layout", "The word in the language you speak; hold the right mouse button or the Down arrow key on NEXT WORD to see it")},
    {"Picture1",     &frmDUseFlash::Picture1,     "",       {11160, 1200, 255,   255},  "",                 Opens::Hidden, NoTab, CT_TRANSLATABLE("Layout", "Word picture"),   CT_TRANSLATABLE("Layout", "The word to learn, as a picture (Russian and Cherokee)")},
    {"Label8",       &frmDUseFlash::Label8,       "",       {720,   5160, 615,   375},  "",                 Opens::Hidden, NoTab, CT_TRANSLATABLE("Layout", "Position"),       CT_TRANSLATABLE("Layout", "The place in the list, shown while TAB is held")},
    {"RichTextBox1", &frmDUseFlash::RichTextBox1, "",       {720,   2160, 10455, 3495}, "",                 Opens::Hidden, 6,     CT_TRANSLATABLE("Layout", "Help page"),      CT_TRANSLATABLE("Layout", "The help page opened by HELP")},
    // No widget: the timer only ticks.
    {"Timer1",       &frmDUseFlash::Timer1,       "",       {0,     0,    0,     0},    "",                 Opens::Shown,  NoTab, "",                                          ""},
}};
// clang-format on

} // namespace ct
