// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BACK shows the word before the one on the card and steps the card one place back. It is a
// look back, not a move: wordNo stays, so the next NEXT WORD goes on where NEXT WORD left off.
// The text languages step their ids down and wrap by the press counter; Russian and Cherokee
// walk back from the word that was current when the walk began and wrap to it below word 1.
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

// Where BACK puts the card and its labels, by cardPos 1..6.
// clang-format off
constexpr CardTable TextCards = {{
    {.word = Place{1850, 2200}, .wordWidth = 8895},
    {.word = Place{2450,  650}, .wordWidth = 7000},
    {.word = Place{1300, 1000}, .wordWidth = 8895},
    {.word = Place{1100, 2750}, .wordWidth = 8400},
    {.word = Place{2350, 2700}, .wordWidth = 7000},
    {.word = Place{2500, 3400}, .wordWidth = 7800},
}};
constexpr CardTable RussianCards = {{
    {.picture = Place{6600, 2200}, .translation = Place{5300, 3350}},
    {.picture = Place{4000,  650}, .translation = Place{5550, 1950}},
    {.picture = Place{8700, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{4000, 2450}, .translation = Place{4700, 3350}},
    {.picture = Place{6550, 2700}, .translation = Place{5400, 3750}},
    {.picture = Place{7500, 3400}, .translation = Place{5850, 4450}},
}};
constexpr CardTable CherokeeCards = {{
    {.picture = Place{5600, 2200}, .translation = Place{5300, 3350}},
    {.picture = Place{5100,  750}, .translation = Place{5550, 2750}},
    {.picture = Place{5400, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{4400, 2450}, .translation = Place{4700, 3350}},
    {.picture = Place{5000, 2700}, .translation = Place{5400, 3750}},
    {.picture = Place{6000, 3400}, .translation = Place{5850, 4450}},
}};
// clang-format on

// One card place back: from the first place to the last.
Integer wrapBelowFirstCard(Integer cardPos)
{
    return cardPos == 0 ? Integer(6) : cardPos;
}

// A word number brought into the list's 1..12, counting round the list: 0 is word 12, 13 word 1.
int wordInList(int word)
{
    return ((word - 1) % WordsPerList + WordsPerList) % WordsPerList + 1;
}

} // namespace

void frmDUseFlash::cmdBack1_Click()
{
    // Before the first NEXT WORD click no word has been shown and the registers hold no ids to
    // step back from. NEXT WORD is the only operation that copies the first ids of the lists,
    // which are never 0 once the language window has filled them, so both copies still being
    // 0 means it has not run yet.
    if (speakFirstV == 0 && learnFirstV == 0)
        return;

    cmdListn.enabled = false;
    cmdTabber.enabled = false;
    Timer1.enabled = false;
    cmdTimer2.enabled = false;
    Slider1.enabled = false;
    cmdXList.enabled = false;
    Label7.visible = false;
    cmdNextL.enabled = true;
    RichTextBox1.visible = false;
    put(Text21, Text21::Back);
    put(Text6, Text6::Back);
    backCount += 1;

    if (num(Text2) == Cherokee)
        backCherokeePath();
    else if (num(Text2) == Russian)
        backRussianPath();
    else
        backTextPath();
}

void frmDUseFlash::backCherokeePath()
{
    // The card shown before the press.
    cardPos = num(Text5);
    put(Text18, cherPicNo);
    put(Text19, speakId);
    put(Text22, cherPicNo);
    cardPos = wrapBelowFirstCard(cardPos - 1);
    showCardAt(CherokeeCards);
    // The first press of a walk takes the current word as its start.
    backRun += 1;
    if (backRun == 1) {
        backStart = wordNo;
        chBackPic = wordNo;
    }
    // A start past the twelve words (wordNo after a catch-up, or 0 after a timer cycle) is
    // counted round into the list, so the walk names pictures 11..22.
    if (backStart > 23) {
        put(Text17, 23);
        backStart = 23;
    }
    backStart = wordInList(backStart);
    // Below word 1 the walk wraps to its start. A step count carried over from an earlier walk
    // can exceed a new start; it wraps the same way.
    chBackSteps += 1;
    chBackPic = backStart - chBackSteps + 10;
    if (chBackPic <= 10) {
        chBackSteps = 0;
        chBackPic = backStart + 10;
    }
    if (Check1.value != 1)
        Label7.visible = false;
    speakId = backStart - chBackSteps + num(Text3) - 1;
    if (speakId == num(Text3) - 1)
        speakId = backStart + FirstNameId - 1;
    cherPicNo = chBackPic;
    if (cherPicNo <= 10)
        cherPicNo = backStart + 10;
    Picture1.loadPicture(cherokeePicture(cherPicNo));
    put(Text22, cherPicNo);
    if (Check1.value == 1)
        Label7.setCaption(text(speakId));
    put(Text19, speakId);
    put(Text5, cardPos);
    cDoPrint();
    Picture1.visible = true;
    Label7.visible = Check1.value == 1;
}

void frmDUseFlash::backRussianPath()
{
    // The first press of a walk takes the current word as its start.
    put(Text17, wordNo);
    backRun += 1;
    if (backRun == 1) {
        // wordNo is 0 after the timer ended a cycle; count it round into the list so the walk
        // names pictures 1..12.
        backStart = wordInList(static_cast<int>(Integer(num(Text17))));
        ruBackPos = backStart;
    }
    // Below word 1 the walk wraps to its start and the step count restarts. A step count
    // carried over from an earlier walk can exceed a new start; it wraps the same way.
    ruBackSteps += 1;
    ruBackPos = backStart - ruBackSteps;
    if (ruBackPos < 1)
        ruBackPos = backStart;
    if (ruBackSteps >= backStart)
        ruBackSteps = 0;
    // The translation follows the picture only when it is shown.
    if (Check1.value == 1) {
        speakId = num(Text3) + backStart - ruBackSteps - 1;
        if (speakId == num(Text3) - 1)
            speakId = backStart + num(Text3) - 1;
    }
    // A French speaker always gets the French word of the picture.
    picNo = ruBackPos;
    if (speakLangV == French && learnLangV == Russian)
        speakId = picNo + FrenchOffset;
    Picture1.loadPicture(russianPicture(picNo));
    if (Check1.value == 1)
        Label7.setCaption(text(speakId));
    cardPos = num(Text5) - 1;
    cardPos = wrapBelowFirstCard(cardPos);
    showCardAt(RussianCards);
    put(Text5, cardPos);
    put(Text18, speakId);
    put(Text19, speakId);
    put(Text22, picNo);
    rDoPrint();
    Label7.visible = Check1.value == 1;
}

void frmDUseFlash::backTextPath()
{
    // The card place lives in the variable.
    cardPos = wrapBelowFirstCard(cardPos - 1);
    showCardAt(TextCards);
    // It stays hidden.
    Label7.enabled = true;
    Label7.setFontSize(18);
    learnId = num(Text22) - 1;
    speakId = num(Text19) - 1;
    // Below the first word the press wraps to the word whose place in the list is the number of
    // presses so far, counted round the twelve words so it stays in the list.
    if (learnId == num(Text8) - 1) {
        const int place = (backCount - 1) % WordsPerList;
        learnId = num(Text8) + place;
        speakId = num(Text3) + place;
    }
    Label7.setCaption(text(speakId));
    put(Text19, speakId);
    put(Text22, learnId);
    DoPrint();
    if (Check1.value == 1)
        Label7.visible = true;
}

} // namespace ct
