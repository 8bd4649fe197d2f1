// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes of MAKE LIST and HELP answered with good and bad texts: each answer gets the
// behaviour the handlers give it, and the list and the help page keep working afterwards.

#include "monkey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace ct;
using namespace ct::monkey;

constexpr std::string_view Languages[] = {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"};

std::string repeated(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string answerLine(const std::string &text)
{
    return text.empty() ? std::string("answer") : "answer " + text;
}

// Runs lines, checking the state after each; the dialogs shown go to dialogs.
void runChecked(Driver &driver, const std::vector<std::string> &lines, std::vector<DialogRecord> *dialogs = nullptr)
{
    for (const std::string &line : lines) {
        driver.run(line);
        const std::optional<Fault> fault = checkState(driver, dialogs);
        ASSERT_FALSE(fault) << line << ": " << fault->detail;
    }
}

enum class List { Made, Refused };

struct ListCase {
    const char *name;
    std::string answer;
    List list; // a count below 1 makes no list and leaves the window as it was
    int listCount; // the answer as a whole number: leading number, halves to even, saturated
    bool message; // a German list made on the first word runs past the twelve words
};

void PrintTo(const ListCase &c, std::ostream *out)
{
    *out << c.name;
}

class MakeListAnswer : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(MakeListAnswer, is_read_as_a_whole_number)
{
    const ListCase &c = GetParam();
    Driver driver(CT_DATA_DIR);
    runChecked(driver, {"speak English", "learn German", "ok", "click cmdNextL"});
    const std::string wordBefore = driver.card()->Label1.caption();
    std::vector<DialogRecord> dialogs;
    runChecked(driver, {answerLine(c.answer), "click cmdListn"}, &dialogs);
    frmDUseFlash &card = *driver.card();
    EXPECT_EQ(int(card.listCount), c.list == List::Made ? c.listCount : 0);
    EXPECT_EQ(card.cmdListn.caption, c.list == List::Made ? "Next Word" : "MAKE LIST");
    if (c.list == List::Refused) {
        EXPECT_EQ(card.Label1.caption(), wordBefore);
        EXPECT_TRUE(card.cmdNextL.enabled);
    }
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front().prompt, "How Many Words for This List?");
    EXPECT_EQ(dialogs.front().title, "MAKE LIST");
    EXPECT_EQ(dialogs.front().reply, c.answer);
    EXPECT_EQ(dialogs.size() == 2 && dialogs.back().kind == DialogRecord::Kind::Message, c.message);
}

TEST_P(MakeListAnswer, keeps_every_language_running)
{
    const ListCase &c = GetParam();
    for (std::string_view language : Languages) {
        SCOPED_TRACE(std::string(language));
        Driver driver(CT_DATA_DIR);
        const std::string speak = language == "Russian" ? "English" : std::string(language);
        runChecked(driver, {"speak " + speak, "learn " + std::string(language), "ok", "click cmdNextL", "check Check1 1", answerLine(c.answer)});
        // The list's button as long as it can be clicked, past the end of any list.
        for (int i = 0; i < 40 && driver.reachable("cmdListn"); ++i)
            runChecked(driver, {"click cmdListn"});
        EXPECT_EQ(int(driver.card()->listCount), c.list == List::Made ? c.listCount : 0);
        runChecked(driver, {"click cmdXList", "click cmdNextL", "click cmdNextL"});
        EXPECT_TRUE(driver.cardShown());
    }
}

// clang-format off
const ListCase ListCases[] = {
    {"cancel", "", List::Refused, 0, false},
    {"three", "3", List::Made, 3, false},
    {"twelve", "12", List::Made, 12, false},
    {"thirteen", "13", List::Made, 13, true},
    {"letters", "abc", List::Refused, 0, false},
    {"negative", "-3", List::Refused, 0, false},
    {"zero", "0", List::Refused, 0, false},
    {"half_rounds_down_to_zero", "0.5", List::Refused, 0, false},
    {"two_and_a_half_rounds_down_to_even", "2.5", List::Made, 2, false},
    {"three_and_a_half_rounds_up_to_even", "3.5", List::Made, 4, false},
    {"beyond_the_integer_range", "99999", List::Made, 32767, true},
    {"below_the_integer_range", "-32769", List::Refused, 0, false},
    {"exponent", "1e9", List::Made, 32767, true},
    {"exponent_beyond_double", "1e400", List::Made, 32767, true},
    {"leading_blank", " 7", List::Made, 7, false},
    {"ten_thousand_letters", std::string(10000, 'x'), List::Refused, 0, false},
    {"ten_thousand_digits", std::string(10000, '9'), List::Made, 32767, true},
    {"cyrillic", "русский", List::Refused, 0, false},
    {"cherokee", "ᏣᎳᎩ", List::Refused, 0, false},
    {"cyrillic_ten_thousand", repeated("Ж", 10000), List::Refused, 0, false},
    {"letter_p", "p", List::Refused, 0, false},
    {"letter_L", "L", List::Refused, 0, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, MakeListAnswer, ::testing::ValuesIn(ListCases), [](const auto &row) { return std::string(row.param.name); });

enum class Page { None, Program, Language };

struct HelpCase {
    const char *name;
    std::string answer;
    Page page;
};

void PrintTo(const HelpCase &c, std::ostream *out)
{
    *out << c.name;
}

class HelpAnswer : public ::testing::TestWithParam<HelpCase>
{
};

TEST_P(HelpAnswer, opens_the_page_its_first_character_names)
{
    const HelpCase &c = GetParam();
    for (std::string_view language : Languages) {
        SCOPED_TRACE(std::string(language));
        Driver driver(CT_DATA_DIR);
        const std::string speak = language == "Russian" ? "English" : std::string(language);
        runChecked(driver, {"speak " + speak, "learn " + std::string(language), "ok", "click cmdNextL", answerLine(c.answer), "click cmdOpenItem"});
        const RichTextBox &viewer = driver.card()->RichTextBox1;
        switch (c.page) {
        case Page::None:
            EXPECT_FALSE(viewer.visible);
            EXPECT_EQ(viewer.file(), "");
            break;
        case Page::Program:
            EXPECT_TRUE(viewer.visible);
            EXPECT_EQ(viewer.file(), "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf");
            break;
        case Page::Language:
            EXPECT_TRUE(viewer.visible);
            EXPECT_NE(viewer.file().find("Pro.rtf"), std::string::npos) << viewer.file();
            break;
        }
        // The page goes away with the next word, and help can be asked again.
        runChecked(driver, {"click cmdNextL", "answer p", "click cmdOpenItem"});
        EXPECT_TRUE(driver.card()->RichTextBox1.visible);
    }
}

// clang-format off
const HelpCase HelpCases[] = {
    {"cancel", "", Page::None},
    {"letter_p", "p", Page::Program},
    {"letter_P", "P", Page::Program},
    {"word_beginning_with_p", "pride", Page::Program},
    {"blank_before_P", " P", Page::Language},
    {"letter_L", "L", Page::Language},
    {"letters", "abc", Page::Language},
    {"negative", "-3", Page::Language},
    {"zero", "0", Page::Language},
    {"fraction", "2.5", Page::Language},
    {"fraction_three_and_a_half", "3.5", Page::Language},
    {"large_number", "99999", Page::Language},
    {"exponent", "1e9", Page::Language},
    {"ten_thousand_letters", std::string(10000, 'x'), Page::Language},
    {"ten_thousand_p", std::string(10000, 'p'), Page::Program},
    {"cyrillic", "русский", Page::Language},
    {"cherokee", "ᏣᎳᎩ", Page::Language},
    {"emoji", "🙂", Page::Language},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, HelpAnswer, ::testing::ValuesIn(HelpCases), [](const auto &row) { return std::string(row.param.name); });

} // namespace
