// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

// Where the translation label sits on each card, by cardPos 1..6. With a new card bitmap drawn
// it sits 100 twips higher on cards 4 and 5 than on a card left as it was.
// clang-format off
constexpr CardTable TranslationWithNewCard = {{
    {.translation = Place{5750, 3250}},
    {.translation = Place{5550, 1500}},
    {.translation = Place{5350, 2000}},
    {.translation = Place{5600, 3650}},
    {.translation = Place{5000, 3550}},
    {.translation = Place{5950, 4350}},
}};
constexpr CardTable TranslationOnSameCard = {{
    {.translation = Place{5750, 3250}},
    {.translation = Place{5550, 1500}},
    {.translation = Place{5350, 2000}},
    {.translation = Place{5600, 3750}},
    {.translation = Place{5000, 3650}},
    {.translation = Place{5950, 4350}},
}};
// clang-format on

constexpr int EndOfMorseCycle = WordsPerList; // Text17

} // namespace

void frmDUseFlash::DoPrint()
{
    if (num(Text2) == Russian) {
        rDoPrint();
        return;
    }

    // No word list starts below 101; an id still unset shows the first word.
    Label7.setAutoSize(true);
    if (isWordLanguage(learnLangV) && speakId <= FirstWordId)
        speakId = FirstWordId;
    if (learnId <= FirstWordId)
        learnId = FirstWordId;

    const bool newCard = num(Text7) == Text7::NextCard || num(Text21) == Text21::Timer;
    const bool rightButton = num(Text7) == Text7::RightButton;
    const Integer wordShown = learnId;
    if (newCard)
        showCard(cardPos);
    placeOnCard(newCard ? TranslationWithNewCard : TranslationOnSameCard);

    put(Text22, learnId);
    put(Text19, speakId);

    if (num(Text6) != Text6::Back) {
        put(Text7, Text7::None);
        put(Text6, Text6::None);
    }
    // Card 4 leans to the left; a text word's translation follows it, a Morse letter does not.
    if (learnLangV != MorseCode && cardPos == 4)
        Label7.left -= 250;
    if (num(Text6) == Text6::Back)
        put(Text6, Text6::None);

    // The right button shows the translation of the word on the card and leaves the word where
    // it is; the mark of PAUSE then waits for the next card drawn.
    if (!(rightButton && num(Text4) == Text4::Paused))
        catchUpAfterPause();
    followMorseCycle();
    speakId = num(Text19);
    chooseTranslation();
    // The right button shows the translation of the word on the card: a Morse code is not built
    // again from the cycle counters, which the timer and BACK leave behind the card.
    if (rightButton)
        learnId = wordShown;
    keepPair();

    showPairCentred();
    stepToNextCard();

    Label1.visible = true;
    if (Check1.value == 1)
        Label7.visible = true;

    put(Text5, cardPos);
    put(Text19, speakId);
    put(Text22, learnId);
    put(Text18, speakId);
}

// The word and its translation in their labels, the word standing centred over its translation.
void frmDUseFlash::showPairCentred()
{
    Label7.setCaption(text(speakId));
    Label1.setCaption(text(learnId));
    halfW = wholeHalf(Label7.width);
    midX = halfW + Label7.left;
    Label1.left = midX - wholeHalf(Label1.width);
}

// NEXT WORD draws its next card one place on, round the six.
void frmDUseFlash::stepToNextCard()
{
    if (num(Text7) == Text7::NextCard) {
        cardPos = cardPos + 1;
        if (cardPos == 7)
            cardPos = 1;
    }
}

// After PAUSE manual stepping goes on from where the timer stopped.
void frmDUseFlash::catchUpAfterPause()
{
    if (num(Text4) == Text4::Paused) {
        learnId = learnId + tickNo;
        speakId = speakId + tickNo;
        put(Text22, learnId);
        put(Text19, speakId);
        put(Text17, num(Text17) + tickNo);
        wordNo = wordNo + tickNo;
    }
    put(Text4, Text4::None);
}

// The Morse code follows the cycle position; at the end of a cycle it starts again at the first
// code.
void frmDUseFlash::followMorseCycle()
{
    if (num(Text21) == Text21::Back || learnLangV != MorseCode)
        return;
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

// The card is a pair of the two lists: the word one of the learned list's twelve, the
// translation that word's own. A word moved past the end of the list (the catch-up after PAUSE
// adds the ticks, TAB and BACK step on from it) counts round the twelve; a translation id that a
// caller left out of step with the word (hidden while SHOW TRANSLATION is unticked, or an id
// still unset before the first NEXT WORD) follows the word. A card that is a right pair keeps
// both ids.
void frmDUseFlash::keepPair()
{
    const Integer first = num(Text8);
    const int place = withinList(learnId - first);
    learnId = first + place;
    speakId = num(Text3) + place;
}

void frmDUseFlash::chooseTranslation()
{
    // Keep the translation inside the known list.
    if (speakId == speakFirstV + WordsPerList)
        speakId = speakFirstV;
    if (speakId < speakFirstV) {
        speakId = num(Text3) + wordNo + listOffset - 1;
        nextSpeakId = speakId;
    }

    // Each caller gets its own ids; later assignments win.
    const bool timer = num(Text21) == Text21::Timer;
    if (speakLangV == MorseCode && timer) {
        learnId = num(Text22);
        speakId = learnId - MorseCodeOffset;
    }
    if (!timer && learnLangV == MorseCode && num(Text21) != Text21::Back) {
        speakId = nextSpeakId - 1;
        learnId = speakId + MorseCodeOffset;
    }
    if (timer && Check1.value == 1) {
        speakId = speakFirstV + tickNo;
        if (tickNo == WordsPerList) {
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
}

} // namespace ct
