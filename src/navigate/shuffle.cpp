// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

// The picture box and translation label of a shuffled card for the text languages, Morse Code and
// Russian, by the card number in Text5.
// clang-format off
constexpr CardTable ShuffleCards = {{
    {.picture = Place{5600, 2200}, .translation = Place{5750, 3250}},
    {.picture = Place{4450,  650}, .translation = Place{5550, 1550}},
    {.picture = Place{4700, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{4250, 2450}, .translation = Place{4900, 3350}},
    {.picture = Place{4550, 2700}, .translation = Place{5400, 3650}},
    {.picture = Place{4500, 3400}, .translation = Place{5950, 4550}},
}};

// The same for Cherokee, where only the picture box moves.
constexpr CardTable CherokeeShuffleCards = {{
    {.picture = Place{5500, 2000}},
    {.picture = Place{5300,  400}},
    {.picture = Place{5300,  600}},
    {.picture = Place{4400, 2200}},
    {.picture = Place{5300, 2250}},
    {.picture = Place{6100, 2900}},
}};
// clang-format on

} // namespace

void frmDUseFlash::nextWordShufflePath()
{
    // A shuffled run is driven by NEXT WORD alone.
    Picture1.visible = false;
    Label1.visible = true;
    cmdBack1.enabled = false;
    cmdTabber.enabled = false;
    cmdListn.enabled = false;
    Timer1.enabled = false;
    cmdTimer2.enabled = false;

    if (learnLangV == Russian) {
        put(Text12, picNo);
        put(Text13, picNo + 1);
    } else if (learnLangV == Cherokee) {
        put(Text12, cherPicNo);
        put(Text13, cherPicNo + 1);
    } else {
        put(Text12, learnId);
        put(Text13, learnId + 1);
    }

    // r x 12 rounds to 0..12; 12 lies past the list and is drawn again, so the first word,
    // which only the lower half-step reaches, comes half as often as each of the others.
    int k = 0;
    do {
        cardPos = num(Text5);
        k = static_cast<int>(roundHalfEven(toolkit.random() * WordsPerList));
        learnId = num(Text8) + k;
        picNo = learnId;
        cherPicNo = learnId;
    } while (k > WordsPerList - 1);
    speakId = num(Text3) + k;

    // A shuffle on the window's very first click finds no card in Text5. The text languages get
    // theirs from DoPrint; the picture languages draw it here from the table, and the Cherokee
    // run keeps the card of Text5 for as long as it lasts, so they start on card 1.
    if ((learnLangV == Russian || learnLangV == Cherokee) && !onCard(cardPos)) {
        cardPos = 1;
        put(Text5, cardPos);
    }

    if (learnLangV == Cherokee)
        nextWordCherokeeShuffle();
    else
        nextWordTextShuffle();
}

// The shuffled card of the text languages, Morse Code and Russian.
void frmDUseFlash::nextWordTextShuffle()
{
    showCardAt(ShuffleCards);
    put(Text18, speakId);
    put(Text19, speakId);
    if (learnLangV == Russian)
        put(Text22, picNo);
    else
        put(Text22, learnId);
    Label7.setCaption(text(speakId));
    if (learnLangV == Russian) {
        // Shown by the epilogue; the Russian shuffle calls no card routine.
        Picture1.enabled = true;
        Picture1.loadPicture(russianPicture(picNo));
    }

    halfW = wholeHalf(Label7.width);
    midX = halfW + Label7.left;
    Picture1.left = midX - wholeHalf(Picture1.width);

    Label7.visible = Check1.value == 1;
    put(Text7, Text7::NextCard);
    cardPos = cardPos + 1;
    if (cardPos == 7)
        cardPos = 1;
    put(Text5, cardPos);

    if (learnLangV != Russian) {
        // The word was drawn at random, so it is no timer card, whose ids would move DoPrint's
        // card off the word drawn. A PAUSE mark stays: DoPrint moves the drawn word on by the
        // ticks taken, round the list.
        put(Text21, Text21::Normal);
        // DoPrint rebuilds a Morse Code card from nextSpeakId - 1; point it at the letter drawn.
        if (learnLangV == MorseCode)
            nextSpeakId = speakId + 1;
        DoPrint();
    }
    nextWordEpilogue();
}

void frmDUseFlash::nextWordCherokeeShuffle()
{
    Label1.visible = false;
    showCardAt(CherokeeShuffleCards);
    Label7.setCaption(text(speakId));
    Picture1.loadPicture(cherokeePicture(cherPicNo));
    put(Text19, speakId);
    put(Text22, cherPicNo);
    cDoPrint();
    // Text5 is not rewritten and cDoPrint reads the card from it, so the card stays.
    if (cardPos == 6)
        cardPos = 0;
    cardPos = cardPos + 1;
    nextWordEpilogue();
}

} // namespace ct
