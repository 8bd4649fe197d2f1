// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The right mouse button on NEXT WORD: held down it shows the translation of the card on show,
// released it hides it again. The word itself does not move. Every press, of any button, leaves
// the mode tag at normal; every release clears the right-button tag.
#include "cardwindow/frmDUseFlash.h"

namespace ct
{

namespace
{

constexpr int RightButton = 2;

constexpr int Russian = 5;
constexpr int Cherokee = 6;
constexpr int MorseCode = 7;

} // namespace

void frmDUseFlash::cmdNextL_MouseDown(int button)
{
    if (button == RightButton) {
        Label7.enabled = true;
        Label7.visible = true;
        // Tells rDoPrint the translation was asked for by the right button.
        if (learnLangV == Russian)
            put(Text4, 4);
        cardPos = num(Text5);
        put(Text7, 1);
        // The ids of the card on show.
        speakId = num(Text19);
        if (num(Text2) == Cherokee)
            cherPicNo = num(Text22);
        else if (num(Text2) == Russian)
            picNo = num(Text22);
        else
            learnId = num(Text22);
        // Before the first card Text22 holds no picture; like the text and Cherokee cards, whose
        // card routines show their first word for an id still unset, the card shows picture 1.
        // rDoPrint reads the picture from Text22.
        if (num(Text2) == Russian && picNo < 1) {
            picNo = 1;
            put(Text22, picNo);
        }
        // The Cherokee cycle has run out: start it again.
        if (num(Text2) == Cherokee && stepNo == 13) {
            speakId = 149;
            cherPicNo = 0;
            wordNo = 0;
            stepNo = 0;
        }
        // Morse Code at the end of its cycle goes back to the first letter.
        if (num(Text2) == MorseCode) {
            if (num(Text17) == 12)
                put(Text17, 1);
            if (speakId == 173) {
                stepNo = 1;
                put(Text17, 1);
                put(Text18, 161);
                speakId = 161;
                wordNo = 1;
            }
        }
        // Draw the card again with the translation.
        if (num(Text2) == MorseCode) {
            // The letter whose code is on show.
            speakId = num(Text17) + 160;
            if (speakId == 160)
                speakId = 161;
            DoPrint();
        } else if (num(Text2) < Russian) {
            cardPos = num(Text5);
            DoPrint();
        } else if (num(Text2) == Russian || num(Text2) == Cherokee) {
            if (num(Text2) == Cherokee) {
                cardPos = num(Text5);
                Label7.top = Picture1.top + 1600;
                cDoPrint();
            }
            if (num(Text2) == Russian) {
                // The speak word that belongs to the picture.
                speakId = num(Text3) + picNo - 1;
                put(Text19, speakId);
                put(Text5, cardPos);
            }
            if (num(Text2) == Cherokee && cherPicNo < 11)
                speakId = 185;
            Label7.enabled = true;
            Label7.visible = true;
            if (num(Text2) == Russian) {
                rDoPrint();
                put(Text4, 0);
            }
        }
        put(Text19, speakId);
    }
    // Every press, of any button, leaves the mode tag at normal.
    put(Text16, 1);
}

void frmDUseFlash::cmdNextL_MouseUp(int button)
{
    if (button == RightButton)
        Label7.visible = false;
    put(Text7, 0);
}

} // namespace ct
