// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a learner hears of the card window, on the real widgets and the real sound module, through
// the sound server and speech service of with_sound_server.sh, whose null sink is recorded: Up says
// the card in its language's voice, and the translation held after it in the spoken one; a Morse
// Code card is heard as its code keyed at 20 words a minute; with --speak quick cards leave no
// queue of words behind; a missing speech service, voice or sound server is told once and the
// run goes on.

#include "qt/announcer.h"
#include "support/sound_analysis.h"
#include "support/window_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{

using namespace ct::test::sound;

// The fixture's mode, as with_sound_server.sh names it: "normal" unless a part is missing.
QString fixtureMode()
{
    const QString mode = qEnvironmentVariable("CT_SOUND_FIXTURE_MODE");
    return mode.isEmpty() ? QStringLiteral("normal") : mode;
}

ct::Voice::Factory soundModule()
{
    return [](const ct::VoiceBackend::Report &report) { return ct::Voice::loadModule(QStringLiteral(CT_VOICE_MODULE_PATH), report); };
}

QWidget *cardWidget(const char *name)
{
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    return window ? window->findChild<QWidget *>(QString::fromUtf8(name)) : nullptr;
}

// What the sink has played since a mark.
struct Listener {
    Recording recording;
    SpeechLog log = SpeechLog::fromEnvironment();
    std::size_t mark = 0;
    std::size_t logMark = 0;

    void markNow()
    {
        mark = recording.size();
        logMark = log.size();
    }
    // The given seconds from the mark on, once recorded.
    Samples since(double seconds) const
    {
        return recording.waitFor(mark, recording.samples(seconds), seconds + 30, [] { QTest::qWait(20); });
    }
    // What is heard from the mark on: once sound has begun, within the given seconds, until the
    // sink has been silent for the quiet seconds; empty when no sound begins.
    Samples untilSilent(double seconds, double quietSeconds = 1.0 / 3) const
    {
        const std::size_t quiet = recording.samples(quietSeconds);
        QElapsedTimer clock;
        clock.start();
        bool begun = false;
        while (clock.elapsed() < (seconds + 30) * 1000) {
            const std::size_t end = recording.size();
            if (!begun) {
                begun = bool(firstAudible(recording.read(mark, end - mark)));
                if (!begun && clock.elapsed() > seconds * 1000)
                    return {};
            } else if (end >= mark + quiet && !firstAudible(recording.read(end - quiet, quiet))) {
                return recording.read(mark, end - mark);
            }
            QTest::qWait(50);
        }
        return {};
    }
    std::vector<std::string> languages() const { return log.languages(logMark); }
    // Waits until the sink has been silent for a third of a second, for at most the given seconds.
    bool silent(double seconds) const
    {
        const std::size_t quiet = recording.samples(1.0 / 3);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            const std::size_t end = recording.size();
            if (end >= quiet && !firstAudible(recording.read(end - quiet, quiet)))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
};

std::optional<Listener> listener()
{
    auto recording = Recording::fromEnvironment();
    if (!recording)
        return std::nullopt;
    return Listener {*recording};
}

// The language of each utterance since the mark, without its script or region ("de-latn-de" is
// German), apart by spaces.
QString languagesSaid(const Listener &heard)
{
    QStringList said;
    for (const std::string &language : heard.languages())
        said << QString::fromStdString(language).section(QLatin1Char('-'), 0, 0);
    return said.join(QLatin1Char(' '));
}

// The loudest tenth of a second.
double loudest(const Samples &samples, int rate)
{
    double top = 0;
    for (const double r : rmsWindows(samples, std::size_t(rate / 10)))
        top = std::max(top, r);
    return top;
}

// How long something is heard, in seconds: the hundredths of a second with an audible sample.
// Unlike the time to the last sound, it does not grow when a word starts late on a busy machine.
double audibleSeconds(const Samples &samples, int rate)
{
    const std::size_t window = std::size_t(rate / 100);
    std::size_t heard = 0;
    for (std::size_t at = 0; at + window <= samples.size(); at += window)
        heard += firstAudible(std::span(samples).subspan(at, window)) ? 1 : 0;
    return double(heard) / 100;
}

// Fails the whole run should the block not end within the seconds, as a hang would leave it.
class Watchdog
{
public:
    Watchdog(const char *what, int seconds)
        : m_thread([this, what, seconds] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                std::fprintf(stderr, "FAIL: %s did not end within %d s\n", what, seconds);
                std::_Exit(1);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// Standard error copied into a file while it lives.
class CapturedStderr
{
public:
    explicit CapturedStderr(std::string file) : m_file(std::move(file))
    {
        std::fflush(stderr);
        m_saved = dup(2);
        std::FILE *out = std::fopen(m_file.c_str(), "w");
        dup2(fileno(out), 2);
        std::fclose(out);
    }
    // A test that fails shows what was printed.
    ~CapturedStderr()
    {
        const std::string printed = restore();
        if (QTest::currentTestFailed())
            std::fputs(printed.c_str(), stderr);
    }
    std::string restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, 2);
            close(m_saved);
            m_saved = -1;
        }
        std::ifstream in(m_file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string m_file;
    int m_saved = -1;
};

} // namespace

class HeardCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void upSaysTheCardInItsLanguage_data();
    void upSaysTheCardInItsLanguage();
    void upWithTheTranslationHeldSaysBoth();
    void morseCodeIsHeardAsItsCode();
    void quickCardsWithSpeakLeaveNoWordsBehind_data();
    void quickCardsWithSpeakLeaveNoWordsBehind();
    void aMissingPartIsToldOnceAndTheRunGoesOn();
    void aSpeechServiceThatEndsLeavesTheRunGoing();

private:
    std::optional<Listener> m_listener;
};

