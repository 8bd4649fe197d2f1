// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language codes and the families of languages the handlers tell apart. They sit below the
// word catalogue, whose rows are kept per language, and below the card window that reads them.

#include <type_traits>

namespace ct
{

// The language codes, as the language window writes them into Text1 (spoken) and Text2 (learned).
// English to Italian are the text languages; Russian is never the spoken language.
enum Language : int {
    English = 0,
    German = 1,
    Spanish = 2,
    French = 3,
    Italian = 4,
    Russian = 5,
    Cherokee = 6,
    MorseCode = 7,
};

// How many languages there are: one past the last code.
inline constexpr int LanguageCount = MorseCode + 1;

// A register reads as a double; a code compares with it as the number it is. (Comparing a double
// with an enumeration directly is deprecated.) Form variables, being whole numbers, compare as they
// are.
template<typename T>
requires std::is_floating_point_v<T>
constexpr bool operator==(T value, Language code)
{
    return value == static_cast<int>(code);
}
template<typename T>
requires std::is_floating_point_v<T>
constexpr bool operator<(T value, Language code)
{
    return value < static_cast<int>(code);
}

// The families of languages the handlers tell apart, each rule written once. They take a register's
// double or a form variable as it is, so a code between or beyond the enumerators falls where the
// comparison puts it.

// The text languages: their cards are words of the catalogue, shown with a translation.
constexpr bool isTextLanguage(double code)
{
    return code < Russian;
}

// The languages whose cards carry a word: the text languages and Russian (a picture and its word).
constexpr bool isWordLanguage(double code)
{
    return isTextLanguage(code) || code < Cherokee;
}

// The languages whose cards are drawn as text: the text languages and Morse Code.
constexpr bool isDrawnAsText(double code)
{
    return isTextLanguage(code) || code == MorseCode;
}

// A known language with a word for each Russian picture: a text language code, an index of the
// translation offsets.
constexpr bool hasPictureWords(double code)
{
    return code >= static_cast<int>(English) && isTextLanguage(code);
}

} // namespace ct
