// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/card_session.h"
#include "support/card_words.h"
#include "support/list_answers.h"
#include "support/rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

using testing::IsEmpty;

const char *const TooLong = "Listcount exceeds end of list. Please exit list and try again";

// What one MAKE LIST click leaves on the card: the word (its text, or the picture file), the
// translation (nullopt: hidden) and whether the too-long message came.
struct Shown {
    std::string word;
    std::optional<std::string> translation;
    bool message = false;
};

std::ostream &operator<<(std::ostream &os, const Shown &s)
{
    return os << s.word << " / " << (s.translation ? *s.translation : "(hidden)") << (s.message ? " + message" : "");
}

bool operator==(const Shown &a, const Shown &b)
{
    return a.word == b.word && a.translation == b.translation && a.message == b.message;
}

Shown shownOn(CardSession &run)
{
    frmDUseFlash &w = run.w();
    Shown s;
    const double learn = frmDUseFlash::num(w.Text2);
    if (learn == 5 || learn == 6) {
        s.word = w.Picture1.visible ? w.Picture1.file() : "(no picture)";
    } else {
        s.word = w.Label1.visible ? w.Label1.caption() : "(no word)";
    }
    if (w.Label7.visible)
        s.translation = w.Label7.caption();
    for (const DialogRecord &d : run.tk.takeDialogs())
        if (d.kind == DialogRecord::Kind::Message && d.prompt == TooLong)
            s.message = true;
    return s;
}

// A picture list step leaves the picture shown in Text22, the id of that picture's own word in the
// spoken list in Text18, shown or not, and the id after it in Text19, where the next step reads on.
void expectPictureRegisters(const frmDUseFlash &w)
{
    const double learn = frmDUseFlash::num(w.Text2);
    if (learn != 5 && learn != 6)
        return;
    const int picture = Integer(frmDUseFlash::num(w.Text22));
    EXPECT_EQ(w.Picture1.file(), learn == 5 ? russianFile(picture) : cherokeeFile(picture)) << "Text22 " << w.Text22.text;
    const int own = Integer(frmDUseFlash::num(w.Text3) + picture - frmDUseFlash::num(w.Text8));
    EXPECT_EQ(w.Text18.text, std::to_string(own)) << "the word of picture " << picture;
    EXPECT_EQ(w.Text19.text, std::to_string(own + 1)) << "the word after that of picture " << picture;
}

struct ListCase {
    const char *name;
    const char *speak;
    const char *learn;
    bool showTranslation;
    int nextClicks; // NEXT WORD clicks before the list: the word the list is made on
    const char *answer;
    std::vector<Shown> clicks; // one per MAKE LIST click
    bool buttonEnabledAtEnd;
};

