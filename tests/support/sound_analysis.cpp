// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sound_analysis.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

namespace ct::test::sound
{

// Having both variables set is not enough: the named file must exist too, or the result is empty.
std::optional<Recording> Recording::fromEnvironment()
{
    const char *file = std::getenv("CT_SOUND_RECORDING");
    const char *rate = std::getenv("CT_SOUND_RATE");
    if (!file || !rate || !std::filesystem::exists(file))
        return std::nullopt;
    return Recording(file, std::atoi(rate));
}

std::size_t Recording::size() const
{
    // With an error_code, file_size does not throw, so a missing file counts as no samples. The
    // division drops a half-written sample: 2001 bytes are 1000 samples.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file_, error);
    return error ? 0 : bytes / sizeof(std::int16_t);
}

Samples Recording::read(std::size_t from, std::size_t count) const
{
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from * sizeof(std::int16_t)));
    Samples samples(count);
    in.read(reinterpret_cast<char *>(samples.data()), static_cast<std::streamsize>(count * sizeof(std::int16_t)));
    // gcount() is in bytes, so a read cut short by the recording's end shrinks the result to the
    // whole samples that arrived.
    samples.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)) / sizeof(std::int16_t));
    return samples;
}

Samples Recording::waitFor(std::size_t from, std::size_t count, double seconds, const std::function<void()> &pause) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The length is looked at before the clock, so samples already recorded are returned even with
    // zero seconds to wait.
    while (size() < from + count) {
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        if (pause)
            pause();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return read(from, count);
}

SpeechLog SpeechLog::fromEnvironment()
{
    const char *file = std::getenv("CT_SPEECHD_LOG");
    return SpeechLog(file ? file : "");
}

std::size_t SpeechLog::size() const
{
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file_, error);
    return error ? 0 : bytes;
}

std::vector<std::string> SpeechLog::languages(std::size_t from) const
{
    // The settings speech-dispatcher hands its output module before each utterance, one a line.
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::string> out;
    // Log lines without this prefix are passed over; "language=de" gives "de".
    const std::string key = "language=";
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key))
            out.push_back(line.substr(key.size()));
    return out;
}

double rms(std::span<const std::int16_t> samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    // Summed in double, as the squares of a few loud samples would overflow a 32-bit int. For 3
    // and -4 the result is the root of 25 / 2, about 3.5.
    for (const std::int16_t s : samples)
        sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

std::vector<double> rmsWindows(std::span<const std::int16_t> samples, std::size_t window)
{
    std::vector<double> out;
    // A zero window would never advance, hence the check. A remainder shorter than a window is
    // left out: 1050 samples in windows of 500 give two values.
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window)
        out.push_back(rms(samples.subspan(at, window)));
    return out;
}

std::optional<std::size_t> firstAudible(std::span<const std::int16_t> samples, int amplitude)
{
    // Widened to int first, since the magnitude of -32768 does not fit into 16 bits.
    const auto it = std::find_if(samples.begin(), samples.end(), [amplitude](std::int16_t s) { return std::abs(int(s)) > amplitude; });
    if (it == samples.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - samples.begin());
}

std::vector<Run> toneRuns(std::span<const std::int16_t> samples, int rate)
{
    // The envelope: the largest amplitude within a millisecond either side, which spans more than
    // a period of any tone above 500 Hz.
    const std::size_t reach = static_cast<std::size_t>(std::max(1, rate / 1000));
    std::vector<int> magnitude(samples.size());
    std::transform(samples.begin(), samples.end(), magnitude.begin(), [](std::int16_t s) { return std::abs(int(s)); });
    // A tone passes through zero twice a period, so its plain magnitudes would break it into many
    // short runs; the envelope bridges those dips.
    std::vector<int> envelope(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t from = i > reach ? i - reach : 0;
        // The window is half open and clipped at both ends. At 8000 Hz the reach is 8 samples, so
        // sample 100 looks at 92 to 108.
        const std::size_t to = std::min(samples.size(), i + reach + 1);
        envelope[i] = *std::max_element(magnitude.begin() + std::ptrdiff_t(from), magnitude.begin() + std::ptrdiff_t(to));
    }
    const int peak = envelope.empty() ? 0 : *std::max_element(envelope.begin(), envelope.end());
    std::vector<Run> runs;
    // The threshold below is relative to the peak, so without this check faint noise would be read
    // as tones.
    if (peak <= AudibleAmplitude)
        return runs;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        // With a peak of 16000, an envelope above 4000 is tone.
        const bool tone = envelope[i] * 4 > peak;
        if (runs.empty() && !tone)
            continue;
        // A new run starts only where tone and silence change, so runs alternate, beginning with a
        // tone; the silence before it was skipped above.
        if (runs.empty() || runs.back().tone != tone)
            runs.push_back({tone, i, 0});
        ++runs.back().length;
    }
    // Runs alternate, so dropping one closing silence leaves a tone last. readMorse relies on this
    // to measure from tone to tone.
    if (!runs.empty() && !runs.back().tone)
        runs.pop_back();
    return runs;
}

