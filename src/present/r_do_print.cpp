// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>

namespace ct
{

namespace
{

struct RussianCardRow {
    int bitmap;
    Place picture;
    Place translation;
};

// By cardPos 1..6.
// clang-format off
constexpr std::array<RussianCardRow, 6> RussianCards = {{
    {101, {5600, 2200}, {5750, 3250}},
    {102, {4450, 650},  {5550, 1550}},
    {103, {4700, 1000}, {5350, 2000}},
    {104, {5950, 2450}, {5400, 3350}},
    {105, {4550, 2700}, {5400, 3800}},
    {106, {4500, 3400}, {5950, 4550}},
}};
// clang-format on

// The translation of Russian picture n is catalogue id n + offset, by known language 0..4.
// clang-format off
constexpr std::array<int, 5> TranslationOffset = {
    100, // English
    112, // German
    124, // Spanish
    136, // French
    148, // Italian
};
// clang-format on

constexpr int Russian = 5;
constexpr int PastLastPicture = 13;
constexpr int TagRightButtonHeld = 4; // Text4, while the right button is down on NEXT WORD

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

    if (onCard(cardPos)) {
        const RussianCardRow &row = RussianCards[static_cast<std::size_t>(cardPos - 1)];
        Image1.bitmap = row.bitmap;
        Picture1.move(row.picture.left, row.picture.top);
        Label7.move(row.translation.left, row.translation.top);
    }

    if (!showTranslation) {
        Label7.visible = false;
    } else if (learnLangV == Russian && speakLangV >= 0 && speakLangV <= 4) {
        speakId = picNo + TranslationOffset[static_cast<std::size_t>(int(speakLangV))];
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

    if (num(Text4) == TagRightButtonHeld) {
        if (picNo == 10)
            Label7.top = 3300;
        Label7.visible = true;
        Label7.enabled = true;
        Label7.setCaption(text(speakId));
    }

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
