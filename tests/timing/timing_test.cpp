// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/card_session.h"
#include "support/card_words.h"
#include "support/rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

using testing::IsEmpty;

// A tick as the timer delivers it: only while the timer is on and has an interval.
void tick(CardSession &run, int times = 1)
{
    frmDUseFlash &w = run.w();
    for (int i = 0; i < times; ++i) {
        // A failed ASSERT returns from this helper alone, so the calling test still runs its own
        // checks afterwards.
        ASSERT_TRUE(w.Timer1.enabled && w.Timer1.interval > 0) << "tick " << i + 1 << ": the timer is not running";
        w.Timer1_Timer();
    }
}

// One slider position: the value the user moves to, the value the slider should hold afterwards,
// and the timer's interval in milliseconds. The two values differ only for 0, which becomes 1.
struct IntervalCase {
    const char *name;
    int value;
    int valueAfter;
    int interval;
};

// Single and double precision give the same interval for every slider value, so no row here can
// tell which one the speed is computed in; each row only names its value.
const std::vector<IntervalCase> IntervalCases = {
    {"zero_snaps_to_one", 0, 1, 2000},
    {"one", 1, 1, 2000},
    {"two_exactly_one_second", 2, 2, 1000},
    {"three", 3, 3, 857},
    {"four", 4, 4, 800},
    {"five", 5, 5, 769},
    {"six", 6, 6, 750},
    {"seven", 7, 7, 737},
    {"eight", 8, 8, 727},
    {"nine", 9, 9, 720},
    {"ten_fastest", 10, 10, 714},
};

// Adds nothing to the base class; it gives the suite its name and binds it to its row type.
class SliderInterval : public testing::TestWithParam<IntervalCase>
{
};

TEST_P(SliderInterval, SetsTheFlashingSpeed)
{
    const IntervalCase &row = GetParam();
    CardSession run("English", "German");
    frmDUseFlash &w = run.w();
    // The first move leaves an interval that belongs to another value, so the checked one has to
    // come from the second move: the row for 3 starts from 4, at 800, and must end at 857.
    w.Slider1.userMove(row.value == 3 ? 4 : 3); // start from another value
    w.Slider1.userMove(row.value);
    EXPECT_EQ(w.Slider1.value(), row.valueAfter);
    EXPECT_EQ(w.Timer1.interval, row.interval);
}

// RowName makes each row's name part of the test's name, so names must be unique within a table
// and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Timing, SliderInterval, testing::ValuesIn(IntervalCases), RowName());

// Wraps the slider's handler to count its runs. Moving to 0 makes the handler set the slider to 1,
// and this change calls the handler again, hence two runs; a move to 5 needs no correction and
// takes one.
TEST(SliderChange, CorrectingZeroRunsTheHandlerOnceMore)
{
    struct Row {
        const char *name;
        int from;
        int to;
        int runs;
    };
    for (const Row &row : {Row {"zero_from_zero", 0, 0, 2}, Row {"zero_from_seven", 7, 0, 2}, Row {"five", 0, 5, 1}}) {
        SCOPED_TRACE(row.name);
        CardSession run("English", "German");
        frmDUseFlash &w = run.w();
        // Done before the wrapper is in place, so the runs of this first move are not counted.
        w.Slider1.userMove(row.from);
        // A copy, because onChange is replaced next and the wrapper still has to call the original
        // handler.
        const std::function<void()> handler = w.Slider1.onChange;
        int runs = 0;
        std::vector<int> valuesSeen;
        w.Slider1.onChange = [&] {
            ++runs;
            // Recorded before the handler runs, so a move to 0 is seen as 0 and then as 1.
            valuesSeen.push_back(w.Slider1.value());
            handler();
        };
        w.Slider1.userMove(row.to);
        EXPECT_EQ(runs, row.runs);
        EXPECT_EQ(valuesSeen.back(), row.to == 0 ? 1 : row.to);
        // 769 is the interval for 5, the only target here other than 0; a row with a further
        // target needs its own interval.
        EXPECT_EQ(w.Timer1.interval, row.to == 0 ? 2000 : 769);
    }
}

