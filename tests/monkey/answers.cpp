// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"

namespace ct::monkey
{

namespace
{

// Appends piece whole times over, so a multi-byte character is never split: ten thousand copies of
// a two-byte Cyrillic letter make 20,000 bytes but 10,000 characters. std::string(n, c) repeats
// only a single byte, which is enough for the ASCII rows. A count of zero or less gives an empty
// string.
std::string repeated(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A refused row carries count 0, because a refused answer leaves the card's list count
// at 0. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which is
// refused. The message starts at 13, since from the first word a list of 12 still fits. Row names
// stay unique and use only letters, digits and underscores, as GoogleTest demands of parameter
// names.
const std::vector<ListCase> &makeListAnswers()
{
    // clang-format off
    static const std::vector<ListCase> table = {
        {"cancel", "", List::Refused, 0, false},
        {"one", "1", List::Made, 1, false},
        {"two", "2", List::Made, 2, false},
        {"three", "3", List::Made, 3, false},
        {"four", "4", List::Made, 4, false},
        {"five", "5", List::Made, 5, false},
        {"eight", "8", List::Made, 8, false},
        {"ten", "10", List::Made, 10, false},
        {"twelve", "12", List::Made, 12, false},
        {"thirteen", "13", List::Made, 13, true},
        {"letters", "abc", List::Refused, 0, false},
        {"negative", "-3", List::Refused, 0, false},
        {"zero", "0", List::Refused, 0, false},
        {"half_rounds_down_to_zero", "0.5", List::Refused, 0, false},
        {"two_and_a_half_rounds_down_to_even", "2.5", List::Made, 2, false},
        {"three_and_a_half_rounds_up_to_even", "3.5", List::Made, 4, false},
        {"beyond_the_integer_range", "99999", List::Made, 32767, true},
        {"largest_integer", "32767", List::Made, 32767, true},
        {"one_past_the_largest_integer", "32768", List::Made, 32767, true},
        {"smallest_integer", "-32768", List::Refused, 0, false},
        {"below_the_integer_range", "-32769", List::Refused, 0, false},
        {"exponent", "1e9", List::Made, 32767, true},
        {"negative_exponent", "-1e9", List::Refused, 0, false},
        {"exponent_beyond_double", "1e400", List::Made, 32767, true},
        {"leading_blank", " 7", List::Made, 7, false},
        {"leading_tab", "\t3", List::Made, 3, false},
        {"plus_sign", "+4", List::Made, 4, false},
        {"hexadecimal_reads_its_leading_zero", "0x10", List::Refused, 0, false},
        {"infinity_spelled_out", "inf", List::Refused, 0, false},
        {"not_a_number_spelled_out", "nan", List::Refused, 0, false},
        {"digits_then_letters", "12abc", List::Made, 12, false},
        {"ten_thousand_letters", std::string(10000, 'x'), List::Refused, 0, false},
        {"ten_thousand_digits", std::string(10000, '9'), List::Made, 32767, true},
        {"cyrillic", "русский", List::Refused, 0, false},
        {"cherokee", "ᏣᎳᎩ", List::Refused, 0, false},
        {"japanese", "日本語", List::Refused, 0, false},
        {"emoji", "🙂", List::Refused, 0, false},
        {"arabic_indic_digits", "١٢", List::Refused, 0, false},
        {"cyrillic_ten_thousand", repeated("Ж", 10000), List::Refused, 0, false},
        {"letter_p", "p", List::Refused, 0, false},
        {"letter_L", "L", List::Refused, 0, false},
        {"word_program", "Program", List::Refused, 0, false},
    };
    // clang-format on
    return table;
}

// Only the first character decides the page: p or P opens the program help, whatever follows, so
// "pride" counts as well. A blank in front of P makes the blank the first character and leads to
// the language help, as do digits, signs and other scripts. Some answers also stand in the MAKE
// LIST table; answerTable() drops the repeats when it joins the two.
const std::vector<HelpCase> &helpAnswers()
{
    // clang-format off
    static const std::vector<HelpCase> table = {
        {"cancel", "", Page::None},
        {"letter_p", "p", Page::Program},
        {"letter_P", "P", Page::Program},
        {"word_program", "Program", Page::Program},
        {"word_beginning_with_p", "pride", Page::Program},
        {"blank_before_P", " P", Page::Language},
        {"letter_L", "L", Page::Language},
        {"letter_l", "l", Page::Language},
        {"word_language", "Language", Page::Language},
        {"letters", "abc", Page::Language},
        {"digit", "3", Page::Language},
        {"negative", "-3", Page::Language},
        {"zero", "0", Page::Language},
        {"fraction", "2.5", Page::Language},
        {"fraction_three_and_a_half", "3.5", Page::Language},
        {"large_number", "99999", Page::Language},
        {"exponent", "1e9", Page::Language},
        {"leading_tab", "\t3", Page::Language},
        {"ten_thousand_letters", std::string(10000, 'x'), Page::Language},
        {"ten_thousand_p", std::string(10000, 'p'), Page::Program},
        {"cyrillic", "русский", Page::Language},
        {"cherokee", "ᏣᎳᎩ", Page::Language},
        {"japanese", "日本語", Page::Language},
        {"emoji", "🙂", Page::Language},
    };
    // clang-format on
    return table;
}

} // namespace ct::monkey