const std::vector<ListCase> ListCases = {
    {"english_word4_count3", "German", "English", true, 4, "3",
        {{"WHY", "WARUM"}, {"HOW", "WIE"}, {"WHERE", "WO"}, {"WHY", "WARUM"}, {"HOW", "WIE"}, {"WHERE", "WO"}}, true},
    {"german_word4_count3_translation_hidden", "English", "German", false, 4, "3",
        {{"WARUM", std::nullopt}, {"WIE", std::nullopt}, {"WO", std::nullopt}, {"WARUM", std::nullopt}}, true},
    {"english_word10_count3_fits", "German", "English", true, 10, "3", {{"YOU", "DU"}, {"HE", "ER"}, {"I", "ICH"}, {"YOU", "DU"}, {"HE", "ER"}, {"I", "ICH"}},
        true},
    {"english_word10_count4_too_long", "German", "English", true, 10, "4", {{"WHAT", "WAS", true}}, false},
    {"morse_letter4_count3", "Morse Code", "Morse Code", true, 4, "3", {{".", "E"}, {". . - .", "F"}, {"- . .", "D"}, {".", "E"}}, true},
    {"morse_letter11_count14_runs_round_the_list", "Morse Code", "Morse Code", true, 11, "14",
        {{"- . . .", "B", true}, {"- . - .", "C", true}, {"- . .", "D", true}, {".", "E", true}, {". . - .", "F", true}, {"- - .", "G", true},
            {". . . .", "H", true}, {". .", "I", true}, {". - - -", "J", true}, {"- . -", "K", true}, {". - . .", "L", true}, {". -", "A", true},
            {"- . . .", "B", true}, {". -", "A", true}},
        true},
    {"russian_picture4_count3", "English", "Russian", true, 4, "3",
        {{russianFile(5), "WHY"}, {russianFile(6), "HOW"}, {russianFile(7), "IF"}, {russianFile(5), "WHY"}, {russianFile(6), "HOW"}, {russianFile(7), "IF"}},
        true},
    {"russian_picture4_count3_translation_hidden", "English", "Russian", false, 4, "3",
        {{russianFile(5), std::nullopt}, {russianFile(6), std::nullopt}, {russianFile(7), std::nullopt}, {russianFile(5), std::nullopt}}, true},
    {"russian_french_speaker_picture4_count3", "French", "Russian", true, 4, "3",
        {{russianFile(5), "POURQUOI"}, {russianFile(6), "COMMENT"}, {russianFile(7), "SI"}, {russianFile(5), "POURQUOI"}}, true},
    {"russian_picture8_count3_too_long", "English", "Russian", true, 8, "3", {{russianFile(9), "ELSE", true}}, false},
    {"cherokee_picture14_count3", "Cherokee", "Cherokee", true, 4, "3",
        {{cherokeeFile(15), "La / HLa"}, {cherokeeFile(16), "Ma"}, {cherokeeFile(17), "Na"}, {cherokeeFile(14), "Ha"}, {cherokeeFile(15), "La / HLa"}}, true},
    {"cherokee_picture14_count3_translation_hidden", "Cherokee", "Cherokee", false, 4, "3",
        {{cherokeeFile(15), std::nullopt}, {cherokeeFile(16), std::nullopt}, {cherokeeFile(17), std::nullopt}, {cherokeeFile(14), std::nullopt}}, true},
    // The length check lets this list reach 23, which names no picture: it starts over there.
    {"cherokee_picture20_count3_reaching_23", "Cherokee", "Cherokee", true, 10, "3",
        {{cherokeeFile(21), "S"}, {cherokeeFile(22), "Sa"}, {cherokeeFile(20), "Qua"}, {cherokeeFile(21), "S"}, {cherokeeFile(22), "Sa"},
            {cherokeeFile(20), "Qua"}},
        true},
    {"cherokee_picture20_count5_too_long", "Cherokee", "Cherokee", true, 10, "5", {{cherokeeFile(21), "S", true}}, false},
};

class ListSequence : public testing::TestWithParam<ListCase>
{
};

TEST_P(ListSequence, ShowsTheListWordsInOrder)
{
    const ListCase &row = GetParam();
    CardSession run(row.speak, row.learn);
    run.w().Check1.value = row.showTranslation ? 1 : 0;
    run.nextWord(row.nextClicks);
    run.tk.takeDialogs();

    for (std::size_t i = 0; i < row.clicks.size(); ++i) {
        SCOPED_TRACE("click " + std::to_string(i + 1));
        if (i == 0)
            run.makeList(row.answer);
        else
            run.listStep();
        EXPECT_EQ(shownOn(run), row.clicks[i]);
        expectPictureRegisters(run.w());
        EXPECT_EQ(run.w().cmdListn.caption, "Next Word");
        EXPECT_EQ(run.w().cmdListn.toolTip, "Click Here for next List Word");
    }
    EXPECT_EQ(run.w().cmdListn.enabled, row.buttonEnabledAtEnd);
    // Neither NEXT WORD nor BACK, TAB, TIMER or PAUSE lead on while the list runs.
    for (const CommandButton *b : {&run.w().cmdNextL, &run.w().cmdBack1, &run.w().cmdTabber, &run.w().cmdTimer2, &run.w().cmdPause})
        EXPECT_FALSE(b->enabled) << b->name;
    EXPECT_TRUE(run.w().cmdXList.enabled);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListSequence, testing::ValuesIn(ListCases), RowName());

// The MAKE LIST answers that make a list, or those that make none.
std::vector<ListAnswer> answersThat(List list)
{
    std::vector<ListAnswer> out;
    std::copy_if(makeListAnswers().begin(), makeListAnswers().end(), std::back_inserter(out), [list](const ListAnswer &a) { return a.list == list; });
    return out;
}

// Answers that make no list: the click changes nothing at all, and the next click asks again.
class RefusedCount : public testing::TestWithParam<ListAnswer>
{
};

TEST_P(RefusedCount, LeavesTheWindowAsItWas)
{
    CardSession run("English", "German");
    run.nextWord(4);
    run.tk.takeDialogs();
    const WindowState before = stateOf(run.w());

    run.makeList(GetParam().answer);

    const std::vector<DialogRecord> dialogs = run.tk.takeDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, DialogRecord::Kind::Input);
    EXPECT_EQ(dialogs[0].prompt, "How Many Words for This List?");
    EXPECT_EQ(dialogs[0].title, "MAKE LIST");
    EXPECT_THAT(changedKeys(before, stateOf(run.w())), IsEmpty());

    // No list was made, so the next click asks again and makes one.
    run.makeList("3");
    EXPECT_EQ(run.tk.takeDialogs().size(), 1u);
    EXPECT_EQ(run.w().Label1.caption(), "WARUM");
    EXPECT_EQ(run.w().cmdListn.caption, "Next Word");
}

