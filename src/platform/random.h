// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace ct
{

// The run's random numbers: the same generator and starting state in both toolkits, so a run
// repeats its shuffle whether it is driven by a user or by a script.
class RandomSequence
{
public:
    double next() { return static_cast<double>(m_engine() >> 8) / 16777216.0; }

private:
    std::mt19937 m_engine; // default seed 5489
};

} // namespace ct
