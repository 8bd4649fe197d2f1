// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BACK looks back through the list without moving the trainer's place: the text languages step
// their ids down and wrap by the press counter, Russian and Cherokee walk back from the word the
// walk began on. Every wrap stays inside the learned list.
#include "support/card_session.h"
#include "support/card_words.h"
#include "support/rows.h"

#include <vector>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

// Stands for "wordNo is the same after the presses as before them". Being negative, it can't be
// mistaken for the 0 that the word-0 row expects.
constexpr int Unchanged = -1;

// What one press must leave on show. A nullptr or a picture of 0 skips that check, so one loop
// serves text and picture languages alike.
struct BackStep {
    const char *word; // Label1; nullptr for the picture languages
    int picture; // the picture file's number; 0 for the text languages
    const char *translation; // Label7's caption; nullptr: not looked at
    // Checked on every press, and Text5 must hold the same number less 100. It steps down by one
    // per press and goes from 101 round to 106, whatever the word does: after one click the first
    // press already expects 106.
    int bitmap;
    // Looked at only where a row gives it. With English the translation id stays at 105 while the
    // picture goes from 4 to 3; with French it steps along, 140, 139, 138.
    const char *text19 = nullptr;
};

// One walk: clicks on NEXT WORD, then setUp, then a BACK for each entry of presses. setUp comes
// after the clicks so that it can overwrite the counters they leave.
struct BackCase {
    const char *name;
    const char *speak;
    const char *learn;
    bool showTranslation;
    int clicks;
    void (*setUp)(frmDUseFlash &);
    std::vector<BackStep> presses;
    // Needed only where wordNo ends on a value worth spelling out, as in the pause rows, where
    // BACK itself moves it.
    int wordNoAfter = Unchanged;
};

// The text row adds the ticks to its place: 4 clicks and 3 ticks make word 7, so the first press
// shows word 6, WIE, and wordNo ends at 7. The Russian row uses the same set-up and expects the
// ticks to be ignored, going from word 5 to picture 4.
void pausedAfterThreeTicks(frmDUseFlash &w)
{
    w.Text4.text = decimalText(Text4::Paused);
    w.tickNo = 3;
}

