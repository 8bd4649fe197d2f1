// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The measures the sound tests take of a recording, on sounds made here: a keyed tone is read
// back as the code it keys at the dot length it was keyed at, whatever its ramps; a tone's
// frequency; the first audible sample after silence.

#include "support/card_words.h"
#include "support/sound_analysis.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace ct::test::sound;

constexpr int Rate = 16000;

struct Keyed {
    std::string code;
    double dotMs;
    double rampMs;
};

TEST(SoundAnalysis, KeyedToneIsReadBackAsItsCodeAndDotLength)
{
    std::vector<Keyed> cases;
    for (const char *code : ct::test::Codes)
        cases.push_back({code, 60, 4});
    // Other speeds, no ramp and long ramps, several letters and words.
    cases.push_back({". -", 40, 0});
    cases.push_back({"- . . .", 90, 8});
    cases.push_back({". -   - . . .", 60, 4});
    cases.push_back({". . .   - - -   . . . / . -", 60, 5});
    for (const Keyed &keyed : cases) {
        SCOPED_TRACE(keyed.code + " at " + std::to_string(keyed.dotMs) + " ms, ramp " + std::to_string(keyed.rampMs));
        const Samples tone = keyMorse(keyed.code, Rate, keyed.dotMs, 700, keyed.rampMs);
        const auto morse = readMorse(tone, Rate);
        ASSERT_TRUE(morse);
        EXPECT_EQ(morse->code, keyed.code);
        EXPECT_NEAR(morse->dotMs, keyed.dotMs, keyed.dotMs * 0.02);
    }
}

TEST(SoundAnalysis, SilenceHasNoToneNorAudibleSample)
{
    const Samples silence(Rate, 0);
    EXPECT_FALSE(readMorse(silence, Rate));
    EXPECT_FALSE(firstAudible(silence));
    EXPECT_EQ(toneFrequency(silence, Rate), 0);
    EXPECT_EQ(rms(silence), 0);
}

TEST(SoundAnalysis, ToneFrequency)
{
    for (const double frequency : {500.0, 700.0, 1000.0}) {
        SCOPED_TRACE(frequency);
        EXPECT_NEAR(toneFrequency(keyMorse("- . -", Rate, 60, frequency, 4), Rate), frequency, frequency * 0.02);
    }
}

TEST(SoundAnalysis, FirstAudibleSampleAndLoudnessByWindow)
{
    // 100 ms of silence, then the tone: its first audible sample lies within its ramp.
    const Samples tone = keyMorse(".", Rate, 60, 700, 4);
    const auto first = firstAudible(tone);
    ASSERT_TRUE(first);
    EXPECT_GE(*first, Rate / 20);
    EXPECT_LT(*first, Rate / 20 + Rate * 4 / 1000);
    const std::vector<double> windows = rmsWindows(tone, Rate / 100);
    ASSERT_EQ(windows.size(), tone.size() / (Rate / 100));
    EXPECT_EQ(windows.front(), 0);
    EXPECT_GT(windows[7], SoundRms);
    EXPECT_EQ(windows.back(), 0);
}

} // namespace
