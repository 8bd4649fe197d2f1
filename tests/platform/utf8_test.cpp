// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one UTF-8 decoder: every well-formed sequence gives its code point, and every
// form that is not UTF-8 (overlong, surrogate, past U+10FFFF, cut short, stray) gives none, so
// that what escapes a path for a terminal and what checks the help reader's output agree.
#include "platform/utf8.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

struct Utf8Case {
    const char *name;
    std::string_view bytes;
    char32_t point; // of the sequence at the start
    std::size_t length; // 0: no sequence starts there
};

using namespace std::string_view_literals;

const Utf8Case Utf8Cases[] = {
    {"ascii", "A/"sv, U'A', 1},
    {"nul", "\0x"sv, 0, 1},
    {"two_bytes", "\xD0\x96"sv, 0x416, 2},
    {"two_bytes_lowest", "\xC2\x80"sv, 0x80, 2},
    {"three_bytes", "\xE1\x8E\xA0"sv, 0x13A0, 3},
    {"three_bytes_lowest", "\xE0\xA0\x80"sv, 0x800, 3},
    {"below_the_surrogates", "\xED\x9F\xBF"sv, 0xD7FF, 3},
    {"above_the_surrogates", "\xEE\x80\x80"sv, 0xE000, 3},
    {"four_bytes", "\xF0\x9F\x98\x80"sv, 0x1F600, 4},
    {"last_code_point", "\xF4\x8F\xBF\xBF"sv, 0x10FFFF, 4},
    {"overlong_two_bytes", "\xC0\xAF"sv, 0, 0},
    {"overlong_two_bytes_highest", "\xC1\xBF"sv, 0, 0},
    {"overlong_three_bytes", "\xE0\x80\xAF"sv, 0, 0},
    {"overlong_three_bytes_highest", "\xE0\x9F\xBF"sv, 0, 0},
    {"overlong_four_bytes", "\xF0\x80\x80\xAF"sv, 0, 0},
    {"overlong_four_bytes_highest", "\xF0\x8F\xBF\xBF"sv, 0, 0},
    {"first_surrogate", "\xED\xA0\x80"sv, 0, 0},
    {"last_surrogate", "\xED\xBF\xBF"sv, 0, 0},
    {"past_the_last_code_point", "\xF4\x90\x80\x80"sv, 0, 0},
    {"lead_byte_f5", "\xF5\x80\x80\x80"sv, 0, 0},
    {"five_byte_lead", "\xF8\x88\x80\x80\x80"sv, 0, 0},
    {"stray_continuation", "\x80x"sv, 0, 0},
    {"cut_short", "\xE2\x80"sv, 0, 0},
    {"continuation_missing", "\xE2\x41\x80"sv, 0, 0},
    {"empty", ""sv, 0, 0},
};

class DecodeUtf8 : public testing::TestWithParam<Utf8Case>
{
};

TEST_P(DecodeUtf8, gives_the_code_point_of_well_formed_sequences_only)
{
    const Utf8Case &row = GetParam();
    const ct::Utf8Sequence got = ct::decodeUtf8(row.bytes);
    EXPECT_EQ(got.length, row.length);
    EXPECT_EQ(got.point, row.point);
    EXPECT_EQ(ct::utf8SequenceLength(row.bytes), row.length);
    // A well-formed code point written out again is the same bytes.
    if (row.length > 0) {
        std::string written;
        ct::appendUtf8(written, row.point);
        EXPECT_EQ(written, row.bytes.substr(0, row.length));
        EXPECT_EQ(ct::utf8Bytes(row.point), row.length);
    }
}

INSTANTIATE_TEST_SUITE_P(Utf8, DecodeUtf8, testing::ValuesIn(Utf8Cases), RowName());

TEST(IsUtf8, holds_only_for_text_wholly_well_formed)
{
    EXPECT_TRUE(ct::isUtf8(""));
    EXPECT_TRUE(ct::isUtf8("\xD0\x9A\xD0\xA2\xD0\x9E, \xE1\x8E\xA0 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(ct::isUtf8("ok\xE0\x80\xAF"));
    EXPECT_FALSE(ct::isUtf8("\xED\xA0\x80ok"));
    EXPECT_FALSE(ct::isUtf8("ok\xD0"));
}

} // namespace
