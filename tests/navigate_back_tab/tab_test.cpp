// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TAB skips three words ahead (Morse Code two codes), wraps to the first word at the end of the
// cycle, and shows the new place in Label8 while the button is held.
#include "support/card_session.h"
#include "support/card_words.h"
#include "support/rows.h"

#include <vector>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

// What one press of TAB must show while the button is still down. A null word or a zero picture
// means that check is skipped, so a row names either the text card or the picture card.
struct TabStep {
    const char *word; // Label1; nullptr for the picture languages
    int picture; // the picture file's number; 0 for the text languages
    const char *translation; // Label7's caption
    const char *label8;
};

// One row drives one session: clicks on NEXT WORD, then setUp, then the presses in order. Each
// press starts from where the one before ended, as in text_two_presses, which goes from word 1 to
// 4 and then to 7.
struct TabCase {
    const char *name;
    const char *speak;
    const char *learn;
    bool showTranslation;
    int clicks;
    // May be null; otherwise it changes the card after the clicks and before the first press.
    void (*setUp)(frmDUseFlash &);
    int button;
    bool translationHeld; // Label7 visible while the button is held
    std::vector<TabStep> presses;
    // Read once, after the last release. It can differ from the place in Label8:
    // text_word10_wraps_to_word1 shows place 1 but leaves wordNo at 0.
    int wordNoAfter;
    // This field and the next are compared only when a row sets them.
    const char *text17After = nullptr;
    const char *text19After = nullptr;
};

const TabCase TabCases[] = {
    {"text_word4_skips_to_word7", "English", "German", false, 4, nullptr, 1, true, {{"WENN", 0, "IF", "7"}}, 7, "7"},
    {"text_right_button_skips_alike", "English", "German", false, 4, nullptr, 2, true, {{"WENN", 0, "IF", "7"}}, 7},
    {"text_middle_button_skips_alike", "English", "German", true, 4, nullptr, 4, true, {{"WENN", 0, "IF", "7"}}, 7},
    {"text_two_presses", "Italian", "English", false, 1, nullptr, 1, true, {{"WHERE", 0, "DÓVE", "4"}, {"IF", 0, "SÉ", "7"}}, 7},
    {"text_word10_wraps_to_word1", "English", "German", false, 10, nullptr, 1, true, {{"WER", 0, "WHO", "1"}}, 0, "1", "101"},
    {"text_word9_wraps_to_word1", "German", "French", false, 9, nullptr, 1, true, {{"QUI", 0, "WER", "1"}}, 0},
    // No word shown yet: the first word of the learned list, with its own translation.
    {"before_first_next_word", "English", "German", false, 0, nullptr, 1, true, {{"WER", 0, "WHO", "3"}}, 3},
    {"before_first_next_word_german_speaker", "German", "English", false, 0, nullptr, 1, true, {{"WHO", 0, "WER", "3"}}, 3},
    {"morse_four_presses_wrap_to_a", "English", "Morse Code", true, 1, nullptr, 1, true,
        {{"- . - .", 0, "C", "4"}, {".", 0, "E", "7"}, {"- - .", 0, "G", "10"}, {". -", 0, "A", "1"}}, 0},
    {"morse_unticked_keeps_translation_hidden", "English", "Morse Code", false, 1, nullptr, 1, false, {{"- . - .", 0, "C", "4"}}, 4},
    {"morse_past_last_code", "English", "Morse Code", false, 11, nullptr, 1, false, {{". -", 0, "A", "1"}}, 2},
    {"russian_french_speaker_ticked", "French", "Russian", true, 4, nullptr, 1, true, {{nullptr, 7, "SI", "7"}}, 7, nullptr, "143"},
    {"russian_french_speaker_unticked", "French", "Russian", false, 4, nullptr, 1, false, {{nullptr, 7, "SI", "7"}}, 7, nullptr, "143"},
    {"russian_word10_wraps_to_picture1", "English", "Russian", true, 10, nullptr, 1, true, {{nullptr, 1, "WHO", "1"}}, 1, "4"},
    // The picture number runs ahead of wordNo after the timer; past the twelfth picture it counts
    // round the twelve, with the translation of the picture shown, for every known language.
    {"russian_picture11_counts_round_to_picture2", "English", "Russian", true, 4, [](frmDUseFlash &w) { w.picNo = 11; }, 1, true, {{nullptr, 2, "WHAT", "2"}},
        7, nullptr, "102"},
    {"russian_picture10_counts_round_to_picture1", "German", "Russian", true, 2, [](frmDUseFlash &w) { w.picNo = 10; }, 1, true, {{nullptr, 1, "WER", "1"}}, 5,
        nullptr, "113"},
    // A French speaker's card goes back to picture 1 with its French word.
    {"russian_french_speaker_past_twelve_back_to_picture1", "French", "Russian", true, 4, [](frmDUseFlash &w) { w.picNo = 12; }, 1, true,
        {{nullptr, 1, "QUI", "1"}}, 7, nullptr, "137"},
    {"russian_unticked_counts_round", "Italian", "Russian", false, 4, [](frmDUseFlash &w) { w.picNo = 11; }, 1, false, {{nullptr, 2, "CHÉ COSA", "2"}}, 7,
        nullptr, "150"},
    {"cherokee_word3", "Cherokee", "Cherokee", true, 3, nullptr, 1, true, {{nullptr, 16, "Ma", "6"}}, 6},
    {"cherokee_picture21_back_to_picture11", "Cherokee", "Cherokee", false, 5, [](frmDUseFlash &w) { w.Text22.text = "21"; }, 1, false,
        {{nullptr, 11, "A", "1"}}, 8},
    {"cherokee_word10_wraps", "Cherokee", "Cherokee", true, 10, nullptr, 1, true, {{nullptr, 11, "A", "1"}}, 0},
};

