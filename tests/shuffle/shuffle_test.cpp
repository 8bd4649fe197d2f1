// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/card_session.h"
#include "support/card_words.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

enum class Shows { Text, Russian, Cherokee };

struct LanguageCase {
    const char *name;
    const char *speak;
    const char *learn;
    Shows shows;
    const Words *words; // the learned list (text languages and Morse Code)
    const Words *translations;
};

const std::vector<LanguageCase> LanguageCases = {
    {"english_to_german", "English", "German", Shows::Text, &German, &English},
    {"german_to_english", "German", "English", Shows::Text, &English, &German},
    {"french_to_spanish", "French", "Spanish", Shows::Text, &Spanish, &French},
    {"english_to_french", "English", "French", Shows::Text, &French, &English},
    {"spanish_to_italian", "Spanish", "Italian", Shows::Text, &Italian, &Spanish},
    {"morse_code", "Morse Code", "Morse Code", Shows::Text, &Codes, &Letters},
    {"russian_for_english", "English", "Russian", Shows::Russian, nullptr, &English},
    {"russian_for_french", "French", "Russian", Shows::Russian, nullptr, &French},
    {"cherokee", "Cherokee", "Cherokee", Shows::Cherokee, nullptr, &Syllables},
};

// The list position (0..11) of the word on the card, checked against its translation; -1 when the
// card shows anything else.
int positionOnCard(frmDUseFlash &w, const LanguageCase &row)
{
    std::size_t k = 12;
    if (row.shows == Shows::Text) {
        if (!w.Label1.visible || w.Picture1.visible)
            return -1;
        for (std::size_t i = 0; i < 12; ++i)
            if (w.Label1.caption() == (*row.words)[i])
                k = i;
    } else {
        if (!w.Picture1.visible || w.Label1.visible)
            return -1;
        for (std::size_t i = 0; i < 12; ++i) {
            const int n = row.shows == Shows::Russian ? static_cast<int>(i) + 1 : static_cast<int>(i) + 11;
            if (w.Picture1.file() == (row.shows == Shows::Russian ? russianFile(n) : cherokeeFile(n)))
                k = i;
        }
        if (k < 12 && !w.Picture1.loaded())
            return -1;
    }
    if (k == 12 || !w.Label7.visible || w.Label7.caption() != (*row.translations)[k])
        return -1;
    return static_cast<int>(k);
}

std::vector<int> shuffledRun(const LanguageCase &row, int clicks)
{
    CardSession run(row.speak, row.learn);
    frmDUseFlash &w = run.w();
    w.Check1.value = 1;
    w.Check2.value = 1;
    std::vector<int> positions;
    for (int i = 0; i < clicks; ++i) {
        run.nextWord();
        positions.push_back(positionOnCard(w, row));
    }
    return positions;
}

class ShuffledWords : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(ShuffledWords, EveryClickShowsAWordOfTheListWithItsOwnTranslation)
{
    const std::vector<int> positions = shuffledRun(GetParam(), 2400);
    std::array<int, 12> seen {};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ASSERT_GE(positions[i], 0) << "click " << i + 1;
        ++seen[static_cast<std::size_t>(positions[i])];
    }
    // r x 12 rounds to 0 only from its lower half-step, so the first word comes half as often.
    double others = 0;
    for (std::size_t k = 1; k < 12; ++k) {
        EXPECT_GT(seen[k], 0) << "word " << k + 1;
        others += seen[k];
    }
    const double ratio = seen[0] / (others / 11);
    EXPECT_GT(ratio, 0.35);
    EXPECT_LT(ratio, 0.65);
}

TEST_P(ShuffledWords, TwoRunsRepeatTheSameSequence)
{
    EXPECT_EQ(shuffledRun(GetParam(), 60), shuffledRun(GetParam(), 60));
}

TEST_P(ShuffledWords, DisablesTheSequentialControlsUntilAnUnshuffledClick)
{
    const LanguageCase &row = GetParam();
    CardSession run(row.speak, row.learn);
    frmDUseFlash &w = run.w();
    run.nextWord(2);
    w.Check2.value = 1;
    run.nextWord();
    for (const CommandButton *b : {&w.cmdBack1, &w.cmdTabber, &w.cmdListn, &w.cmdTimer2})
        EXPECT_FALSE(b->enabled) << b->name;
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_TRUE(w.cmdNextL.enabled);

    w.Check2.value = 0;
    run.nextWord();
    for (const CommandButton *b : {&w.cmdBack1, &w.cmdTabber, &w.cmdListn, &w.cmdTimer2})
        EXPECT_TRUE(b->enabled) << b->name;
}

INSTANTIATE_TEST_SUITE_P(Shuffle, ShuffledWords, testing::ValuesIn(LanguageCases), RowName());

// PAUSE leaves its catch-up mark and a tick queued behind it leaves the timer's caller tag; the
// first shuffled card after them is still a word of the list, with its own translation.
TEST(ShuffleAfterPause, ShowsTheWordDrawn)
{
    const LanguageCase &row = LanguageCases[0];
    for (int ticks = 1; ticks <= 11; ++ticks) {
        SCOPED_TRACE(std::to_string(ticks) + " ticks");
        CardSession run(row.speak, row.learn);
        frmDUseFlash &w = run.w();
        w.Check1.value = 1;
        run.nextWord(1);
        w.Slider1.userMove(10);
        for (int i = 0; i < ticks; ++i)
            w.Timer1_Timer();
        run.click(w.cmdPause);
        w.Timer1_Timer(); // queued before PAUSE stopped the timer
        w.Check2.value = 1;
        for (int i = 0; i < 3; ++i) {
            run.nextWord();
            EXPECT_GE(positionOnCard(w, row), 0) << "click " << i + 1 << ": " << w.Label1.caption() << " / " << w.Label7.caption();
        }
    }
}

