// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The nine help pages HELP opens: each is found at its installation path and reads without error.
#include "platform/paths.h"
#include "platform/rtf.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ct
{
namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// Checks the installed help pages as data, without a card window or a viewer. Each row maps its
// Windows installation path to a file under CT_DATA_DIR, parses it and searches the plain text for
// the listed words. The same parsed document is then checked for a heading, bullets and
// replacement characters.
struct PageCase {
    const char *name;
    const char *installPath;
    std::vector<std::string> words; // texts the page must show
};

class HelpPage : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(HelpPage, ReadsAndShowsItsWords)
{
    const PageCase &row = GetParam();
    const auto file = mapInstallPath(CT_DATA_DIR, row.installPath);
    // An unmapped path ends the row here, because the next step dereferences the optional.
    ASSERT_TRUE(file.has_value());
    const RtfDocument doc = readRtfFile(*file);
    // The reader also reports a page it had to cut to its size caps as not ok, so a page that
    // outgrows them fails here.
    ASSERT_TRUE(doc.ok()) << doc.error;
    const std::string text = doc.plainText();
    // The search is case-sensitive and matches anywhere, so HE is already found inside WHEN.
    // EXPECT lets one run list every missing word.
    for (const std::string &word : row.words)
        EXPECT_NE(text.find(word), std::string::npos) << word;

    // Headings are bigger and bold, and the words come as a bullet list.
    ASSERT_FALSE(doc.paragraphs.empty());
    // The checks below index the first run of the first paragraph, so the heading must be the very
    // first thing on the page.
    ASSERT_FALSE(doc.paragraphs[0].runs.empty());
    EXPECT_TRUE(doc.paragraphs[0].runs[0].format.bold);
    EXPECT_GT(doc.paragraphs[0].runs[0].format.points, 12);
    bool bullets = false;
    // One bulleted paragraph anywhere on the page is enough.
    for (const RtfParagraph &paragraph : doc.paragraphs)
        bullets = bullets || paragraph.bullet;
    EXPECT_TRUE(bullets);
    // The reader writes U+FFFD for a character it cannot form, such as half a surrogate pair, so
    // finding one means the page lost a letter.
    EXPECT_EQ(text.find("\uFFFD"), std::string::npos);
}

// Adjacent literals are joined at compile time, so both arguments must be string literals, not
// variables.
#define HELP_PAGE(folder, file) "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\" folder "\\" file

// clang-format off
const PageCase PageCases[] = {
    {"Program",  HELP_PAGE("Instructions", "User.rtf"), {"NEXT WORD", "BACK", "TAB", "right mouse button", "SHOW TRANSLATION", "SHUFFLE", "MAKE LIST",
                                                          "EXIT LIST", "slider", "TIMER", "PAUSE", "HELP", "EXIT", "Keyboard", "Right arrow",
                                                          "Left arrow", "Down arrow", "F1", "Space", "Enter"}},
    {"English",  HELP_PAGE("English", "EngPro.rtf"),    {"WHO", "WHAT", "WHEN", "WHERE", "WHY", "HOW", "IF", "THEN", "ELSE", "YOU", "HE"}},
    {"German",   HELP_PAGE("German", "GermPro.rtf"),    {"WER", "WAS", "WANN", "WO", "WARUM", "WIE", "WENN", "DANN", "SONST", "ICH", "DU", "ER"}},
    {"Spanish",  HELP_PAGE("Spanish", "SpanPro.rtf"),   {"QUIEN", "CUANDO", "DONDE", "POR QUÉ", "CÓMO", "ENTONCES", "OTRO", "YO", "USTED"}},
    {"French",   HELP_PAGE("French", "FrenPro.rtf"),    {"QUI", "QUOI", "LORSQUE", "OÚ", "POURQUOI", "COMMENT", "ALORS", "AUTREMENT", "JE", "VOUS", "IL"}},
    {"Italian",  HELP_PAGE("Italian", "ItalPro.rtf"),   {"CHÉ", "CHÉ COSA", "QUÁNDO", "DÓVE", "PERCHÉ", "COMÉ", "SÉ", "ALLÓRA", "ÁLTRO", "IO", "LEI", "EGLI"}},
    {"Russian",  HELP_PAGE("Russian", "RussPro.rtf"),   {"КТО", "ЧТО", "КОГДА", "ГДЕ", "ПОЧЕМУ", "КАК", "ЕСЛИ", "ТОГДА", "ИНАЧЕ", "Я", "ВЫ", "ОН",
                                                          "pronunciation"}},
    {"Cherokee", HELP_PAGE("Cherokee", "CherPro.rtf"),  {"Ꭰ - A", "Ꭶ - Ga", "Ꭷ - Ka", "Ꭽ - Ha", "Ꮃ - La / HLa", "Ꮉ - Ma", "Ꮎ - Na", "Ꮏ - HNa",
                                                          "Ꮐ - Nah", "Ꮖ - Qua", "Ꮝ - S", "Ꮜ - Sa"}},
    {"Morse",    HELP_PAGE("Morse", "MorsPro.rtf"),     {"A - . -", "B - - . . .", "C - - . - .", "D - - . .", "E - .", "F - . . - .", "G - - - .",
                                                          "H - . . . .", "I - . .", "J - . - - -", "K - - . -", "L - . - . .", "dot", "dash"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pages, HelpPage, ::testing::ValuesIn(PageCases), RowName());

} // namespace
} // namespace ct
