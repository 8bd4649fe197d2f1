// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/headless_toolkit.h"
#include "start/form1.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

using ct::Form1;
using ct::frmDUseFlash;

// Both prompts also serve as input in Choices: a combo box left untouched still holds its prompt,
// which is not a language name, so that side keeps the code it had.
constexpr const char *SpeakPrompt = "Language You Speak?";
constexpr const char *LearnPrompt = "Language To Learn?";

// One press of OK: the two texts, the codes the window held before, and what the card window
// receives.
struct Choice {
    const char *name;
    std::string speak;
    std::string learn;
    // Codes held before OK. They show through only when a text is not a language name: "Klingon"
    // with 7 before stays 7, while "German" gives 1 whatever stood there.
    int speakBefore;
    int learnBefore;
    // Codes after the pair is settled, tried in this order: Morse Code on either side makes both
    // 7, else Cherokee on either side makes both 6, else a known Russian becomes English, 0. So
    // Cherokee with Morse Code ends as 7 and 7.
    int speakCode;
    int learnCode;
    // First ids of the two word lists. For codes 0 to 4 the id is 101 + 12 * code, so French, code
    // 3, gives 137. Morse Code uses 161 for the known side and 173 for the learned one, Cherokee
    // 185 and 11, and a learned Russian 1.
    int knownFirstId;
    int learnedFirstId;
    // The block depends on the learned code alone. The blocks adjoin: German starts at 60 and is
    // 64 long, so Spanish starts at 124. Cherokee and Morse Code share the last one, 370 with
    // length 117.
    int blockStart;
    int blockLength;
};

// clang-format off
const Choice Choices[] = {
    {"prompts_untouched",                      SpeakPrompt,  LearnPrompt,  0, 0, 0, 0, 101, 101,   0,  60},
    {"prompt_untouched_and_german",            SpeakPrompt,  "German",     0, 0, 0, 1, 101, 113,  60,  64},
    {"russian_and_russian",                    "Russian",    "Russian",    0, 0, 0, 5, 101,   1, 303,  67},
    {"german_and_morse_code",                  "German",     "Morse Code", 0, 0, 7, 7, 161, 173, 370, 117},
    {"morse_code_and_cherokee",                "Morse Code", "Cherokee",   0, 0, 7, 7, 161, 173, 370, 117},
    {"cherokee_and_italian",                   "Cherokee",   "Italian",    0, 0, 6, 6, 185,  11, 370, 117},
    {"french_and_french",                      "French",     "French",     0, 0, 3, 3, 137, 137, 188,  60},
    {"spanish_and_german",                     "Spanish",    "German",     0, 0, 2, 1, 125, 113,  60,  64},
    {"italian_and_russian",                    "Italian",    "Russian",    0, 0, 4, 5, 149,   1, 303,  67},
    {"russian_known_becomes_english",          "Russian",    "Italian",    0, 0, 0, 4, 101, 149, 248,  55},
    {"morse_code_known_makes_both_morse_code", "Morse Code", "German",     0, 0, 7, 7, 161, 173, 370, 117},
    {"cherokee_learned_makes_both_cherokee",   "English",    "Cherokee",   0, 0, 6, 6, 185,  11, 370, 117},
    {"cherokee_known_makes_both_cherokee",     "Cherokee",   "English",    0, 0, 6, 6, 185,  11, 370, 117},
    {"morse_code_wins_over_cherokee",          "Cherokee",   "Morse Code", 0, 0, 7, 7, 161, 173, 370, 117},
    {"russian_known_and_morse_code",           "Russian",    "Morse Code", 0, 0, 7, 7, 161, 173, 370, 117},
    {"russian_known_and_cherokee",             "Russian",    "Cherokee",   0, 0, 6, 6, 185,  11, 370, 117},
    {"cherokee_on_both_sides",                 "Cherokee",   "Cherokee",   0, 0, 6, 6, 185,  11, 370, 117},
    {"morse_code_on_both_sides",               "Morse Code", "Morse Code", 0, 0, 7, 7, 161, 173, 370, 117},
    // Texts that are not exactly one of the eight names keep the side's previous code.
    {"lower_case_english_keeps_code",          "english",    "Italian",    2, 0, 2, 4, 125, 149, 248,  55},
    {"empty_texts_keep_codes",                 "",           "",           3, 1, 3, 1, 137, 113,  60,  64},
    {"ten_thousand_characters_keep_code",      std::string(10000, 'E'), "Spanish", 4, 0, 4, 2, 149, 125, 124, 64},
    {"cyrillic_text_keeps_code",               "German",     "Русский",    0, 1, 1, 1, 113, 113,  60,  64},
    {"cherokee_script_keeps_code",             "English",    "ᏣᎳᎩ",        0, 4, 0, 4, 101, 149, 248,  55},
    {"trailing_blank_keeps_code",              "German ",    "French",     2, 0, 2, 3, 125, 137, 188,  60},
    {"prompt_keeps_previous_learned_code",     "English",    LearnPrompt,  0, 3, 0, 3, 101, 137, 188,  60},
    // A kept code is settled like a chosen one.
    {"kept_morse_code_makes_both_morse_code",  "Klingon",    "German",     7, 0, 7, 7, 161, 173, 370, 117},
};
// clang-format on

