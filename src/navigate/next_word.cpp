// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

#include <array>
#include <string_view>

namespace ct
{

namespace
{

// The word label and translation label of the text path, by cardPos 1..6.
// clang-format off
constexpr CardTable TextCards = {{
    {.word = Place{6600, 2200}, .translation = Place{5900, 3350}},
    {.word = Place{3650,  650}, .translation = Place{5550, 1950}},
    {.word = Place{1300, 1000}, .translation = Place{5350, 2000}},
    {.word = Place{1100, 2850}, .translation = Place{5400, 3350}},
    {.word = Place{1850, 2700}, .translation = Place{5400, 3750}},
    {.word = Place{2500, 3400}, .translation = Place{5850, 4450}},
}};
// clang-format on

constexpr double WordFontSize = 36;
constexpr int CardImageHeight = 6000;

void setLanguageLetter(Label &label, int code)
{
    // A language without a letter leaves the label as it is.
    if (code >= 0 && code < LanguageCount && !Languages[static_cast<std::size_t>(code)].letter.empty())
        label.setCaption(std::string(Languages[static_cast<std::size_t>(code)].letter));
}

// The translation that follows the one NEXT WORD shows now. After the twelfth word of a text
// language the list goes round, so it is the second word. Morse Code does not take that turn
// here: its card routine builds both ids from this value, and the twelfth letter must still show L.
double followingTranslation(const frmDUseFlash &w, double previousLearnId, double previousSpeakId)
{
    using F = frmDUseFlash;
    double t = F::num(w.Text3) + w.wordNo - 1;
    if (F::num(w.Text21) == Text21::Timer)
        t = w.learnLangV == MorseCode ? previousLearnId - MorseCodeOffset : previousSpeakId;
    if (w.learnLangV != MorseCode && t == F::num(w.Text3) + WordsPerList - 1)
        t = F::num(w.Text3);
    return t + 1;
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
    // A Russian speaker is treated as English.
    if (speakLangV == Russian)
        speakLangV = English;

    // After the twelfth word the cycle starts again. The catch-up after PAUSE adds the ticks to
    // wordNo and can take it past 12; it then counts round the cycle, so this click still shows
    // a word of the list.
    if (wordNo >= WordsPerList)
        wordNo = wordNo % WordsPerList;
    wordNo = wordNo + 1;
    clickNo = clickNo + 1;
    put(Text16, Text16::Normal);
    // The first word of a cycle without its translation starts from no word at all.
    if (Check1.value != 1 && wordNo < 2) {
        speakId = 0;
        learnId = 0;
    }

    nextWordControls();
    nextWordWorkingLook();

    const double learnCode = num(Text2);
    if (learnCode == Russian) {
        Timer1.enabled = true;
        Slider1.enabled = true;
        cmdPause.enabled = true;
        cmdBack1.enabled = true;
        cmdListn.enabled = true;
        cmdNextL.enabled = true;
        put(Text16, Text16::RussianCard);
        nextWordRussianPath();
    } else if (learnCode == Cherokee) {
        Label1.visible = false;
        put(Text16, Text16::Normal);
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

void frmDUseFlash::nextWordControls()
{
    Label7.setAutoSize(true);
    Label1.setAutoSize(true);
    Picture1.setAutoSize(true);
    RichTextBox1.visible = false; // the help page closes on NEXT WORD

    if (learnLangV == Cherokee)
        cmdTabber.toolTip = "Tabs 5 Syllables per click";
    else if (isWordLanguage(learnLangV))
        cmdTabber.toolTip = "Skips 30 Words per click";

    cmdTabber.enabled = true;
    Slider1.enabled = true;
    Timer1.enabled = true;
    cmdBack1.enabled = true;
    Check1.enabled = true;
    // A practice list has just been left: the timer stays off.
    if (num(Text20) == Text20::Stop)
        Timer1.enabled = false;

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
}

// The working look, on every click: a window the user moved jumps back to the centre.
void frmDUseFlash::nextWordWorkingLook()
{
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
    showCardAt(TextCards);

    setLanguageLetter(Label6, learnLangV);

    picNo = previousLearnId;
    if (learnLangV == MorseCode && previousLearnId == FirstNameId)
        picNo = FirstMorseCodeId;

    if (Check1.value != 1) {
        Label7.setCaption("");
        Label7.visible = false;
    } else {
        Label7.visible = true;
    }

    put(Text4, Text4::None); // clears the PAUSE mark
    nextSpeakId = followingTranslation(*this, previousLearnId, previousSpeakId);

    // The n-th click of a cycle shows the n-th word of both lists.
    learnId = num(Text8) + wordNo - 1;
    speakId = num(Text3) + wordNo - 1;
    put(Text18, speakId);
    put(Text19, speakId);
    put(Text13, learnId);
    put(Text22, learnId);

    if (num(Text20) == Text20::List)
        put(Text21, Text21::InList);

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
        put(Text9, Text9::TranslationShown);

    if (learnLangV == Cherokee)
        return;

    // One past the last letter: Morse Code starts counting its steps again.
    if (num(Text2) == MorseCode && speakId == FirstMorseCodeId)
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
    if (isDrawnAsText(learnLangV)) {
        put(Text14, Text14::Redraw);
        DoPrint();
    }

    speakId = clickNo;
    put(Text16, Text16::Normal);
}

} // namespace ct
