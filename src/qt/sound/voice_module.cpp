// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the window program loads it when the first word is to be heard. It says the
// words through the speech service and plays Morse Code as tones, one utterance after the other.

#include "qt/sound/speech.h"
#include "qt/sound/tones.h"
#include "qt/voice_backend.h"
#include "resources/languages.h"

#include <QCoreApplication>
#include <QObject>

namespace ct
{

namespace
{

class ModuleVoice final : public QObject, public VoiceBackend
{
public:
    explicit ModuleVoice(const Report &report) : m_report(report)
    {
        connect(&m_speech, &Speech::finished, this, &ModuleVoice::finished);
        connect(&m_speech, &Speech::problem, this, [this](int language, const QString &message) { m_report(language, message); });
        connect(&m_tones, &Tones::finished, this, &ModuleVoice::finished);
        connect(&m_tones, &Tones::ready, this, [this](bool reachable) {
            m_soundKnown = true;
            if (!reachable) {
                m_queue.clear();
                m_report(AllLanguages, QCoreApplication::translate("Voice", "No sound server is running: no word can be heard"));
                return;
            }
            startNext();
        });
    }

    void say(const std::vector<Utterance> &utterances) override
    {
        stop();
        m_queue = utterances;
        m_next = 0;
        if (m_soundKnown)
            startNext();
    }

    void stop() override
    {
        m_queue.clear();
        if (m_current < 0)
            return;
        m_current = -1;
        m_speech.stop();
        m_tones.stop();
    }

private:
    void startNext()
    {
        if (m_next >= m_queue.size())
            return;
        const Utterance &u = m_queue[m_next++];
        m_current = ++m_lastId;
        if (u.language == MorseCode)
            m_tones.play(m_current, u.text);
        else
            m_speech.say(m_current, u.text, u.language);
    }

    void finished(int id)
    {
        if (id != m_current)
            return;
        m_current = -1;
        startNext();
    }

    Report m_report;
    Speech m_speech;
    Tones m_tones;
    bool m_soundKnown = false; // the sound server has been asked for
    std::vector<Utterance> m_queue;
    std::size_t m_next = 0;
    int m_current = -1; // the utterance being heard
    int m_lastId = 0;
};

} // namespace

} // namespace ct

extern "C" Q_DECL_EXPORT ct::VoiceBackend *ct_create_voice_backend(const ct::VoiceBackend::Report &report)
{
    return new ct::ModuleVoice(report);
}
