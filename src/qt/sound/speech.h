// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Words said by the desktop's speech service, speech-dispatcher, through its own client library,
// on a thread of their own: reaching the service starts it when it is not running, which takes a
// quarter of a second and more, and the window must not wait for that.

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>

#include <cstddef>
#include <optional>
#include <thread>

#include <speech-dispatcher/libspeechd.h>

namespace ct
{

class SpeechWorker;

class Speech : public QObject
{
    Q_OBJECT

public:
    Speech();
    ~Speech() override;

    // Stops what is being said and says the text in the language's voice; finished(id) follows
    // once it has been said, stopped, or found impossible.
    void say(int id, const QString &text, int language);
    void stop();

Q_SIGNALS:
    void finished(int id);
    void problem(int language, const QString &message);

private:
    QThread m_thread;
    SpeechWorker *m_worker;
};

// The part that lives on the speech thread.
class SpeechWorker : public QObject
{
    Q_OBJECT

public:
    void say(int id, const QString &text, int language);
    void stop();
    void close();
    // The service has said a message to its end, or dropped it.
    void messageEnded(std::size_t message, bool said);

Q_SIGNALS:
    void finished(int id);
    void problem(int language, const QString &message);

private:
    bool connectService();
    void disconnectService();
    void listVoices();
    void voicesListed(bool listed, const QSet<QByteArray> &languages);
    void endVoiceList();
    void checkVoice(int language);
    void done();

    SPDConnection *m_connection = nullptr;
    std::size_t m_client = 0;
    bool m_unavailable = false;
    QByteArray m_language; // the language the service was last told
    int m_id = -1; // the utterance being said, -1 for none
    std::size_t m_message = 0; // the service's number for it

    // The service's voices, read once after the first word on a connection of their own.
    int m_voiceSocket = -1;
    std::thread m_voiceReader;
    bool m_voicesAsked = false;
    std::optional<QSet<QByteArray>> m_voiceLanguages; // once read: the languages that have a voice
    QSet<int> m_languagesSaid;
};

} // namespace ct