// Moving the slider asks for flashing in either state, but it must not undo a pause: the timer's
// enabled state has to stay as it was before the move.
TEST(SliderChange, RequestsFlashingAndLocksTheStepButtons)
{
    struct Row {
        const char *name;
        bool pausedFirst;
    };
    for (const Row &row : {Row {"timer_on", false}, Row {"after_pause", true}}) {
        SCOPED_TRACE(row.name);
        CardSession run("English", "German");
        run.nextWord(2);
        frmDUseFlash &w = run.w();
        if (row.pausedFirst)
            run.click(w.cmdPause);
        // Switched off by hand, so that finding it enabled below shows that the slider move
        // enabled it.
        w.Check1.enabled = false;
        w.Slider1.userMove(4);
        EXPECT_EQ(w.Text20.text, decimalText(Text20::Timer));
        EXPECT_TRUE(w.Check1.enabled);
        for (const CommandButton *b : {&w.cmdNextL, &w.cmdListn, &w.cmdXList, &w.cmdBack1})
            EXPECT_FALSE(b->enabled) << b->name;
        // The slider sets the speed only; after PAUSE the timer stays off.
        EXPECT_EQ(w.Timer1.enabled, !row.pausedFirst);
        EXPECT_EQ(w.Timer1.interval, 800);
    }
}

// The timer button alone enables the timer but leaves its interval at 0. Ticks need both, which is
// the condition that tick() asserts.
TEST(TimerButton, BeforeTheSliderNoTickComes)
{
    CardSession run("English", "German");
    run.nextWord(1);
    frmDUseFlash &w = run.w();
    run.click(w.cmdTimer2);
    EXPECT_FALSE(w.cmdNextL.enabled);
    EXPECT_FALSE(w.cmdListn.enabled);
    EXPECT_EQ(w.Text20.text, decimalText(Text20::Timer));
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_EQ(w.Timer1.interval, 0);
}

// The words the ticks show, one row per language; offsets count from the list's first word.
struct TickCase {
    const char *name;
    const char *speak;
    const char *learn;
    // Goes into Check1. A row that sets this to false has a null translations pointer, which the
    // test takes as the sign that Label7 must be hidden.
    bool showTranslation;
    // How far the user steps by hand first. The rows differ here yet share the same offsets, as
    // the ticks do not count on from the manual position.
    int nextClicks;
    const Words *words;
    const Words *translations;
    std::vector<int> offsets; // of the word shown after each tick
};

// Thirteen ticks over twelve words: the first tick shows the second word, the twelfth comes back
// to the first word at offset 0, and the thirteenth shows that the round begins again.
const std::vector<int> TwelveAndOne = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1};

const std::vector<TickCase> TextTickCases = {
    {"german_after_word3", "English", "German", true, 3, &German, &English, TwelveAndOne},
    {"german_translation_hidden", "English", "German", false, 7, &German, nullptr, TwelveAndOne},
    {"french_speaker_learns_italian", "French", "Italian", true, 1, &Italian, &French, TwelveAndOne},
    {"morse_code", "Morse Code", "Morse Code", true, 5, &Codes, &Letters, TwelveAndOne},
};

class TextTicks : public testing::TestWithParam<TickCase>
{
};

