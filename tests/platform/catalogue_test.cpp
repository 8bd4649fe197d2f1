// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/catalogue.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

} // namespace
