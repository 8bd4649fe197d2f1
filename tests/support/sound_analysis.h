// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What was heard at the sound server: the recording that with_sound_server.sh makes of its null
// sink (raw 16-bit mono samples, read while it grows), and the measures the sound tests and the
// bench take of it: loudness over windows, where the first audible sample lies, a tone's
// frequency, and a keyed tone read back as Morse Code with the length of its dot.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ct::test::sound
{

using Samples = std::vector<std::int16_t>;

// The fixture's recording, named by its environment (CT_SOUND_RECORDING, CT_SOUND_RATE).
class Recording
{
public:
    // Empty outside the fixture, or where it runs without a sound server.
    static std::optional<Recording> fromEnvironment();
    Recording(std::filesystem::path file, int rate) : file_(std::move(file)), rate_(rate) { }

    int rate() const { return rate_; }
    // The samples recorded so far.
    std::size_t size() const;
    // Up to count samples from the given one on, as many as are recorded.
    Samples read(std::size_t from, std::size_t count) const;
    // The samples from the given one on once count of them are recorded; empty when they are
    // not within the given seconds. Between looks it sleeps, or calls the given pause, which a Qt
    // test makes run its event loop.
    Samples waitFor(std::size_t from, std::size_t count, double seconds, const std::function<void()> &pause = {}) const;
    std::size_t samples(double seconds) const { return static_cast<std::size_t>(seconds * rate_); }

private:
    std::filesystem::path file_;
    int rate_;
};

// The fixture's speech-dispatcher log (CT_SPEECHD_LOG), in which each utterance is preceded by
// the language it is said in.
class SpeechLog
{
public:
    static SpeechLog fromEnvironment();
    explicit SpeechLog(std::filesystem::path file) : file_(std::move(file)) { }
    // The log's length so far: a mark to read from.
    std::size_t size() const;
    // The language of each utterance logged after the mark ("de", "ru", "chr"), in order.
    std::vector<std::string> languages(std::size_t from) const;

private:
    std::filesystem::path file_;
};

// Above this amplitude (1 % of full scale) a sample counts as heard; a null sink records zeros.
inline constexpr int AudibleAmplitude = 328;
// The loudness that a word said, or a tone played, reaches at least (about -30 dB of full scale).
inline constexpr double SoundRms = 1000;

double rms(std::span<const std::int16_t> samples);
// The loudness of each whole window of the given length, in order.
std::vector<double> rmsWindows(std::span<const std::int16_t> samples, std::size_t window);
// The index of the first sample above the amplitude.
std::optional<std::size_t> firstAudible(std::span<const std::int16_t> samples, int amplitude = AudibleAmplitude);

// A stretch of tone or of silence, in samples.
struct Run {
    bool tone;
    std::size_t start;
    std::size_t length;
};
// The stretches of tone and of silence between the first tone and the last: the envelope (the
// largest amplitude within a millisecond either side) against a quarter of its peak. A ramp of a
// few milliseconds at each edge crosses that a millisecond in, where the envelope reaches a
// millisecond out, so a ramped tone is as long as the time it sounds.
std::vector<Run> toneRuns(std::span<const std::int16_t> samples, int rate);

// The tone's frequency in Hz, from its zero crossings inside its runs; 0 without tone.
double toneFrequency(std::span<const std::int16_t> samples, int rate);

struct Morse {
    // Elements as the cards write them: ". -"; letters apart by three spaces, words by " / ".
    std::string code;
    // The dot's length in milliseconds: the time from the first tone's start to the last tone's
    // end over the dots it holds (a dash and a letter's gap three, an element's gap one, a word's
    // gap seven).
    double dotMs;
};
// The tones read as Morse Code. The shortest tone or gap is taken for a dot, so a code is read
// right when it holds a dot or a gap between elements; empty without tone.
std::optional<Morse> readMorse(std::span<const std::int16_t> samples, int rate);

// Morse Code played as tones, as a sender at the given dot length keys it: for the fixture's own
// checks and the tests of the reading above.
Samples keyMorse(const std::string &code, int rate, double dotMs, double frequency, double rampMs);

} // namespace ct::test::sound
