// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/languages.h"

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
inline constexpr int FirstMorseCodeId = 173;
inline constexpr int MorseCodeOffset = FirstMorseCodeId - FirstLetterId; // the code of a letter is its id plus 12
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

// The languages as the language window offers them, by language code: the name in its lists, the
// first id of the language's list when it is the known and when it is the learned language, the
// letter NEXT WORD marks a text language with, and the block the window writes into Text10 and
// Text11. Russian is never the known language (OK turns it into English), so its known-side id is
// never read; its learned side starts at picture 1.
struct LanguageEntry {
    std::string_view name;
    int knownFirstId;
    int learnedFirstId;
    std::string_view letter; // none for the picture languages and Morse Code
    int blockStart;
    int blockLength;
};
// clang-format off
inline constexpr std::array<LanguageEntry, LanguageCount> Languages = {{
    {"English",    FirstWordId,   FirstWordId,          "E",   0,  60},
    {"German",     113,           113,                  "G",  60,  64},
    {"Spanish",    125,           125,                  "S", 124,  64},
    {"French",     137,           137,                  "F", 188,  60},
    {"Italian",    149,           149,                  "I", 248,  55},
    {"Russian",    FirstWordId,   1,                    "",  303,  67},
    {"Cherokee",   FirstNameId,   CherokeeFirstPicture, "",  370, 117},
    {"Morse Code", FirstLetterId, FirstMorseCodeId,     "",  370, 117},
}};
// clang-format on

// The word of Russian picture n in a known text language is id n + that language's offset: its
// list holds the words of the twelve pictures in picture order.
constexpr int translationOffset(int code)
{
    return Languages[static_cast<std::size_t>(code)].knownFirstId - 1;
}
// A French speaker learning Russian gets the French word of the picture even where another
// language would get the word of its cycle position.
inline constexpr int FrenchOffset = translationOffset(French);

// Card bitmaps are 101..106; bitmap 100 + cardPos.
inline constexpr int FirstCardBitmap = 101;
inline constexpr int LastCardBitmap = 106;

} // namespace ct
