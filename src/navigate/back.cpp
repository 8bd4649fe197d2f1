// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BACK shows the word before the one on the card and steps the card one place back. It is a
// look back, not a move: wordNo stays, so the next NEXT WORD goes on where NEXT WORD left off.
// The text languages step their ids down and wrap by the press counter; Russian and Cherokee
// walk back from the word that was current when the walk began and wrap to it below word 1.
#include "cardwindow/frmDUseFlash.h"

#include <array>

namespace ct
{

namespace
{

constexpr int Russian = 5;
constexpr int Cherokee = 6;
constexpr int WordsPerList = 12;

struct WordLabelRow {
    int bitmap;
    int left;
    int top;
    int width;
};

struct PictureRow {
    int bitmap;
    int pictureLeft;
    int pictureTop;
    int translationLeft;
    int translationTop;
};

// Where BACK puts the card and its labels, by cardPos 1..6. Each operation keeps its own tables.
// clang-format off
constexpr std::array<WordLabelRow, 6> TextCard = {{
    {101, 1850, 2200, 8895},
    {102, 2450,  650, 7000},
    {103, 1300, 1000, 8895},
    {104, 1100, 2750, 8400},
    {105, 2350, 2700, 7000},
    {106, 2500, 3400, 7800},
}};
constexpr std::array<PictureRow, 6> RussianCard = {{
    {101, 6600, 2200, 5300, 3350},
    {102, 4000,  650, 5550, 1950},
    {103, 8700, 1000, 5350, 2000},
    {104, 4000, 2450, 4700, 3350},
    {105, 6550, 2700, 5400, 3750},
    {106, 7500, 3400, 5850, 4450},
}};
constexpr std::array<PictureRow, 6> CherokeeCard = {{
    {101, 5600, 2200, 5300, 3350},
    {102, 5100,  750, 5550, 2750},
    {103, 5400, 1000, 5350, 2000},
    {104, 4400, 2450, 4700, 3350},
    {105, 5000, 2700, 5400, 3750},
    {106, 6000, 3400, 5850, 4450},
}};
// clang-format on

bool onCard(int cardPos)
{
    return cardPos >= 1 && cardPos <= 6;
}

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

void placePicture(frmDUseFlash &w, const PictureRow &row)
{
    w.Image1.bitmap = row.bitmap;
    w.Picture1.top = row.pictureTop;
    w.Picture1.move(row.pictureLeft, row.pictureTop);
    w.Label7.move(row.translationLeft, row.translationTop);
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

    // Every press, 1.
    cmdListn.enabled = false;
    cmdTabber.enabled = false;
    Timer1.enabled = false;
    cmdTimer2.enabled = false;
    Slider1.enabled = false;
    cmdXList.enabled = false;
    Label7.visible = false;
    cmdNextL.enabled = true;
    RichTextBox1.visible = false;
    // 2. and 3.
    put(Text21, 88);
    put(Text6, 2);
    backCount += 1;

    // 4.
    if (num(Text2) == Cherokee) {
        // 1. The card shown before the press.
        cardPos = num(Text5);
        put(Text18, cherPicNo);
        put(Text19, speakId);
        put(Text22, cherPicNo);
        // 2.
        cardPos = wrapBelowFirstCard(cardPos - 1);
        if (onCard(cardPos))
            placePicture(*this, CherokeeCard[cardPos - 1]);
        // 3. The first press of a walk takes the current word as its start.
        backRun += 1;
        if (backRun == 1) {
            backStart = wordNo;
            chBackPic = wordNo;
        }
        // 4. A start past the twelve words (wordNo after a catch-up, or 0 after a timer
        // cycle) is counted round into the list, so the walk names pictures 11..22.
        if (backStart > 23) {
            put(Text17, 23);
            backStart = 23;
        }
        backStart = wordInList(backStart);
        // 5. and 6. Below word 1 the walk wraps to its start. A step count carried over from an
        // earlier walk can exceed a new start; it wraps the same way.
        chBackSteps += 1;
        chBackPic = backStart - chBackSteps + 10;
        if (chBackPic <= 10) {
            chBackSteps = 0;
            chBackPic = backStart + 10;
        }
        // 7.
        if (Check1.value != 1)
            Label7.visible = false;
        // 8.
        speakId = backStart - chBackSteps + num(Text3) - 1;
        if (speakId == num(Text3) - 1)
            speakId = backStart + 184;
        // 9. and 10.
        cherPicNo = chBackPic;
        if (cherPicNo <= 10)
            cherPicNo = backStart + 10;
        Picture1.loadPicture(cherokeePicture(cherPicNo));
        put(Text22, cherPicNo);
        // 11. and 12.
        if (Check1.value == 1)
            Label7.setCaption(text(speakId));
        put(Text19, speakId);
        put(Text5, cardPos);
        // 13. and 14.
        cDoPrint();
        Picture1.visible = true;
        Label7.visible = Check1.value == 1;
    } else if (num(Text2) == Russian) {
        // 1. and 2. The first press of a walk takes the current word as its start.
        put(Text17, wordNo);
        backRun += 1;
        if (backRun == 1) {
            // wordNo is 0 after the timer ended a cycle; count it round into the list so the
            // walk names pictures 1..12.
            backStart = wordInList(static_cast<int>(Integer(num(Text17))));
            ruBackPos = backStart;
        }
        // 3. to 5. Below word 1 the walk wraps to its start and the step count restarts. A step
        // count carried over from an earlier walk can exceed a new start; it wraps the same way.
        ruBackSteps += 1;
        ruBackPos = backStart - ruBackSteps;
        if (ruBackPos < 1)
            ruBackPos = backStart;
        if (ruBackSteps >= backStart)
            ruBackSteps = 0;
        // 6. The translation follows the picture only when it is shown.
        if (Check1.value == 1) {
            speakId = num(Text3) + backStart - ruBackSteps - 1;
            if (speakId == num(Text3) - 1)
                speakId = backStart + num(Text3) - 1;
        }
        // 7. and 8. A French speaker always gets the French word of the picture, ids 137..148.
        picNo = ruBackPos;
        if (speakLangV == 3 && learnLangV == Russian)
            speakId = picNo + 136;
        // 9. and 10.
        Picture1.loadPicture(russianPicture(picNo));
        if (Check1.value == 1)
            Label7.setCaption(text(speakId));
        // 11.
        cardPos = num(Text5) - 1;
        cardPos = wrapBelowFirstCard(cardPos);
        if (onCard(cardPos))
            placePicture(*this, RussianCard[cardPos - 1]);
        // 12.
        put(Text5, cardPos);
        put(Text18, speakId);
        put(Text19, speakId);
        put(Text22, picNo);
        // 13. and 14.
        rDoPrint();
        Label7.visible = Check1.value == 1;
    } else {
        // Text languages and Morse Code. 1. and 2. The card place lives in the variable.
        cardPos = wrapBelowFirstCard(cardPos - 1);
        if (onCard(cardPos)) {
            const WordLabelRow &row = TextCard[cardPos - 1];
            Image1.bitmap = row.bitmap;
            Label1.move(row.left, row.top);
            Label1.width = row.width;
        }
        // 3. It stays hidden.
        Label7.enabled = true;
        Label7.setFontSize(18);
        // 4.
        learnId = num(Text22) - 1;
        speakId = num(Text19) - 1;
        // 5. Below the first word the press wraps to the word whose place in the list is the
        // number of presses so far, counted round the twelve words so it stays in the list.
        if (learnId == num(Text8) - 1) {
            const int place = (backCount - 1) % WordsPerList;
            learnId = num(Text8) + place;
            speakId = num(Text3) + place;
        }
        // 6. and 7.
        Label7.setCaption(text(speakId));
        put(Text19, speakId);
        put(Text22, learnId);
        DoPrint();
        // 8.
        if (Check1.value == 1)
            Label7.visible = true;
    }
}

} // namespace ct
