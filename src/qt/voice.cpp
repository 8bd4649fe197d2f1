// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/voice.h"

#include "qt/clean_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unistd.h>

namespace ct
{

Voice::Voice(Factory factory) : m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [](const VoiceBackend::Report &report) { return loadModule(modulePath(), report); };
    m_start = new QTimer(this);
    m_start->setSingleShot(true);
    connect(m_start, &QTimer::timeout, this, &Voice::sayNow);
}

Voice::~Voice() = default;

void Voice::say(std::vector<Utterance> utterances, int delayMilliseconds)
{
    // The word still being said stops at once, before the new card is painted.
    if (m_backend)
        m_backend->stop();
    if (m_silent)
        return;
    m_pending = std::move(utterances);
    m_start->start(std::max(0, delayMilliseconds));
}

void Voice::stop()
{
    m_start->stop();
    m_pending.clear();
    if (m_backend)
        m_backend->stop();
}

// The card the sound belongs to is on the screen before it is heard: paints still waiting are
// made first.
void Voice::sayNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    std::vector<Utterance> heard;
    for (Utterance &u : m_pending)
        if (!m_silentLanguages.contains(u.language) && !u.text.isEmpty())
            heard.push_back(std::move(u));
    m_pending.clear();
    if (heard.empty() || m_silent)
        return;
    if (VoiceBackend *sound = backend())
        sound->say(heard);
}

VoiceBackend *Voice::backend()
{
    if (!m_loaded) {
        m_loaded = true;
        m_backend = m_factory([this](int language, const QString &message) { report(language, message); });
    }
    return m_silent ? nullptr : m_backend.get();
}

// Each message once, on standard error and to whoever listens; what it names stays silent.
void Voice::report(int language, const QString &message)
{
    if (language == VoiceBackend::AllLanguages)
        m_silent = true;
    else
        m_silentLanguages.insert(language);
    if (m_reported.contains(message))
        return;
    m_reported.insert(message);
    std::fprintf(stderr, "cardtrainer: %s\n", qPrintable(message));
    std::fflush(stderr);
    Q_EMIT problem(message);
}

QString Voice::modulePath()
{
    char exe[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof exe)
        return {};
    const QString dir = QFileInfo(QString::fromLocal8Bit(exe, length)).absolutePath();
    const QString name = QStringLiteral(CT_VOICE_MODULE_NAME);
    const QString beside = dir + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
    return dir + QStringLiteral("/" CT_VOICE_MODULE_FROM_BIN "/") + name;
}

std::unique_ptr<VoiceBackend> Voice::loadModule(const QString &path, const VoiceBackend::Report &report)
{
    QLibrary module(path);
    // The module's libraries bind their symbols as they are loaded, so a missing one is named now.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    auto *create = reinterpret_cast<CreateVoiceBackend *>(module.resolve(CreateVoiceBackendSymbol));
    if (!create) {
        report(VoiceBackend::AllLanguages,
            QCoreApplication::translate("Voice", "No word can be heard: the sound module %1 cannot be loaded (%2)")
                .arg(escapedPath(path.toStdString()), module.errorString()));
        return nullptr;
    }
    // The module stays loaded for the rest of the run: its threads may still be ending at exit.
    return std::unique_ptr<VoiceBackend>(create(report));
}

} // namespace ct
