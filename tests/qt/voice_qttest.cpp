// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the card window asks its voice to say, on the real widgets, with the sound itself
// replaced by a recorder: Up and a click on the card say the word in the learned language and,
// while the translation shows, the translation in the spoken one; --speak says each new card as
// it appears, stopping the one before; a problem of the sound is told once and then stays silent.

#include "qt/announcer.h"
#include "qt/voice.h"
#include "resources/languages.h"
#include "support/window_run.h"

#include <QInputDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using ct::Utterance;
using Utterances = std::vector<Utterance>;

// What the sound was asked: each say() with its utterances, and the order of the calls.
struct Recorder {
    std::vector<Utterances> said;
    QStringList calls;
    ct::VoiceBackend::Report report;
    std::function<void(Recorder &)> onSay;
    bool made = false; // the sound has been set up
};

class RecordedSound : public ct::VoiceBackend
{
public:
    explicit RecordedSound(Recorder &recorder) : m_recorder(recorder) { }
    void say(const std::vector<Utterance> &utterances) override
    {
        m_recorder.calls << QStringLiteral("say");
        m_recorder.said.push_back(utterances);
        if (m_recorder.onSay)
            m_recorder.onSay(m_recorder);
    }
    void stop() override { m_recorder.calls << QStringLiteral("stop"); }

private:
    Recorder &m_recorder;
};

ct::Voice::Factory recordedBy(Recorder &recorder)
{
    return [&recorder](const ct::VoiceBackend::Report &report) {
        recorder.report = report;
        recorder.made = true;
        return std::make_unique<RecordedSound>(recorder);
    };
}

QString word(const ct::Label &label)
{
    return QString::fromStdString(label.caption()).toLower();
}

template<class W = QWidget>
W *cardWidget(const char *name)
{
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    return window ? window->findChild<W *>(QString::fromUtf8(name)) : nullptr;
}

} // namespace

namespace ct
{
// How QTest prints an utterance that differs.
char *toString(const Utterance &u)
{
    return QTest::toString(QStringLiteral("%1 \"%2\"").arg(u.language).arg(u.text));
}
} // namespace ct

class VoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void upAndAClickSayTheCardInItsLanguages();
    void everyNewCardIsSaidWithSpeak();
    void aNewCardReplacesTheWordNotYetSaid();
    void aProblemIsToldOnceAndSilencesWhatItNames();
};

// Per learned language, the first card's word, what a click on which part of the card says, and
// what the held translation adds in the spoken language.
void VoiceTest::upAndAClickSayTheCardInItsLanguages()
{
    struct Row {
        const char *speak;
        const char *learn;
        Utterance word;
        std::vector<Utterance> translation; // after the word while the translation is held
        const char *wordPart; // the widget that shows the word
    };
    const Row rows[] = {
        {"English", "German", {ct::German, QStringLiteral("wer")}, {{ct::English, QStringLiteral("who")}}, "Label1"},
        {"German", "English", {ct::English, QStringLiteral("who")}, {{ct::German, QStringLiteral("wer")}}, "Label1"},
        {"English", "Spanish", {ct::Spanish, QStringLiteral("quien")}, {{ct::English, QStringLiteral("who")}}, "Label1"},
        {"Italian", "French", {ct::French, QStringLiteral("qui")}, {{ct::Italian, QStringLiteral("ché")}}, "Label1"},
        {"French", "Italian", {ct::Italian, QStringLiteral("ché")}, {{ct::French, QStringLiteral("qui")}}, "Label1"},
        {"Spanish", "Russian", {ct::Russian, QStringLiteral("кто")}, {{ct::Spanish, QStringLiteral("quien")}}, "Picture1"},
        // The translation is the same syllable name, and the same code: not said twice.
        {"Cherokee", "Cherokee", {ct::Cherokee, QStringLiteral("a")}, {}, "Picture1"},
        {"Morse Code", "Morse Code", {ct::MorseCode, QStringLiteral(". -")}, {}, "Label1"},
    };
    for (const Row &row : rows) {
        const QByteArray what = QByteArray(row.speak) + " speaking, " + row.learn + " learned";
        Recorder recorder;
        WindowRun run(CT_DATA_DIR, recordedBy(recorder));
        run.chooseLanguages(QString::fromUtf8(row.speak), QString::fromUtf8(row.learn), WindowRun::Way::ByModels);
        ct::frmDUseFlash &card = *run.card();
        QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
        auto *next = cardWidget(("cmdNextL"));
        QVERIFY2(next, what);

        // Nothing of the sound is set up before the first word is to be heard.
        QTest::qWait(20);
        QVERIFY2(!recorder.made, what);
        const Utterances alone {row.word};
        QTest::keyClick(next, Qt::Key_Up);
        QTRY_COMPARE(recorder.said.size(), std::size_t(1));
        QVERIFY2(recorder.said.back() == alone, what + " Up: " + QTest::toString(recorder.said.back().front()));
        for (const char *part : {row.wordPart, "Image1"}) {
            QWidget *widget = cardWidget(part);
            QVERIFY2(widget && widget->isVisible(), what + " " + part);
            const std::size_t before = recorder.said.size();
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
            QTRY_COMPARE(recorder.said.size(), before + 1);
            QVERIFY2(recorder.said.back() == alone, what + " click on " + part);
        }

        // Down held: the translation shows, and Up says it after the word.
        QTest::keyPress(next, Qt::Key_Down);
        QVERIFY2(card.Label7.visible, what);
        QTest::keyClick(next, Qt::Key_Up);
        QTRY_COMPARE(recorder.said.size(), std::size_t(4));
        Utterances both = alone;
        both.insert(both.end(), row.translation.begin(), row.translation.end());
        QVERIFY2(recorder.said.back() == both, what + " Up with the translation held");
        QTest::keyRelease(next, Qt::Key_Down);
        QTRY_VERIFY2(!card.Label7.visible, what);
    }
}