// At a wrap the text rows land on the word numbered by the press count, less 12 once past the
// list: press 3 gives word 3, a count of 13 gives word 1 and 20 gives word 8. Cherokee pictures
// are the word number plus 10. A start of 15 counts as 3, so the first press shows 12; a start of
// 30 is capped at 23, counts as 11, and the first press shows 20. Where the carried steps exceed
// the new start, the first press shows the start word itself.
const BackCase BackCases[] = {
    // Text languages and Morse Code.
    {"text_word3_back_to_2_1_then_3", "English", "German", false, 3, nullptr, {{"WAS", 0, "WHAT", 102}, {"WER", 0, "WHO", 101}, {"WANN", 0, "WHEN", 106}}},
    {"text_word4_five_presses", "English", "German", true, 4, nullptr,
        {{"WANN", 0, "WHEN", 103}, {"WAS", 0, "WHAT", 102}, {"WER", 0, "WHO", 101}, {"WO", 0, "WHERE", 106}, {"WANN", 0, "WHEN", 105}}},
    {"text_first_word_stays", "French", "Italian", false, 1, nullptr, {{"CHÉ", 0, "QUI", 106}}},
    {"text_backcount_13_wraps_to_word1", "English", "German", true, 1, [](frmDUseFlash &w) { w.backCount = 12; }, {{"WER", 0, "WHO", 106}}},
    {"text_backcount_20_wraps_to_word8", "English", "German", true, 1, [](frmDUseFlash &w) { w.backCount = 19; }, {{"DANN", 0, "THEN", 106}}},
    {"text_after_pause_catches_up", "English", "German", true, 4, pausedAfterThreeTicks, {{"WIE", 0, "HOW", 103}}, 7},
    {"morse_back_to_b_a_then_c", "Morse Code", "Morse Code", true, 3, nullptr, {{"- . . .", 0, "B", 102}, {". -", 0, "A", 101}, {"- . - .", 0, "C", 106}}},
    // Russian.
    {"russian_word5_six_presses", "English", "Russian", true, 5, nullptr,
        {{nullptr, 4, "WHERE", 104}, {nullptr, 3, "WHEN", 103}, {nullptr, 2, "WHAT", 102}, {nullptr, 1, "WHO", 101}, {nullptr, 5, "WHY", 106},
            {nullptr, 4, "WHERE", 105}}},
    {"russian_unticked_keeps_translation_id", "English", "Russian", false, 5, nullptr, {{nullptr, 4, nullptr, 104, "105"}, {nullptr, 3, nullptr, 103, "105"}}},
    {"russian_french_speaker_unticked", "French", "Russian", false, 5, nullptr,
        {{nullptr, 4, nullptr, 104, "140"}, {nullptr, 3, nullptr, 103, "139"}, {nullptr, 2, nullptr, 102, "138"}}},
    {"russian_carried_steps_exceed_new_start", "English", "Russian", true, 3, [](frmDUseFlash &w) { w.ruBackSteps = 7; },
        {{nullptr, 3, "WHEN", 102}, {nullptr, 2, "WHAT", 101}, {nullptr, 1, "WHO", 106}, {nullptr, 3, "WHEN", 105}}},
    {"russian_start_word0_counts_as_word12", "English", "Russian", true, 12, [](frmDUseFlash &w) { w.wordNo = 0; },
        {{nullptr, 11, "YOU", 105}, {nullptr, 10, "I", 104}}, 0},
    {"russian_after_pause_has_no_catch_up", "German", "Russian", true, 5, pausedAfterThreeTicks, {{nullptr, 4, "WO", 104}}},
    // Cherokee.
    {"cherokee_word3_four_presses", "Cherokee", "Cherokee", true, 3, nullptr,
        {{nullptr, 12, "Ga", 102}, {nullptr, 11, "A", 101}, {nullptr, 13, "Ka", 106}, {nullptr, 12, "Ga", 105}}},
    {"cherokee_unticked", "Cherokee", "Cherokee", false, 3, nullptr, {{nullptr, 12, "Ga", 102}}},
    {"cherokee_start_above_12_counts_round", "Cherokee", "Cherokee", true, 3, [](frmDUseFlash &w) { w.wordNo = 15; },
        {{nullptr, 12, "Ga", 102}, {nullptr, 11, "A", 101}, {nullptr, 13, "Ka", 106}}, 15},
    {"cherokee_start_above_23_capped_then_counted_round", "Cherokee", "Cherokee", true, 3, [](frmDUseFlash &w) { w.wordNo = 30; },
        {{nullptr, 20, "Qua", 102}, {nullptr, 19, "Nah", 101}}, 30},
    {"cherokee_carried_steps_exceed_new_start", "Cherokee", "Cherokee", true, 3, [](frmDUseFlash &w) { w.chBackSteps = 7; },
        {{nullptr, 13, "Ka", 102}, {nullptr, 12, "Ga", 101}, {nullptr, 11, "A", 106}, {nullptr, 13, "Ka", 105}}},
    {"cherokee_after_pause_catches_up", "Cherokee", "Cherokee", true, 5,
        [](frmDUseFlash &w) {
            // 5 clicks and 2 ticks make word 7, so the press shows word 6, which is picture 16.
            w.Text4.text = decimalText(Text4::Paused);
            w.tickNo = 2;
        },
        {{nullptr, 16, "Ma", 104}}, 7},
};

class Back : public testing::TestWithParam<BackCase>
{
};

