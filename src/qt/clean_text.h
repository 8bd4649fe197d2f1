// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that comes from files and folder names, made fit for the screen, a screen reader and a
// terminal.

#include <QString>

#include <string>
#include <string_view>

namespace ct
{

// The text without terminal escape sequences (each whole, not only its ESC), control and format
// characters (NUL, bidi overrides, zero-width characters, byte order marks) and without the
// marks of bytes that were not UTF-8; the letters of every script stay. Tabs, line and paragraph
// separators become blanks.
QString cleanText(QStringView text);

// Whether the text shows anything to read: a letter, digit, punctuation mark or symbol that
// draws. Spaces, format characters, private-use characters, noncharacters and letters that look
// blank (the Hangul fillers, the blank Braille pattern) do not.
bool hasVisibleLetter(QStringView text);

// A path or name as a message prints it: control and format characters, and bytes that are not
// UTF-8, written as escapes (\x1B, \u202E), so that none of them reaches a terminal or a screen
// as a command; everything else as it is.
std::string escapedForMessage(std::string_view bytes);
QString escapedPath(const std::string &bytes);

} // namespace ct
