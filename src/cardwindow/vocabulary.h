// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The card window's vocabulary: the language codes of Text1 and Text2 (resources/languages.h), and
// the tag values by which one handler tells the card routines, or the next handler, what it did.
// Each register's values stand under the register's own name, so a handler writes
// put(Text21, Text21::Back) and the card routine that reads it tests num(Text21) == Text21::Back.

#include "resources/languages.h"

namespace ct
{

// The hold tag. While MAKE LIST makes a list it holds the list length instead, which the card
// routines read as a tag all the same.
namespace Text4
{
inline constexpr int None = 0;
inline constexpr int RightButtonHeld = 4; // the right button is down on NEXT WORD (Russian cards)
inline constexpr int Paused = 16; // PAUSE: the next card drawn catches up with the ticks taken
inline constexpr int Tick = 17; // the timer tick drew the card
} // namespace Text4

// The back tag.
namespace Text6
{
inline constexpr int None = 0;
inline constexpr int Back = 2;
inline constexpr int List = 4; // MAKE LIST
inline constexpr int Tick = 51;
} // namespace Text6

// The card-advance tag.
namespace Text7
{
inline constexpr int None = 0;
inline constexpr int RightButton = 1; // the right button is down on NEXT WORD
inline constexpr int NextCard = 7; // the card routine draws the next card bitmap (shuffle)
inline constexpr int Tick = 21;
} // namespace Text7

// The translation-shown mark.
namespace Text9
{
inline constexpr int TranslationShown = 9; // a card drawn with SHOW TRANSLATION, or a Russian card
} // namespace Text9

// NEXT WORD's mark before it runs the card routine a second time; no handler reads it.
namespace Text14
{
inline constexpr int Redraw = 51;
} // namespace Text14

// The mode tag. MAKE LIST starts a new list whenever it does not find List here.
// NEXT WORD writes the same 5 on its way to a Russian card. The register can give 5 both meanings
// because that mark lasts only within the click: every Russian path (shuffled or not) puts Normal
// back before NEXT WORD ends, so MAKE LIST never meets it. The second name says what NEXT WORD
// means by the write.
namespace Text16
{
inline constexpr int Normal = 1;
inline constexpr int List = 5; // a list is under way, and after EXIT LIST
inline constexpr int RussianCard = List; // NEXT WORD on its way to a Russian card
inline constexpr int Mark = 9; // a passing mark of NEXT WORD and the right button
} // namespace Text16

// The list and timer tag.
namespace Text20
{
inline constexpr int None = 0;
inline constexpr int Stop = 14; // EXIT LIST or PAUSE: the timer stays off
inline constexpr int Timer = 15; // TIMER or the slider: flashing asked for
inline constexpr int List = 20; // MAKE LIST made a list
} // namespace Text20

// The caller tag of the card routines. TAB writes the new cycle position here instead.
namespace Text21
{
inline constexpr int Normal = 0;
inline constexpr int InList = 2; // NEXT WORD inside a practice list
inline constexpr int ListStep = 21; // a MAKE LIST step
inline constexpr int Timer = 31; // the timer tick
inline constexpr int Back = 88; // BACK
} // namespace Text21

} // namespace ct