INSTANTIATE_TEST_SUITE_P(Lists, RefusedCount, testing::ValuesIn(answersThat(List::Refused)), RowName());

// Answers that make a list, read as the leading number rounded half to even.
class AcceptedCount : public testing::TestWithParam<ListAnswer>
{
};

TEST_P(AcceptedCount, MakesAListOfThatLength)
{
    const ListAnswer &row = GetParam();
    CardSession run("English", "German");
    run.nextWord(4);
    run.tk.takeDialogs();

    run.makeList(row.answer);

    EXPECT_EQ(int(run.w().listCount), row.listCount);
    EXPECT_EQ(run.w().cmdListn.caption, "Next Word");
    bool message = false;
    for (const DialogRecord &d : run.tk.takeDialogs())
        message = message || (d.kind == DialogRecord::Kind::Message && d.prompt == TooLong);
    EXPECT_EQ(message, row.pastTheEndOnWord4);
    // The card shows a word of the list either way.
    const std::string word = run.w().Label1.caption();
    EXPECT_NE(std::find(German.begin(), German.end(), word), German.end()) << word;
}

INSTANTIATE_TEST_SUITE_P(Lists, AcceptedCount, testing::ValuesIn(answersThat(List::Made)), RowName());

TEST(ListBeforeFirstCard, MakeListDoesNothing)
{
    for (const char *learn : {"German", "Russian", "Cherokee", "Morse Code"}) {
        SCOPED_TRACE(learn);
        CardSession run("English", learn);
        const WindowState before = stateOf(run.w());
        run.makeList("3");
        EXPECT_THAT(run.tk.takeDialogs(), IsEmpty());
        EXPECT_THAT(changedKeys(before, stateOf(run.w())), IsEmpty());
    }
}

// The count goes into Text4, which DoPrint also reads as the PAUSE mark.
TEST(ListCount, SixteenIsTakenAsThePauseMark)
{
    struct Row {
        const char *name;
        const char *answer;
        const char *word;
        int wordNo;
    };
    for (const Row &row : {Row {"fifteen", "15", "WAS", 1}, Row {"sixteen", "16", "WO", 3}}) {
        SCOPED_TRACE(row.name);
        CardSession run("English", "German");
        run.nextWord(1);
        run.w().tickNo = 2;
        run.makeList(row.answer);
        EXPECT_EQ(run.w().Label1.caption(), row.word);
        EXPECT_EQ(int(run.w().wordNo), row.wordNo);
        EXPECT_EQ(run.w().Text4.text, decimalText(Text4::None));
    }
}

// EXIT LIST, NEXT WORD, MAKE LIST: the new list counts its offset on from the earlier one. Its
// first word lies listOffset places after the cycle word even where the carried offset is past
// the new list's end; from the next click on, the list starts over instead of running on.
struct AgainCase {
    const char *name;
    const char *speak;
    const char *learn;
    int firstListClicks; // clicks of the first list, made with 3 words on word 4
    const char *secondAnswer;
    Shown cycleWord; // NEXT WORD's word 5, on which the second list is made
    std::vector<Shown> clicks; // the second list
    int offsetAfterFirstClick;
};

