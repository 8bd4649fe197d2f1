// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/form1.h"

#include "resources/catalogue.h"
#include "start/language_layout.h"

#include <array>
#include <string_view>

namespace ct
{

namespace
{

// A text that is exactly one of the languages' names gives its code; any other text keeps the code.
void chooseLanguage(const std::string &text, Integer &code)
{
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (text == Languages[i].name) {
            code = static_cast<int>(i);
            return;
        }
    }
}

} // namespace

Form1::Form1(Toolkit &tk) : toolkit(tk)
{
    window.caption = "Select";
    window.visible = true;
    window.width = 3870;
    window.height = 3555;
    window.font = Font {"Bitstream Vera Sans", 8.25, true};

    createModels(*this, LanguageLayout);
    for (ComboBox *combo : {&cboDUlang, &cboD2Lang}) {
        combo->items.clear();
        for (const LanguageEntry &language : Languages)
            combo->items.emplace_back(language.name);
    }
    cmdDRip.font = Font {"MS Sans Serif", 8.25, false};
}

void Form1::cmdDRip_Click()
{
    chooseLanguage(cboDUlang.text, speakCode);
    chooseLanguage(cboD2Lang.text, learnCode);

    // Settle the pairs the card window cannot show; each rule sees the ones before it.
    if (speakCode == Russian)
        speakCode = English;
    if (learnCode == MorseCode && speakCode != MorseCode)
        speakCode = MorseCode;
    if (speakCode == MorseCode && learnCode != MorseCode)
        learnCode = MorseCode;
    if (learnCode == Cherokee && speakCode != Cherokee)
        speakCode = Cherokee;
    if (speakCode == Cherokee && learnCode != Cherokee)
        learnCode = Cherokee;

    const LanguageEntry &known = Languages[static_cast<std::size_t>(int(speakCode))];
    const LanguageEntry &learned = Languages[static_cast<std::size_t>(int(learnCode))];

    card = std::make_unique<frmDUseFlash>(toolkit, this);
    frmDUseFlash::put(card->Text1, speakCode);
    frmDUseFlash::put(card->Text2, learnCode);
    frmDUseFlash::put(card->Text3, known.knownFirstId);
    frmDUseFlash::put(card->Text8, learned.learnedFirstId);
    frmDUseFlash::put(card->Text10, learned.blockStart);
    frmDUseFlash::put(card->Text11, learned.blockLength);
    frmDUseFlash::put(card->Text12, WordsPerList);

    card->window.visible = true;
    window.visible = false;
}

void Form1::closeBox()
{
    if (card)
        return; // hidden behind the card window; EXIT is the way out
    unload();
}

void Form1::unload()
{
    window.visible = false;
    running = false;
}

void Form1::collect()
{
    if (!running)
        card.reset();
}

} // namespace ct