double toneFrequency(std::span<const std::int16_t> samples, int rate)
{
    std::size_t crossings = 0;
    std::size_t length = 0;
    for (const Run &run : toneRuns(samples, rate)) {
        if (!run.tone)
            continue;
        // Starting one sample in keeps both samples of each pair inside the run. Only rising
        // crossings count, one per period.
        for (std::size_t i = run.start + 1; i < run.start + run.length; ++i)
            if (samples[i - 1] < 0 && samples[i] >= 0)
                ++crossings;
        length += run.length;
    }
    // 300 crossings in 4000 samples of tone at 8000 Hz are 600 Hz. Gaps add neither crossings nor
    // length.
    return length ? double(crossings) * rate / double(length) : 0;
}

std::optional<Morse> readMorse(std::span<const std::int16_t> samples, int rate)
{
    const std::vector<Run> runs = toneRuns(samples, rate);
    if (runs.empty())
        return std::nullopt;
    std::size_t shortest = runs.front().length;
    for (const Run &run : runs)
        shortest = std::min(shortest, run.length);
    Morse morse;
    std::size_t dots = 0;
    for (const Run &run : runs) {
        // Lengths should be near 1, 3 or 7 units; the limits 2 and 5 lie between them and leave
        // room for imprecise edges.
        const double units = double(run.length) / double(shortest);
        if (run.tone) {
            morse.code += units < 2 ? "." : "-";
            dots += units < 2 ? 1 : 3;
        } else if (units < 2) {
            morse.code += " ";
            dots += 1;
        } else if (units < 5) {
            morse.code += "   ";
            dots += 3;
        } else {
            morse.code += " / ";
            dots += 7;
        }
    }
    const std::size_t span = runs.back().start + runs.back().length - runs.front().start;
    // Averaged over the whole span, so that errors at single edges weigh little. For ". -" the
    // dots are 1 + 1 + 3 = 5; 2400 samples at 8000 Hz last 300 ms, which gives 60 ms a dot.
    morse.dotMs = 1000.0 * double(span) / double(rate) / double(dots);
    return morse;
}

Samples keyMorse(const std::string &code, int rate, double dotMs, double frequency, double rampMs)
{
    const auto count = [rate](double ms) { return static_cast<std::size_t>(ms * rate / 1000.0); };
    Samples out(count(50), 0);
    const auto silence = [&](double dots) { out.insert(out.end(), count(dots * dotMs), 0); };
    const auto tone = [&](double dots) {
        const std::size_t n = count(dots * dotMs);
        // At least one sample, so that a ramp of 0 ms does not divide by zero.
        const double ramp = std::max(1.0, rampMs * rate / 1000.0);
        for (std::size_t i = 0; i < n; ++i) {
            // Rises from 0 to 1, holds, and falls again. With a ramp of 40 samples, sample 20 has
            // half the amplitude.
            const double edge = std::min({1.0, double(i) / ramp, double(n - i) / ramp});
            out.push_back(static_cast<std::int16_t>(16000 * edge * std::sin(2 * std::numbers::pi * frequency * double(i) / rate)));
        }
    };
    // Between two elements one dot of silence; the code's own spaces say which gap it is.
    for (std::size_t i = 0; i < code.size();) {
        // Elements add no silence of their own; the gaps come from the spaces, so ". -" is a tone
        // of one dot, a silence of one and a tone of three.
        if (code[i] == '.' || code[i] == '-') {
            tone(code[i] == '.' ? 1 : 3);
            // The word gap has to be matched before the single space: taken apart, " / " would
            // give two dots of silence instead of seven.
            ++i;
        } else if (code.compare(i, 3, " / ") == 0) {
            silence(7);
            i += 3;
        } else if (code.compare(i, 3, "   ") == 0) {
            silence(3);
            i += 3;
        } else {
            // Any other character is skipped without sound or silence.
            if (code[i] == ' ')
                silence(1);
            ++i;
        }
    }
    out.insert(out.end(), count(50), 0);
    return out;
}

} // namespace ct::test::sound
