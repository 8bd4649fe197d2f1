// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Morse Code played as tones through the desktop's sound server (PulseAudio's simple API, which
// PipeWire serves too), on a thread of its own that writes the sound a few milliseconds at a
// time, so a stop is heard within one such piece.

#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ct
{

// The samples of a code at 20 words a minute: a 700 Hz tone, a dot 60 ms, a dash three dots,
// one dot of silence between the elements of a letter and three between letters, each tone
// rising and falling over a few milliseconds so that it does not click.
std::vector<std::int16_t> morseSamples(const QString &code, int sampleRate);

class Tones : public QObject
{
    Q_OBJECT

public:
    Tones();
    ~Tones() override;

    // Stops what is playing and plays the code; finished(id) follows on the main thread once it
    // has been played or stopped.
    void play(int id, const QString &code);
    void stop();

Q_SIGNALS:
    void finished(int id);
    // Whether the sound server answered when the tones were set up.
    void ready(bool reachable);

private:
    void run();
    bool playNow(int id, const std::vector<std::int16_t> &samples);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_wanted = -1; // the code asked for, -1 for none
    QString m_code;
    int m_playing = -1;
    bool m_closing = false;
    std::thread m_thread;
};

} // namespace ct
