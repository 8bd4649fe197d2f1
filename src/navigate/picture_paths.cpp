// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>

namespace ct
{

namespace
{

struct PictureCardRow {
    int bitmap;
    Place picture;
    Place translation;
};

// The card, picture box and translation label of NEXT WORD for Russian, by cardPos 1..6.
// clang-format off
constexpr std::array<PictureCardRow, 6> RussianCards = {{
    {101, {5600, 2200}, {5300, 3350}},
    {102, {5450, 650},  {5550, 1950}},
    {103, {5700, 1000}, {5350, 2000}},
    {104, {5950, 2450}, {5200, 3350}},
    {105, {5550, 2700}, {5400, 3750}},
    {106, {5500, 3400}, {5850, 4450}},
}};
// clang-format on

// The same for Cherokee.
// clang-format off
constexpr std::array<PictureCardRow, 6> CherokeeCards = {{
    {101, {5500, 2000}, {5500, 3500}},
    {102, {5300, 400},  {5300, 900}},
    {103, {5300, 600},  {5300, 2100}},
    {104, {4900, 2500}, {4600, 3750}},
    {105, {5300, 2100}, {5300, 3950}},
    {106, {6100, 2800}, {6300, 4700}},
}};
// clang-format on

// The last word of the English list, "HE": after it the Russian list starts again.
constexpr int LastEnglishWord = 112;
// The syllable name of Cherokee picture n is catalogue id n + 174.
constexpr int NameIdOffset = 174;
constexpr int FirstNameId = 185;
constexpr int PastLastNameId = 197;
constexpr int TranslationShown = 9; // Text9

void applyRow(const std::array<PictureCardRow, 6> &table, int cardPos, ImageBox &image, PictureBox &picture, Label &translation)
{
    if (!onCard(cardPos))
        return;
    const PictureCardRow &row = table[static_cast<std::size_t>(cardPos - 1)];
    image.bitmap = row.bitmap;
    picture.move(row.picture.left, row.picture.top);
    translation.move(row.translation.left, row.translation.top);
}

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

    applyRow(RussianCards, cardPos, Image1, Picture1, Label7);
    if (Check1.value != 1)
        Label7.visible = false;
    Picture1.visible = false; // until rDoPrint shows the new picture
    put(Text15, Label7.left);
    put(Text9, TranslationShown);

    // The picNo-th word of the known list.
    speakId = num(Text3) - 1 + picNo;
    Label7.setCaption(text(speakId));
    Picture1.foreColor = Black;
    Picture1.loadPicture(russianPicture(picNo));
    Label7.visible = Check1.value == 1;

    put(Text19, speakId);
    put(Text22, picNo);
    put(Text16, 1);
    put(Text5, cardPos);
    if (num(Text21) != 0 && num(Text22) == 1)
        Picture1.left += 1000;

    // The Russian card ends the click; no epilogue follows.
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

    applyRow(CherokeeCards, cardPos, Image1, Picture1, Label7);
    Label6.setCaption("C");
    Picture1.visible = true;

    put(Text19, speakId);
    put(Text22, cherPicNo);
    put(Text13, cherPicNo);
    if (Check1.value == 1)
        Label7.visible = true;

    speakId = NameIdOffset + cherPicNo;
    put(Text21, 0);
    cDoPrint();

    put(Text5, cardPos);
    nextWordEpilogue();
}

} // namespace ct