void HeardCardTest::init()
{
    const bool problemTest = QByteArray(QTest::currentTestFunction()) == "aMissingPartIsToldOnceAndTheRunGoesOn";
    if (problemTest != (fixtureMode() != QStringLiteral("normal")))
        QSKIP("for another mode of the sound fixture");
    m_listener = listener();
    if (fixtureMode() != QStringLiteral("no-sound-server"))
        QVERIFY2(m_listener, "no recording: run under with_sound_server.sh");
}

void HeardCardTest::upSaysTheCardInItsLanguage_data()
{
    QTest::addColumn<QString>("learn");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("German") << QStringLiteral("de");
    QTest::newRow("Russian") << QStringLiteral("Russian") << QStringLiteral("ru");
    QTest::newRow("Cherokee") << QStringLiteral("Cherokee") << QStringLiteral("chr");
}

// The first Up may wait for the speech service to start; each Up after it is heard within a
// second, and each is said in the card's language.
void HeardCardTest::upSaysTheCardInItsLanguage()
{
    QFETCH(QString, learn);
    QFETCH(QString, language);
    Listener &heard = *m_listener;
    WindowRun run(CT_DATA_DIR, soundModule());
    run.chooseLanguages(QStringLiteral("English"), learn, WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run.card();
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QWidget *next = cardWidget("cmdNextL");
    QVERIFY(next);
    for (const char *which : {"first", "second"}) {
        QVERIFY2(heard.silent(30), which);
        heard.markNow();
        QTest::keyClick(next, Qt::Key_Up);
        const Samples said = QByteArray(which) == "first" ? heard.untilSilent(10) : heard.since(1);
        QVERIFY2(loudest(said, heard.recording.rate()) > SoundRms, which);
        QTRY_VERIFY_WITH_TIMEOUT(!heard.languages().empty(), 10000);
        QCOMPARE(languagesSaid(heard), language);
    }
}

void HeardCardTest::upWithTheTranslationHeldSaysBoth()
{
    Listener &heard = *m_listener;
    WindowRun run(CT_DATA_DIR, soundModule());
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run.card();
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QWidget *next = cardWidget("cmdNextL");
    QVERIFY(next);
    QTest::keyPress(next, Qt::Key_Down);
    QVERIFY(card.Label7.visible);
    heard.markNow();
    QTest::keyClick(next, Qt::Key_Up);
    QTRY_VERIFY_WITH_TIMEOUT(heard.languages().size() >= 2, 20000);
    QCOMPARE(languagesSaid(heard), QStringLiteral("de en"));
    QVERIFY(loudest(heard.untilSilent(10), heard.recording.rate()) > SoundRms);
    QTest::keyRelease(next, Qt::Key_Down);
}

// Tones, not speech: each card's code keyed back from the sink, a dot of 60 ms (20 words a
// minute) within a tenth, at about 700 Hz.
void HeardCardTest::morseCodeIsHeardAsItsCode()
{
    Listener &heard = *m_listener;
    WindowRun run(CT_DATA_DIR, soundModule());
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("Morse Code"), WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run.card();
    QWidget *next = cardWidget("cmdNextL");
    QVERIFY(next);
    for (int n = 0; n < 3; ++n) {
        QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
        const std::string code = card.Label1.caption();
        QVERIFY(heard.silent(30));
        heard.markNow();
        QTest::keyClick(next, Qt::Key_Up);
        const Samples played = heard.untilSilent(10);
        const auto morse = readMorse(played, heard.recording.rate());
        QVERIFY2(morse, code.c_str());
        QCOMPARE(morse->code, code);
        QVERIFY2(morse->dotMs > 54 && morse->dotMs < 66, (code + ": a dot of " + std::to_string(morse->dotMs) + " ms").c_str());
        const double frequency = toneFrequency(played, heard.recording.rate());
        QVERIFY2(frequency > 650 && frequency < 750, (code + ": " + std::to_string(frequency) + " Hz").c_str());
        QCOMPARE(languagesSaid(heard), QString());
    }
}

// Thirty NEXT WORDs a little apart, each card said as it comes: what is heard after the last
// click lasts at most half a second longer than that card's word said alone (the end of the word
// it cut off, and no queue of words).
void HeardCardTest::quickCardsWithSpeakLeaveNoWordsBehind_data()
{
    QTest::addColumn<QString>("learn");
    QTest::newRow("words") << QStringLiteral("Spanish");
    QTest::newRow("tones") << QStringLiteral("Morse Code");
}

void HeardCardTest::quickCardsWithSpeakLeaveNoWordsBehind()
{
    QFETCH(QString, learn);
    Listener &heard = *m_listener;
    WindowRun run(CT_DATA_DIR, soundModule());
    run.frontEnd.setSpeakEveryCard(true);
    run.chooseLanguages(QStringLiteral("English"), learn, WindowRun::Way::ByModels);
    QWidget *next = cardWidget("cmdNextL");
    QVERIFY(next);
    // The first card heard, with what it starts (the speech service).
    heard.markNow();
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(!heard.untilSilent(20).empty());
    for (int i = 0; i < 30; ++i) {
        heard.markNow();
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::qWait(40);
    }
    // Two seconds of silence: longer than any pause between two words said one after the other.
    const double afterClicks = audibleSeconds(heard.untilSilent(10, 2), heard.recording.rate());
    QVERIFY2(afterClicks > 0, "nothing heard after the clicks, or no two seconds of silence within 40 s");

    heard.markNow();
    QTest::keyClick(next, Qt::Key_Up);
    const double alone = audibleSeconds(heard.untilSilent(10, 2), heard.recording.rate());
    QVERIFY(alone > 0);
    const double late = afterClicks - alone;
    QVERIFY2(late < 0.5, (std::to_string(afterClicks) + " s heard after the last click, the word alone " + std::to_string(alone) + " s").c_str());
}

// The fixture lacks the speech service, every voice, or the sound server: Up tells it once, on
// standard error and through the announcer; NEXT WORD is answered at once, Up again says nothing
// more, and EXIT ends the run.
void HeardCardTest::aMissingPartIsToldOnceAndTheRunGoesOn()
{
    const QString mode = fixtureMode();
    const QString message = mode == QStringLiteral("no-speech-service") ? QStringLiteral("No speech service is running")
        : mode == QStringLiteral("no-voice")                            ? QStringLiteral("No voice for German is installed")
                                                                        : QStringLiteral("No sound server is running");
    const std::string errFile = QDir::temp().filePath(QStringLiteral("heard_card_stderr_%1").arg(QCoreApplication::applicationPid())).toStdString();
    CapturedStderr err(errFile);
    std::optional<WindowRun> run;
    run.emplace(CT_DATA_DIR, soundModule());
    run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run->card();
    QVERIFY(run->frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    auto *announcer = WindowRun::window(QStringLiteral("frmDUseFlash"))->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QStringList told;
    QObject::connect(announcer, &ct::Announcer::announced, announcer, [&told](const QString &text) { told << text; });
    QWidget *next = cardWidget("cmdNextL");
    QVERIFY(next);
    QTest::keyClick(next, Qt::Key_Up);
    const auto toldCount
        = [&told, &message] { return std::count_if(told.begin(), told.end(), [&message](const QString &t) { return t.startsWith(message); }); };
    QTRY_COMPARE_WITH_TIMEOUT(toldCount(), 1, 20000);

    // Up again, what it starts run as the program's loop runs it, then NEXT WORD: the card has
    // changed within a second of the Up.
    for (int i = 0; i < 3; ++i) {
        const std::string before = card.Label1.caption();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(next, Qt::Key_Up);
        QCoreApplication::processEvents();
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY2(clock.elapsed() < 1000, (std::to_string(clock.elapsed()) + " ms from Up to the next card").c_str());
        QVERIFY(card.Label1.caption() != before);
    }
    QTest::qWait(2500);
    QCOMPARE(toldCount(), 1);
    {
        Watchdog exit("EXIT", 20);
        QVERIFY(run->frontEnd.dispatch([&card] { card.click(card.cmdExit); }));
        run.reset();
    }
    const std::string printed = err.restore();
    std::remove(errFile.c_str());
    std::size_t lines = 0;
    for (std::size_t at = printed.find(message.toStdString()); at != std::string::npos; at = printed.find(message.toStdString(), at + 1))
        ++lines;
    QVERIFY2(lines == 1, printed.c_str());
}

// speech-dispatcher ends while the program runs (killed, or its session closing): the Ups after it
// reach a connection that is gone, which must neither end the run (a write to a closed socket
// raises SIGPIPE, which QtTest reports) nor hold up the cards.
void HeardCardTest::aSpeechServiceThatEndsLeavesTheRunGoing()
{
    Listener &heard = *m_listener;
    WindowRun run(CT_DATA_DIR, soundModule());
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run.card();
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QWidget *next = cardWidget("cmdNextL");
    QVERIFY(next);
    heard.markNow();
    QTest::keyClick(next, Qt::Key_Up);
    QVERIFY(loudest(heard.untilSilent(10), heard.recording.rate()) > SoundRms);

    std::ifstream pidFile(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString() + "/speech-dispatcher/pid/speech-dispatcher.pid");
    pid_t service = 0;
    pidFile >> service;
    QVERIFY2(service > 0, "speech-dispatcher's pid file names no process");
    QCOMPARE(kill(service, SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(kill(service, 0) != 0, 10000);

    for (int i = 0; i < 3; ++i) {
        const std::string before = card.Label1.caption();
        QTest::keyClick(next, Qt::Key_Up);
        QTest::qWait(300);
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(card.Label1.caption() != before);
    }
    Watchdog exit("EXIT", 20);
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdExit); }));
}

QTEST_MAIN(HeardCardTest)
#include "heard_card_qttest.moc"
