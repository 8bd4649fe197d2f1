// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ct
{

namespace
{

// The language page of each language code.
// clang-format off
constexpr std::array<std::string_view, LanguageCount> LanguagePages = {
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\English\\EngPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\German\\GermPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Spanish\\SpanPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\French\\FrenPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Italian\\ItalPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Russian\\RussPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Cherokee\\CherPro.rtf",
    "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Morse\\MorsPro.rtf",
};
// clang-format on
static_assert(std::ranges::none_of(LanguagePages, [](std::string_view page) { return page.empty(); }), "every language has its page");

constexpr std::string_view ProgramPage = "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf";

// The help code of the program's own instructions is one past the last language code, so no
// language ever opens them as its page; a register holding that code asks for them all the same.
constexpr int ProgramHelp = LanguageCount;

} // namespace

void frmDUseFlash::cmdOpenItem_Click()
{
    const std::string answer = toolkit.inputBox("Would you like Program Help or Language Help? Type P for Program or L for Language", "");
    if (answer.empty())
        return;

    // Only the first character decides: p or P is the program's help, anything else the page of
    // the language being learned, read from the language choice so it is right before the first
    // NEXT WORD too.
    const unsigned char first = static_cast<unsigned char>(answer.front());
    Integer code;
    if (first == 112 || first == 80)
        code = ProgramHelp;
    else
        code = num(Text2);

    // The viewer only ever displays the page; it never edits it, so there is no property to clear
    // before loading.
    if (code == ProgramHelp)
        RichTextBox1.loadFile(std::string(ProgramPage));
    else if (code >= 0 && code < LanguageCount)
        RichTextBox1.loadFile(std::string(LanguagePages[static_cast<std::size_t>(code)]));
    RichTextBox1.visible = true;
}

} // namespace ct
