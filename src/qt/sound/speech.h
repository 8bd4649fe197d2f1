// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Words said by the desktop's speech service (speech-dispatcher, through Qt's TextToSpeech), on
// a thread of their own: connecting to the service, which starts it when it is not running,
// takes a second and more, and the window must not wait for that.

#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>

class QTextToSpeech;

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

Q_SIGNALS:
    void finished(int id);
    void problem(int language, const QString &message);

private:
    bool connectService();
    bool hasVoice(int language);
    void stateChanged(int state);
    void done();

    QTextToSpeech *m_speech = nullptr;
    bool m_unavailable = false;
    bool m_retried = false;
    QHash<int, bool> m_voices;
    int m_id = -1; // the utterance being said, -1 for none
    bool m_begun = false;
};

} // namespace ct
