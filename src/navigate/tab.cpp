// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TAB skips ahead in the cycle of twelve words on pressing any mouse button: three words, two
// codes for Morse Code, back to the first word once the cycle is used up. While the button is
// held, Label8 shows where in the list the new word stands.
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

namespace ct
{

namespace
{

} // namespace

void frmDUseFlash::cmdTabber_MouseDown(int /*button*/)
{
    cmdListn.enabled = false;
    cmdBack1.enabled = false;
    cmdXList.enabled = false;
    RichTextBox1.visible = false;
    Label7.visible = false;

    // Before the first NEXT WORD learnLangV is still 0. A picture card (the right button may
    // already have put one up) then takes its own path: the text path would put a text word on it.
    const double learnCode = learnFirstV == 0 ? num(Text2) : double(learnLangV);
    if (learnCode == Russian)
        tabRussianPath();
    else if (learnCode == Cherokee)
        tabCherokeePath();
    else
        tabTextPath();
}

void frmDUseFlash::tabRussianPath()
{
    picNo += 3;
    speakId += 3;
    wordNo += 3;
    // End of the cycle.
    if (wordNo >= WordsPerList) {
        picNo = 1;
        speakId = num(Text3);
        wordNo = 1;
        put(Text17, 1);
    }
    // A French speaker gets the French word of the picture; past the twelfth picture the card
    // goes back to picture 1, whose French word rDoPrint then shows.
    if (speakLangV == French) {
        speakId = picNo + FrenchOffset;
        if (picNo > RussianPictures)
            picNo = 1;
    }
    // The picture number follows the timer and BACK, not wordNo, so it can pass the twelfth
    // picture before the cycle ends. For the other speakers it counts round the twelve pictures,
    // as under the timer and in a list, and the translation is the one of the picture shown.
    if (picNo > RussianPictures) {
        picNo = (picNo - 1) % RussianPictures + 1;
        speakId = num(Text3) + picNo - 1;
    }
    Label7.visible = true;
    Label7.setCaption(text(speakId));
    Picture1.loadPicture(russianPicture(picNo));
    put(Text18, speakId);
    put(Text19, speakId);
    put(Text22, picNo);
    put(Text17, num(Text17) + 3);
    put(Text21, num(Text17));
    Label8.setCaption(decimalText(picNo));
    Label8.visible = true;
    rDoPrint();
}

void frmDUseFlash::tabCherokeePath()
{
    cherPicNo = num(Text22) + 3;
    speakId = num(Text19) + 3;
    wordNo += 3;
    put(Text18, speakId);
    put(Text19, speakId);
    put(Text22, cherPicNo);
    put(Text17, num(Text17) + 3);
    put(Text21, num(Text17));
    // End of the cycle.
    if (wordNo >= WordsPerList) {
        cherPicNo = num(Text8);
        speakId = num(Text3);
        put(Text18, num(Text3));
        put(Text19, num(Text3));
        put(Text17, num(Text3));
        put(Text22, num(Text8));
        Label7.visible = true;
        wordNo = 0;
    }
    // cDoPrint brings the picture number back into 11..22 and rewrites Text22.
    cDoPrint();
    // The place in the list of the picture now shown.
    Label8.setCaption(decimalText(static_cast<int>(Integer(num(Text22) - num(Text8) + 1))));
    Label8.visible = true;
}

// The text languages and Morse Code.
void frmDUseFlash::tabTextPath()
{
    learnId = num(Text22);
    speakId = num(Text19);
    if (isTextLanguage(learnLangV)) {
        learnId += 3;
        speakId += 3;
        wordNo += 3;
        put(Text17, num(Text17) + 3);
        put(Text21, num(Text17));
        Label7.visible = true;
    }
    // Morse Code moves two codes but counts three words.
    if (learnLangV == MorseCode) {
        learnId += 2;
        speakId += 2;
        if (learnId > LastMorseCodeId) {
            learnId -= WordsPerList;
            speakId -= WordsPerList;
            wordNo -= WordsPerList;
            put(Text17, 0);
        }
        wordNo += 3;
        put(Text17, num(Text17) + 3);
        put(Text21, num(Text17));
        if (Check1.value == 1)
            Label7.visible = true;
    }
    put(Text18, speakId);
    put(Text19, speakId);
    put(Text22, learnId);
    // End of the cycle, text languages.
    if (isTextLanguage(learnLangV) && wordNo >= WordsPerList) {
        learnId = num(Text8);
        speakId = num(Text3);
        Label1.setCaption(text(learnId));
        Label7.setCaption(text(speakId));
        put(Text18, num(Text3));
        put(Text19, num(Text3));
        put(Text17, num(Text3));
        put(Text22, num(Text8));
        wordNo = 0;
    }
    if (learnLangV == MorseCode && wordNo >= WordsPerList)
        tabMorseCodeCycleEnd();
    // Brings the position back to 1 after either wrap.
    if (num(Text17) > wordNo)
        put(Text17, 1);
    Label8.setCaption(decimalText(static_cast<int>(Integer(num(Text17)))));
    Label8.visible = true;
    // DoPrint rebuilds both Morse ids from nextSpeakId; hand it the letter chosen here so the
    // card moves with the count.
    if (learnLangV == MorseCode)
        nextSpeakId = speakId + 1;
    DoPrint();
}

void frmDUseFlash::tabMorseCodeCycleEnd()
{
    learnId = num(Text8);
    speakId = num(Text3);
    wordNo = 0;
    tickNo = 0;
    Label1.setCaption(text(learnId));
    Label7.setCaption(text(speakId));
    put(Text18, speakId + 1);
    put(Text19, speakId + 2);
    put(Text22, learnId + 2);
    put(Text17, speakId + 1);
}

void frmDUseFlash::cmdTabber_MouseUp(int /*button*/)
{
    Label8.visible = false;
    Label7.visible = false;
}

} // namespace ct
