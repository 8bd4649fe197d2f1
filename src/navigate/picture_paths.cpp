// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

// The picture box and translation label of NEXT WORD for Russian, by cardPos 1..6.
// clang-format off
constexpr CardTable RussianCards = {{
    {.picture = Place{5600, 2200}, .translation = Place{5300, 3350}},
    {.picture = Place{5450,  650}, .translation = Place{5550, 1950}},
    {.picture = Place{5700, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{5950, 2450}, .translation = Place{5200, 3350}},
    {.picture = Place{5550, 2700}, .translation = Place{5400, 3750}},
    {.picture = Place{5500, 3400}, .translation = Place{5850, 4450}},
}};

// The same for Cherokee.
constexpr CardTable CherokeeCards = {{
    {.picture = Place{5500, 2000}, .translation = Place{5500, 3500}},
    {.picture = Place{5300,  400}, .translation = Place{5300,  900}},
    {.picture = Place{5300,  600}, .translation = Place{5300, 2100}},
    {.picture = Place{4900, 2500}, .translation = Place{4600, 3750}},
    {.picture = Place{5300, 2100}, .translation = Place{5300, 3950}},
    {.picture = Place{6100, 2800}, .translation = Place{6300, 4700}},
}};
// clang-format on

// The last word of the English list, "HE": after it the Russian list starts again.
constexpr int LastEnglishWord = FirstWordId + WordsPerList - 1;
constexpr int PastLastNameId = FirstNameId + WordsPerList;

} // namespace

void frmDUseFlash::nextWordRussianPath()
{
    Picture1.setAutoSize(true);
    cmdBack1.enabled = true;
    Timer1.enabled = true;

    if (Check2.value == 1) {
        nextWordShufflePath();
        return;
    }

    // Russian steps on from the card and picture the registers hold, not from the variables.
    cardPos = num(Text5);
    speakId = num(Text19);
    picNo = num(Text22);
    put(Text17, wordNo);

    Label1.visible = false;

    cardPos = cardPos + 1;
    if (cardPos == 7)
        cardPos = 1;
    learnId = cardPos;

    picNo = picNo + 1;
    if (picNo == 13 || picNo == 331)
        picNo = 1;
    if (speakId == LastEnglishWord) {
        speakId = num(Text3);
        picNo = 1;
    }

    put(Text5, cardPos);
    put(Text13, picNo);
    put(Text22, picNo);
    put(Text18, speakId);
    put(Text19, speakId);
    Label6.setCaption("R");

    showCardAt(RussianCards);
    if (Check1.value != 1)
        Label7.visible = false;
    Picture1.visible = false; // until rDoPrint shows the new picture
    put(Text15, Label7.left);
    put(Text9, Text9::TranslationShown);
    nextWordRussianPicture();
}

// The picture of picNo with the picNo-th word of the known list; the Russian card ends the click,
// no epilogue follows.
void frmDUseFlash::nextWordRussianPicture()
{
    speakId = num(Text3) - 1 + picNo;
    Label7.setCaption(text(speakId));
    Picture1.foreColor = Black;
    Picture1.loadPicture(russianPicture(picNo));
    Label7.visible = Check1.value == 1;

    put(Text19, speakId);
    put(Text22, picNo);
    put(Text16, Text16::Normal);
    put(Text5, cardPos);
    if (num(Text21) != Text21::Normal && num(Text22) == 1)
        Picture1.left += 1000;
    rDoPrint();
}

void frmDUseFlash::nextWordCherokeePath()
{
    // The n-th word of the cycle is picture n + 10.
    picNo = wordNo - 1;
    cherPicNo = wordNo + 10;

    cardPos = cardPos + 1;
    if (cardPos == 0 || cardPos == 7)
        cardPos = 1;

    speakId = num(Text19);
    if (speakId >= PastLastNameId)
        speakId = FirstNameId;

    put(Text17, wordNo);
    put(Text18, speakId);
    Picture1.enabled = true;
    put(Text5, cardPos);

    showCardAt(CherokeeCards);
    Label6.setCaption("C");
    Picture1.visible = true;

    put(Text19, speakId);
    put(Text22, cherPicNo);
    put(Text13, cherPicNo);
    if (Check1.value == 1)
        Label7.visible = true;

    speakId = NameOffset + cherPicNo;
    put(Text21, Text21::Normal);
    cDoPrint();

    put(Text5, cardPos);
    nextWordEpilogue();
}

} // namespace ct
