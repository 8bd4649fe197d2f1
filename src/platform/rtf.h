// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small, strict reader for the help pages' rich text (RTF). It keeps what a help page needs:
// paragraphs with alignment, indents and bullets, and runs of text with bold, italic, underline,
// size and colour. Font tables, pictures, document information and every other destination are
// skipped. Input it cannot read gives what it read so far and an error message; it never throws.

#include "platform/controls.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ct
{

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double points = 12;
    std::optional<Rgb> colour; // none: the viewer's own text colour
    friend bool operator==(const RtfCharFormat &, const RtfCharFormat &) = default;
};

struct RtfRun {
    std::string text; // UTF-8; '\n' is a line break inside the paragraph, '\t' a tab
    RtfCharFormat format;
};

struct RtfParagraph {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0; // twips
    int firstLineIndent = 0; // twips, negative for a hanging first line
    int spaceBefore = 0; // twips
    int spaceAfter = 0; // twips
    bool bullet = false;
    std::vector<RtfRun> runs;

    std::string text() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    std::string error; // empty when the whole page was read

    bool ok() const { return error.empty(); }
    // Every paragraph's text, one a line.
    std::string plainText() const;
};

// Limits that keep any input, however broken, within bounded time and memory.
// A help page is a few kilobytes; the viewer lays out what it is given, so the text it gets is
// held to what it lays out at once. Text and paragraph caps count the UTF-8 bytes of what is shown,
// list labels included.
inline constexpr std::size_t RtfMaxInputBytes = 1024 * 1024;
inline constexpr int RtfMaxGroupDepth = 256;
inline constexpr std::size_t RtfMaxParagraphs = 2000;
inline constexpr std::size_t RtfMaxTextBytes = 64 * 1024;
// A longer paragraph goes on in a new one: one huge paragraph is laid out slowly as a whole.
inline constexpr std::size_t RtfMaxParagraphBytes = 4096;
// The viewer lays out and shapes each run on its own, about 15 µs a run: a page whose bold goes on
// and off with every letter would hold the window for a second. A page shows this many changes of
// format within its paragraphs (a help page has a few hundred); the text after the last of them
// keeps the format it then has.
inline constexpr std::size_t RtfMaxFormatChanges = 1000;

// The caps on what a page gives the viewer. The viewer always reads with the defaults; smaller
// caps let the fuzzer reach every cap with short inputs.
struct RtfCaps {
    std::size_t paragraphs = RtfMaxParagraphs;
    std::size_t textBytes = RtfMaxTextBytes;
    std::size_t paragraphBytes = RtfMaxParagraphBytes;
    std::size_t formatChanges = RtfMaxFormatChanges;
};

RtfDocument parseRtf(std::string_view rtf, const RtfCaps &caps = {});

// Reads and parses a page; a missing, unreadable or oversized file gives an error message.
RtfDocument readRtfFile(const std::filesystem::path &file);

} // namespace ct
