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
constexpr CardTable CherokeeCards = {{
    {.picture = Place{5900, 1700}},
    {.picture = Place{5450,  650}},
    {.picture = Place{5700,  700}},
    {.picture = Place{5250, 2200}},
    {.picture = Place{5350, 2150}},
    {.picture = Place{6000, 2850}},
}};
// clang-format on

constexpr int FirstPicture = CherokeeFirstPicture;
constexpr int PastLastPicture = CherokeeLastPicture + 1;
// The name sits this far below the top of the picture.
constexpr int NameBelowPicture = 1500;

} // namespace

void frmDUseFlash::cDoPrint()
{
    Label7.backColor = CardColour;
    Label1.backColor = CardColour;
    Picture1.backColor = CardColour;

    // A Cherokee word is a picture; the word label stays out of the way.
    Label1.visible = false;
    Picture1.visible = false;

    cardPos = num(Text5);
    put(Text13, cherPicNo);

    showCardAt(CherokeeCards);

    if (cherPicNo < FirstPicture)
        cherPicNo = FirstPicture;
    if (cherPicNo == PastLastPicture)
        restartCherokeeCycle();

    // After PAUSE manual stepping goes on from where the timer stopped.
    if (num(Text4) == Text4::Paused) {
        cherPicNo = cherPicNo + tickNo;
        put(Text17, num(Text17) + tickNo);
        wordNo = wordNo + tickNo;
    }
    put(Text4, Text4::None);

    if (cherPicNo >= PastLastPicture)
        cherPicNo = FirstPicture;

    speakId = cherPicNo + NameOffset;
    Label7.setCaption(text(speakId));
    Picture1.loadPicture(cherokeePicture(cherPicNo));

    // The name is centred under the picture just loaded.
    picMidX = wholeHalf(Picture1.width) + Picture1.left;
    halfW = wholeHalf(Label7.width);
    Label7.left = picMidX - halfW;
    Label7.top = Picture1.top + NameBelowPicture;

    Picture1.visible = true;
    Label7.visible = Check1.value == 1;

    put(Text19, speakId);
    put(Text22, cherPicNo);
}

// Past the last picture the whole Cherokee cycle starts again at the first.
void frmDUseFlash::restartCherokeeCycle()
{
    backRun = 0;
    stepNo = 0;
    tickNo = 0;
    wordNo = 1;
    cherPicNo = FirstPicture;
    put(Text13, FirstPicture);
    put(Text17, FirstPicture);
    put(Text22, FirstPicture);
}

} // namespace ct