TEST_P(Back, WalksBackAndWrapsInsideTheList)
{
    const BackCase &c = GetParam();
    CardSession s(c.speak, c.learn);
    if (c.showTranslation)
        s.check(s.w().Check1, 1);
    frmDUseFlash &w = s.w();
    // At least one click is needed, as BACK does nothing before the first word.
    s.nextWord(c.clicks);
    if (c.setUp)
        c.setUp(w);
    // Read after setUp, so that a wordNo written there is the value the presses have to keep.
    const int wordNo = w.wordNo;

    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        const BackStep &step = c.presses[i];
        SCOPED_TRACE("press " + std::to_string(i + 1));
        s.back();
        if (step.word) {
            EXPECT_EQ(w.Label1.caption(), step.word);
            EXPECT_TRUE(w.Label1.visible);
        }
        if (step.picture) {
            // The std::string makes this a comparison of text; two const char pointers would
            // compare addresses. A picture row that isn't Russian is taken to be Cherokee.
            EXPECT_EQ(w.Picture1.file(), std::string(c.learn) == "Russian" ? russianFile(step.picture) : cherokeeFile(step.picture));
            EXPECT_TRUE(w.Picture1.visible);
            EXPECT_EQ(w.Text22.text, std::to_string(step.picture));
        }
        if (step.translation) {
            EXPECT_EQ(w.Label7.caption(), step.translation);
        }
        // Checked even where the caption isn't: BACK must neither show nor hide the translation
        // against the tick box.
        EXPECT_EQ(w.Label7.visible, c.showTranslation);
        EXPECT_EQ(w.Image1.bitmap, step.bitmap);
        EXPECT_EQ(w.Text5.text, std::to_string(step.bitmap - 100));
        if (step.text19) {
            EXPECT_EQ(w.Text19.text, step.text19);
        }
    }
    EXPECT_EQ(w.wordNo, c.wordNoAfter == Unchanged ? wordNo : c.wordNoAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, Back, testing::ValuesIn(BackCases), RowName());

// However often BACK is pressed, the word and its translation stay a pair of the two lists.
TEST(BackPressedOften, StaysInsideTheLists)
{
    CardSession s("English", "German");
    s.check(s.w().Check1, 1);
    frmDUseFlash &w = s.w();
    s.nextWord(2);
    // Forty presses go more than three times the length of the 12-word list, so the count passes
    // 12, 24 and 36.
    for (int press = 1; press <= 40; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        s.back();
        // ASSERT rather than EXPECT, because learnId indexes the word arrays below and an id
        // outside 113 to 124 would read past them.
        ASSERT_GE(w.learnId, 113);
        ASSERT_LE(w.learnId, 124);
        // The English ids run from 101 to 112, twelve below the German ones, so 113 pairs with
        // 101.
        EXPECT_EQ(w.speakId, w.learnId - 12);
        EXPECT_EQ(w.Label1.caption(), German[w.learnId - 113]);
        EXPECT_EQ(w.Label7.caption(), English[w.learnId - 113]);
    }
}

// EXIT LIST ends the walk BACK was on: the next BACK starts a new walk from the word NEXT WORD
// showed after the list, with the steps the earlier walk carried over (one step here).
struct AfterListCase {
    const char *name;
    const char *speak;
    const char *learn;
    int pictureBefore; // on the card after the list's NEXT WORD
    int pictureAfter;
};

const AfterListCase AfterListCases[] = {
    {"russian", "English", "Russian", 8, 6},
    {"cherokee", "Cherokee", "Cherokee", 18, 16},
};

class BackAfterList : public testing::TestWithParam<AfterListCase>
{
};

TEST_P(BackAfterList, StartsANewWalkFromTheWordOnShow)
{
    const AfterListCase &c = GetParam();
    const auto file = [&c](int n) { return std::string(c.learn) == "Russian" ? russianFile(n) : cherokeeFile(n); };
    CardSession s(c.speak, c.learn);
    frmDUseFlash &w = s.w();
    s.nextWord(3);
    s.back();
    s.nextWord(4);
    s.makeList("1");
    s.click(w.cmdXList);
    s.nextWord();
    ASSERT_EQ(w.Picture1.file(), file(c.pictureBefore));
    s.back();
    EXPECT_EQ(w.Picture1.file(), file(c.pictureAfter));
    EXPECT_EQ(w.wordNo, 8);
}

INSTANTIATE_TEST_SUITE_P(PictureLanguages, BackAfterList, testing::ValuesIn(AfterListCases), RowName());

struct LanguagePair {
    const char *name;
    const char *speak;
    const char *learn;
};

// One pair for each way BACK is expected to walk, with Morse Code beside the text languages.
const LanguagePair Pairs[] = {
    {"text", "English", "German"},
    {"morse", "Morse Code", "Morse Code"},
    {"russian", "English", "Russian"},
    {"cherokee", "Cherokee", "Cherokee"},
};

class BackButtons : public testing::TestWithParam<LanguagePair>
{
};

