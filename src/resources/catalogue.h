// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace ct
{

inline constexpr int FirstWordId = 101;
inline constexpr int LastWordId = 196;

// The built-in word catalogue: the text of ids 101..196 (UTF-8). Any other id has no entry and
// gives the empty text, so a card that asks for one shows nothing instead of stopping the run.
std::string_view catalogueText(int id);

// Card bitmaps are 101..106; bitmap 100 + cardPos.
inline constexpr int FirstCardBitmap = 101;
inline constexpr int LastCardBitmap = 106;

} // namespace ct
