// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cardwindow/vocabulary.h"

#include <array>
#include <string_view>

namespace ct
{

inline constexpr int FirstWordId = 101;
inline constexpr int LastWordId = 196;

// The built-in word catalogue: the text of ids 101..196 (UTF-8). Any other id has no entry and
// gives the empty text, so a card that asks for one shows nothing instead of stopping the run.
std::string_view catalogueText(int id);

// Where the lists the handlers compute with start and how they relate.
inline constexpr int FirstLetterId = 161; // the letters A to L, the spoken side of Morse Code
inline constexpr int FirstMorseCodeId = 173; // the code of a letter is its id plus 12
inline constexpr int LastMorseCodeId = 184;
inline constexpr int FirstNameId = 185; // the Cherokee syllable names
inline constexpr int NameOffset = 174; // the syllable name of Cherokee picture n is id n + 174

// Every list has twelve words, one to a card of the cycle, and each picture language twelve pictures.
inline constexpr int WordsPerList = 12;
inline constexpr int RussianPictures = WordsPerList; // pictures 1..12
inline constexpr int CherokeeFirstPicture = 11; // pictures 11..22
inline constexpr int CherokeeLastPicture = CherokeeFirstPicture + WordsPerList - 1;

// A place counted round the twelve words of a list: 12 is the first word again, -1 the last.
constexpr int withinList(int place)
{
    return ((place % WordsPerList) + WordsPerList) % WordsPerList;
}

// The word of Russian picture n in a spoken text language is id n + that language's offset, by
// language code English to Italian.
inline constexpr std::array<int, 5> TranslationOffset = {100, 112, 124, 136, 148};
// A French speaker learning Russian gets the French word of the picture even where another
// language would get the word of its cycle position.
inline constexpr int FrenchOffset = TranslationOffset[French];

// Card bitmaps are 101..106; bitmap 100 + cardPos.
inline constexpr int FirstCardBitmap = 101;
inline constexpr int LastCardBitmap = 106;

} // namespace ct