class LanguageChoice : public testing::TestWithParam<Choice>
{
};

// The expected values are those after settling, so a row such as russian_known_becomes_english
// checks that the card window gets the settled code 0 and not the 5 that was chosen.
TEST_P(LanguageChoice, ok_settles_the_pair_and_fills_the_card_window)
{
    const Choice &c = GetParam();
    ct::HeadlessToolkit toolkit;
    Form1 form1(toolkit);
    // The codes are set by hand in place of an earlier choice; without this the rows about kept
    // codes could only ever keep 0.
    form1.speakCode = c.speakBefore;
    form1.learnCode = c.learnBefore;
    form1.cboDUlang.text = c.speak;
    form1.cboD2Lang.text = c.learn;

    // The handler is called directly on the form, so the texts above reach it even when the list
    // does not offer them.
    form1.cmdDRip_Click();

    EXPECT_EQ(form1.speakCode, c.speakCode);
    EXPECT_EQ(form1.learnCode, c.learnCode);
    // A fatal check, because the next line dereferences the card window.
    ASSERT_TRUE(form1.card);
    frmDUseFlash &card = *form1.card;
    // Pairs each register that OK must fill with its text. Text12 gets "12" in every row, whatever
    // the languages.
    const std::vector<std::pair<const ct::TextField *, std::string>> filled = {
        {&card.Text1, std::to_string(c.speakCode)},
        {&card.Text2, std::to_string(c.learnCode)},
        {&card.Text3, std::to_string(c.knownFirstId)},
        {&card.Text8, std::to_string(c.learnedFirstId)},
        {&card.Text10, std::to_string(c.blockStart)},
        {&card.Text11, std::to_string(c.blockLength)},
        {&card.Text12, "12"},
    };
    // Goes through the whole register list and not just the filled ones: a register without a pair
    // keeps an empty want, so a value written to the wrong register fails too.
    for (const ct::TextField *reg : card.registers()) {
        std::string want;
        for (const auto &[r, text] : filled)
            if (r == reg)
                want = text;
        EXPECT_EQ(reg->text, want) << reg->name;
    }
    // OK swaps the windows: the start window is hidden, not closed for good, and the run goes on.
    EXPECT_TRUE(card.window.visible);
    EXPECT_FALSE(form1.window.visible);
    EXPECT_TRUE(form1.running);
}

INSTANTIATE_TEST_SUITE_P(Form1, LanguageChoice, testing::ValuesIn(Choices), RowName());

TEST(LanguageWindow, opens_with_both_prompts_and_eight_languages)
{
    ct::HeadlessToolkit toolkit;
    const Form1 form1(toolkit);
    EXPECT_EQ(form1.window.caption, "Select");
    EXPECT_TRUE(form1.window.visible);
    EXPECT_EQ(form1.window.width, 3870);
    EXPECT_EQ(form1.window.height, 3555);
    EXPECT_EQ(form1.window.font, (ct::Font {"Bitstream Vera Sans", 8.25, true}));
    // The order matters as well as the names: a language's place in the list equals its code in
    // Choices, such as Italian at 4 and Morse Code at 7.
    const std::vector<std::string> languages = {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"};
    for (const ct::ComboBox *combo : {&form1.cboDUlang, &form1.cboD2Lang})
        EXPECT_EQ(combo->items, languages) << combo->name;
    EXPECT_EQ(form1.cboDUlang.text, SpeakPrompt);
    EXPECT_EQ(form1.cboD2Lang.text, LearnPrompt);
    EXPECT_EQ(form1.cmdDRip.caption, "OK");
    EXPECT_EQ(form1.cmdDRip.font, (ct::Font {"MS Sans Serif", 8.25, false}));
    // Code 0 is English, which is why OK on untouched prompts gives English on both sides.
    EXPECT_EQ(form1.speakCode, 0);
    EXPECT_EQ(form1.learnCode, 0);
    EXPECT_FALSE(form1.card);
}

TEST(LanguageWindow, close_box_before_ok_ends_the_run)
{
    ct::HeadlessToolkit toolkit;
    Form1 form1(toolkit);
    form1.closeBox();
    // The state is checked only after collect(), so the test says nothing about what holds between
    // the two calls.
    form1.collect();
    EXPECT_FALSE(form1.running);
    EXPECT_FALSE(form1.window.visible);
    EXPECT_FALSE(form1.card);
}

} // namespace
