// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/sound/tones.h"

#include <QMetaObject>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ct
{

namespace
{

constexpr int SampleRate = 48000;
constexpr double ToneHertz = 700;
constexpr double DotSeconds = 0.060; // 20 words a minute
constexpr double RampSeconds = 0.004;
constexpr double Loudness = 0.5;
// The sound is written this much at a time; the server holds a few pieces ahead, starts playing
// once it has two, and drops what it holds when the code is stopped.
constexpr int PieceSamples = SampleRate / 200; // 5 ms
constexpr int AheadSamples = 10 * PieceSamples;
constexpr int StartSamples = 2 * PieceSamples;

pa_simple *openStream()
{
    const pa_sample_spec format {PA_SAMPLE_S16LE, SampleRate, 1};
    pa_buffer_attr buffer {};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = AheadSamples * sizeof(std::int16_t);
    buffer.prebuf = StartSamples * sizeof(std::int16_t);
    buffer.minreq = PieceSamples * sizeof(std::int16_t);
    buffer.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    return pa_simple_new(nullptr, "cardtrainer", PA_STREAM_PLAYBACK, nullptr, "Morse Code", &format, nullptr, &buffer, &error);
}

} // namespace

std::vector<std::int16_t> morseSamples(const QString &code, int sampleRate)
{
    const auto dots = [sampleRate](int n) { return static_cast<std::size_t>(std::lround(n * DotSeconds * sampleRate)); };
    std::vector<std::int16_t> samples;
    const auto silence = [&](int n) { samples.insert(samples.end(), dots(n), 0); };
    const auto tone = [&](int n) {
        const std::size_t length = dots(n);
        const double ramp = RampSeconds * sampleRate;
        for (std::size_t i = 0; i < length; ++i) {
            const double edge = std::min({1.0, (i + 0.5) / ramp, (length - i - 0.5) / ramp});
            const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * edge);
            samples.push_back(static_cast<std::int16_t>(std::lround(32767 * Loudness * gain * std::sin(2 * std::numbers::pi * ToneHertz * i / sampleRate))));
        }
    };
    // Between two elements of a letter one dot of silence, between letters three.
    int gap = 0;
    for (const QChar c : code) {
        if (c == QLatin1Char('/')) {
            gap = samples.empty() ? 0 : 3;
            continue;
        }
        if (c != QLatin1Char('.') && c != QLatin1Char('-'))
            continue;
        silence(samples.empty() ? 0 : std::max(gap, 1));
        gap = 0;
        tone(c == QLatin1Char('.') ? 1 : 3);
    }
    return samples;
}

Tones::Tones() : m_thread([this] { run(); }) { }

Tones::~Tones()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_wanted = -1;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Tones::play(int id, const QString &code)
{
    {
        std::lock_guard lock(m_mutex);
        m_wanted = id;
        m_code = code;
    }
    m_wake.notify_one();
}

void Tones::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_wanted = -1;
        m_playing = -1;
    }
    m_wake.notify_one();
}

void Tones::run()
{
    // Whether there is a sound server at all, once, before the first code.
    if (pa_simple *probe = openStream()) {
        pa_simple_free(probe);
        QMetaObject::invokeMethod(this, [this] { Q_EMIT ready(true); });
    } else {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT ready(false); });
    }
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_closing || m_wanted >= 0; });
        if (m_closing)
            return;
        const int id = m_wanted;
        const QString code = m_code;
        m_wanted = -1;
        m_playing = id;
        lock.unlock();
        playNow(id, morseSamples(code, SampleRate));
        QMetaObject::invokeMethod(this, [this, id] { Q_EMIT finished(id); });
        lock.lock();
        m_playing = -1;
    }
}

// Plays the samples unless a stop or another code comes first. A code asked for while this one
// plays stops it: the thread then plays the new one.
bool Tones::playNow(int id, const std::vector<std::int16_t> &samples)
{
    pa_simple *stream = openStream();
    if (!stream)
        return false;
    const auto stopped = [this, id] {
        std::lock_guard lock(m_mutex);
        return m_closing || m_wanted >= 0 || m_playing != id;
    };
    bool whole = true;
    int error = 0;
    for (std::size_t at = 0; at < samples.size(); at += PieceSamples) {
        if (stopped()) {
            whole = false;
            break;
        }
        const std::size_t n = std::min<std::size_t>(PieceSamples, samples.size() - at);
        if (pa_simple_write(stream, samples.data() + at, n * sizeof(std::int16_t), &error) < 0) {
            whole = false;
            break;
        }
    }
    if (whole)
        pa_simple_drain(stream, &error);
    else
        pa_simple_flush(stream, &error);
    pa_simple_free(stream);
    return whole;
}

} // namespace ct
