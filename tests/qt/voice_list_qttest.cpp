// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The speech service's list of voices as the sound module reads it from the service's socket:
// which languages have a voice, and which replies are no list at all (then no language may be
// told to have none).

#include "qt/sound/voice_list.h"

#include <QTest>

#include <algorithm>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

class VoiceListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLanguagesWithAVoiceAreRead_data();
    void theLanguagesWithAVoiceAreRead();
};

namespace
{

const QByteArray EspeakLike = "249-Afrikaans\taf\tnone\r\n"
                              "249-French (France)\tfr-FR\tnone\r\n"
                              "249-Cherokee+Adam\tchr-US-QAAA-X-WEST\tAdam\r\n"
                              "249-German\tde\tnone\r\n"
                              "249-English (Great Britain)+Max\ten-GB\tMax\r\n"
                              "249 OK VOICE LIST SENT\r\n";

} // namespace

void VoiceListTest::theLanguagesWithAVoiceAreRead_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("piece"); // the reply arrives this many bytes at a time
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QStringList>("languages");
    const QStringList espeak {QStringLiteral("af"), QStringLiteral("fr"), QStringLiteral("chr"), QStringLiteral("de"), QStringLiteral("en")};
    QTest::newRow("voices in many languages") << EspeakLike << 4096 << true << espeak;
    QTest::newRow("the same in pieces of three bytes") << EspeakLike << 3 << true << espeak;
    QTest::newRow("no voice at all") << QByteArray("249 OK VOICE LIST SENT\r\n") << 4096 << true << QStringList();
    QTest::newRow("an error") << QByteArray("300 ERR UNKNOWN COMMAND\r\n") << 4096 << false << QStringList();
    QTest::newRow("cut off before its last line") << QByteArray("249-German\tde\tnone\r\n") << 4096 << false << QStringList();
    QTest::newRow("a line that never ends") << QByteArray(100 * 1024, 'x') << 4096 << false << QStringList();
}

void VoiceListTest::theLanguagesWithAVoiceAreRead()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, piece);
    QFETCH(bool, listed);
    QFETCH(QStringList, languages);
    int ends[2];
    QVERIFY(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
    // The service's side: it reads the question, answers, and hangs up.
    QByteArray asked(64, '\0');
    std::thread service([&] {
        asked.truncate(std::max<ssize_t>(0, ::read(ends[1], asked.data(), asked.size())));
        for (qsizetype at = 0; at < reply.size(); at += piece)
            if (::send(ends[1], reply.constData() + at, std::min<qsizetype>(piece, reply.size() - at), MSG_NOSIGNAL) < 0)
                break;
        ::shutdown(ends[1], SHUT_WR);
    });
    QSet<QByteArray> read;
    const bool gotList = ct::readVoiceLanguages(ends[0], read);
    ::shutdown(ends[0], SHUT_RDWR);
    service.join();
    ::close(ends[0]);
    ::close(ends[1]);
    QCOMPARE(asked, QByteArray("LIST SYNTHESIS_VOICES\r\n"));
    QCOMPARE(gotList, listed);
    if (listed) {
        QStringList names;
        for (const QByteArray &language : read)
            names << QString::fromLatin1(language);
        names.sort();
        languages.sort();
        QCOMPARE(names, languages);
    }
}

QTEST_GUILESS_MAIN(VoiceListTest)
#include "voice_list_qttest.moc"
