// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/sound/speech.h"

#include "qt/sound/voice_list.h"
#include "qt/voice_backend.h"
#include "resources/catalogue.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ct
{

namespace
{

// The voices' languages, by language code; Morse Code has none, it is played as tones.
constexpr std::array<const char *, LanguageCount> VoiceLanguages = {"en", "de", "es", "fr", "it", "ru", "chr", nullptr};

QString languageName(int language)
{
    const std::string_view name = Languages[static_cast<std::size_t>(language)].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The speech library tells the end of a message on a thread of its own, naming only the client
// it was sent by: the workers by their clients' numbers, and each told on its own thread.
std::mutex workersMutex;
std::map<std::size_t, SpeechWorker *> workers;

void tellMessageEnded(std::size_t message, std::size_t client, SPDNotificationType how)
{
    const bool said = how == SPD_EVENT_END;
    const std::lock_guard lock(workersMutex);
    const auto found = workers.find(client);
    if (found == workers.end())
        return;
    SpeechWorker *worker = found->second;
    QMetaObject::invokeMethod(
        worker, [worker, message, said] { worker->messageEnded(message, said); }, Qt::QueuedConnection);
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

// Messages are sent at the priority a screen reader uses for its own, so that the service
// queues the one behind the other and neither cuts the other off.
void SpeechWorker::say(int id, const QString &text, int language)
{
    stop();
    if (language < 0 || language >= LanguageCount || !VoiceLanguages[static_cast<std::size_t>(language)] || !connectService()) {
        Q_EMIT finished(id);
        return;
    }
    const QByteArray code(VoiceLanguages[static_cast<std::size_t>(language)]);
    if (code != m_language && spd_set_language(m_connection, code.constData()) == 0)
        m_language = code;
    const int message = m_language == code ? spd_say(m_connection, SPD_MESSAGE, text.toUtf8().constData()) : -1;
    if (message < 0) {
        // The service has gone away; the next word reaches it anew.
        disconnectService();
        Q_EMIT finished(id);
        return;
    }
    m_id = id;
    m_message = static_cast<std::size_t>(message);
    checkVoice(language);
}

void SpeechWorker::stop()
{
    if (m_id < 0)
        return;
    const int id = m_id;
    m_id = -1;
    if (m_connection)
        spd_cancel(m_connection);
    Q_EMIT finished(id);
}

void SpeechWorker::close()
{
    m_id = -1;
    endVoiceList();
    disconnectService();
}

void SpeechWorker::messageEnded(std::size_t message, bool said)
{
    if (m_id >= 0 && message == m_message)
        done();
    if (said && !m_voicesAsked)
        listVoices();
}

// The speech service, reached on the first word; speech-dispatcher starts itself for its first
// client. A client that comes while it is still starting may be turned away, so a failed
// connection is tried once more.
bool SpeechWorker::connectService()
{
    if (m_connection || m_unavailable)
        return m_connection != nullptr;
    for (int attempt = 0;; ++attempt) {
        char *error = nullptr;
        m_connection = spd_open2("cardtrainer", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
        const QString reason = QString::fromLocal8Bit(error).trimmed();
        std::free(error);
        if (m_connection)
            break;
        if (attempt > 0) {
            m_unavailable = true;
            Q_EMIT problem(VoiceBackend::AllLanguages,
                QCoreApplication::translate("Voice", "No speech service is running: speech-dispatcher cannot be reached%1")
                    .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
            return false;
        }
        QThread::msleep(1000);
    }
    m_connection->callback_end = tellMessageEnded;
    m_connection->callback_cancel = tellMessageEnded;
    {
        const std::lock_guard lock(workersMutex);
        m_client = static_cast<std::size_t>(spd_get_client_id(m_connection));
        workers[m_client] = this;
    }
    spd_set_notification_on(m_connection, SPD_END);
    spd_set_notification_on(m_connection, SPD_CANCEL);
    m_language.clear();
    return true;
}

void SpeechWorker::disconnectService()
{
    if (!m_connection)
        return;
    {
        const std::lock_guard lock(workersMutex);
        workers.erase(m_client);
    }
    spd_close(m_connection);
    m_connection = nullptr;
    m_language.clear();
}

// Whether a language has a voice is known from the service's list of voices. That list holds
// every voice of every language in every variant (with espeak-ng more than ten thousand lines),
// and the speech library reads it in a second and more. The service itself takes a quarter of
// a second to send it, and a word sent meanwhile waits for that, so the list is asked for once,
// when the first word has been heard to its end, and read on a connection and a thread of its
// own: the service writes it whole before it answers this thread's next word, so reading it
// here would wait for that answer while the service waits for the reading.
void SpeechWorker::listVoices()
{
    m_voicesAsked = true;
    char *error = nullptr;
    SPDConnectionAddress *address = spd_get_default_address(&error);
    std::free(error);
    if (!address)
        return;
    std::string path;
    if (address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name)
        path = address->unix_socket_name;
    SPDConnectionAddress__free(address);
    sockaddr_un where {};
    if (path.empty() || path.size() >= sizeof where.sun_path)
        return;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0) {
        ::close(socket);
        return;
    }
    m_voiceSocket = socket;
    m_voiceReader = std::thread([this, socket] {
        QSet<QByteArray> languages;
        const bool listed = readVoiceLanguages(socket, languages);
        QMetaObject::invokeMethod(this, [this, listed, languages] { voicesListed(listed, languages); });
    });
}

void SpeechWorker::voicesListed(bool listed, const QSet<QByteArray> &languages)
{
    endVoiceList();
    if (!listed)
        return;
    m_voiceLanguages = languages;
    for (int language : QSet<int>(m_languagesSaid))
        checkVoice(language);
}

// A list still coming is cut off; the reading thread then ends at once.
void SpeechWorker::endVoiceList()
{
    if (m_voiceSocket < 0)
        return;
    ::shutdown(m_voiceSocket, SHUT_RDWR);
    m_voiceReader.join();
    ::close(m_voiceSocket);
    m_voiceSocket = -1;
}

void SpeechWorker::checkVoice(int language)
{
    m_languagesSaid.insert(language);
    if (m_voiceLanguages && !m_voiceLanguages->contains(QByteArray(VoiceLanguages[static_cast<std::size_t>(language)])))
        Q_EMIT problem(language, QCoreApplication::translate("Voice", "No voice for %1 is installed").arg(languageName(language)));
}

void SpeechWorker::done()
{
    const int id = m_id;
    m_id = -1;
    Q_EMIT finished(id);
}

} // namespace ct
