// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

#include <array>

namespace ct
{

namespace
{

// Card positions of a tick, by cardPos 1..6: the word for the text languages and Morse Code, the
// picture and its translation for Russian.
// clang-format off
constexpr CardTable TextTickCards = {{
    {.word = Place{6600, 2200}},
    {.word = Place{3650,  650}},
    {.word = Place{1300, 1000}},
    {.word = Place{1100, 2850}},
    {.word = Place{1850, 2700}},
    {.word = Place{2500, 3400}},
}};
constexpr CardTable RussianTickCards = {{
    {.picture = Place{5600, 2200}, .translation = Place{5750, 3250}},
    {.picture = Place{4450,  650}, .translation = Place{5550, 1550}},
    {.picture = Place{4700, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{5950, 2450}, .translation = Place{5400, 3350}},
    {.picture = Place{4550, 2700}, .translation = Place{5400, 3800}},
    {.picture = Place{4500, 3400}, .translation = Place{5950, 4550}},
}};
// clang-format on

constexpr int TicksPerCycle = WordsPerList; // a tick to each card of the cycle
constexpr int CherokeePastLastPicture = CherokeeLastPicture + 1;

// NEXT WORD copies the learned list's first id into learnFirstV on every click, and that first
// id (Text8) is never 0; nothing else writes learnFirstV. So 0 there means no NEXT WORD click has
// run in this card window yet, and the tick has no list to show.
bool nextWordHasRun(const frmDUseFlash &w)
{
    return w.learnFirstV != 0;
}

// The flashing interval of a slider value: s = 1.5 - 1/v in single precision, 1000 / s rounded
// half to even. A value below 1 counts as 1.
int flashInterval(int sliderValue)
{
    const float v = static_cast<float>(sliderValue < 1 ? 1 : sliderValue);
    const float s = 1.5f - 1.0f / v;
    return static_cast<int>(roundHalfEven(1000.0f / s));
}

} // namespace

void frmDUseFlash::Slider1_Change()
{
    put(Text20, Text20::Timer);
    Check1.enabled = true;
    cmdNextL.enabled = false;
    cmdListn.enabled = false;
    cmdXList.enabled = false;
    cmdBack1.enabled = false;

    // Setting the value raises the change event again before setValue returns; that run sets
    // the interval for 1 and this one then sets it once more.
    if (Slider1.value() == 0)
        Slider1.setValue(1);

    Timer1.interval = flashInterval(Slider1.value());
}

void frmDUseFlash::cmdTimer2_Click()
{
    cmdNextL.enabled = false;
    cmdListn.enabled = false;
    put(Text20, Text20::Timer);
    Timer1.enabled = true;
}

void frmDUseFlash::cmdPause_Click()
{
    put(Text20, Text20::Stop);
    put(Text4, Text4::Paused);
    put(Text21, Text21::Normal);
    Timer1.enabled = false;
    cmdNextL.enabled = true;
}

void frmDUseFlash::Timer1_Timer()
{
    // A tick before the first card shows nothing and leaves the timer as it is.
    if (!nextWordHasRun(*this))
        return;

    put(Text21, Text21::Timer);
    cmdNextL.enabled = false;
    cmdPause.enabled = true;

    if (num(Text20) == Text20::Stop) {
        Timer1.enabled = false;
        cmdNextL.enabled = true;
        put(Text5, cardPos);
        return;
    }

    Timer1.enabled = true;
    put(Text4, Text4::Tick);
    put(Text6, Text6::Tick);
    put(Text7, Text7::Tick);
    put(Text21, Text21::Timer);

    tickNo = tickNo + 1;
    picNo = num(Text8) + stepNo + tickNo - 1;
    cardPos = num(Text5) + 1;
    if (cardPos == 7)
        cardPos = 1;
    cherPicNo = picNo;
    learnId = picNo;
    put(Text19, speakId);
    put(Text22, picNo);

    // The twelfth tick ends the cycle; picNo above was chosen before the reset.
    if (tickNo == TicksPerCycle) {
        tickNo = 0;
        wordNo = 0;
        backRun = 0;
        clickNo = 0;
    }

    if (learnLangV == Russian)
        tickRussianCard();
    else if (learnLangV == Cherokee)
        tickCherokeeCard();
    else if (isDrawnAsText(learnLangV))
        tickTextCard();

    put(Text5, cardPos);
}

void frmDUseFlash::tickRussianCard()
{
    // The tick counts on from the manual position, so it can name pictures past the twelfth; they
    // count round the twelve pictures, and the card routine gives each its translation.
    picNo = 1 + (((picNo - 1) % RussianPictures) + RussianPictures) % RussianPictures;
    put(Text22, picNo);
    showCardAt(RussianTickCards);
    Picture1.loadPicture(russianPictureOfTimer(picNo));
    if (Check1.value == 1)
        Label7.setCaption(text(speakId));
    else
        Label7.visible = false;
    put(Text5, cardPos);
    rDoPrint();
}

void frmDUseFlash::tickCherokeeCard()
{
    if (cherPicNo >= CherokeePastLastPicture) {
        cherPicNo = CherokeeFirstPicture;
        speakId = FirstNameId;
        stepNo = 1;
    }
    speakId = cherPicNo + NameOffset;
    put(Text5, cardPos);
    put(Text4, Text4::Tick); // keeps the catch-up after PAUSE from firing
    cDoPrint();
}

void frmDUseFlash::tickTextCard()
{
    showCardAt(TextTickCards);
    learnId = learnFirstV + tickNo;
    Label1.setCaption(text(learnId));
    if (Check1.value == 1) {
        speakId = speakFirstV + tickNo;
        Label7.setCaption(text(speakId));
    } else {
        Label7.visible = false;
    }
    DoPrint();
}

} // namespace ct
