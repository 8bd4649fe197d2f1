// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/list_answers.h"

#include <string_view>

namespace ct::test
{

namespace
{

// Joins times copies of piece end to end. The std::string(count, char) constructor used for the
// other long answers repeats a single char, which cannot hold a letter such as "Ж": in UTF-8 that
// is two bytes, so 10000 copies make a string of 20000 bytes. The count is therefore of pieces,
// not of bytes.
std::string repeated(std::string_view piece, int times)
{
    std::string out;
    // A count of zero or below never enters the loop, so the result is the empty string.
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// The table is built on the first call and kept until the program ends, so callers may hold the
// reference and share one copy. Refused rows carry a count of 0 and both flags false, even where
// the answer reads as another number, such as "-3". In the Made rows the flags follow from the
// count and the twelve words: from word 1, 12 ends on the last word and 13 runs past it; from word
// 4 nine words are left, so 8 fits and 10 does not. Halves go to the even neighbour: "2.5" gives
// 2, "3.5" gives 4, and "0.5" gives 0 and is refused.
const std::vector<ListAnswer> &makeListAnswers()
{
    // clang-format off
    static const std::vector<ListAnswer> table = {
        {"cancel", "", List::Refused, 0, false, false},
        {"one", "1", List::Made, 1, false, false},
        {"two", "2", List::Made, 2, false, false},
        {"three", "3", List::Made, 3, false, false},
        {"four", "4", List::Made, 4, false, false},
        {"five", "5", List::Made, 5, false, false},
        {"eight", "8", List::Made, 8, false, false},
        {"ten", "10", List::Made, 10, false, true},
        {"twelve", "12", List::Made, 12, false, true},
        {"thirteen", "13", List::Made, 13, true, true},
        {"letters", "abc", List::Refused, 0, false, false},
        {"negative", "-3", List::Refused, 0, false, false},
        {"zero", "0", List::Refused, 0, false, false},
        {"half_rounds_down_to_zero", "0.5", List::Refused, 0, false, false},
        {"two_and_a_half_rounds_down_to_even", "2.5", List::Made, 2, false, false},
        {"three_and_a_half_rounds_up_to_even", "3.5", List::Made, 4, false, false},
        {"beyond_the_integer_range", "99999", List::Made, 32767, true, true},
        {"largest_integer", "32767", List::Made, 32767, true, true},
        {"one_past_the_largest_integer", "32768", List::Made, 32767, true, true},
        {"smallest_integer", "-32768", List::Refused, 0, false, false},
        {"below_the_integer_range", "-32769", List::Refused, 0, false, false},
        {"exponent", "1e9", List::Made, 32767, true, true},
        {"negative_exponent", "-1e9", List::Refused, 0, false, false},
        {"exponent_beyond_double", "1e400", List::Made, 32767, true, true},
        {"leading_blank", " 7", List::Made, 7, false, false},
        {"leading_tab", "\t3", List::Made, 3, false, false},
        {"plus_sign", "+4", List::Made, 4, false, false},
        {"hexadecimal_reads_its_leading_zero", "0x10", List::Refused, 0, false, false},
        {"infinity_spelled_out", "inf", List::Refused, 0, false, false},
        {"not_a_number_spelled_out", "nan", List::Refused, 0, false, false},
        {"digits_then_letters", "12abc", List::Made, 12, false, true},
        {"ten_thousand_letters", std::string(10000, 'x'), List::Refused, 0, false, false},
        {"ten_thousand_digits", std::string(10000, '9'), List::Made, 32767, true, true},
        {"cyrillic", "русский", List::Refused, 0, false, false},
        {"cherokee", "ᏣᎳᎩ", List::Refused, 0, false, false},
        {"japanese", "日本語", List::Refused, 0, false, false},
        {"emoji", "🙂", List::Refused, 0, false, false},
        {"arabic_indic_digits", "١٢", List::Refused, 0, false, false},
        {"cyrillic_ten_thousand", repeated("Ж", 10000), List::Refused, 0, false, false},
        {"letter_p", "p", List::Refused, 0, false, false},
        {"letter_L", "L", List::Refused, 0, false, false},
        {"word_program", "Program", List::Refused, 0, false, false},
        {"blanks", "   ", List::Refused, 0, false, false},
        {"below_one_half", "0.4", List::Refused, 0, false, false},
        {"cyrillic_number_word", "три", List::Refused, 0, false, false},
        {"cherokee_syllables", "ᎠᎦᎧ", List::Refused, 0, false, false},
        {"arabic_indic_digit", "٣", List::Refused, 0, false, false},
        {"leading_blank_before_3", " 3", List::Made, 3, false, false},
        {"one_and_a_half_to_even", "1.5", List::Made, 2, false, false},
        {"leading_digits_only", "5 words", List::Made, 5, false, false},
    };
    // clang-format on
    return table;
}

} // namespace ct::test