TEST_P(TextTicks, ShowTheListFromItsSecondWord)
{
    const TickCase &row = GetParam();
    CardSession run(row.speak, row.learn);
    frmDUseFlash &w = run.w();
    w.Check1.value = row.showTranslation ? 1 : 0;
    run.nextWord(row.nextClicks);
    w.Slider1.userMove(10);
    // The ticks below depend on a running timer, so the test stops here if the slider did not
    // start it.
    ASSERT_EQ(w.Timer1.interval, 714);
    ASSERT_TRUE(w.Timer1.enabled);

    // Read after the manual clicks, because the card pictures, unlike the words, go on from where
    // the clicks left them.
    int card = static_cast<int>(frmDUseFlash::num(w.Text5));
    for (std::size_t i = 0; i < row.offsets.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        tick(run);
        const auto k = static_cast<std::size_t>(row.offsets[i]);
        // Goes round 1 to 6: after 5 comes 6, after 6 comes 1. The bitmaps checked below are
        // therefore 101 to 106.
        card = card % 6 + 1;
        EXPECT_EQ(w.Label1.caption(), (*row.words)[k]);
        EXPECT_TRUE(w.Label1.visible);
        if (row.translations) {
            EXPECT_TRUE(w.Label7.visible);
            EXPECT_EQ(w.Label7.caption(), (*row.translations)[k]);
        } else {
            EXPECT_FALSE(w.Label7.visible);
        }
        EXPECT_EQ(w.Image1.bitmap, 100 + card);
        EXPECT_EQ(w.Text5.text, std::to_string(card));
        EXPECT_FALSE(w.cmdNextL.enabled);
        EXPECT_TRUE(w.cmdPause.enabled);
        // The twelfth tick completes the round, and the counters must be back at zero for the
        // thirteenth to show offset 1 again.
        if (i == 11) {
            EXPECT_EQ(int(w.tickNo), 0);
            EXPECT_EQ(int(w.wordNo), 0);
            EXPECT_EQ(int(w.backRun), 0);
            EXPECT_EQ(int(w.clickNo), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Timing, TextTicks, testing::ValuesIn(TextTickCases), RowName());

// The picture languages count on from the manual position: first picture + stepNo + tickNo - 1.
struct PictureTickCase {
    const char *name;
    const char *learn;
    int stepNo;
    // Picture numbers, not offsets: Russian pictures run from 1 to 12 and Cherokee ones from 11 to
    // 22.
    std::vector<int> pictures; // shown after each tick
    // stepNo after the last tick. In the Russian rows it stays as it was set; the Cherokee row
    // that starts from 3 ends at 1.
    int stepNoAfter;
    const char *speak = "English"; // Cherokee always speaks Cherokee
    const Words *translations = &English; // the Russian pictures' words in the spoken language
};

// From step 5 the first Russian tick shows 1 + 5 + 1 - 1 = 6, and the eighth reaches 13, which
// goes round to 1. From step 30 the first gives 31, which is 7 after two rounds of twelve.
// Cherokee from step 3 is not a plain cycle: after 22 the row expects 11, 22, 11, 12.
const std::vector<PictureTickCase> PictureTickCases = {
    {"cherokee_from_step0", "Cherokee", 0, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 11}, 0},
    {"cherokee_from_step3", "Cherokee", 3, {14, 15, 16, 17, 18, 19, 20, 21, 22, 11, 22, 11, 12}, 1},
    {"russian_from_step0", "Russian", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}, 0},
    // Past the twelfth picture the count goes round the twelve pictures.
    {"russian_from_step5", "Russian", 5, {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}, 5},
    {"russian_from_step30", "Russian", 30, {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7}, 30},
    // Every spoken language gets the picture's word in its own list.
    {"russian_german_speaker", "Russian", 5, {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}, 5, "German", &German},
    {"russian_spanish_speaker", "Russian", 5, {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}, 5, "Spanish", &Spanish},
    {"russian_french_speaker", "Russian", 5, {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}, 5, "French", &French},
    {"russian_italian_speaker", "Russian", 5, {6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}, 5, "Italian", &Italian},
};

class PictureTicks : public testing::TestWithParam<PictureTickCase>
{
};

TEST_P(PictureTicks, ShowEachPictureWithItsOwnTranslation)
{
    const PictureTickCase &row = GetParam();
    // Decides the spoken language, the picture files and the list that the translation is looked
    // up in.
    const bool cherokee = std::string(row.learn) == "Cherokee";
    CardSession run(cherokee ? "Cherokee" : row.speak, row.learn);
    frmDUseFlash &w = run.w();
    w.Check1.value = 1;
    run.nextWord(1);
    // Set after the NEXT WORD click, which is needed because ticks do nothing before the first
    // card, and which would otherwise leave its own count here.
    w.stepNo = row.stepNo;
    w.tickNo = 0;
    w.Slider1.userMove(7);

    for (std::size_t i = 0; i < row.pictures.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        tick(run);
        const int n = row.pictures[i];
        EXPECT_EQ(w.Picture1.file(), cherokee ? cherokeeFile(n) : russianFile(n));
        EXPECT_TRUE(w.Picture1.loaded());
        EXPECT_TRUE(w.Picture1.visible);
        EXPECT_TRUE(w.Label7.visible);
        // Both lists start at index 0: Cherokee picture 11 has syllable 0, Russian picture 1 has
        // word 0.
        EXPECT_EQ(w.Label7.caption(), cherokee ? Syllables[static_cast<std::size_t>(n - 11)] : (*row.translations)[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_EQ(int(w.stepNo), row.stepNoAfter);
}

INSTANTIATE_TEST_SUITE_P(Timing, PictureTicks, testing::ValuesIn(PictureTickCases), RowName());

// Pausing must keep tickNo, since TIMER counts on from it: three ticks, a pause and one more tick
// make 4 and show the word at index 4, not the start of the list.
TEST(Pause, StopsTheTimerAndMarksTheCatchUp)
{
    CardSession run("English", "German");
    frmDUseFlash &w = run.w();
    run.nextWord(2);
    w.Slider1.userMove(10);
    tick(run, 3);
    run.click(w.cmdPause);
    EXPECT_EQ(w.Text20.text, decimalText(Text20::Stop));
    EXPECT_EQ(w.Text4.text, decimalText(Text4::Paused));
    EXPECT_EQ(w.Text21.text, decimalText(Text21::Normal));
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_TRUE(w.cmdNextL.enabled);
    EXPECT_EQ(int(w.tickNo), 3);

    // TIMER starts the ticks again, counting on.
    run.click(w.cmdTimer2);
    tick(run);
    EXPECT_EQ(int(w.tickNo), 4);
    EXPECT_EQ(w.Label1.caption(), German[4]);
}

// After PAUSE the next Cherokee card adds the ticks to the manual position, and the manual
// stepping goes on from there.
TEST(Pause, CherokeeManualSteppingResumesWhereTheTimerStopped)
{
    CardSession run("Cherokee", "Cherokee");
    frmDUseFlash &w = run.w();
    w.Check1.value = 1;
    run.nextWord(2); // pictures 11, 12; stepNo 2
    w.Slider1.userMove(10);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        tick(run);
        // Text22 holds the number of the picture shown, as text.
        shown.push_back(static_cast<int>(frmDUseFlash::num(w.Text22)));
    }
    EXPECT_EQ(shown, (std::vector<int> {13, 14, 15, 16}));

    run.click(w.cmdPause);
    // Two manual steps and four ticks make six, so the next card is 11 + 6 = 17. The two cards
    // after it show that the ticks are added once and not again at each click.
    for (int expected : {17, 18, 19}) {
        run.nextWord();
        EXPECT_EQ(w.Picture1.file(), cherokeeFile(expected));
        EXPECT_EQ(w.Label7.caption(), Syllables[static_cast<std::size_t>(expected - 11)]);
    }
    // The mark that PAUSE left in Text4 is used up by the manual steps.
    EXPECT_EQ(w.Text4.text, decimalText(Text4::None));
}

// A tick that arrives while PAUSE's mark (Text20::Stop) stands only switches the timer off.
TEST(PausedTick, ChangesOnlyTheTimerNextWordPauseAndTwoRegisters)
{
    struct Row {
        const char *name;
        const char *speak;
        const char *learn;
    };
    for (const Row &row : {Row {"german", "English", "German"}, Row {"russian", "English", "Russian"}, Row {"cherokee", "Cherokee", "Cherokee"}}) {
        SCOPED_TRACE(row.name);
        CardSession run(row.speak, row.learn);
        frmDUseFlash &w = run.w();
        run.nextWord(2);
        w.Slider1.userMove(9);
        tick(run, 2);
        run.click(w.cmdPause);
        // A tick already queued when PAUSE was pressed.
        w.cmdNextL.enabled = false;
        // Both buttons are set to the opposite of what the tick should leave, so the checks below
        // cannot pass on the state that PAUSE left.
        w.cmdPause.enabled = false;
        w.Timer1.enabled = true;
        // Taken after the set-up above, so that only the tick's own changes show up in the
        // comparison.
        const WindowState before = stateOf(w);
        w.Timer1_Timer();
        // These may change but do not have to; whatever is required of them is checked separately
        // below. Any other changed key fails and is named.
        const std::set<std::string> allowed = {"Timer1.enabled", "cmdNextL.enabled", "cmdPause.enabled", "Text21", "Text5"};
        for (const std::string &key : changedKeys(before, stateOf(w)))
            EXPECT_TRUE(allowed.count(key)) << key;
        EXPECT_FALSE(w.Timer1.enabled);
        EXPECT_TRUE(w.cmdNextL.enabled);
        EXPECT_TRUE(w.cmdPause.enabled);
        EXPECT_EQ(w.Text21.text, decimalText(Text21::Timer));
    }
}

// Before the first NEXT WORD there is no list to flash: a tick is used up and nothing changes.
TEST(TickBeforeFirstCard, ShowsNothingAndKeepsTheTimer)
{
    for (const char *learn : {"German", "Russian", "Cherokee", "Morse Code"}) {
        SCOPED_TRACE(learn);
        CardSession run("English", learn);
        frmDUseFlash &w = run.w();
        // Gives the timer an interval, without which tick() would fail. The snapshot follows it,
        // so the slider's own changes are not counted.
        w.Slider1.userMove(3);
        const WindowState before = stateOf(w);
        tick(run, 3);
        // Three ticks in a row must leave no trace in the window's state, whether the language
        // shows words or pictures.
        EXPECT_THAT(changedKeys(before, stateOf(w)), IsEmpty());
        EXPECT_TRUE(w.Timer1.enabled);
        EXPECT_EQ(w.Timer1.interval, 857);
    }
}

} // namespace
} // namespace ct::test
