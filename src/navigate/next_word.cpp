// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>
#include <string_view>

namespace ct
{

namespace
{

struct TextCardRow {
    int bitmap;
    Place word;
    Place translation;
};

// The card, word label and translation label of the text path, by cardPos 1..6.
// clang-format off
constexpr std::array<TextCardRow, 6> TextCards = {{
    {101, {6600, 2200}, {5900, 3350}},
    {102, {3650, 650},  {5550, 1950}},
    {103, {1300, 1000}, {5350, 2000}},
    {104, {1100, 2850}, {5400, 3350}},
    {105, {1850, 2700}, {5400, 3750}},
    {106, {2500, 3400}, {5850, 4450}},
}};
// clang-format on

// One-letter marks of the text languages, by code 0..4 (Morse Code has none).
constexpr std::array<std::string_view, 5> LanguageLetters = {"E", "G", "S", "F", "I"};

constexpr int Russian = 5;
constexpr int Cherokee = 6;
constexpr int MorseCode = 7;
constexpr int CycleLength = 12;

constexpr int ListLeft = 14; // Text20, after EXIT LIST or PAUSE
constexpr int ListUnderway = 20; // Text20, while MAKE LIST makes a list
constexpr int CallerTimer = 31; // Text21, the card was last drawn by the timer tick
constexpr int CallerInList = 2; // Text21, NEXT WORD inside a practice list
constexpr int TranslationShown = 9; // Text9

constexpr Size WorkingWindow {12000, 9000};
constexpr double WordFontSize = 36;
constexpr int CardImageHeight = 6000;

void setLanguageLetter(Label &label, int code)
{
    if (code >= 0 && code < static_cast<int>(LanguageLetters.size()))
        label.setCaption(std::string(LanguageLetters[static_cast<std::size_t>(code)]));
}

} // namespace

void frmDUseFlash::cmdNextL_Click()
{
    // NEXT WORD is the one operation that takes the languages from the registers; every other
    // operation works with the copies it leaves.
    speakLangV = num(Text1);
    learnLangV = num(Text2);
    speakFirstV = num(Text3);
    learnFirstV = num(Text8);

    // After the twelfth word the cycle starts again. The catch-up after PAUSE adds the ticks to
    // wordNo and can take it past 12; it then counts round the cycle, so this click still shows
    // a word of the list.
    if (wordNo >= CycleLength)
        wordNo = wordNo % CycleLength;
    wordNo = wordNo + 1;
    clickNo = clickNo + 1;
    put(Text16, 1);

    Label7.setAutoSize(true);
    Label1.setAutoSize(true);
    Picture1.setAutoSize(true);
    RichTextBox1.visible = false; // the help page closes on NEXT WORD

    if (learnLangV == Cherokee)
        cmdTabber.toolTip = "Tabs 5 Syllables per click";
    else if (learnLangV < Cherokee)
        cmdTabber.toolTip = "Skips 30 Words per click";

    // The first word of a cycle without its translation starts from no word at all.
    if (Check1.value != 1 && wordNo < 2) {
        speakId = 0;
        learnId = 0;
    }

    cmdTabber.enabled = true;
    Slider1.enabled = true;
    Timer1.enabled = true;
    cmdBack1.enabled = true;
    Check1.enabled = true;
    // A practice list has just been left: the timer stays off.
    if (num(Text20) == ListLeft)
        Timer1.enabled = false;

    // A Russian speaker is treated as English.
    if (speakLangV == Russian)
        speakLangV = 0;

    if (Check1.value != 1)
        cmdNextL.toolTip = "Right Click for Translation";
    cmdTimer2.enabled = true;
    cmdListn.enabled = true;

    if (num(Text2) == Cherokee) {
        Timer1.enabled = true;
        Slider1.enabled = true;
        cmdBack1.enabled = true;
        cmdPause.enabled = true;
        cmdListn.enabled = true;
        Picture1.setAutoSize(true);
    }

    // The working look, on every click: a window the user moved jumps back to the centre.
    Label7.backColor = CardColour;
    Label1.backColor = CardColour;
    Picture1.backColor = CardColour;
    Label1.setFontSize(WordFontSize);
    window.width = WorkingWindow.width;
    window.height = WorkingWindow.height;
    const Size screen = toolkit.screenSize();
    // A window position is no Integer variable: a large screen must not clip it.
    window.left = static_cast<int>(roundHalfEven((screen.width - window.width) / 2.0));
    window.top = static_cast<int>(roundHalfEven((screen.height - window.height) / 2.0));
    Image1.height = CardImageHeight;

    const double learnCode = num(Text2);
    if (learnCode == Russian) {
        Timer1.enabled = true;
        Slider1.enabled = true;
        cmdPause.enabled = true;
        cmdBack1.enabled = true;
        cmdListn.enabled = true;
        cmdNextL.enabled = true;
        put(Text16, 5);
        nextWordRussianPath();
    } else if (learnCode == Cherokee) {
        Label1.visible = false;
        put(Text16, 1);
        if (Check2.value == 1)
            nextWordShufflePath();
        else
            nextWordCherokeePath();
    } else {
        if (Check2.value == 1)
            nextWordShufflePath();
        else
            nextWordTextPath();
    }
}

void frmDUseFlash::nextWordTextPath()
{
    Label1.visible = true;

    // The ids the previous card showed.
    const double previousLearnId = num(Text22);
    const double previousSpeakId = num(Text19);

    put(Text17, wordNo);

    // The card moves on by itself, independent of the word.
    if (cardPos == 6)
        cardPos = 0;
    cardPos = cardPos + 1;
    if (onCard(cardPos)) {
        const TextCardRow &row = TextCards[static_cast<std::size_t>(cardPos - 1)];
        Image1.bitmap = row.bitmap;
        Label1.move(row.word.left, row.word.top);
        Label7.move(row.translation.left, row.translation.top);
    }

    setLanguageLetter(Label6, learnLangV);

    picNo = previousLearnId;
    if (learnLangV == MorseCode && previousLearnId == 185)
        picNo = 173;

    if (Check1.value != 1) {
        Label7.setCaption("");
        Label7.visible = false;
    } else {
        Label7.visible = true;
    }

    put(Text4, 0); // clears the PAUSE mark

    // The translation that follows this one. After the twelfth word of a text language the
    // list goes round, so it is the second word. Morse Code does not take that turn here: its
    // card routine builds both ids from this value, and the twelfth letter must still show L.
    double t = num(Text3) + wordNo - 1;
    if (num(Text21) == CallerTimer)
        t = learnLangV == MorseCode ? previousLearnId - 12 : previousSpeakId;
    if (learnLangV != MorseCode && t == num(Text3) + 11)
        t = num(Text3);
    nextSpeakId = t + 1;

    // The n-th click of a cycle shows the n-th word of both lists.
    learnId = num(Text8) + wordNo - 1;
    speakId = num(Text3) + wordNo - 1;
    put(Text18, speakId);
    put(Text19, speakId);
    put(Text13, learnId);
    put(Text22, learnId);

    if (num(Text20) == ListUnderway)
        put(Text21, CallerInList);

    DoPrint();

    put(Text19, speakId);
    put(Text22, learnId);
    setLanguageLetter(Label3, speakLangV);
    put(Text15, Label1.left);

    nextWordEpilogue();
}

void frmDUseFlash::nextWordEpilogue()
{
    if (num(Text2) == Russian || num(Text2) == Cherokee) {
        Picture1.visible = true;
        Label1.visible = false;
    } else {
        Picture1.visible = false;
    }

    stepNo = stepNo + 1;
    if (Check1.value == 1)
        put(Text9, TranslationShown);

    if (learnLangV == Cherokee)
        return;

    // One past the last letter: Morse Code starts counting its steps again.
    if (num(Text2) == MorseCode && speakId == 173)
        stepNo = 0;
    put(Text13, learnId);
    if (learnLangV != Russian && num(Text17) == 13) {
        put(Text17, 1);
        stepNo = 1;
    }

    if (Check1.value != 1) {
        Label7.visible = false;
        Label7.setCaption("");
    }
    put(Text5, cardPos);

    // The card routine runs once more; without SHOW TRANSLATION the translation label stays
    // hidden but holds the translation, ready for the right button.
    if (learnLangV < Russian || learnLangV == MorseCode) {
        put(Text14, 51);
        DoPrint();
    }

    speakId = clickNo;
    put(Text16, 1);
}

} // namespace ct
