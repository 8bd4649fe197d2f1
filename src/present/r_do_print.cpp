// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

// By cardPos 1..6.
// clang-format off
constexpr CardTable RussianCards = {{
    {.picture = Place{5600, 2200}, .translation = Place{5750, 3250}},
    {.picture = Place{4450,  650}, .translation = Place{5550, 1550}},
    {.picture = Place{4700, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{5950, 2450}, .translation = Place{5400, 3350}},
    {.picture = Place{4550, 2700}, .translation = Place{5400, 3800}},
    {.picture = Place{4500, 3400}, .translation = Place{5950, 4550}},
}};
// clang-format on

constexpr int PastLastPicture = RussianPictures + 1;

} // namespace

void frmDUseFlash::rDoPrint()
{
    const bool showTranslation = Check1.value == 1;
    const bool shuffle = Check2.value == 1;

    if (!showTranslation)
        Label7.visible = false;
    put(Text19, speakId);
    picNo = num(Text22);
    Label7.visible = showTranslation;

    cardPos = num(Text5);
    if (cardPos == 7)
        cardPos = 1;
    ruShown = ruShown + 1;

    showCardAt(RussianCards);

    // The languages come from the registers: before the first NEXT WORD the copies NEXT WORD
    // takes of them are still 0, and TAB and the right button may already put a picture up.
    const double speakCode = num(Text1);
    if (!showTranslation) {
        Label7.visible = false;
    } else if (num(Text2) == Russian && hasPictureWords(speakCode)) {
        speakId = picNo + translationOffset(int(speakCode));
        Label7.setCaption(text(speakId));
    }

    // One past the twelfth picture: the list starts again at picture 1 and the first known word.
    if (picNo == PastLastPicture) {
        speakId = num(Text3);
        Label7.setCaption(text(speakId));
        wordNo = 1;
        tickNo = 0;
        stepNo = 0;
        put(Text17, 0);
        picNo = 1;
    }

    if (shuffle && learnLangV == Russian && cardPos == 6)
        Label7.top += 500;
    // The first Russian card of a shuffled run: the shuffle of NEXT WORD loads that picture itself.
    if (shuffle && ruShown == 1)
        return;

    // The translation shown for the right button is the picture's own. The hold tag can also be
    // a list length of 4 left behind by MAKE LIST, and then speakId may still name the word of
    // another picture (BACK and TAB keep it while SHOW TRANSLATION is unticked).
    if (num(Text4) == Text4::RightButtonHeld) {
        if (picNo == 10)
            Label7.top = 3300;
        Label7.visible = true;
        Label7.enabled = true;
        speakId = num(Text3) + picNo - 1;
        Label7.setCaption(text(speakId));
    }

    drawRussianPicture();
}

// The picture of picNo under its translation, and the card's state into the registers.
void frmDUseFlash::drawRussianPicture()
{
    // Centred with the width of the picture the box holds now, before the new one is loaded.
    halfW = wholeHalf(Label7.width);
    midX = halfW + Label7.left;
    Picture1.left = midX - wholeHalf(Picture1.width);

    Picture1.loadPicture(russianPicture(picNo));
    Picture1.visible = true;

    put(Text5, cardPos);
    put(Text19, speakId);
    put(Text22, picNo);
    put(Text18, speakId);
}

} // namespace ct