// The position (0..11) of the word drawn by the n-th shuffled click of a run, read off the card
// of a run that only shuffles: the ticks and the slider draw no random numbers.
int nthDraw(const LanguageCase &row, int n)
{
    return shuffledRun(row, n).back();
}

// The first shuffled click after PAUSE catches up with the timer as the card routine does for
// every card: the drawn word, wordNo and Text17 move on by tickNo. Past the twelfth word the word
// counts round the list, its translation with it. The Morse card keeps the letter drawn, which
// its card routine rebuilds the code from; the cycle counters move on all the same.
TEST(ShuffleAfterPause, MovesTheDrawnWordOnByTheTicksRoundTheList)
{
    for (const LanguageCase &row : {LanguageCases[0], LanguageCases[4], LanguageCases[5]}) {
        const bool morse = row.words == &Codes;
        for (int earlierDraws = 0; earlierDraws <= 2; ++earlierDraws) {
            const int drawn = nthDraw(row, earlierDraws + 1);
            for (int ticks = 1; ticks <= 11; ++ticks) {
                SCOPED_TRACE(std::string(row.name) + ", draw " + std::to_string(earlierDraws + 1) + ", " + std::to_string(ticks) + " ticks");
                CardSession run(row.speak, row.learn);
                frmDUseFlash &w = run.w();
                w.Check1.value = 1;
                run.nextWord();
                if (earlierDraws > 0) {
                    w.Check2.value = 1;
                    run.nextWord(earlierDraws);
                    w.Check2.value = 0;
                    run.nextWord();
                }
                w.Slider1.userMove(2);
                for (int i = 0; i < ticks; ++i)
                    w.Timer1_Timer();
                run.click(w.cmdPause);
                const int wordNo = w.wordNo;
                const double text17 = frmDUseFlash::num(w.Text17);
                w.Check2.value = 1;
                run.nextWord();

                EXPECT_EQ(positionOnCard(w, row), morse ? drawn : (drawn + ticks) % 12) << w.Label1.caption() << " / " << w.Label7.caption();
                EXPECT_EQ(w.Text4.text, decimalText(Text4::None));
                // Text17 reaching 13 starts its count again at 1 (NEXT WORD's own rule); for Morse
                // Code, 12 ends the cycle in the card routine.
                if (!(morse && text17 + ticks == 12)) {
                    EXPECT_EQ(int(w.wordNo), wordNo + 1 + ticks);
                    EXPECT_EQ(frmDUseFlash::num(w.Text17), text17 + ticks == 13 ? 1 : text17 + ticks);
                }
                // One catch-up per PAUSE: the next shuffled click shows its own draw.
                run.nextWord();
                EXPECT_EQ(positionOnCard(w, row), nthDraw(row, earlierDraws + 2));
            }
        }
    }
}

// A catch-up can take wordNo past the twelfth word; the next unshuffled click counts it round the
// cycle and shows a word of the list with its translation, not a word of the next language.
TEST(ShuffleAfterPause, NextUnshuffledClickCountsTheCycleRound)
{
    const LanguageCase &row = LanguageCases[0];
    CardSession run(row.speak, row.learn);
    frmDUseFlash &w = run.w();
    w.Check1.value = 1;
    run.nextWord(2);
    w.Slider1.userMove(2);
    for (int i = 0; i < 11; ++i)
        w.Timer1_Timer();
    run.click(w.cmdPause);
    w.Check2.value = 1;
    run.nextWord();
    ASSERT_EQ(int(w.wordNo), 14);
    w.Check2.value = 0;
    run.nextWord();
    EXPECT_EQ(int(w.wordNo), 3);
    EXPECT_EQ(w.Label1.caption(), "WANN");
    EXPECT_EQ(w.Label7.caption(), "WHEN");
    run.nextWord();
    EXPECT_EQ(w.Label1.caption(), "WO");
}

TEST(CherokeeShuffle, KeepsTheCardBitmap)
{
    CardSession run("Cherokee", "Cherokee");
    frmDUseFlash &w = run.w();
    run.nextWord(3);
    const int card = w.Image1.bitmap;
    w.Check2.value = 1;
    for (int i = 0; i < 20; ++i) {
        run.nextWord();
        EXPECT_EQ(w.Image1.bitmap, card) << "click " << i + 1;
    }
}

// SHUFFLE ticked before the very first click: every language shows its word on a card.
TEST(ShuffleFromTheFirstClick, ShowsACard)
{
    for (const LanguageCase &row : LanguageCases) {
        SCOPED_TRACE(row.name);
        CardSession run(row.speak, row.learn);
        frmDUseFlash &w = run.w();
        w.Check1.value = 1;
        w.Check2.value = 1;
        run.nextWord();
        EXPECT_GE(positionOnCard(w, row), 0);
        EXPECT_GE(w.Image1.bitmap, 101);
        EXPECT_LE(w.Image1.bitmap, 106);
        if (row.shows == Shows::Cherokee) {
            run.nextWord();
            EXPECT_EQ(w.Image1.bitmap, 101);
        }
    }
}

} // namespace
} // namespace ct::test