// A list's length is asked for in a dialog, answered here once it is open.
static void answerListLength(const QString &length)
{
    QTimer::singleShot(0, QApplication::instance(), [length] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(length);
            dialog->accept();
        } else {
            answerListLength(length);
        }
    });
}

void VoiceTest::everyNewCardIsSaidWithSpeak()
{
    Recorder recorder;
    WindowRun run(CT_DATA_DIR, recordedBy(recorder));
    run.frontEnd.setSpeakEveryCard(true);
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run.card();
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"NEXT WORD", [&card] { card.click(card.cmdNextL); }},
        {"NEXT WORD", [&card] { card.click(card.cmdNextL); }},
        {"BACK", [&card] { card.click(card.cmdBack1); }},
        {"TAB", [&card] { card.mouseDown(card.cmdTabber, 1); }},
        {"TAB let go", [&card] { card.mouseUp(card.cmdTabber, 1); }},
        {"SHUFFLE",
            [&card] {
                card.Check2.value = 1;
                card.click(card.cmdNextL);
            }},
        {"timer", [&card] { card.Timer1_Timer(); }},
        {"timer", [&card] { card.Timer1_Timer(); }},
        {"MAKE LIST",
            [&card] {
                answerListLength(QStringLiteral("3"));
                card.click(card.cmdListn);
            }},
        {"list step", [&card] { card.click(card.cmdListn); }},
    };
    for (const auto &[name, step] : steps) {
        const QString before = word(card.Label1);
        const std::size_t said = recorder.said.size();
        QVERIFY2(run.frontEnd.dispatch(step), name);
        const QString shown = word(card.Label1);
        const bool newCard = shown != before || QByteArray(name) == "list step";
        if (!newCard || !card.Label1.visible) {
            QTest::qWait(20);
            QCOMPARE(recorder.said.size(), said);
            continue;
        }
        // Never within the event itself: the card is painted first.
        QVERIFY2(recorder.said.size() == said, name);
        QTRY_VERIFY2(recorder.said.size() == said + 1, name);
        QVERIFY2(!recorder.said.back().empty() && recorder.said.back().front() == (Utterance {ct::German, shown}), name);
    }
    QVERIFY(recorder.said.size() >= 7);
}

// Quick cards build no queue: each new card stops what is heard, and only the last is said.
void VoiceTest::aNewCardReplacesTheWordNotYetSaid()
{
    Recorder recorder;
    WindowRun run(CT_DATA_DIR, recordedBy(recorder));
    run.frontEnd.setSpeakEveryCard(true);
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("Spanish"), WindowRun::Way::ByModels);
    ct::frmDUseFlash &card = *run.card();
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QTRY_COMPARE(recorder.said.size(), std::size_t(1));
    recorder.calls.clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QCOMPARE(recorder.calls, QStringList({QStringLiteral("stop"), QStringLiteral("stop"), QStringLiteral("stop")}));
    QTRY_COMPARE(recorder.said.size(), std::size_t(2));
    QCOMPARE(recorder.said.back(), Utterances({{ct::Spanish, word(card.Label1)}}));
    QTest::qWait(20);
    QCOMPARE(recorder.said.size(), std::size_t(2));
}

void VoiceTest::aProblemIsToldOnceAndSilencesWhatItNames()
{
    struct Row {
        int language;
        const char *message;
        Utterances heardAfter; // of Up with the translation held, after the problem
    };
    const Row rows[] = {
        {ct::German, "No voice for German is installed", {{ct::English, QStringLiteral("who")}}},
        {ct::VoiceBackend::AllLanguages, "No speech service is running", {}},
    };
    for (const Row &row : rows) {
        Recorder recorder;
        recorder.onSay = [&row](Recorder &r) {
            r.report(row.language, QString::fromUtf8(row.message));
            r.report(row.language, QString::fromUtf8(row.message));
        };
        WindowRun run(CT_DATA_DIR, recordedBy(recorder));
        run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
        ct::frmDUseFlash &card = *run.card();
        QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
        auto *announcer = cardWidget<ct::Announcer>("announcer");
        QVERIFY(announcer);
        QStringList told;
        QObject::connect(announcer, &ct::Announcer::announced, announcer, [&told](const QString &text) { told << text; });
        auto *next = cardWidget("cmdNextL");
        QTest::keyClick(next, Qt::Key_Up);
        const QString message = QString::fromUtf8(row.message);
        QTRY_COMPARE(told.count(message), 1);
        recorder.onSay = nullptr;
        QTest::keyPress(next, Qt::Key_Down);
        for (int i = 0; i < 2; ++i) {
            const std::size_t before = recorder.said.size();
            QTest::keyClick(next, Qt::Key_Up);
            if (row.heardAfter.empty())
                QTest::qWait(50);
            else
                QTRY_COMPARE(recorder.said.size(), before + 1);
        }
        QTest::keyRelease(next, Qt::Key_Down);
        QCOMPARE(told.count(message), 1);
        std::vector<Utterances> after(recorder.said.begin() + 1, recorder.said.end());
        if (row.heardAfter.empty())
            QVERIFY(after.empty());
        else
            QCOMPARE(after, std::vector<Utterances>(2, row.heardAfter));
    }
}

QTEST_MAIN(VoiceTest)
#include "voice_qttest.moc"
