// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>

namespace ct
{

namespace
{

struct ShuffleCardRow {
    int bitmap;
    Place picture;
    Place translation;
};

// The card, picture box and translation label of a shuffled card for the text languages, Morse
// Code and Russian, by the card number in Text5.
// clang-format off
constexpr std::array<ShuffleCardRow, 6> ShuffleCards = {{
    {101, {5600, 2200}, {5750, 3250}},
    {102, {4450, 650},  {5550, 1550}},
    {103, {4700, 1000}, {5350, 2000}},
    {104, {4250, 2450}, {4900, 3350}},
    {105, {4550, 2700}, {5400, 3650}},
    {106, {4500, 3400}, {5950, 4550}},
}};
// clang-format on

struct CherokeeShuffleRow {
    int bitmap;
    Place picture;
};

// The same for Cherokee, where only the picture box moves.
// clang-format off
constexpr std::array<CherokeeShuffleRow, 6> CherokeeShuffleCards = {{
    {101, {5500, 2000}},
    {102, {5300, 400}},
    {103, {5300, 600}},
    {104, {4400, 2200}},
    {105, {5300, 2250}},
    {106, {6100, 2900}},
}};
// clang-format on

constexpr int Russian = 5;
constexpr int Cherokee = 6;
constexpr int MorseCode = 7;

constexpr int WordsPerList = 12;
constexpr int DrawCardBitmap = 7; // Text7, for DoPrint

template<typename Row>
const Row *rowOf(const std::array<Row, 6> &table, int cardPos)
{
    return onCard(cardPos) ? &table[static_cast<std::size_t>(cardPos - 1)] : nullptr;
}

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

    if (learnLangV == Cherokee) {
        Label1.visible = false;
        if (const CherokeeShuffleRow *row = rowOf(CherokeeShuffleCards, cardPos)) {
            showCard(cardPos);
            Picture1.move(row->picture.left, row->picture.top);
        }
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
        return;
    }

    if (const ShuffleCardRow *row = rowOf(ShuffleCards, cardPos)) {
        showCard(cardPos);
        Picture1.move(row->picture.left, row->picture.top);
        Label7.move(row->translation.left, row->translation.top);
    }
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
    put(Text7, DrawCardBitmap);
    cardPos = cardPos + 1;
    if (cardPos == 7)
        cardPos = 1;
    put(Text5, cardPos);

    if (learnLangV != Russian) {
        // The word was drawn at random, so it is no timer card (Text21 31), whose ids would move
        // DoPrint's card off the word drawn. A PAUSE mark (Text4 16) stays: DoPrint moves the
        // drawn word on by the ticks taken, round the list.
        put(Text21, 0);
        // DoPrint rebuilds a Morse Code card from nextSpeakId - 1; point it at the letter drawn.
        if (learnLangV == MorseCode)
            nextSpeakId = speakId + 1;
        DoPrint();
    }
    nextWordEpilogue();
}

} // namespace ct
