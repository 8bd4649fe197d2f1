// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>

namespace ct
{

namespace
{

// Where the translation label sits on each card, by cardPos 1..6. With a new card bitmap drawn
// it sits 100 twips higher on cards 4 and 5 than on a card left as it was.
// clang-format off
constexpr std::array<Place, 6> TranslationWithNewCard = {{
    {5750, 3250},
    {5550, 1500},
    {5350, 2000},
    {5600, 3650},
    {5000, 3550},
    {5950, 4350},
}};
constexpr std::array<Place, 6> TranslationOnSameCard = {{
    {5750, 3250},
    {5550, 1500},
    {5350, 2000},
    {5600, 3750},
    {5000, 3650},
    {5950, 4350},
}};
// clang-format on

constexpr int MorseCode = 7;
constexpr int Russian = 5;
constexpr int Cherokee = 6;

// Tags the callers leave in the registers.
constexpr int TagBackPressed = 2; // Text6, by BACK
constexpr int TagDrawNextCard = 7; // Text7, by the shuffle path of NEXT WORD
constexpr int TagPaused = 16; // Text4, by PAUSE
constexpr int CallerTimer = 31; // Text21, by the timer tick
constexpr int CallerBack = 88; // Text21, by BACK
constexpr int EndOfMorseCycle = 12; // Text17
constexpr int WordsPerList = 12;

} // namespace

void frmDUseFlash::DoPrint()
{
    if (num(Text2) == Russian) {
        rDoPrint();
        return;
    }

    // No word list starts below 101; an id still unset shows the first word.
    Label7.setAutoSize(true);
    if (learnLangV < Cherokee && speakId <= 101)
        speakId = 101;
    if (learnId <= 101)
        learnId = 101;

    const bool shuffled = num(Text7) == TagDrawNextCard;
    const bool newCard = shuffled || num(Text21) == CallerTimer;
    if (onCard(cardPos)) {
        const auto row = static_cast<std::size_t>(cardPos - 1);
        if (newCard) {
            showCard(cardPos);
            Label7.move(TranslationWithNewCard[row].left, TranslationWithNewCard[row].top);
        } else {
            Label7.move(TranslationOnSameCard[row].left, TranslationOnSameCard[row].top);
        }
    }

    put(Text22, learnId);
    put(Text19, speakId);

    if (num(Text6) != TagBackPressed) {
        put(Text7, 0);
        put(Text6, 0);
    }
    // Card 4 leans to the left; a text word's translation follows it, a Morse letter does not.
    if (learnLangV != MorseCode && cardPos == 4)
        Label7.left -= 250;
    if (num(Text6) == TagBackPressed)
        put(Text6, 0);

    // After PAUSE manual stepping goes on from where the timer stopped.
    if (num(Text4) == TagPaused) {
        learnId = learnId + tickNo;
        speakId = speakId + tickNo;
        // A shuffled word moved on past the twelfth entry of its list counts round the list,
        // word and translation at the same position.
        if (shuffled && learnId - num(Text8) >= WordsPerList) {
            learnId = learnId - WordsPerList;
            speakId = speakId - WordsPerList;
        }
        put(Text22, learnId);
        put(Text19, speakId);
        put(Text17, num(Text17) + tickNo);
        wordNo = wordNo + tickNo;
    }
    put(Text4, 0);

    // The Morse code follows the cycle position; at the end of a cycle it starts again at the
    // first code.
    if (num(Text21) != CallerBack && learnLangV == MorseCode) {
        learnId = num(Text8) + wordNo + tickNo - 1;
        if (num(Text17) == EndOfMorseCycle) {
            learnId = num(Text8);
            wordNo = 0;
            if (Check1.value == 1) {
                tickNo = 0;
            } else {
                tickNo = 1;
                put(Text17, 0);
                Label7.visible = false;
            }
        }
    }

    speakId = num(Text19);

    // Keep the translation inside the known list.
    if (speakId == speakFirstV + 12)
        speakId = speakFirstV;
    if (speakId < speakFirstV) {
        speakId = num(Text3) + wordNo + listOffset - 1;
        nextSpeakId = speakId;
    }

    // Each caller gets its own ids; later assignments win.
    if (speakLangV == MorseCode && num(Text21) == CallerTimer) {
        learnId = num(Text22);
        speakId = learnId - 12;
    }
    if (num(Text21) != CallerTimer && learnLangV == MorseCode && num(Text21) != CallerBack) {
        // A Morse code is its letter's id plus 12.
        speakId = nextSpeakId - 1;
        learnId = speakId + 12;
    }
    if (num(Text21) == CallerTimer && Check1.value == 1) {
        speakId = speakFirstV + tickNo;
        if (tickNo == 12) {
            // The timer's cycle is over: back to the first words.
            speakId = num(Text3);
            learnId = num(Text8);
            stepNo = 0;
            tickNo = 0;
            backRun = 0;
            clickNo = 0;
            wordNo = 0;
        }
    }

    Label7.setCaption(text(speakId));
    Label1.setCaption(text(learnId));

    // The word stands centred over its translation.
    halfW = wholeHalf(Label7.width);
    midX = halfW + Label7.left;
    Label1.left = midX - wholeHalf(Label1.width);

    if (num(Text7) == TagDrawNextCard) {
        cardPos = cardPos + 1;
        if (cardPos == 7)
            cardPos = 1;
    }

    Label1.visible = true;
    if (Check1.value == 1)
        Label7.visible = true;

    put(Text5, cardPos);
    put(Text19, speakId);
    put(Text22, learnId);
    put(Text18, speakId);
}

} // namespace ct
