// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>

namespace ct
{

namespace
{

struct TickCardRow {
    int bitmap;
    Place word; // Label1, text languages and Morse Code
    Place russianPicture; // Picture1, Russian
    Place russianTranslation; // Label7, Russian
};

// Card positions of a tick, by cardPos 1..6.
// clang-format off
constexpr std::array<TickCardRow, 6> TickCards = {{
    {101, {6600, 2200}, {5600, 2200}, {5750, 3250}},
    {102, {3650, 650},  {4450, 650},  {5550, 1550}},
    {103, {1300, 1000}, {4700, 1000}, {5350, 2000}},
    {104, {1100, 2850}, {5950, 2450}, {5400, 3350}},
    {105, {1850, 2700}, {4550, 2700}, {5400, 3800}},
    {106, {2500, 3400}, {4500, 3400}, {5950, 4550}},
}};
// clang-format on

constexpr int Russian = 5;
constexpr int Cherokee = 6;
constexpr int MorseCode = 7;

constexpr int FlashingRequested = 15; // Text20
constexpr int Stopped = 14; // Text20
constexpr int PauseMark = 16; // Text4
constexpr int TickMark = 17; // Text4
constexpr int TickBackTag = 51; // Text6
constexpr int TickAdvanceTag = 21; // Text7
constexpr int TickCaller = 31; // Text21

constexpr int TicksPerCycle = 12;
constexpr int RussianPictures = 12;
constexpr int CherokeeFirstPicture = 11;
constexpr int CherokeePastLastPicture = 23;
constexpr int CherokeeFirstName = 185;
constexpr int CherokeeNameOffset = 174;

const TickCardRow *rowOf(int cardPos)
{
    return onCard(cardPos) ? &TickCards[static_cast<std::size_t>(cardPos - 1)] : nullptr;
}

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
    put(Text20, FlashingRequested);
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
    put(Text20, FlashingRequested);
    Timer1.enabled = true;
}

void frmDUseFlash::cmdPause_Click()
{
    put(Text20, Stopped);
    put(Text4, PauseMark);
    put(Text21, 0);
    Timer1.enabled = false;
    cmdNextL.enabled = true;
}

void frmDUseFlash::Timer1_Timer()
{
    // A tick before the first card shows nothing and leaves the timer as it is.
    if (!nextWordHasRun(*this))
        return;

    put(Text21, TickCaller);
    cmdNextL.enabled = false;
    cmdPause.enabled = true;

    if (num(Text20) == Stopped) {
        Timer1.enabled = false;
        cmdNextL.enabled = true;
        put(Text5, cardPos);
        return;
    }

    Timer1.enabled = true;
    put(Text4, TickMark);
    put(Text6, TickBackTag);
    put(Text7, TickAdvanceTag);
    put(Text21, TickCaller);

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

    const TickCardRow *row = rowOf(cardPos);
    if (learnLangV == Russian) {
        // The tick counts on from the manual position, so it can name pictures past the twelfth;
        // they count round the twelve pictures, and the card routine gives each its translation.
        picNo = 1 + (((picNo - 1) % RussianPictures) + RussianPictures) % RussianPictures;
        put(Text22, picNo);
        if (row) {
            showCard(cardPos);
            Picture1.move(row->russianPicture.left, row->russianPicture.top);
            Label7.move(row->russianTranslation.left, row->russianTranslation.top);
        }
        Picture1.loadPicture(russianPictureOfTimer(picNo));
        if (Check1.value == 1)
            Label7.setCaption(text(speakId));
        else
            Label7.visible = false;
        put(Text5, cardPos);
        rDoPrint();
    } else if (learnLangV == Cherokee) {
        if (cherPicNo >= CherokeePastLastPicture) {
            cherPicNo = CherokeeFirstPicture;
            speakId = CherokeeFirstName;
            stepNo = 1;
        }
        speakId = cherPicNo + CherokeeNameOffset;
        put(Text5, cardPos);
        put(Text4, TickMark); // keeps the catch-up after PAUSE from firing
        cDoPrint();
    } else if (learnLangV < Russian || learnLangV == MorseCode) {
        if (row) {
            showCard(cardPos);
            Label1.move(row->word.left, row->word.top);
        }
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

    put(Text5, cardPos);
}

} // namespace ct