const std::vector<AgainCase> AgainCases = {
    {"english_offset_carries_on", "German", "English", 1, "4", {"WHY", "WARUM"},
        {{"IF", "WENN"}, {"THEN", "DANN"}, {"WHY", "WARUM"}, {"HOW", "WIE"}, {"IF", "WENN"}}, 2},
    {"english_offset_had_wrapped", "German", "English", 3, "3", {"WHY", "WARUM"}, {{"HOW", "WIE"}, {"IF", "WENN"}, {"WHY", "WARUM"}, {"HOW", "WIE"}}, 1},
    {"english_offset_past_the_new_end", "German", "English", 2, "2", {"WHY", "WARUM"},
        {{"THEN", "DANN"}, {"WHY", "WARUM"}, {"HOW", "WIE"}, {"WHY", "WARUM"}, {"HOW", "WIE"}}, 3},
    {"morse_offset_past_the_new_end", "English", "Morse Code", 2, "2", {".", "E"},
        {{". . . .", "H"}, {".", "E"}, {". . - .", "F"}, {".", "E"}, {". . - .", "F"}}, 3},
    // A Russian list ends one picture later than a text list: with 2 words the carried offset 3
    // is exactly at the end, and the exact test of the first click wraps as well.
    {"russian_offset_at_the_new_end", "English", "Russian", 2, "2", {russianFile(7), "IF"},
        {{russianFile(8), "THEN"}, {russianFile(9), "ELSE"}, {russianFile(8), "THEN"}, {russianFile(9), "ELSE"}}, 1},
    {"russian_offset_past_the_new_end", "English", "Russian", 2, "1", {russianFile(7), "IF"},
        {{russianFile(10), "I"}, {russianFile(8), "THEN"}, {russianFile(8), "THEN"}}, 3},
    {"cherokee_offset_at_the_new_end", "Cherokee", "Cherokee", 2, "2", {cherokeeFile(15), "La / HLa"},
        {{cherokeeFile(15), "La / HLa"}, {cherokeeFile(16), "Ma"}, {cherokeeFile(17), "Na"}, {cherokeeFile(15), "La / HLa"}}, 0},
    {"cherokee_offset_past_the_new_end", "Cherokee", "Cherokee", 2, "1", {cherokeeFile(15), "La / HLa"},
        {{cherokeeFile(18), "HNa"}, {cherokeeFile(15), "La / HLa"}, {cherokeeFile(16), "Ma"}, {cherokeeFile(15), "La / HLa"}}, 3},
};

class ListAgain : public testing::TestWithParam<AgainCase>
{
};

TEST_P(ListAgain, AsksAgainAndCountsOn)
{
    const AgainCase &row = GetParam();
    CardSession run(row.speak, row.learn);
    run.w().Check1.value = 1;
    run.nextWord(4);
    run.makeList("3");
    for (int i = 1; i < row.firstListClicks; ++i)
        run.listStep();

    run.click(run.w().cmdXList);
    frmDUseFlash &w = run.w();
    EXPECT_FALSE(w.cmdListn.enabled);
    EXPECT_EQ(w.cmdListn.caption, "MAKE LIST");
    EXPECT_EQ(w.cmdListn.toolTip, "Click Here for next List Word");
    EXPECT_FALSE(w.cmdBack1.enabled);
    EXPECT_TRUE(w.cmdNextL.enabled);
    EXPECT_TRUE(w.cmdTimer2.enabled);
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_EQ(w.Text20.text, decimalText(Text20::Stop));
    EXPECT_EQ(w.Text16.text, decimalText(Text16::List));
    EXPECT_EQ(int(w.listBaseId), 0);
    EXPECT_EQ(int(w.listBaseSpeakId), 0);

    run.nextWord();
    run.tk.takeDialogs();
    EXPECT_EQ(shownOn(run), row.cycleWord);
    for (std::size_t i = 0; i < row.clicks.size(); ++i) {
        SCOPED_TRACE("click " + std::to_string(i + 1));
        if (i == 0)
            run.makeList(row.secondAnswer);
        else
            run.listStep();
        EXPECT_EQ(run.tk.takeDialogs().size(), i == 0 ? 1u : 0u);
        EXPECT_EQ(shownOn(run), row.clicks[i]);
        if (i == 0) {
            EXPECT_EQ(int(w.listOffset), row.offsetAfterFirstClick);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListAgain, testing::ValuesIn(AgainCases), RowName());

// A Cherokee offset carried so far that the new list's first picture would lie past the last
// picture: the list starts at its base, as any Cherokee list that would pass picture 22 does,
// and goes on from there.
TEST(CherokeeListAgain, PastTheLastPictureStartsAtTheBase)
{
    CardSession run("Cherokee", "Cherokee");
    frmDUseFlash &w = run.w();
    w.Check1.value = 1;
    run.nextWord(2);
    run.makeList("9");
    for (int i = 1; i < 8; ++i)
        run.listStep();
    ASSERT_EQ(int(w.listOffset), 8);
    run.click(w.cmdXList);
    run.nextWord(8);
    run.tk.takeDialogs();

    run.makeList("1");
    EXPECT_EQ(shownOn(run), (Shown {cherokeeFile(20), "Qua"}));
    EXPECT_EQ(int(w.listOffset), 0);
    run.listStep();
    EXPECT_EQ(shownOn(run), (Shown {cherokeeFile(21), "S"}));
    run.listStep();
    EXPECT_EQ(shownOn(run), (Shown {cherokeeFile(20), "Qua"}));
}

} // namespace
} // namespace ct::test
