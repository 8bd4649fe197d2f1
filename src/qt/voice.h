// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window program's voice: the word on the card said aloud in its language's voice, Morse
// Code played as tones. The sound itself comes from the sound module, which is loaded, with the
// speech and sound libraries it needs, only when the first word is to be heard, so the start and
// the first card never wait for them.

#include "qt/voice_backend.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace ct
{

class Voice : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<VoiceBackend>(const VoiceBackend::Report &report)>;

    // Without a factory, the sound module installed with the program makes the backend.
    explicit Voice(Factory factory = {});
    ~Voice() override;

    // Stops what is being heard; once the program waits again, and at least delay milliseconds
    // later, says the utterances. A say() before then replaces them: nothing queues up.
    void say(std::vector<Utterance> utterances, int delayMilliseconds = 0);
    void stop();

    // The sound module of an installation: beside the program in its build tree, else in the
    // program's folder of the library folder of its prefix.
    static QString modulePath();
    // Loads the sound module at the path and makes its backend; null, with the reason reported,
    // when it cannot be loaded.
    static std::unique_ptr<VoiceBackend> loadModule(const QString &path, const VoiceBackend::Report &report);

Q_SIGNALS:
    // Something will not be heard, said once per message; it is on standard error already.
    void problem(const QString &message);

private:
    void sayNow();
    void report(int language, const QString &message);
    VoiceBackend *backend();

    Factory m_factory;
    std::unique_ptr<VoiceBackend> m_backend;
    bool m_loaded = false;
    QTimer *m_start = nullptr;
    std::vector<Utterance> m_pending;
    bool m_silent = false; // nothing can be heard
    QSet<int> m_silentLanguages;
    QSet<QString> m_reported;
};

} // namespace ct
