// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/card_session.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

using Words = std::array<const char *, 12>;

constexpr Words English = {"WHO", "WHAT", "WHEN", "WHERE", "WHY", "HOW", "IF", "THEN", "ELSE", "I", "YOU", "HE"};
constexpr Words German = {"WER", "WAS", "WANN", "WO", "WARUM", "WIE", "WENN", "DANN", "SONST", "ICH", "DU", "ER"};
constexpr Words Spanish = {"QUIEN", "QUE", "CUANDO", "DONDE", "POR QUÉ", "CÓMO", "SI", "ENTONCES", "OTRO", "YO", "USTED", "EL"};
constexpr Words Letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
constexpr Words Codes = {". -", "- . . .", "- . - .", "- . .", ".", ". . - .", "- - .", ". . . .", ". .", ". - - -", "- . -", ". - . ."};
constexpr Words Syllables = {"A", "Ga", "Ka", "Ha", "La / HLa", "Ma", "Na", "HNa", "Nah", "Qua", "S", "Sa"};

const std::string RussianFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\";
const std::string CherokeeFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\";

struct At {
    int left;
    int top;
};

// Where the card puts its labels, by card 1..6, as the user sees them after a NEXT WORD click.
constexpr std::array<int, 6> TextWordTop = {2200, 650, 1000, 2850, 2700, 3400};
constexpr std::array<At, 6> TextTranslation = {{{5750, 3250}, {5550, 1500}, {5350, 2000}, {5350, 3750}, {5000, 3650}, {5950, 4350}}};
constexpr std::array<At, 6> MorseTranslation = {{{5750, 3250}, {5550, 1500}, {5350, 2000}, {5600, 3750}, {5000, 3650}, {5950, 4350}}};
constexpr std::array<int, 6> RussianPictureTop = {2200, 650, 1000, 2450, 2700, 3400};
constexpr std::array<At, 6> RussianTranslation = {{{5750, 3250}, {5550, 1550}, {5350, 2000}, {5400, 3350}, {5400, 3800}, {5950, 4550}}};
constexpr std::array<At, 6> CherokeePicture = {{{5900, 1700}, {5450, 650}, {5700, 700}, {5250, 2200}, {5350, 2150}, {6000, 2850}}};

enum class Card { Text, Morse, Russian, Cherokee };

struct CycleCase {
    const char *name;
    const char *speak;
    const char *learn;
    bool showTranslation;
    Card card;
    Words words; // the word on the card; for pictures unused
    Words translations;
};