class Tab : public testing::TestWithParam<TabCase>
{
};

TEST_P(Tab, SkipsAheadAndShowsThePlaceWhileHeld)
{
    const TabCase &c = GetParam();
    CardSession s(c.speak, c.learn);
    if (c.showTranslation)
        s.check(s.w().Check1, 1);
    frmDUseFlash &w = s.w();
    s.nextWord(c.clicks);
    // This has to follow the clicks, because NEXT WORD writes Text22 itself and would overwrite a
    // value set earlier.
    if (c.setUp)
        c.setUp(w);

    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        const TabStep &step = c.presses[i];
        SCOPED_TRACE("press " + std::to_string(i + 1));
        s.press(w.cmdTabber, c.button);
        // The guard also keeps a null pointer out of the string comparison.
        if (step.word) {
            EXPECT_EQ(w.Label1.caption(), step.word);
            EXPECT_TRUE(w.Label1.visible);
        }
        if (step.picture) {
            EXPECT_EQ(w.Picture1.file(), std::string(c.learn) == "Russian" ? russianFile(step.picture) : cherokeeFile(step.picture));
            EXPECT_TRUE(w.Picture1.visible);
        }
        // The caption is checked even where Label7 stays hidden, since the unticked rows expect
        // the translation to be loaded all the same.
        EXPECT_EQ(w.Label7.caption(), step.translation);
        EXPECT_EQ(w.Label7.visible, c.translationHeld);
        EXPECT_EQ(w.Label8.caption(), step.label8);
        EXPECT_TRUE(w.Label8.visible);
        // These three are locked only as seen during the hold; TAB itself must stay usable, as
        // press fails on a disabled button.
        EXPECT_FALSE(w.cmdBack1.enabled);
        EXPECT_FALSE(w.cmdListn.enabled);
        EXPECT_FALSE(w.cmdXList.enabled);
        EXPECT_TRUE(w.cmdTabber.enabled);

        s.release(w.cmdTabber, c.button);
        EXPECT_FALSE(w.Label8.visible);
        // Release hides the translation in the ticked rows too, so translationHeld describes the
        // hold alone.
        EXPECT_FALSE(w.Label7.visible);
    }
    EXPECT_EQ(w.wordNo, c.wordNoAfter);
    if (c.text17After) {
        EXPECT_EQ(w.Text17.text, c.text17After);
    }
    if (c.text19After) {
        EXPECT_EQ(w.Text19.text, c.text19After);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Tab, testing::ValuesIn(TabCases), RowName());

// TAB hides the help page, and the next NEXT WORD goes on from the word TAB reached.
TEST(TabThenNextWord, GoesOnFromTheWordReached)
{
    CardSession s("English", "German");
    frmDUseFlash &w = s.w();
    s.nextWord(4);
    // Opened after the clicks, because NEXT WORD hides the help page as well and the check below
    // would then prove nothing about TAB.
    w.RichTextBox1.visible = true;
    s.press(w.cmdTabber, 1);
    // Checked before the release, so it is the press that must close the page.
    EXPECT_FALSE(w.RichTextBox1.visible);
    s.release(w.cmdTabber, 1);
    s.nextWord();
    // Four clicks and one TAB reach word 7, so the next click must show word 8 and make BACK
    // usable again.
    EXPECT_EQ(w.Label1.caption(), "DANN");
    EXPECT_EQ(w.wordNo, 8);
    EXPECT_TRUE(w.cmdBack1.enabled);
}

} // namespace
} // namespace ct::test
