// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TAB, BACK and the right button on NEXT WORD, once for every language that can be learned, from
// the second word of the list: each handler tells the text languages, Russian, Cherokee and Morse
// Code apart on its own, so every language gets its own row.
#include "support/card_session.h"
#include "support/rows.h"

#include <string>

namespace ct::test
{
namespace
{

using ct::test::PrintTo;

struct LanguageCase {
    const char *name;
    const char *speak;
    const char *learn;
    const char *afterTab; // a word, or "picture N"
    const char *afterBack;
    const char *heldTranslation; // Label7 while the right button is held on NEXT WORD
};

const LanguageCase LanguageCases[] = {
    {"english", "German", "English", "WHY", "WHO", "WAS"},
    {"german", "English", "German", "WARUM", "WER", "WHAT"},
    {"spanish", "French", "Spanish", "POR QUÉ", "QUIEN", "QUOI"},
    {"french", "Spanish", "French", "POURQUOI", "QUI", "QUE"},
    {"italian", "English", "Italian", "PERCHÉ", "CHÉ", "WHAT"},
    {"russian", "English", "Russian", "picture 5", "picture 1", "WHAT"},
    {"cherokee", "Cherokee", "Cherokee", "picture 15", "picture 11", "Ga"},
    {"morse_code", "Morse Code", "Morse Code", "- . .", ". -", "B"},
};

// The word on the card: the word label's text, or the number of the picture file shown.
std::string onCard(frmDUseFlash &w, const std::string &learn)
{
    if (learn == "Russian" || learn == "Cherokee") {
        const std::string &file = w.Picture1.file();
        const std::size_t name = file.find_last_of('\\') + 1;
        return "picture " + file.substr(name, file.find('.', name) - name);
    }
    return w.Label1.caption();
}

class EveryLearnedLanguage : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(EveryLearnedLanguage, TabSkipsThreeWordsAheadOrTwoCodes)
{
    CardSession s(GetParam().speak, GetParam().learn);
    s.nextWord(2);
    s.press(s.w().cmdTabber, 1);
    EXPECT_EQ(onCard(s.w(), GetParam().learn), GetParam().afterTab);
}

TEST_P(EveryLearnedLanguage, BackShowsTheWordBefore)
{
    CardSession s(GetParam().speak, GetParam().learn);
    s.nextWord(2);
    s.back();
    EXPECT_EQ(onCard(s.w(), GetParam().learn), GetParam().afterBack);
}

TEST_P(EveryLearnedLanguage, RightButtonShowsTheTranslationOfTheWordOnShow)
{
    CardSession s(GetParam().speak, GetParam().learn);
    frmDUseFlash &w = s.w();
    s.nextWord(2);
    const std::string shown = onCard(w, GetParam().learn);
    s.press(w.cmdNextL, 2);
    EXPECT_TRUE(w.Label7.visible);
    EXPECT_EQ(w.Label7.caption(), GetParam().heldTranslation);
    EXPECT_EQ(onCard(w, GetParam().learn), shown);
    // The card routine of the learned language took the press: the text card display clears the
    // tag at once, the picture cards leave it for the release.
    const bool pictureCard = std::string(GetParam().learn) == "Russian" || std::string(GetParam().learn) == "Cherokee";
    EXPECT_EQ(w.Text7.text, decimalText(pictureCard ? Text7::RightButton : Text7::None));
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLearnedLanguage, testing::ValuesIn(LanguageCases), RowName());

} // namespace
} // namespace ct::test