// A register holds a decimal integer, or is still empty because nothing wrote it.
bool holdsDecimalOrNothing(const std::string &text)
{
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    if (i == text.size())
        return text.empty();
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

int half(int width)
{
    return width / 2;
}

// The file the picture box shows on the n-th click of a cycle (1..12).
std::string pictureFile(Card card, int n)
{
    if (card == Card::Russian)
        return RussianFolder + std::to_string(n) + ".JPG";
    return CherokeeFolder + std::to_string(n + 10) + ".JPG";
}

const CycleCase CycleCases[] = {
    {"english_learns_german", "English", "German", false, Card::Text, German, English},
    {"english_learns_german_translation_shown", "English", "German", true, Card::Text, German, English},
    {"german_learns_spanish", "German", "Spanish", false, Card::Text, Spanish, German},
    {"morse_code", "English", "Morse Code", false, Card::Morse, Codes, Letters},
    {"morse_code_translation_shown", "Morse Code", "Morse Code", true, Card::Morse, Codes, Letters},
    {"russian_known_english", "English", "Russian", false, Card::Russian, {}, English},
    {"russian_known_english_translation_shown", "English", "Russian", true, Card::Russian, {}, English},
    {"russian_known_german_translation_shown", "German", "Russian", true, Card::Russian, {}, German},
    {"russian_known_german", "German", "Russian", false, Card::Russian, {}, German},
    {"cherokee", "Cherokee", "Cherokee", false, Card::Cherokee, {}, Syllables},
    {"cherokee_translation_shown", "English", "Cherokee", true, Card::Cherokee, {}, Syllables},
};

class TwelveWordsAndRound : public ::testing::TestWithParam<CycleCase>
{
};

// Twelve clicks show the twelve words in order on cards 1..6 twice; the thirteenth shows the
// first word again on card 1.
TEST_P(TwelveWordsAndRound, ShowsEachWordOnItsCard)
{
    const CycleCase &c = GetParam();
    CardSession s(c.speak, c.learn);
    frmDUseFlash &w = s.w();
    w.Check1.value = c.showTranslation ? 1 : 0;

    for (int click = 1; click <= 13; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        w.cmdNextL_Click();
        const int n = (click - 1) % 12 + 1;
        const int card = (click - 1) % 6 + 1;
        const auto row = static_cast<std::size_t>(card - 1);

        EXPECT_EQ(w.Image1.bitmap, 100 + card);
        EXPECT_EQ(int(w.cardPos), card);
        EXPECT_EQ(w.Text5.text, std::to_string(card));
        // Without SHOW TRANSLATION the label is hidden but already holds the translation.
        EXPECT_EQ(w.Label7.caption(), c.translations[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(w.Label7.visible, c.showTranslation);

        switch (c.card) {
        case Card::Text:
        case Card::Morse: {
            EXPECT_EQ(w.Label1.caption(), c.words[static_cast<std::size_t>(n - 1)]);
            EXPECT_TRUE(w.Label1.visible);
            EXPECT_FALSE(w.Picture1.visible);
            const At at = (c.card == Card::Morse ? MorseTranslation : TextTranslation)[row];
            EXPECT_EQ(w.Label7.left, at.left);
            EXPECT_EQ(w.Label7.top, at.top);
            EXPECT_EQ(w.Label1.top, TextWordTop[row]);
            EXPECT_EQ(w.Label1.left + half(w.Label1.width), w.Label7.left + half(w.Label7.width));
            EXPECT_EQ(w.Text17.text, c.card == Card::Morse && n == 12 && !c.showTranslation ? "0" : std::to_string(n));
            break;
        }
        case Card::Russian:
            EXPECT_EQ(w.Picture1.file(), pictureFile(c.card, n));
            EXPECT_TRUE(w.Picture1.visible);
            EXPECT_FALSE(w.Label1.visible);
            EXPECT_EQ(w.Label7.left, RussianTranslation[row].left);
            EXPECT_EQ(w.Label7.top, RussianTranslation[row].top);
            EXPECT_EQ(w.Picture1.top, RussianPictureTop[row]);
            EXPECT_EQ(w.Picture1.left + half(w.Picture1.width), w.Label7.left + half(w.Label7.width));
            EXPECT_EQ(w.Text22.text, std::to_string(n));
            break;
        case Card::Cherokee:
            EXPECT_EQ(w.Picture1.file(), pictureFile(c.card, n));
            EXPECT_TRUE(w.Picture1.visible);
            EXPECT_FALSE(w.Label1.visible);
            EXPECT_EQ(w.Picture1.left, CherokeePicture[row].left);
            EXPECT_EQ(w.Picture1.top, CherokeePicture[row].top);
            EXPECT_EQ(w.Label7.top, w.Picture1.top + 1500);
            EXPECT_EQ(w.Label7.left + half(w.Label7.width), w.Picture1.left + half(w.Picture1.width));
            EXPECT_EQ(w.Text22.text, std::to_string(n + 10));
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NextWord, TwelveWordsAndRound, ::testing::ValuesIn(CycleCases), RowName());

// The third click from English to German shows the third German word on card 3, its English
// word held in the translation label, shown only with SHOW TRANSLATION ticked.
TEST(NextWordThirdClick, ShowsWannOnCardThree)
{
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "translation shown" : "translation not shown");
        CardSession s("English", "German");
        frmDUseFlash &w = s.w();
        w.Check1.value = ticked ? 1 : 0;
        s.nextWord(3);
        EXPECT_EQ(w.Label1.caption(), "WANN");
        EXPECT_TRUE(w.Label1.visible);
        EXPECT_EQ(w.Label7.visible, ticked);
        EXPECT_EQ(w.Label7.caption(), "WHEN");
        EXPECT_EQ(w.Image1.bitmap, 103);
        EXPECT_EQ(int(w.cardPos), 3);
        EXPECT_EQ(int(w.wordNo), 3);
    }
}

struct ToolTipCase {
    const char *name;
    const char *learn;
    bool showTranslation;
    const char *tabTip;
    const char *nextTip;
};

const ToolTipCase ToolTipCases[] = {
    {"german", "German", false, "Skips 30 Words per click", "Right Click for Translation"},
    {"russian", "Russian", false, "Skips 30 Words per click", "Right Click for Translation"},
    {"cherokee", "Cherokee", false, "Tabs 5 Syllables per click", "Right Click for Translation"},
    {"morse_code_leaves_tab_tip", "Morse Code", false, "", "Right Click for Translation"},
    {"translation_shown_leaves_next_tip", "Italian", true, "Skips 30 Words per click", ""},
};

class ToolTips : public ::testing::TestWithParam<ToolTipCase>
{
};

TEST_P(ToolTips, FirstClickSetsThem)
{
    const ToolTipCase &c = GetParam();
    CardSession s("English", c.learn);
    s.w().Check1.value = c.showTranslation ? 1 : 0;
    s.nextWord(1);
    EXPECT_EQ(s.w().cmdTabber.toolTip, c.tabTip);
    EXPECT_EQ(s.w().cmdNextL.toolTip, c.nextTip);
}

INSTANTIATE_TEST_SUITE_P(NextWord, ToolTips, ::testing::ValuesIn(ToolTipCases), RowName());

TEST(NextWordToolTips, TickingTheBoxLaterKeepsTheRightClickTip)
{
    CardSession s("English", "German");
    s.nextWord(1);
    s.w().Check1.value = 1;
    s.nextWord(1);
    EXPECT_EQ(s.w().cmdNextL.toolTip, "Right Click for Translation");
}

struct NextSpeakCase {
    const char *name;
    const char *speak;
    const char *learn;
    int afterTwelfth;
};

// After the twelfth word a text language looks ahead to the second word of its list; Morse
// Code looks ahead past its twelfth letter, so the twelfth card can still show L.
const NextSpeakCase NextSpeakCases[] = {
    {"english_speaker", "English", "German", 102},
    {"german_speaker", "German", "French", 114},
    {"morse_code", "Morse Code", "Morse Code", 173},
};

class NextSpeakAfterTwelfth : public ::testing::TestWithParam<NextSpeakCase>
{
};

TEST_P(NextSpeakAfterTwelfth, LooksAhead)
{
    const NextSpeakCase &c = GetParam();
    CardSession s(c.speak, c.learn);
    s.nextWord(12);
    EXPECT_EQ(int(s.w().nextSpeakId), c.afterTwelfth);
}

INSTANTIATE_TEST_SUITE_P(NextWord, NextSpeakAfterTwelfth, ::testing::ValuesIn(NextSpeakCases), RowName());

// The end of a Morse cycle: the twelfth click shows L and ends the cycle in the card routine.
TEST(NextWordMorseCode, TwelfthClickShowsLAndEndsTheCycle)
{
    CardSession s("English", "Morse Code");
    s.nextWord(12);
    frmDUseFlash &w = s.w();
    EXPECT_EQ(w.Label1.caption(), ". - . .");
    EXPECT_EQ(w.Label7.caption(), "L");
    EXPECT_EQ(int(w.wordNo), 0);
    EXPECT_EQ(int(w.tickNo), 1);
    EXPECT_EQ(w.Text17.text, "0");
}

struct TimerAfterListCase {
    const char *name;
    const char *learn;
    bool timerEnabled;
};

// A practice list has just been left: the click stops the timer, except where the Russian and
// Cherokee paths switch it on again.
const TimerAfterListCase TimerAfterListCases[] = {
    {"text_language_stops_timer", "German", false},
    {"morse_code_stops_timer", "Morse Code", false},
    {"russian_restarts_timer", "Russian", true},
    {"cherokee_restarts_timer", "Cherokee", true},
};

class TimerAfterList : public ::testing::TestWithParam<TimerAfterListCase>
{
};

TEST_P(TimerAfterList, ClickAfterListLeft)
{
    const TimerAfterListCase &c = GetParam();
    CardSession s("English", c.learn);
    s.w().Text20.text = decimalText(Text20::Stop);
    s.nextWord(1);
    EXPECT_EQ(s.w().Timer1.enabled, c.timerEnabled);
}

INSTANTIATE_TEST_SUITE_P(NextWord, TimerAfterList, ::testing::ValuesIn(TimerAfterListCases), RowName());

TEST(NextWordWorkingLook, EveryClickBringsTheWindowBack)
{
    CardSession s("English", "German");
    frmDUseFlash &w = s.w();
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        w.cmdNextL_Click();
        EXPECT_EQ(w.window.width, 12000);
        EXPECT_EQ(w.window.height, 9000);
        const Size screen = s.tk.screenSize();
        EXPECT_EQ(w.window.left, (screen.width - 12000) / 2);
        EXPECT_EQ(w.window.top, (screen.height - 9000) / 2);
        EXPECT_EQ(w.Label1.font().size, 36);
        EXPECT_EQ(w.Image1.height, 6000);
        for (const Rgb colour : {w.Label1.backColor, w.Label7.backColor, w.Picture1.backColor})
            EXPECT_EQ(colour, (Rgb {255, 255, 149}));
        EXPECT_FALSE(w.RichTextBox1.visible);
        // The user moves the window away and opens a help page; the next click undoes both.
        w.window.left = 10;
        w.window.top = 20;
        w.RichTextBox1.visible = true;
    }
}

// An eight-k screen is wider than the Integer range in twips; the window is still centred.
TEST(NextWordWorkingLook, CentresOnAVeryWideScreen)
{
    struct WideScreen : HeadlessToolkit {
        using HeadlessToolkit::HeadlessToolkit;
        Size screenSize() override { return {7680 * 15, 4320 * 15}; }
    };
    WideScreen tk(CT_DATA_DIR);
    Form1 form(tk);
    form.cboD2Lang.text = "German";
    form.cmdDRip_Click();
    form.card->cmdNextL_Click();
    EXPECT_EQ(form.card->window.left, (7680 * 15 - 12000) / 2);
    EXPECT_EQ(form.card->window.top, (4320 * 15 - 9000) / 2);
}

struct PauseCase {
    const char *name;
    const char *learn;
    std::string shownAfterPause; // Label1 caption, or the picture file
    int wordNo;
    int pauseMark; // Text4 after the click: the Russian path leaves the mark alone
};

// PAUSE left its mark with the timer three ticks on. NEXT WORD clears the mark before the text
// card routine sees it, so text languages and Russian go on with the next word; the Cherokee
// card routine catches up with the timer.
const PauseCase PauseCases[] = {
    {"text_language_goes_on", "German", "WANN", 3, Text4::None},
    {"morse_code_goes_on", "Morse Code", "- . - .", 3, Text4::None},
    {"russian_goes_on", "Russian", RussianFolder + "3.JPG", 3, Text4::Paused},
    {"cherokee_catches_up", "Cherokee", CherokeeFolder + "16.JPG", 6, Text4::None},
};

class PauseMarkOnNextWord : public ::testing::TestWithParam<PauseCase>
{
};

TEST_P(PauseMarkOnNextWord, ThirdClick)
{
    const PauseCase &c = GetParam();
    CardSession s("English", c.learn);
    frmDUseFlash &w = s.w();
    s.nextWord(2);
    w.Text4.text = decimalText(Text4::Paused);
    w.tickNo = 3;
    s.nextWord(1);
    const bool picture = std::string(c.learn) == "Russian" || std::string(c.learn) == "Cherokee";
    EXPECT_EQ(picture ? w.Picture1.file() : w.Label1.caption(), c.shownAfterPause);
    EXPECT_EQ(int(w.wordNo), c.wordNo);
    EXPECT_EQ(w.Text4.text, decimalText(c.pauseMark));
}

INSTANTIATE_TEST_SUITE_P(NextWord, PauseMarkOnNextWord, ::testing::ValuesIn(PauseCases), RowName());

// A caller's mark in Text21 moves the first Russian picture 1000 twips right; the card routine
// then centres it under the translation all the same.
TEST(NextWordRussian, MarkedFirstPictureEndsCentred)
{
    CardSession s("English", "Russian");
    frmDUseFlash &w = s.w();
    w.Text21.text = decimalText(Text21::InList);
    s.nextWord(1);
    EXPECT_EQ(w.Picture1.file(), RussianFolder + "1.JPG");
    EXPECT_EQ(w.Picture1.left + half(w.Picture1.width), w.Label7.left + half(w.Label7.width));
}

TEST(NextWordRussian, RussianSpeakerIsTreatedAsEnglish)
{
    CardSession s("English", "German");
    frmDUseFlash &w = s.w();
    w.Text1.text = decimalText(ct::Russian);
    s.nextWord(2);
    EXPECT_EQ(int(w.speakLangV), ct::English);
    EXPECT_EQ(w.Label7.caption(), "WHAT");
}

struct LongRunCase {
    const char *name;
    const char *speak;
    const char *learn;
    const char *fourthWord; // Label1 caption, or the picture file
};

const LongRunCase LongRunCases[] = {
    {"english_learns_german", "English", "German", "WO"},
    {"morse_code", "Morse Code", "Morse Code", "- . ."},
    {"russian", "English", "Russian", "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\4.JPG"},
    {"cherokee", "Cherokee", "Cherokee", "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\14.JPG"},
};

class FortyThousandClicks : public ::testing::TestWithParam<LongRunCase>
{
};

// The counters of a long run reach the end of the Integer range; the run goes on, every
// register keeps a decimal integer and the words still come round in order.
TEST_P(FortyThousandClicks, KeepsRegistersDecimal)
{
    const LongRunCase &c = GetParam();
    CardSession s(c.speak, c.learn);
    frmDUseFlash &w = s.w();
    for (int click = 1; click <= 40000; ++click) {
        w.cmdNextL_Click();
        for (const TextField *reg : w.registers())
            if (!holdsDecimalOrNothing(reg->text))
                FAIL() << "click " << click << ": " << reg->name << " holds \"" << reg->text << "\"";
    }
    EXPECT_EQ(int(w.clickNo), Integer::Max);
    // 40000 is 3333 cycles of twelve and four words.
    const bool picture = std::string(c.learn) == "Russian" || std::string(c.learn) == "Cherokee";
    EXPECT_EQ(picture ? w.Picture1.file() : w.Label1.caption(), c.fourthWord);
}

INSTANTIATE_TEST_SUITE_P(NextWord, FortyThousandClicks, ::testing::ValuesIn(LongRunCases), RowName());

// Picture files that cannot be shown: the card shows without the picture and the run goes on.
struct BadPictureCase {
    const char *name;
    const char *contents; // nullptr: no file at all
};

const BadPictureCase BadPictureCases[] = {
    {"missing", nullptr},
    {"empty", ""},
    {"not_jpeg", "GIF89a this is not a JPEG"},
    {"truncated_jpeg", "\xFF\xD8\xFF\xE0\x00\x10JFIF"},
};

class BadPictures : public ::testing::TestWithParam<BadPictureCase>
{
};

TEST_P(BadPictures, CardShowsWithoutThePicture)
{
    const BadPictureCase &c = GetParam();
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / ("ct_bad_pictures_" + std::string(c.name));
    std::filesystem::remove_all(data);
    for (const char *folder : {"RDemo", "CDemo"}) {
        const auto dir = data / "QuillmarkDemo" / "VOCA!-Demo" / folder;
        std::filesystem::create_directories(dir);
        if (c.contents) {
            for (int n = 1; n <= 22; ++n)
                std::ofstream(dir / (std::to_string(n) + ".JPG"), std::ios::binary) << c.contents;
        }
    }
    for (const char *learn : {"Russian", "Cherokee"}) {
        SCOPED_TRACE(learn);
        CardSession s("English", learn, data);
        frmDUseFlash &w = s.w();
        w.Check1.value = 1;
        for (int click = 1; click <= 13; ++click) {
            w.cmdNextL_Click();
            EXPECT_FALSE(w.Picture1.loaded());
            EXPECT_EQ(w.Picture1.width, 255); // the box keeps its design size
            EXPECT_EQ(w.Picture1.height, 255);
            EXPECT_TRUE(w.Label7.visible);
        }
        EXPECT_EQ(w.Label7.caption(), std::string(learn) == "Russian" ? "WHO" : "A");
    }
    std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(NextWord, BadPictures, ::testing::ValuesIn(BadPictureCases), RowName());

TEST(NextWordPictures, NoDataFolderStillShowsTheCards)
{
    CardSession s("English", "Russian", std::filesystem::path(::testing::TempDir()) / "ct_no_such_data_folder");
    s.w().Check1.value = 1;
    s.nextWord(3);
    EXPECT_FALSE(s.w().Picture1.loaded());
    EXPECT_EQ(s.w().Label7.caption(), "WHEN");
}

} // namespace
} // namespace ct::test
