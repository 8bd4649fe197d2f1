// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ct
{

// A 16-bit signed whole number, the type of every form variable and window variable.
// Stores from a double round half to even; a value outside -32768..32767 saturates at the
// nearest end, so a run that counts past the range goes on instead of stopping.
class Integer
{
public:
    constexpr Integer() = default;
    template<std::integral T>
    constexpr Integer(T v) : m_value(saturate(static_cast<long long>(v)))
    {
    }
    Integer(double v);

    constexpr operator int() const { return m_value; }

    Integer &operator+=(int d) { return *this = Integer(static_cast<long long>(m_value) + d); }
    Integer &operator-=(int d) { return *this = Integer(static_cast<long long>(m_value) - d); }
    Integer &operator++() { return *this += 1; }

    static constexpr int Min = -32768;
    static constexpr int Max = 32767;

private:
    static constexpr std::int16_t saturate(long long v) { return static_cast<std::int16_t>(v < Min ? Min : (v > Max ? Max : v)); }
    std::int16_t m_value = 0;
};

// The leading decimal number of a text ("12abc" is 12, " -3" is -3, "" and "abc" are 0).
// Huge exponents are clamped so the result is always finite.
double leadingNumber(std::string_view text);

// Round half to even, the rule of every conversion to a whole number.
double roundHalfEven(double v);

// Plain decimal text of a whole number ("0", "101", "-1").
std::string decimalText(int v);

// Shortest decimal text of a double; whole values print without a fraction ("5").
std::string decimalText(double v);

} // namespace ct
