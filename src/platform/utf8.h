// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-8, the one text encoding inside the program: the help reader writes it, the headless
// toolkit measures it, the replay driver repeats script lines in it, and the fuzzers check that
// whatever reaches the screen is well-formed.

#include <cstddef>
#include <string>
#include <string_view>

namespace ct
{

// The length of one code point's UTF-8 form.
std::size_t utf8Bytes(char32_t c);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string &out, char32_t c);

// The code point of the well-formed UTF-8 sequence at the start of text and the sequence's
// length; length 0 when there is none (a stray continuation byte, an overlong form, a surrogate,
// a code point above U+10FFFF, a sequence cut short, or no text at all).
struct Utf8Sequence {
    char32_t point = 0;
    std::size_t length = 0;
};
Utf8Sequence decodeUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at the start of text; 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text);

// Whether the whole text is well-formed UTF-8.
bool isUtf8(std::string_view text);

// The number of code points in UTF-8 text, as the headless toolkit measures a caption: every byte
// that does not continue a sequence counts as one, so a stray byte counts too.
std::size_t codePointCount(std::string_view text);

} // namespace ct
