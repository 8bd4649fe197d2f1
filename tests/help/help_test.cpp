// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HELP: the answer picks the program's instructions or the page of the language being learned.
#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"
#include "support/card_session.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <string>

namespace ct
{
namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

const std::string Prompt = "Would you like Program Help or Language Help? Type P for Program or L for Language";
const std::string Folder = "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\";
const std::string ProgramPage = Folder + "Instructions\\User.rtf";
const std::string GermanPage = Folder + "German\\GermPro.rtf";

struct AnswerCase {
    const char *name;
    const char *learnRegister; // Text2, the language being learned
    const char *answer;
    std::string file; // the page loaded; empty: none
};

class HelpAnswer : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(HelpAnswer, LoadsThePageTheAnswerAsksFor)
{
    const AnswerCase &row = GetParam();
    HeadlessToolkit toolkit;
    frmDUseFlash card(toolkit, nullptr);
    card.Text2.text = row.learnRegister;
    toolkit.queueAnswer(row.answer);

    card.cmdOpenItem_Click();

    EXPECT_EQ(card.RichTextBox1.file(), row.file);
    EXPECT_EQ(card.RichTextBox1.loadCount(), row.file.empty() ? 0U : 1U);
    EXPECT_EQ(card.RichTextBox1.visible, !std::string(row.answer).empty());
    const std::vector<DialogRecord> dialogs = toolkit.takeDialogs();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0].kind, DialogRecord::Kind::Input);
    EXPECT_EQ(dialogs[0].prompt, Prompt);
    EXPECT_EQ(dialogs[0].title, "");
}

// clang-format off
const AnswerCase AnswerCases[] = {
    {"p",                   "1", "p",        ProgramPage},
    {"P",                   "1", "P",        ProgramPage},
    {"Program",             "1", "Program",  ProgramPage},
    {"pride",               "1", "pride",    ProgramPage},
    {"L",                   "1", "L",        GermanPage},
    {"l",                   "1", "l",        GermanPage},
    {"Language",            "1", "Language", GermanPage},
    {"digit_one",           "1", "1",        GermanPage},
    {"blank_then_P",        "1", " P",       GermanPage},
    {"cancel",              "1", "",         ""},
    {"English",             "0", "L",        Folder + "English\\EngPro.rtf"},
    {"Spanish",             "2", "L",        Folder + "Spanish\\SpanPro.rtf"},
    {"French",              "3", "L",        Folder + "French\\FrenPro.rtf"},
    {"Italian",             "4", "L",        Folder + "Italian\\ItalPro.rtf"},
    {"Russian",             "5", "L",        Folder + "Russian\\RussPro.rtf"},
    {"Cherokee",            "6", "L",        Folder + "Cherokee\\CherPro.rtf"},
    {"Morse_Code",          "7", "L",        Folder + "Morse\\MorsPro.rtf"},
    {"empty_register_is_0", "",  "L",        Folder + "English\\EngPro.rtf"},
    {"code_outside_table",  "9", "L",        ""},
    {"negative_code",       "-1", "L",       ""},
    {"program_whatever_code", "9", "p",      ProgramPage},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, HelpAnswer, ::testing::ValuesIn(AnswerCases), RowName());

// Cancel leaves the viewer as it was, shown or hidden, with the page it had.
TEST(HelpCancel, KeepsVisibilityAndPage)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        HeadlessToolkit toolkit;
        frmDUseFlash card(toolkit, nullptr);
        // A whole string moved in, not a literal assigned: GCC 12 at -O3 takes the literal's
        // copy inside this loop for an overlapping memcpy and warns with a false -Wrestrict
        // (GCC bug 105329).
        card.Text2.text = decimalText(German);
        toolkit.queueAnswer("L");
        card.cmdOpenItem_Click();
        card.RichTextBox1.visible = shown;

        toolkit.queueAnswer("");
        card.cmdOpenItem_Click();

        EXPECT_EQ(card.RichTextBox1.visible, shown);
        EXPECT_EQ(card.RichTextBox1.file(), GermanPage);
        EXPECT_EQ(card.RichTextBox1.loadCount(), 1U);
    }
}

// HELP while a page is shown replaces it with the newly chosen one.
TEST(HelpWhileShown, LoadsTheNewPage)
{
    HeadlessToolkit toolkit;
    frmDUseFlash card(toolkit, nullptr);
    card.Text2.text = decimalText(German);
    toolkit.queueAnswer("P");
    card.cmdOpenItem_Click();
    ASSERT_EQ(card.RichTextBox1.file(), ProgramPage);

    toolkit.queueAnswer("L");
    card.cmdOpenItem_Click();

    EXPECT_TRUE(card.RichTextBox1.visible);
    EXPECT_EQ(card.RichTextBox1.file(), GermanPage);
    EXPECT_EQ(card.RichTextBox1.loadCount(), 2U);
}

// The language page follows the language choice, so it is right before the first NEXT WORD.
TEST(HelpBeforeNextWord, FollowsTheLanguageChoice)
{
    struct Row {
        const char *learn;
        std::string file;
    };
    const Row rows[] = {
        {"Cherokee", Folder + "Cherokee\\CherPro.rtf"},
        {"Morse Code", Folder + "Morse\\MorsPro.rtf"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.learn);
        test::CardSession s("English", row.learn);
        const Form1 &form = s.form;
        ASSERT_NE(form.card, nullptr);

        s.tk.queueAnswer("L");
        form.card->cmdOpenItem_Click();

        EXPECT_TRUE(form.card->RichTextBox1.visible);
        EXPECT_EQ(form.card->RichTextBox1.file(), row.file);
    }
}

} // namespace
} // namespace ct
