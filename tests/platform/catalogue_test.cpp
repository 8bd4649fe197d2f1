// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/catalogue.h"
#include "support/card_words.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// Checks the lookup from a word id to its text. Each row pairs an id with the text expected for
// it, and the parameterised test runs once per row. A loop over the whole id range then finds gaps
// that the rows do not sample. Ids outside the range, such as 100 and 197 on either side of it,
// expect an empty text, not a failure.
struct Entry {
    const char *name;
    int id;
    std::string text;
};

const Entry Entries[] = {
    {"first_english_word", 101, "WHO"},
    {"last_english_word", 112, "HE"},
    {"first_german_word", 113, "WER"},
    {"german_when", 115, "WANN"},
    {"spanish_why_two_words", 129, "POR QUÉ"},
    {"spanish_if", 131, "SI"},
    {"french_if_shares_the_text", 143, "SI"},
    {"french_where_accented", 140, "OÚ"},
    {"italian_what_two_words", 150, "CHÉ COSA"},
    {"last_italian_word", 160, "EGLI"},
    {"first_letter", 161, "A"},
    {"last_letter", 172, "L"},
    {"morse_code_of_a", 173, ". -"},
    {"morse_code_of_e_single_dot", 177, "."},
    {"morse_code_of_l", 184, ". - . ."},
    {"first_cherokee_syllable", 185, "A"},
    {"cherokee_syllable_with_slash", 189, "La / HLa"},
    {"last_cherokee_syllable", 196, "Sa"},
    {"below_the_catalogue", 100, ""},
    {"above_the_catalogue", 197, ""},
    {"zero", 0, ""},
    {"negative", -101, ""},
    {"largest_integer", 32767, ""},
    {"smallest_integer", -32768, ""},
};

class Catalogue : public testing::TestWithParam<Entry>
{
};

TEST_P(Catalogue, gives_the_text_of_an_id)
{
    EXPECT_EQ(ct::catalogueText(GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Words, Catalogue, testing::ValuesIn(Entries), RowName());

// May share the suite's name with the rows above: those run as Words/Catalogue, this one as plain
// Catalogue.
TEST(Catalogue, every_id_of_the_eight_lists_has_a_text)
{
    // Both ends count. The failing id is streamed, so one run names every gap.
    for (int id = ct::FirstWordId; id <= ct::LastWordId; ++id)
        EXPECT_FALSE(ct::catalogueText(id).empty()) << id;
}

// The eight lists as the word table gives them, a row of quoted texts in id order each, written in
// the table's form and not in the catalogue's: a typo in either shows as a difference.
struct ListRow {
    const char *name;
    int firstId;
    const char *texts;
};

const ListRow Lists[] = {
    {"english", 101, R"("WHO", "WHAT", "WHEN", "WHERE", "WHY", "HOW", "IF", "THEN", "ELSE", "I", "YOU", "HE")"},
    {"german", 113, R"("WER", "WAS", "WANN", "WO", "WARUM", "WIE", "WENN", "DANN", "SONST", "ICH", "DU", "ER")"},
    {"spanish", 125, R"("QUIEN", "QUE", "CUANDO", "DONDE", "POR QUÉ", "CÓMO", "SI", "ENTONCES", "OTRO", "YO", "USTED", "EL")"},
    {"french", 137, R"("QUI", "QUOI", "LORSQUE", "OÚ", "POURQUOI", "COMMENT", "SI", "ALORS", "AUTREMENT", "JE", "VOUS", "IL")"},
    {"italian", 149, R"("CHÉ", "CHÉ COSA", "QUÁNDO", "DÓVE", "PERCHÉ", "COMÉ", "SÉ", "ALLÓRA", "ÁLTRO", "IO", "LEI", "EGLI")"},
    {"letters", 161, R"("A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L")"},
    {"morse_codes", 173, R"(". -", "- . . .", "- . - .", "- . .", ".", ". . - .", "- - .", ". . . .", ". .", ". - - -", "- . -", ". - . .")"},
    {"cherokee_syllable_names", 185, R"("A", "Ga", "Ka", "Ha", "La / HLa", "Ma", "Na", "HNa", "Nah", "Qua", "S", "Sa")"},
};

// The texts between the double quotes of a row.
std::vector<std::string> quotedTexts(std::string_view row)
{
    std::vector<std::string> texts;
    for (std::size_t open = row.find('"'); open != std::string_view::npos; open = row.find('"', open)) {
        const std::size_t close = row.find('"', open + 1);
        texts.emplace_back(row.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return texts;
}

class CatalogueList : public testing::TestWithParam<ListRow>
{
};

TEST_P(CatalogueList, holds_the_twelve_texts_of_its_list)
{
    const std::vector<std::string> texts = quotedTexts(GetParam().texts);
    ASSERT_EQ(texts.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(ct::catalogueText(GetParam().firstId + k), texts[static_cast<std::size_t>(k)]) << "id " << GetParam().firstId + k;
}

INSTANTIATE_TEST_SUITE_P(Lists, CatalogueList, testing::ValuesIn(Lists), RowName());

// A Morse code is the letter's code in dots and dashes, one blank between two signs.
TEST(Catalogue, the_code_of_each_letter_is_its_morse_code)
{
    const char *const international[] = {".-", "-...", "-.-.", "-..", ".", "..-.", "--.", "....", "..", ".---", "-.-", ".-.."};
    for (int k = 0; k < 12; ++k) {
        std::string spaced;
        for (const char *sign = international[k]; *sign; ++sign)
            spaced += std::string(spaced.empty() ? "" : " ") + *sign;
        EXPECT_EQ(ct::catalogueText(ct::FirstLetterId + k), std::string(1, static_cast<char>('A' + k)));
        EXPECT_EQ(ct::catalogueText(ct::FirstMorseCodeId + k), spaced) << "the code of " << static_cast<char>('A' + k);
    }
}

// The tests of the card window expect the words they read in their own lists (support/card_words.h):
// those lists must be the catalogue's, or a typo there would pass as a fault of the program.
TEST(Catalogue, the_tests_word_lists_are_its_lists)
{
    const std::pair<int, const ct::test::Words *> lists[] = {{101, &ct::test::English}, {113, &ct::test::German}, {125, &ct::test::Spanish},
        {137, &ct::test::French}, {149, &ct::test::Italian}, {161, &ct::test::Letters}, {173, &ct::test::Codes}, {185, &ct::test::Syllables}};
    for (const auto &[firstId, words] : lists)
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(ct::catalogueText(firstId + k), (*words)[static_cast<std::size_t>(k)]) << "id " << firstId + k;
}

} // namespace
