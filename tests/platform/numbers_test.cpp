// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbers.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// The number a register's text holds.
struct Reading {
    const char *name;
    std::string text;
    // Finite in each row: a text beyond the range of double expects plus or minus Largest, one too
    // small for it expects zero.
    double number;
};

const double Largest = std::numeric_limits<double>::max();

// The longest start that forms a decimal number counts and the rest is dropped: "2e" gives 2
// because its exponent has no digits, "0x10" gives 0 because reading stops at the x. The last row
// needs digits and exponent taken together: 1e400 alone overflows, but with e-300 the value is
// 1e100.
const Reading Readings[] = {
    {"empty_is_zero", "", 0},
    {"word_is_zero", "abc", 0},
    {"plain_number", "101", 101},
    {"negative_number", "-1", -1},
    {"plus_sign", "+7", 7},
    {"leading_blanks", "  \t-3", -3},
    {"trailing_text_ignored", "12abc", 12},
    {"number_then_blank_then_number", "5 6", 5},
    {"fraction", "1.5", 1.5},
    {"fraction_without_whole_part", ".5", 0.5},
    {"point_without_fraction", "5.", 5},
    {"exponent", "1e3", 1000},
    {"exponent_without_digits_ignored", "2e", 2},
    {"sign_alone_is_zero", "-", 0},
    {"two_signs_are_zero", "+-5", 0},
    {"point_alone_is_zero", ".", 0},
    {"hex_reads_its_leading_zero", "0x10", 0},
    {"huge_exponent_is_largest_finite", "1e999", Largest},
    {"huge_negative_exponent_is_largest_negative", "-1e999", -Largest},
    {"ten_thousand_digits_is_largest_finite", std::string(10000, '9'), Largest},
    {"tiny_exponent_is_zero", "1e-999", 0},
    {"tiny_fraction_is_zero", "0." + std::string(400, '0') + "1", 0},
    {"tiny_negative_fraction_is_zero", "-0." + std::string(400, '0') + "1", 0},
    {"huge_number_with_tiny_exponent_is_finite", "1" + std::string(400, '0') + "e-300", 1e100},
};

class LeadingNumber : public testing::TestWithParam<Reading>
{
};

TEST_P(LeadingNumber, reads_the_leading_decimal_number)
{
    const double got = ct::leadingNumber(GetParam().text);
    // Not covered by the next check: EXPECT_DOUBLE_EQ accepts neighbours up to 4 units in the last
    // place apart, and infinity is the neighbour of the largest double, so an infinite result
    // would pass the Largest rows.
    EXPECT_TRUE(std::isfinite(got));
    EXPECT_DOUBLE_EQ(got, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LeadingNumber, testing::ValuesIn(Readings), RowName());

// Storing into a 16-bit Integer: halves go to the even neighbour, the range ends saturate.
struct Store {
    const char *name;
    double value;
    // A plain int, so the expected value does not pass through the conversion under test.
    int stored;
};

// Only exact halves go to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.5001 gives 3.
// 32767.5 would round to 32768, which 16 bits cannot hold, so it ends at 32767.
const Store Stores[] = {
    {"half_goes_down_to_zero", 0.5, 0},
    {"one_and_a_half_goes_up_to_two", 1.5, 2},
    {"two_and_a_half_goes_down_to_two", 2.5, 2},
    {"three_and_a_half_goes_up_to_four", 3.5, 4},
    {"minus_half_is_zero", -0.5, 0},
    {"minus_two_and_a_half_is_minus_two", -2.5, -2},
    {"minus_three_and_a_half_is_minus_four", -3.5, -4},
    {"just_below_half_goes_down", 2.4999, 2},
    {"just_above_half_goes_up", 2.5001, 3},
    {"largest_kept", 32767, 32767},
    {"smallest_kept", -32768, -32768},
    {"half_above_largest_saturates", 32767.5, 32767},
    {"above_largest_saturates", 40000, 32767},
    {"below_smallest_saturates", -40000, -32768},
    {"half_below_smallest_saturates", -32768.5, -32768},
    {"infinity_saturates", std::numeric_limits<double>::infinity(), 32767},
    {"minus_infinity_saturates", -std::numeric_limits<double>::infinity(), -32768},
    {"not_a_number_is_zero", std::numeric_limits<double>::quiet_NaN(), 0},
    {"largest_double_saturates", std::numeric_limits<double>::max(), 32767},
};

class IntegerStore : public testing::TestWithParam<Store>
{
};

TEST_P(IntegerStore, rounds_half_to_even_and_saturates)
{
    EXPECT_EQ(int(ct::Integer(GetParam().value)), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Numbers, IntegerStore, testing::ValuesIn(Stores), RowName());

// Integer arithmetic past the ends of the range saturates instead of wrapping.
struct Step {
    const char *name;
    // An int because 70000 and -70000 must reach the Integer unshortened.
    int start;
    int add;
    int result;
};

// The last two rows add 0, so there the limit is applied when the Integer is made from start,
// before any addition. In far_past_largest the sum 40000 ends at 32767.
const Step Steps[] = {
    {"plus_one", 5, 1, 6},
    {"past_largest", 32767, 1, 32767},
    {"far_past_largest", 30000, 10000, 32767},
    {"past_smallest", -32768, -1, -32768},
    {"from_whole_number_above_range", 70000, 0, 32767},
    {"from_whole_number_below_range", -70000, 0, -32768},
};

class IntegerArithmetic : public testing::TestWithParam<Step>
{
};

TEST_P(IntegerArithmetic, saturates_at_the_range_ends)
{
    // This form of initialisation compiles only while int converts to Integer implicitly.
    ct::Integer v = GetParam().start;
    v += GetParam().add;
    EXPECT_EQ(int(v), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Numbers, IntegerArithmetic, testing::ValuesIn(Steps), RowName());

// The rows above go through += alone; -= and ++ have to keep the same limits.
TEST(IntegerArithmetic, minus_and_increment_saturate)
{
    ct::Integer low = -32768;
    low -= 1;
    EXPECT_EQ(int(low), -32768);
    ct::Integer high = 32767;
    ++high;
    EXPECT_EQ(int(high), 32767);
}

// The text written into a register.
struct Written {
    const char *name;
    double value;
    // Chooses the call: true passes the value as an int, false as a double.
    bool whole; // written from an Integer
    std::string text;
};

// A double without a fraction is written like an int, 5.0 as "5", and negative zero loses its
// sign.
const Written Writes[] = {
    {"zero", 0, true, "0"},
    {"word_id", 101, true, "101"},
    {"minus_one", -1, true, "-1"},
    {"smallest_integer", -32768, true, "-32768"},
    {"whole_double_has_no_fraction", 5.0, false, "5"},
    {"negative_zero_double", -0.0, false, "0"},
    {"fraction_double", 1.5, false, "1.5"},
    {"shortest_form", 0.1, false, "0.1"},
};

class DecimalText : public testing::TestWithParam<Written>
{
};

TEST_P(DecimalText, writes_plain_decimal_text)
{
    const Written &w = GetParam();
    EXPECT_EQ(w.whole ? ct::decimalText(static_cast<int>(w.value)) : ct::decimalText(w.value), w.text);
    // The text "0" reads back as positive zero, which compares equal to the -0.0 of its row.
    EXPECT_DOUBLE_EQ(ct::leadingNumber(w.text), w.value) << "reads back";
}

INSTANTIATE_TEST_SUITE_P(Numbers, DecimalText, testing::ValuesIn(Writes), RowName());

} // namespace
