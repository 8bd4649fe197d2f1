// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of case tables, shown by their name field: in test names (RowName) and in failure
// messages (PrintTo). A test file brings PrintTo into the namespace of its rows with
// `using ct::test::PrintTo;`, where GoogleTest looks for it.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace ct::test
{

template<class Row>
concept NamedRow = requires(const Row &row)
{
    {
        row.name
        } -> std::convertible_to<std::string_view>;
};

template<NamedRow Row>
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// Names the rows of a table of cases by their name field.
struct RowName {
    template<NamedRow Row>
    std::string operator()(const testing::TestParamInfo<Row> &row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace ct::test
