// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The right mouse button on NEXT WORD: held down it shows the translation of the card on show,
// released it hides it again. The word itself does not move. Every press, of any button, leaves
// the mode tag at normal; every release clears the right-button tag.
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

constexpr int RightButton = 2;

} // namespace

void frmDUseFlash::cmdNextL_MouseDown(int button)
{
    if (button == RightButton) {
        Label7.enabled = true;
        Label7.visible = true;
        // Tells rDoPrint the translation was asked for by the right button. The learned language
        // is read from its register, which holds it also before the first NEXT WORD.
        const double learnCode = num(Text2);
        if (learnCode == Russian)
            put(Text4, Text4::RightButtonHeld);
        cardPos = num(Text5);
        put(Text7, Text7::RightButton);
        // The known-side id of the card on show; each path reads its learned side.
        speakId = num(Text19);
        // Each path draws the card again with the translation.
        if (learnCode == MorseCode)
            rightButtonMorseCodePath();
        else if (isTextLanguage(learnCode))
            rightButtonTextPath();
        else if (learnCode == Russian)
            rightButtonRussianPath();
        else if (learnCode == Cherokee)
            rightButtonCherokeePath();
        else
            learnId = num(Text22);
        put(Text19, speakId);
    }
    put(Text16, Text16::Normal);
}

void frmDUseFlash::rightButtonTextPath()
{
    learnId = num(Text22);
    cardPos = num(Text5);
    DoPrint();
}

void frmDUseFlash::rightButtonMorseCodePath()
{
    learnId = num(Text22);
    // At the end of its cycle Morse Code goes back to the first letter.
    if (num(Text17) == WordsPerList)
        put(Text17, 1);
    if (speakId == FirstMorseCodeId) {
        stepNo = 1;
        put(Text17, 1);
        put(Text18, FirstLetterId);
        speakId = FirstLetterId;
        wordNo = 1;
    }
    // The letter whose code is on show.
    speakId = num(Text17) + FirstLetterId - 1;
    if (speakId == FirstLetterId - 1)
        speakId = FirstLetterId;
    DoPrint();
}

void frmDUseFlash::rightButtonRussianPath()
{
    picNo = num(Text22);
    // Before the first card Text22 holds no picture; like the text and Cherokee cards, whose card
    // routines show their first word for an id still unset, the card shows picture 1. rDoPrint
    // reads the picture from Text22.
    if (picNo < 1) {
        picNo = 1;
        put(Text22, picNo);
    }
    // The speak word that belongs to the picture.
    speakId = num(Text3) + picNo - 1;
    put(Text19, speakId);
    put(Text5, cardPos);
    Label7.enabled = true;
    Label7.visible = true;
    rDoPrint();
    put(Text4, Text4::None);
}

void frmDUseFlash::rightButtonCherokeePath()
{
    cherPicNo = num(Text22);
    // The Cherokee cycle has run out: start it again.
    if (stepNo == 13) {
        speakId = 149;
        cherPicNo = 0;
        wordNo = 0;
        stepNo = 0;
    }
    cardPos = num(Text5);
    Label7.top = Picture1.top + 1600;
    // The right button shows the name of the picture on the card and leaves the picture where it
    // is, as it does for a text word: the mark of PAUSE waits for the next card drawn, whichever
    // button draws it.
    const bool paused = num(Text4) == Text4::Paused;
    if (paused)
        put(Text4, Text4::None);
    cDoPrint();
    if (paused)
        put(Text4, Text4::Paused);
    if (cherPicNo < CherokeeFirstPicture)
        speakId = FirstNameId;
    Label7.enabled = true;
    Label7.visible = true;
}

void frmDUseFlash::cmdNextL_MouseUp(int button)
{
    if (button == RightButton)
        Label7.visible = false;
    put(Text7, Text7::None);
}

} // namespace ct
