// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random users, seed after seed: every event they make leaves a state the user may see.

#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace
{

using namespace ct;
using namespace ct::monkey;

// Seeds are dealt out over this many test cases, which ctest runs in parallel.
constexpr int Shards = 16;

long long fromEnvironment(const char *name, long long fallback)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end && *end == '\0' && value >= 0 ? value : fallback;
}

class RandomUser : public ::testing::TestWithParam<int>
{
};

TEST_P(RandomUser, every_event_leaves_a_sound_state)
{
    const int shard = GetParam();
    const long long actions = fromEnvironment("CT_MONKEY_ACTIONS", 2000);
    long long first = fromEnvironment("CT_MONKEY_FIRST_SEED", 1);
    long long seeds = fromEnvironment("CT_MONKEY_SEEDS", 200);
    if (const long long only = fromEnvironment("CT_MONKEY_SEED", -1); only >= 0) {
        first = only;
        seeds = 1;
    }

    // With CT_MONKEY_COUNT=1 every seed runs, and the failing ones are counted and named
    // without being cut down, to measure how often a fault comes up.
    const bool count = fromEnvironment("CT_MONKEY_COUNT", 0) == 1;

    long long seedsRun = 0;
    long long actionsRun = 0;
    long long failed = 0;
    for (long long seed = first + shard; seed < first + seeds; seed += Shards) {
        const Outcome outcome = runSeed(static_cast<std::uint64_t>(seed), actions, CT_DATA_DIR);
        ++seedsRun;
        actionsRun += outcome.actions;
        if (outcome.kind == Outcome::Kind::Passed)
            continue;
        if (!count) {
            ADD_FAILURE() << report(outcome, shrink(outcome, CT_DATA_DIR));
            break;
        }
        ++failed;
        std::cout << "failing seed " << seed << ": " << outcome.what << " (" << outcome.detail << ")\n";
    }
    std::cout << "random user, shard " << shard << ": " << seedsRun << " seeds, " << actionsRun << " events";
    if (count)
        std::cout << ", " << failed << " seeds failed";
    std::cout << "\n";
    EXPECT_EQ(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUser, ::testing::Range(0, Shards), [](const auto &row) { return "shard_" + std::to_string(row.param); });

} // namespace
