// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound fixture (with_sound_server.sh) hears what is played on its server as it was played:
// a keyed tone sent with pacat is recorded at its own timing and pitch, and speech-dispatcher,
// started by its first client inside the fixture, says words through the same server and logs
// the language of each.

#include "support/sound_analysis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

using namespace ct::test::sound;

Recording recording()
{
    auto found = Recording::fromEnvironment();
    if (!found)
        ADD_FAILURE() << "no recording: run under with_sound_server.sh";
    return found.value_or(Recording("", 16000));
}

// A command line word in single quotes, for std::system.
std::string quoted(const std::string &word)
{
    std::string out = "'";
    for (const char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TEST(SoundFixture, PlayedToneIsRecordedAtItsTimingAndPitch)
{
    const Recording heard = recording();
    const std::string code = "- . -   . - . .";
    const Samples tone = keyMorse(code, heard.rate(), 60, 700, 4);
    const auto file = std::filesystem::path(std::getenv("CT_SOUND_RECORDING")).parent_path() / "tone.raw";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char *>(tone.data()), std::streamsize(tone.size() * 2));
    const std::size_t mark = heard.size();
    const std::string play = "pacat --raw --format=s16le --channels=1 --rate=" + std::to_string(heard.rate()) + " " + quoted(file.string());
    ASSERT_EQ(std::system(play.c_str()), 0);
    // pacat ends once the server has taken the last sample; the recording may lag a little.
    const Samples played = heard.waitFor(mark, heard.size() - mark + heard.samples(0.5), 30);
    const auto morse = readMorse(played, heard.rate());
    ASSERT_TRUE(morse);
    EXPECT_EQ(morse->code, code);
    EXPECT_NEAR(morse->dotMs, 60, 3);
    EXPECT_NEAR(toneFrequency(played, heard.rate()), 700, 14);
}

TEST(SoundFixture, SpeechDispatcherSpeaksThroughTheFixtureInTheLanguageAsked)
{
    const Recording heard = recording();
    const SpeechLog log = SpeechLog::fromEnvironment();
    struct Said {
        const char *language;
        const char *text;
    };
    for (const Said said : {Said {"de", "wer"}, Said {"ru", "кто"}, Said {"chr", "ga"}}) {
        SCOPED_TRACE(said.language);
        const std::size_t mark = heard.size();
        const std::size_t logMark = log.size();
        const std::string say = std::string("spd-say -w -l ") + said.language + " " + quoted(said.text);
        ASSERT_EQ(std::system(say.c_str()), 0);
        const Samples spoken = heard.waitFor(mark, heard.size() - mark + heard.samples(0.2), 30);
        EXPECT_GT(rms(spoken), SoundRms / 4);
        std::vector<double> windows = rmsWindows(spoken, heard.samples(0.05));
        EXPECT_GT(*std::max_element(windows.begin(), windows.end()), SoundRms);
        EXPECT_EQ(log.languages(logMark), std::vector<std::string> {said.language});
    }
}

} // namespace
