// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ct
{

namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a decimal number that a double cannot hold is too large rather than too small: the
// place of its first significant digit, shifted by its exponent, is above the units.
bool beyondLargest(std::string_view number)
{
    std::size_t i = number.front() == '-' ? 1 : 0;
    // Counts from the units place: "123" ends with 3, while "0.001" goes to -2, one step down for
    // each zero after the point before the 1. An exponent then shifts it, so "1e400" gives 1 + 400
    // and is too large, and "1e-400" gives 1 - 400 and is too small.
    long long place = 0;
    bool significant = false;
    for (; i < number.size() && isDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        if (significant)
            ++place;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && isDigit(number[i]); ++i) {
            if (significant)
                continue;
            significant = number[i] != '0';
            if (!significant)
                --place;
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        // Digits are taken only while the exponent is below 10^12, so it ends below 10^13 and
        // cannot overflow, however many digits the text has.
        for (; i < number.size() && isDigit(number[i]) && exponent < 1'000'000'000'000; ++i)
            exponent = exponent * 10 + (number[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return place + exponent > 0;
}

} // namespace

Integer::Integer(double v)
{
    const double r = roundHalfEven(v);
    // NaN has to be caught first: both comparisons below are false for it, and it would reach the
    // cast, which is undefined for a value the type cannot hold.
    if (std::isnan(r))
        m_value = 0;
    else if (r <= Min)
        m_value = Min;
    else if (r >= Max)
        m_value = Max;
    else
        m_value = static_cast<std::int16_t>(r);
}

double roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless changed.
    return std::nearbyint(v);
}

double leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // One digit on either side of the point is enough, so "5." and ".5" are numbers, but a lone
    // sign or point is 0.
    bool any = i > digitsStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t f = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        any = any || i > f;
    }
    if (!any)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is scanned with a second index and taken only if it has a digit; "5em"
        // therefore reads as 5.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t e = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j > e)
            i = j;
    }
    std::string_view number = text.substr(start, i - start);
    // std::from_chars accepts a leading minus but no plus.
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: keep the sign, clamp to the largest finite value or zero.
        if (!beyondLargest(number))
            return 0.0;
        return number.front() == '-' ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
    }
    if (ec != std::errc())
        return 0.0;
    return value;
}

std::string decimalText(int v)
{
    return std::to_string(v);
}

std::string decimalText(double v)
{
    // Below 1e15 a whole double converts to long long exactly, and negative zero prints as "0".
    // Fractions and larger values take the shortest form below, which may use an exponent.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    std::array<char, 64> buf {};
    const auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    if (ec != std::errc())
        return "0";
    return std::string(buf.data(), ptr);
}

} // namespace ct