// Every press stops the timer and the buttons that would move on, and leaves the way forward
// through NEXT WORD; PAUSE and BACK keep their state.
TEST_P(BackButtons, LeaveOnlyNextWordToGoOn)
{
    CardSession s(GetParam().speak, GetParam().learn);
    frmDUseFlash &w = s.w();
    s.nextWord(3);
    // These three are set by hand so that the checks can tell a change from a leftover: BACK must
    // enable NEXT WORD, leave PAUSE disabled and hide the text box.
    w.cmdNextL.enabled = false;
    w.cmdPause.enabled = false;
    w.RichTextBox1.visible = true;
    s.back();
    EXPECT_FALSE(w.cmdListn.enabled);
    EXPECT_FALSE(w.cmdTabber.enabled);
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_FALSE(w.cmdTimer2.enabled);
    EXPECT_FALSE(w.Slider1.enabled);
    EXPECT_FALSE(w.cmdXList.enabled);
    EXPECT_TRUE(w.cmdNextL.enabled);
    EXPECT_FALSE(w.cmdPause.enabled);
    EXPECT_TRUE(w.cmdBack1.enabled);
    EXPECT_FALSE(w.RichTextBox1.visible);
    EXPECT_EQ(w.Text21.text, decimalText(Text21::Back));
    EXPECT_EQ(w.backCount, 1);
    EXPECT_EQ(w.wordNo, 3);
}

// The next NEXT WORD goes on from where NEXT WORD left off, not from the word BACK showed.
TEST_P(BackButtons, NextWordGoesOnFromItsOwnPlace)
{
    CardSession s(GetParam().speak, GetParam().learn);
    frmDUseFlash &w = s.w();
    s.nextWord(4);
    s.back(2);
    s.nextWord();
    EXPECT_EQ(w.wordNo, 5);
    const std::string learn = GetParam().learn;
    // Word 4 and two presses back show picture 2, so the next one is 3 although wordNo is 5.
    if (learn == "Russian") {
        // The Russian path counts its pictures on from the one on show.
        EXPECT_EQ(w.Picture1.file(), russianFile(3));
    } else if (learn == "Cherokee") {
        // Word 5 is picture 15, counted from wordNo and not from the picture BACK left.
        EXPECT_EQ(w.Picture1.file(), cherokeeFile(15));
    } else if (learn == "German") {
        EXPECT_EQ(w.Label1.caption(), "WARUM");
    } else {
        // The array counts from 0, so the fifth word is at index 4.
        EXPECT_EQ(w.Label1.caption(), Codes[4]);
    }
}

// Before the first NEXT WORD click there is no word to step back from: BACK changes nothing.
TEST_P(BackButtons, DoNothingBeforeTheFirstWord)
{
    CardSession s(GetParam().speak, GetParam().learn);
    frmDUseFlash &w = s.w();
    // The texts are copied, since the register pointers would show the values after the press.
    std::vector<std::string> registersBefore;
    for (TextField *r : w.registers())
        registersBefore.push_back(r->text);
    std::vector<int> variablesBefore;
    for (const NamedVariable &v : w.variables())
        variablesBefore.push_back(*v.variable);

    s.back();

    // Before and after are matched by position, which relies on registers() listing the fields in
    // the same order both times.
    std::size_t i = 0;
    for (TextField *r : w.registers())
        EXPECT_EQ(r->text, registersBefore[i++]) << r->name;
    i = 0;
    for (const NamedVariable &v : w.variables())
        EXPECT_EQ(*v.variable, variablesBefore[i++]) << v.name;
    for (const CommandButton *b : {&w.cmdListn, &w.cmdXList, &w.cmdBack1, &w.cmdTabber, &w.cmdNextL, &w.cmdTimer2, &w.cmdPause})
        EXPECT_TRUE(b->enabled) << b->name;
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_TRUE(w.Slider1.enabled);
    EXPECT_EQ(w.Image1.bitmap, 0);
    EXPECT_EQ(w.Label1.caption(), "");
    EXPECT_EQ(w.Label7.caption(), "");
    // Label7 stays visible with an empty caption, so its visibility alone doesn't mean that a
    // translation is on show.
    EXPECT_TRUE(w.Label7.visible);
    EXPECT_EQ(w.Picture1.file(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, BackButtons, testing::ValuesIn(Pairs), RowName());

} // namespace
} // namespace ct::test
