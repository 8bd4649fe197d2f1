// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random users, seed after seed: every event they make leaves a state the user may see.

#include "monkey.h"

#include "replay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <sstream>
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

    long long seedsRun = 0;
    long long actionsRun = 0;
    for (long long seed = first + shard; seed < first + seeds; seed += Shards) {
        const Outcome outcome = runSeed(static_cast<std::uint64_t>(seed), actions, CT_DATA_DIR);
        ++seedsRun;
        actionsRun += outcome.actions;
        if (outcome.kind != Outcome::Kind::Passed) {
            ADD_FAILURE() << report(outcome, shrink(outcome, CT_DATA_DIR));
            break;
        }
    }
    std::cout << "random user, shard " << shard << ": " << seedsRun << " seeds, " << actionsRun << " events\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUser, ::testing::Range(0, Shards), [](const auto &row) { return "shard_" + std::to_string(row.param); });

// The scripts the random user prints must replay the same in cardtrainer-replay: the same events
// reach the same controls and leave the same registers and variables.
class ReplayAgreement : public ::testing::TestWithParam<int>
{
};

TEST_P(ReplayAgreement, replay_tool_reaches_the_same_state)
{
    const auto seed = static_cast<std::uint64_t>(GetParam());
    std::mt19937_64 random(seed);
    Driver driver(CT_DATA_DIR);
    std::string script;
    for (int n = 0; n < 1500;) {
        const std::vector<std::string> lines = nextEvents(driver, random, seed, 0);
        if (lines.empty())
            break;
        for (const std::string &line : lines) {
            driver.run(line);
            script += line + '\n';
            ++n;
        }
        driver.toolkit().takeDialogs();
    }
    script += "dump\n";

    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runReplay(in, out, err, CT_DATA_DIR), ReplayOk) << err.str();
    const nlohmann::json state = nlohmann::json::parse(out.str());
    ASSERT_EQ(state["running"].get<bool>(), driver.running());
    frmDUseFlash *card = driver.card();
    ASSERT_EQ(state["frmDUseFlash"].is_null(), card == nullptr);
    if (!card)
        return;
    for (const TextField *reg : card->registers())
        EXPECT_EQ(state["frmDUseFlash"]["registers"][reg->name].get<std::string>(), reg->text) << reg->name;
    for (const NamedVariable &v : card->variables())
        EXPECT_EQ(state["frmDUseFlash"]["vars"][std::string(v.name)].get<int>(), int(*v.variable)) << v.name;
    EXPECT_EQ(state["frmDUseFlash"]["controls"]["Label1"]["caption"].get<std::string>(), card->Label1.caption());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReplayAgreement, ::testing::Values(3, 14, 29, 46, 61), [](const auto &row) { return "seed_" + std::to_string(row.param); });

} // namespace
