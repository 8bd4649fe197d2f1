// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holding the right button on NEXT WORD shows the translation of the card on show; releasing it
// hides the translation again and the word stays. Other buttons only set the mode tag.
#include "support/card_session.h"
#include "support/card_words.h"
#include "support/rows.h"

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
constexpr int Unchanged = -1;

struct RightButtonCase {
    const char *name;
    const char *speak;
    const char *learn;
    bool showTranslation;
    int clicks;
    int button;
    bool heldVisible;
    const char *heldTranslation; // nullptr: the caption is not looked at
    bool releasedVisible;
    const char *text17Before = nullptr; // set just before the press
    int wordNoAfter = Unchanged;
};

const RightButtonCase RightButtonCases[] = {
    {"text_unticked", "English", "German", false, 3, Right, true, "WHEN", false},
    {"text_ticked_hidden_after_release", "English", "German", true, 3, Right, true, "WHEN", false},
    {"spanish_speaker_learns_italian", "Spanish", "Italian", false, 5, Right, true, "POR QUÉ", false},
    {"text_after_thirteen_clicks", "English", "German", false, 13, Right, true, "WHO", false},
    {"morse_first_code", "English", "Morse Code", false, 1, Right, true, "A", false},
    {"morse_fifth_code", "English", "Morse Code", false, 5, Right, true, "E", false},
    {"morse_text17_twelve_hands_over_a", "English", "Morse Code", false, 1, Right, true, "A", false, "12"},
    {"russian_english_speaker", "English", "Russian", false, 4, Right, true, "WHERE", false},
    {"russian_french_speaker", "French", "Russian", false, 4, Right, true, "OÚ", false},
    {"russian_ticked", "German", "Russian", true, 2, Right, true, "WAS", false},
    {"cherokee_unticked", "Cherokee", "Cherokee", false, 3, Right, true, "Ka", false},
    {"cherokee_ticked", "Cherokee", "Cherokee", true, 3, Right, true, "Ka", false},
    {"cherokee_after_thirteen_clicks_restarts", "Cherokee", "Cherokee", false, 13, Right, true, "A", false, nullptr, 0},
    {"middle_button_unticked", "English", "German", false, 3, Middle, false, nullptr, false},
    {"middle_button_ticked", "English", "German", true, 3, Middle, true, "WHEN", true},
    {"left_button_alone", "English", "German", false, 3, Left, false, nullptr, false},
};

class RightButton : public testing::TestWithParam<RightButtonCase>
{
};

TEST_P(RightButton, ShowsTranslationWhileHeld)
{
    const RightButtonCase &c = GetParam();
    CardSession s(c.speak, c.learn);
    if (c.showTranslation)
        s.check(s.w().Check1, 1);
    frmDUseFlash &w = s.w();
    s.nextWord(c.clicks);
    if (c.text17Before)
        w.Text17.text = c.text17Before;
    const std::string word = w.Label1.caption();
    const std::string picture = w.Picture1.file();
    const int wordNo = w.wordNo;
    const int learnId = w.learnId;
    w.Text16.text = decimalText(Text16::Mark);

    s.press(w.cmdNextL, c.button);
    EXPECT_EQ(w.Label7.visible, c.heldVisible);
    if (c.heldTranslation) {
        EXPECT_EQ(w.Label7.caption(), c.heldTranslation);
    }
    EXPECT_EQ(w.Text16.text, decimalText(Text16::Normal));
    // The text card display clears the tag; the picture cards leave it for the release.
    const bool pictureCard = std::string(c.learn) == "Russian" || std::string(c.learn) == "Cherokee";
    EXPECT_EQ(w.Text7.text, decimalText(c.button == Right && pictureCard ? Text7::RightButton : Text7::None));
    EXPECT_EQ(w.Text4.text, decimalText(Text4::None));
    if (c.text17Before) {
        EXPECT_EQ(w.Text17.text, "1");
    }

    s.release(w.cmdNextL, c.button);
    EXPECT_EQ(w.Label7.visible, c.releasedVisible);
    EXPECT_EQ(w.Text7.text, decimalText(Text7::None));
    EXPECT_EQ(w.Label1.caption(), word);
    EXPECT_EQ(w.Picture1.file(), picture);
    EXPECT_EQ(w.wordNo, c.wordNoAfter == Unchanged ? wordNo : c.wordNoAfter);
    // A picture card reloads only its picture number; learnId stays what NEXT WORD left.
    if (pictureCard) {
        EXPECT_EQ(int(w.learnId), learnId);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RightButton, testing::ValuesIn(RightButtonCases), RowName());

// Before the first NEXT WORD the registers hold no picture: the right button shows the first
// picture of the list, not a picture number the folder does not have.
TEST(RightButtonBeforeFirstCard, ShowsTheFirstPicture)
{
    const struct {
        const char *learn;
        std::string file;
    } rows[] = {{"Russian", russianFile(1)}, {"Cherokee", cherokeeFile(11)}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.learn);
        CardSession s("English", row.learn);
        frmDUseFlash &w = s.w();
        s.press(w.cmdNextL, Right);
        EXPECT_EQ(w.Picture1.file(), row.file);
        EXPECT_TRUE(w.Picture1.loaded());
        EXPECT_TRUE(w.Picture1.visible);
        s.release(w.cmdNextL, Right);
        EXPECT_EQ(w.Picture1.file(), row.file);
    }
}

// After a right press and release the next NEXT WORD goes on with the next word of the cycle.
TEST(RightButtonThenNextWord, GoesOnWithTheNextWord)
{
    CardSession s("English", "German");
    frmDUseFlash &w = s.w();
    s.nextWord(3);
    s.press(w.cmdNextL, Right);
    s.release(w.cmdNextL, Right);
    s.nextWord();
    EXPECT_EQ(w.Label1.caption(), "WO");
    EXPECT_EQ(w.wordNo, 4);
    EXPECT_FALSE(w.Label7.visible);
}

} // namespace
} // namespace ct::test
