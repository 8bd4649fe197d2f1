// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/sound/speech.h"

#include "qt/voice_backend.h"
#include "resources/catalogue.h"

#include <QLocale>
#include <QTextToSpeech>

#include <array>

namespace ct
{

namespace
{

// The voices' languages, by language code; Morse Code has none, it is played as tones.
constexpr std::array<const char *, LanguageCount> VoiceLanguages = {"en", "de", "es", "fr", "it", "ru", "chr", nullptr};

QLocale localeOf(int language)
{
    return QLocale(QString::fromLatin1(VoiceLanguages[static_cast<std::size_t>(language)]));
}

QString languageName(int language)
{
    const std::string_view name = Languages[static_cast<std::size_t>(language)].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

Speech::Speech() : m_worker(new SpeechWorker)
{
    m_worker->moveToThread(&m_thread);
    connect(m_worker, &SpeechWorker::finished, this, &Speech::finished);
    connect(m_worker, &SpeechWorker::problem, this, &Speech::problem);
    m_thread.setObjectName(QStringLiteral("speech"));
    m_thread.start();
}

Speech::~Speech()
{
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void Speech::say(int id, const QString &text, int language)
{
    QMetaObject::invokeMethod(m_worker, [this, id, text, language] { m_worker->say(id, text, language); });
}

void Speech::stop()
{
    QMetaObject::invokeMethod(m_worker, [this] { m_worker->stop(); });
}

void SpeechWorker::say(int id, const QString &text, int language)
{
    stop();
    if (language < 0 || language >= LanguageCount || !VoiceLanguages[static_cast<std::size_t>(language)] || !connectService() || !hasVoice(language)) {
        Q_EMIT finished(id);
        return;
    }
    if (m_speech->locale().language() != localeOf(language).language())
        m_speech->setLocale(localeOf(language));
    m_id = id;
    m_begun = false;
    m_speech->say(text);
}

void SpeechWorker::stop()
{
    if (m_id < 0)
        return;
    const int id = m_id;
    m_id = -1;
    m_speech->stop();
    Q_EMIT finished(id);
}

void SpeechWorker::close()
{
    m_id = -1;
    delete m_speech;
    m_speech = nullptr;
}

// The speech service, reached on the first word. speech-dispatcher starts itself for its first
// client; a client that comes while it is still starting may be turned away, so a failed first
// connection is tried once more.
bool SpeechWorker::connectService()
{
    if (m_speech || m_unavailable)
        return m_speech != nullptr;
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
        m_unavailable = true;
        Q_EMIT problem(VoiceBackend::AllLanguages,
            QStringLiteral("No speech service is installed: Qt's speech-dispatcher plug-in is missing (qt6-speech-speechd-plugin)"));
        return false;
    }
    for (;;) {
        m_speech = new QTextToSpeech(QStringLiteral("speechd"), this);
        if (m_speech->state() != QTextToSpeech::Error)
            break;
        const QString reason = m_speech->errorString();
        delete m_speech;
        m_speech = nullptr;
        if (m_retried) {
            m_unavailable = true;
            Q_EMIT problem(VoiceBackend::AllLanguages,
                QStringLiteral("No speech service is running: speech-dispatcher cannot be reached%1")
                    .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
            return false;
        }
        m_retried = true;
        QThread::msleep(1000);
    }
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) { stateChanged(state); });
    return true;
}

bool SpeechWorker::hasVoice(int language)
{
    auto known = m_voices.find(language);
    if (known == m_voices.end()) {
        const QLocale::Language wanted = localeOf(language).language();
        bool found = false;
        for (const QLocale &locale : m_speech->availableLocales())
            found = found || locale.language() == wanted;
        known = m_voices.insert(language, found);
        if (!found)
            Q_EMIT problem(language, QStringLiteral("No voice for %1 is installed").arg(languageName(language)));
    }
    return known.value();
}

// An utterance has been said once the service has begun it and is ready again.
void SpeechWorker::stateChanged(int state)
{
    if (m_id < 0)
        return;
    if (state == QTextToSpeech::Speaking)
        m_begun = true;
    else if (state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && m_begun))
        done();
}

void SpeechWorker::done()
{
    const int id = m_id;
    m_id = -1;
    Q_EMIT finished(id);
}

} // namespace ct
