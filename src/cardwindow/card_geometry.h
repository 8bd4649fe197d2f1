// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pieces the card routines and NEXT WORD share: a place on the card and the rounding the
// centring rules use.

#include "platform/controls.h"
#include "platform/toolkit.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace ct
{

// Left and top of a control on the card, in twips.
struct Place {
    int left;
    int top;
};

// Where an operation puts the controls on one card place. A control without a place here stays
// where it is.
struct CardPlaces {
    std::optional<Place> word = std::nullopt; // Label1
    std::optional<int> wordWidth = std::nullopt; // Label1
    std::optional<Place> picture = std::nullopt; // Picture1
    std::optional<Place> translation = std::nullopt; // Label7
};

// One row per card place 1..6. Each operation keeps its own table.
using CardTable = std::array<CardPlaces, 6>;

// The colour of the index card in card bitmaps 102 to 106; labels and the picture box drawn over
// the card take it from the first NEXT WORD click on.
inline constexpr Rgb CardColour {255, 255, 149};

// The card window's outer size in its working look, from the first NEXT WORD click on.
inline constexpr Size WorkingWindow {12000, 9000};

// The whole part of half a width: the largest whole number not greater than width / 2.
inline int wholeHalf(int width)
{
    return static_cast<int>(std::floor(width / 2.0));
}

// Card positions 1 to 6 have a row in each position table; any other position has none.
inline bool onCard(int cardPos)
{
    return cardPos >= 1 && cardPos <= 6;
}

// The row of a card place; null for a place off the card.
inline const CardPlaces *rowOf(const CardTable &table, int cardPos)
{
    return onCard(cardPos) ? &table[static_cast<std::size_t>(cardPos - 1)] : nullptr;
}

} // namespace ct
