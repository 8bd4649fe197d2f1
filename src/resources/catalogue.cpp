// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/catalogue.h"

#include <array>

namespace ct
{

namespace
{

// Eight lists of twelve, in id order from 101.
// clang-format off
constexpr std::array<std::string_view, 96> Words = {
    // English 101-112
    "WHO", "WHAT", "WHEN", "WHERE", "WHY", "HOW", "IF", "THEN", "ELSE", "I", "YOU", "HE",
    // German 113-124
    "WER", "WAS", "WANN", "WO", "WARUM", "WIE", "WENN", "DANN", "SONST", "ICH", "DU", "ER",
    // Spanish 125-136
    "QUIEN", "QUE", "CUANDO", "DONDE", "POR QUÉ", "CÓMO", "SI", "ENTONCES", "OTRO", "YO", "USTED", "EL",
    // French 137-148
    "QUI", "QUOI", "LORSQUE", "OÚ", "POURQUOI", "COMMENT", "SI", "ALORS", "AUTREMENT", "JE", "VOUS", "IL",
    // Italian 149-160
    "CHÉ", "CHÉ COSA", "QUÁNDO", "DÓVE", "PERCHÉ", "COMÉ", "SÉ", "ALLÓRA", "ÁLTRO", "IO", "LEI", "EGLI",
    // Letters 161-172
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
    // Morse codes 173-184
    ". -", "- . . .", "- . - .", "- . .", ".", ". . - .", "- - .", ". . . .", ". .", ". - - -", "- . -", ". - . .",
    // Cherokee syllable names 185-196
    "A", "Ga", "Ka", "Ha", "La / HLa", "Ma", "Na", "HNa", "Nah", "Qua", "S", "Sa",
};
// clang-format on

} // namespace

std::string_view catalogueText(int id)
{
    if (id < FirstWordId || id > LastWordId)
        return {};
    return Words[static_cast<std::size_t>(id - FirstWordId)];
}

} // namespace ct
