// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The word lists as the card shows them and the picture paths as the program names them: shared by
// the tests that drive the card window.

#include <array>
#include <string>

namespace ct::test
{

using Words = std::array<const char *, 12>;

inline constexpr Words English = {"WHO", "WHAT", "WHEN", "WHERE", "WHY", "HOW", "IF", "THEN", "ELSE", "I", "YOU", "HE"};
inline constexpr Words German = {"WER", "WAS", "WANN", "WO", "WARUM", "WIE", "WENN", "DANN", "SONST", "ICH", "DU", "ER"};
inline constexpr Words Spanish = {"QUIEN", "QUE", "CUANDO", "DONDE", "POR QUÉ", "CÓMO", "SI", "ENTONCES", "OTRO", "YO", "USTED", "EL"};
inline constexpr Words French = {"QUI", "QUOI", "LORSQUE", "OÚ", "POURQUOI", "COMMENT", "SI", "ALORS", "AUTREMENT", "JE", "VOUS", "IL"};
inline constexpr Words Italian = {"CHÉ", "CHÉ COSA", "QUÁNDO", "DÓVE", "PERCHÉ", "COMÉ", "SÉ", "ALLÓRA", "ÁLTRO", "IO", "LEI", "EGLI"};
inline constexpr Words Letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
inline constexpr Words Codes = {". -", "- . . .", "- . - .", "- . .", ".", ". . - .", "- - .", ". . . .", ". .", ". - - -", "- . -", ". - . ."};
inline constexpr Words Syllables = {"A", "Ga", "Ka", "Ha", "La / HLa", "Ma", "Na", "HNa", "Nah", "Qua", "S", "Sa"};

inline std::string russianFile(int n)
{
    return "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\" + std::to_string(n) + ".JPG";
}

inline std::string cherokeeFile(int n)
{
    return "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\" + std::to_string(n) + ".JPG";
}

} // namespace ct::test
