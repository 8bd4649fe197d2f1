// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window's keyboard, what a screen reader gets from both windows, and the help viewer's
// word when the data folder is missing. A shortcut must
// leave the program exactly where the handler it stands for leaves it: each case runs the keys
// on one run's real widgets and the handler calls on a second run's models, and compares the two.

#include "cardwindow/frmDUseFlash.h"
#include "platform/paths.h"
#include "qt/announcer.h"
#include "qt/clean_text.h"
#include "qt/control_widgets.h"
#include "qt/front_end.h"
#include "qt/picture_text.h"
#include "qt/qt_toolkit.h"
#include "start/form1.h"
#include "support/window_run.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include <unistd.h>

namespace
{

using Run = WindowRun;

// What a user does before the key, on both runs alike.
enum class Before { Nothing, OneNextWord, ThreeNextWords, NextWordDisabled, InAList };

// The program's whole state that a handler can change, in one comparable list.
QStringList state(ct::frmDUseFlash &card)
{
    // The entries come in a fixed order (registers, variables, labels, picture), because the lists
    // of two runs are compared position by position. With "name=value" in every entry, a failed
    // comparison shows which field differs.
    QStringList out;
    for (const ct::TextField *reg : card.registers())
        out << QString::fromStdString(reg->name + "=" + reg->text);
    // A variable's name is converted with its explicit length, so the conversion does not depend
    // on a terminating null. The value is compared as an int.
    for (const ct::NamedVariable &v : card.variables())
        out << QString::fromUtf8(v.name.data(), static_cast<qsizetype>(v.name.size())) + QStringLiteral("=%1").arg(int(*v.variable));
    // Caption and visibility go into one entry, so a label with the right text still counts as
    // different when one run shows it and the other hides it.
    for (const ct::Label *label : {&card.Label1, &card.Label7, &card.Label8})
        out << QString::fromStdString(label->name + "=" + label->caption() + (label->visible ? " shown" : " hidden"));
    out << QStringLiteral("Picture1=%1").arg(card.Picture1.visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    return out;
}

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void shortcutsRunTheirHandlers_data();
    void shortcutsRunTheirHandlers();
    void heldDownShowsTheTranslationOnce_data();
    void heldDownShowsTheTranslationOnce();
    void announcesEveryNewCard();
    void aOneWordListSaysItsTranslationEachStep();
    void speedSliderSaysWhatItDoes();
    void f1OpensHelp();
    void helpPageByKeyboard();
    void enterActivatesTheFocusedButton_data();
    void enterActivatesTheFocusedButton();
    void focusFrameShowsFromTheStart();
    void languageWindowTabOrder();
    void typingALanguageReplacesThePrompt();
    void everyControlHasANameAndDescription();
    void namesScreenReadersRead_data();
    void namesScreenReadersRead();
    void toolTipsStayThePrograms();
    void picturesHaveTextAlternatives();
    void hostileTextFilesGiveCleanText_data();
    void hostileTextFilesGiveCleanText();
    void messagesEscapeWhatTheyPrint_data();
    void messagesEscapeWhatTheyPrint();
    void missingPictureShowsAReadableLine();
    void missingHelpPageIsNamed();
    void missingDataFolderIsSaidOnce();

private:
    void sendKeys(QWidget &target, const QString &keys);
    static void prepare(Run &run, Before before);
    template<class W>
    W *control(const char *name);
    QWidget *cardWindow();
    static QWidget *languageWindow();

    std::unique_ptr<Run> m_keys;
    QWidget *m_keysCard = nullptr; // the keyboard run's card window
    // Null unless a test compares keys with handler calls; such a test creates it itself, after
    // the keyboard run's card window has been found.
    std::unique_ptr<Run> m_models;
};

void DesktopTest::initTestCase()
{
    // Test mode redirects Qt's standard locations to separate test folders, so the runs do not
    // touch the settings or data of the person running the tests.
    QStandardPaths::setTestModeEnabled(true);
    // The tests open and close windows many times in one process. Without this, closing the last
    // visible one would ask the application to quit while later tests still need it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void DesktopTest::init()
{
    m_keys = std::make_unique<Run>();
}

// The runs go in the reverse order of their creation. In tests that made no second run, resetting
// m_models does nothing.
void DesktopTest::cleanup()
{
    m_models.reset();
    m_keys.reset();
    // cardWindow() searches only while this pointer is null. Left set, it would hand the next test
    // the window of the run that has just been released.
    m_keysCard = nullptr;
}

void DesktopTest::prepare(Run &run, Before before)
{
    ct::frmDUseFlash &card = *run.frontEnd.form1().card;
    const int clicks = before == Before::ThreeNextWords ? 3 : (before == Before::Nothing ? 0 : 1);
    for (int i = 0; i < clicks; ++i)
        run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); });
    if (before == Before::NextWordDisabled)
        run.frontEnd.dispatch([&card] { card.cmdNextL.enabled = false; });
    if (before == Before::InAList) {
        // MAKE LIST asks for the list's length in an input box of its own.
        QTimer::singleShot(0, qApp, [] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                dialog->setTextValue(QStringLiteral("3"));
                dialog->accept();
            }
        });
        run.frontEnd.dispatch([&card] { card.click(card.cmdListn); });
        QCOMPARE(card.cmdListn.caption, std::string("Next Word"));
        QVERIFY(!card.cmdNextL.enabled);
    }
}

// The keyboard run's card window: the first card window to open.
QWidget *DesktopTest::cardWindow()
{
    // The window is remembered after the first successful search. Once a second run has opened its
    // card, a new search could return either window, so tests with two runs call this before they
    // create m_models.
    if (!m_keysCard) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (w->objectName() == QStringLiteral("frmDUseFlash") && w->isVisible())
                m_keysCard = w;
    }
    return m_keysCard;
}

// The keyboard run's language window, while it is the only one.
QWidget *DesktopTest::languageWindow()
{
    // Visibility is not asked for here, unlike in cardWindow(), so the form is found whether or
    // not it is on screen. Nothing is cached either.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QStringLiteral("Form1"))
            return w;
    return nullptr;
}

// Finds a child of the keyboard run's card window by object name and widget type. The result is
// null when no card window is open, when the name is unknown or when the widget is not a W.
template<class W>
W *DesktopTest::control(const char *name)
{
    QWidget *window = cardWindow();
    return window ? window->findChild<W *>(QString::fromUtf8(name)) : nullptr;
}

// Sends the keys of a keys column to the target and waits until the card window has taken the
// last release as the end of its key's hold. The keys come as a screen reader passes them on:
// posted by the program, with no window system's time unless the column gives one.
void DesktopTest::sendKeys(QWidget &target, const QString &keys)
{
    auto *release = cardWindow()->findChild<QTimer *>(QStringLiteral("keyRelease"));
    QVERIFY(release);
    int waitMilliseconds = 0;
    for (const QString &step : keys.split(QLatin1Char(' '))) {
        if (step == QStringLiteral("pause")) {
            QTRY_VERIFY(!release->isActive());
            continue;
        }
        if (step.startsWith(QStringLiteral("wait"))) {
            waitMilliseconds = step.mid(4).toInt();
            continue;
        }
        const bool press = step.startsWith(QLatin1Char('+'));
        QString name = step.mid(1);
        const bool repeat = name.startsWith(QLatin1Char('r'));
        if (repeat)
            name = name.mid(1);
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (name.startsWith(QStringLiteral("Shift"))) {
            modifiers = Qt::ShiftModifier;
            name = name.mid(5);
        }
        quint64 timestamp = 0;
        if (const qsizetype at = name.indexOf(QLatin1Char('@')); at >= 0) {
            timestamp = 1000000 + name.mid(at + 1).toULongLong();
            name.truncate(at);
        }
        const int key = name == QStringLiteral("Right") ? Qt::Key_Right
            : name == QStringLiteral("Left")            ? Qt::Key_Left
            : name == QStringLiteral("Up")              ? Qt::Key_Up
                                                        : Qt::Key_Down;
        auto send = [&target, press, key, modifiers, repeat, timestamp] {
            QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, QString(), repeat);
            event.setTimestamp(timestamp);
            QApplication::sendEvent(&target, &event);
        };
        if (waitMilliseconds == 0) {
            send();
            continue;
        }
        // The key is sent by the timer itself, so that it comes before any of the window's own
        // timers that fall due later, however late the wait ends on a busy machine.
        QEventLoop loop;
        QTimer::singleShot(std::exchange(waitMilliseconds, 0), Qt::PreciseTimer, &loop, [&loop, &send] {
            send();
            loop.quit();
        });
        loop.exec();
    }
    QTRY_VERIFY(!release->isActive());
}

// Thirty taps of a key, each 200 ms after the one before: held 40 ms, let go 160 ms.
static QString thirtyTaps(const QString &key)
{
    QStringList taps;
    for (int i = 0; i < 30; ++i)
        taps << QStringLiteral("+%1 wait40 -%1 wait160").arg(key);
    return taps.join(QLatin1Char(' '));
}

// Counts how often a widget comes into view.
class ShowCounter : public QObject
{
public:
    // The counter watches from its construction on, so it has to be created after the preparation
    // whose shows should not count. Qt drops the filter when the counter is destroyed, so it can
    // live on a test's stack.
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show ? 1 : 0;
        // Returning false passes the event on, so the watched widget behaves as it would without
        // the counter.
        return false;
    }
};

using Handlers = std::function<void(ct::frmDUseFlash &)>;
// QTest keeps table values by their meta type, so both types must be declared before addColumn()
// and QFETCH use them.
Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Handlers)

void DesktopTest::shortcutsRunTheirHandlers_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("focus"); // the control that has the focus
    // Key presses (+) and releases (-); r: marked as a repeat by Qt; "pause": a person's pause
    // between two keystrokes, long enough for the window to take the release as the end.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Handlers>("handlers"); // what the mouse or a keyboard activation would run
    QTest::addColumn<QString>("shownAfter"); // Label7 after the keys

    const Handlers nothing = [](ct::frmDUseFlash &) {};
    const Handlers nextClick = [](ct::frmDUseFlash &c) { c.click(c.cmdNextL); };
    const Handlers rightPressed = [](ct::frmDUseFlash &c) { c.mouseDown(c.cmdNextL, 2); };
    const Handlers rightHeldAndLetGo = [](ct::frmDUseFlash &c) {
        c.mouseDown(c.cmdNextL, 2);
        c.mouseUp(c.cmdNextL, 2);
    };
    QTest::newRow("right_arrow_clicks_next_word") << Before::Nothing << "cmdListn"
                                                  << "+Right -Right" << nextClick << "hidden";
    QTest::newRow("right_arrow_from_a_check_box") << Before::OneNextWord << "Check1"
                                                  << "+Right -Right" << nextClick << "hidden";
    QTest::newRow("left_arrow_clicks_back") << Before::ThreeNextWords << "cmdNextL"
                                            << "+Left -Left" << Handlers([](ct::frmDUseFlash &c) { c.click(c.cmdBack1); }) << "hidden";
    QTest::newRow("down_arrow_held_shows_translation") << Before::OneNextWord << "cmdBack1"
                                                       << "+Down" << rightPressed << "shown";
    QTest::newRow("down_arrow_let_go_hides_it") << Before::OneNextWord << "cmdBack1"
                                                << "+Down -Down" << rightHeldAndLetGo << "hidden";
    QTest::newRow("down_arrow_repeat_is_one_press") << Before::OneNextWord << "cmdTabber"
                                                    << "+Down +rDown -rDown +rDown" << rightPressed << "shown";
    QTest::newRow("held_right_arrow_is_one_click") << Before::OneNextWord << "cmdListn"
                                                   << "+Right +rRight +rRight -Right" << nextClick << "hidden";
    // While a screen reader listens to the keys, a repeat may come as an unmarked release and press.
    QTest::newRow("down_unmarked_repeats_are_one_press") << Before::OneNextWord << "cmdBack1"
                                                         << "+Down -Down +Down -Down +Down" << rightPressed << "shown";
    QTest::newRow("down_let_go_after_unmarked_repeats") << Before::OneNextWord << "cmdBack1"
                                                        << "+Down -Down +Down -rDown +rDown -Down" << rightHeldAndLetGo << "hidden";
    QTest::newRow("right_unmarked_repeats_are_one_click") << Before::OneNextWord << "cmdListn"
                                                          << "+Right -Right +Right -Right +Right -Right" << nextClick << "hidden";
    QTest::newRow("right_twice_with_a_pause_is_two_clicks") << Before::OneNextWord << "cmdListn"
                                                            << "+Right -Right pause +Right -Right" << Handlers([](ct::frmDUseFlash &c) {
                                                                   c.click(c.cmdNextL);
                                                                   c.click(c.cmdNextL);
                                                               })
                                                            << "hidden";
    QTest::newRow("down_twice_with_a_pause_shows_twice") << Before::OneNextWord << "cmdListn"
                                                         << "+Down -Down pause +Down" << Handlers([](ct::frmDUseFlash &c) {
                                                                c.mouseDown(c.cmdNextL, 2);
                                                                c.mouseUp(c.cmdNextL, 2);
                                                                c.mouseDown(c.cmdNextL, 2);
                                                            })
                                                         << "shown";
    // Quick taps, with 110 ms or more between a release and the next press, as a screen reader
    // passes them on: each tap is a press, with or without the window system's times.
    const Handlers twoClicks = [](ct::frmDUseFlash &c) {
        c.click(c.cmdNextL);
        c.click(c.cmdNextL);
    };
    QTest::newRow("right_two_taps_150_ms_apart_are_two_clicks") << Before::OneNextWord << "cmdListn"
                                                                << "+Right wait40 -Right wait110 +Right wait40 -Right" << twoClicks << "hidden";
    QTest::newRow("right_two_timed_taps_150_ms_apart_are_two_clicks")
        << Before::OneNextWord << "cmdListn"
        << "+Right@0 wait40 -Right@40 wait110 +Right@150 wait40 -Right@190" << twoClicks << "hidden";
    QTest::newRow("right_thirty_taps_200_ms_apart_are_thirty_clicks")
        << Before::OneNextWord << "cmdListn" << thirtyTaps(QStringLiteral("Right")) << Handlers([](ct::frmDUseFlash &c) {
               for (int i = 0; i < 30; ++i)
                   c.click(c.cmdNextL);
           })
        << "hidden";
    // In a practice list Right steps the list, and no arrow moves the focus among the buttons.
    QTest::newRow("right_arrow_steps_a_list") << Before::InAList << "cmdExit"
                                              << "+Right -Right" << Handlers([](ct::frmDUseFlash &c) { c.click(c.cmdListn); }) << "hidden";
    QTest::newRow("down_arrow_in_a_list_does_nothing") << Before::InAList << "cmdXList"
                                                       << "+Down -Down" << nothing << "hidden";
    QTest::newRow("left_arrow_without_back_does_nothing") << Before::Nothing << "cmdListn"
                                                          << "+Left -Left" << nothing << "shown";
    QTest::newRow("up_arrow_does_nothing") << Before::OneNextWord << "cmdTabber"
                                           << "+Up -Up" << nothing << "hidden";
    QTest::newRow("disabled_next_word_ignores_right") << Before::NextWordDisabled << "cmdListn"
                                                      << "+Right -Right" << nothing << "hidden";
    QTest::newRow("disabled_next_word_ignores_down") << Before::NextWordDisabled << "cmdListn"
                                                     << "+Down -Down" << nothing << "hidden";
    QTest::newRow("shift_right_is_no_shortcut") << Before::OneNextWord << "cmdListn"
                                                << "+ShiftRight -ShiftRight" << nothing << "hidden";
    QTest::newRow("slider_keeps_right_arrow") << Before::OneNextWord << "Slider1"
                                              << "+Right -Right" << Handlers([](ct::frmDUseFlash &c) { c.Slider1.userMove(1); }) << "hidden";
    QTest::newRow("slider_keeps_down_arrow") << Before::OneNextWord << "Slider1"
                                             << "+Down -Down" << nothing << "hidden";
    QTest::newRow("no_focus_right_arrow") << Before::OneNextWord << ""
                                          << "+Right -Right" << nextClick << "hidden";
}

void DesktopTest::shortcutsRunTheirHandlers()
{
    QFETCH(Before, before);
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    QFETCH(Handlers, handlers);
    QFETCH(QString, shownAfter);

    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_keys, before);
    QWidget *window = cardWindow();
    QVERIFY(window);
    m_models = std::make_unique<Run>();
    m_models->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_models, before);

    // A keyboard's keys go to the active window; one that is left ends the holds of its keys.
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QWidget *target = window;
    if (focus.isEmpty()) {
        if (QWidget *f = window->focusWidget())
            f->clearFocus();
    } else {
        target = window->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
    }
    const int sliderBefore = control<QSlider>("Slider1")->value();
    sendKeys(*target, keys);
    QVERIFY(!QTest::currentTestFailed());
    if (!focus.isEmpty() && focus != QStringLiteral("Slider1"))
        QCOMPARE(window->focusWidget()->objectName(), focus); // the arrows moved no focus
    ct::frmDUseFlash &model = *m_models->frontEnd.form1().card;
    m_models->frontEnd.dispatch([&model, &handlers] { handlers(model); });

    const QStringList byKeys = state(*m_keys->frontEnd.form1().card);
    QCOMPARE(byKeys, state(model));
    QCOMPARE(control<QLabel>("Label7")->isVisible(), shownAfter == QStringLiteral("shown"));
    if (focus == QStringLiteral("Slider1") && keys.contains(QStringLiteral("Right")))
        QCOMPARE(control<QSlider>("Slider1")->value(), sliderBefore + 1);
}

void DesktopTest::heldDownShowsTheTranslationOnce_data()
{
    QTest::addColumn<QString>("keys"); // as in shortcutsRunTheirHandlers
    QTest::addColumn<int>("holds"); // how often the translation comes into view and is announced
    QTest::newRow("marked_repeats") << "+Down +rDown -rDown +rDown -rDown +rDown -Down" << 1;
    QTest::newRow("unmarked_repeats") << "+Down -Down +Down -Down +Down -Down" << 1;
    QTest::newRow("two_holds") << "+Down -rDown +rDown -Down pause +Down -Down" << 2;
    // A held key's repeats whose presses come 60 ms after their releases: where Qt marks them
    // as repeats, or where the window system's times show each release and press at once.
    QTest::newRow("marked_repeats_60_ms_late") << "+Down wait40 -rDown wait60 +rDown wait40 -rDown wait60 +rDown wait40 -Down" << 1;
    QTest::newRow("timed_repeats_60_ms_late") << "+Down@0 wait660 -Down@660 wait60 +Down@660 wait40 -Down@700 wait60 +Down@700 wait40 -Down@740" << 1;
}

// A repeat that ran the press and release handlers again would show the translation again (and
// run the press's end-of-list corrections again), and a screen reader would say it again.
void DesktopTest::heldDownShowsTheTranslationOnce()
{
    QFETCH(QString, keys);
    QFETCH(int, holds);
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    QWidget *window = cardWindow();
    QVERIFY(window);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    auto *next = control<QPushButton>("cmdNextL");
    next->setFocus(Qt::TabFocusReason);
    ShowCounter translation(control<QLabel>("Label7"));
    auto *announcer = window->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QSignalSpy announcements(announcer, &ct::Announcer::announced);
    sendKeys(*next, keys);
    QCOMPARE(translation.shows, holds);
    QCOMPARE(announcements.count(), holds);
    QCOMPARE(announcer->text(), QStringLiteral("WHO"));
    QVERIFY(!control<QLabel>("Label7")->isVisible());
}

// Every new card is said, also with the word of the card before (a list of one word, or the
// list's last word after EXIT LIST); nothing is said again while nothing changes; the end of a
// list and an opening help page are said in short.
void DesktopTest::announcesEveryNewCard()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    ct::frmDUseFlash &card = *m_keys->frontEnd.form1().card;
    QWidget *window = cardWindow();
    QVERIFY(window);
    auto *announcer = window->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QSignalSpy said(announcer, &ct::Announcer::announced);
    const auto answer = [this](const QString &text) {
        QTimer::singleShot(0, this, [text] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                dialog->setTextValue(text);
                dialog->accept();
            }
        });
    };
    const auto run = [this](const std::function<void()> &handler) { QVERIFY(m_keys->frontEnd.dispatch(handler)); };
    const auto saidSince = [&said](qsizetype from) {
        QStringList texts;
        for (qsizetype i = from; i < said.size(); ++i)
            texts << said[i].front().toString();
        return texts;
    };
    run([&card] { card.click(card.cmdNextL); });
    QCOMPARE(saidSince(0), QStringList {QStringLiteral("WER")});

    answer(QStringLiteral("1"));
    run([&card] { card.click(card.cmdListn); });
    run([&card] { card.click(card.cmdListn); });
    run([&card] { card.click(card.cmdListn); });
    QCOMPARE(saidSince(1), QStringList({QStringLiteral("WER"), QStringLiteral("WER"), QStringLiteral("WER")}));
    // The slider starts the flashing, PAUSE stops it, and nothing new is on the card.
    run([&card] { card.Slider1.userMove(2); });
    QCOMPARE(saidSince(4), QStringList {QStringLiteral("Flashing, every 1 second")});
    run([&card] { card.Slider1.userMove(3); });
    QCOMPARE(said.size(), 5); // the slider itself says its new interval
    run([&card] { card.click(card.cmdPause); });
    QCOMPARE(saidSince(5), QStringList {QStringLiteral("Flashing paused")});
    run([&card] { card.click(card.cmdXList); });
    QCOMPARE(saidSince(6), QStringList {QStringLiteral("List ended")});
    run([&card] { card.click(card.cmdNextL); });
    QCOMPARE(saidSince(7).size(), 1);
    answer(QStringLiteral("P"));
    run([&card] { card.click(card.cmdOpenItem); });
    QCOMPARE(saidSince(8), QStringList {QStringLiteral("Help page, Vocarta Demo! - How to use the program")}); // read from its first line
    QCOMPARE(window->focusWidget(), control<QWidget>("RichTextBox1"));
    run([&card] { card.mouseDown(card.cmdNextL, 2); });
    run([&card] { card.mouseUp(card.cmdNextL, 2); });
    QCOMPARE(saidSince(9).size(), 1); // the translation alone
    run([&card] { card.click(card.cmdTimer2); });
    QCOMPARE(saidSince(10), QStringList {QStringLiteral("Flashing, every 0.86 seconds")});
    run([&card] { card.click(card.cmdPause); });
    QCOMPARE(saidSince(11), QStringList {QStringLiteral("Flashing paused")});
    // TAB held: the new card and the position shown while it is held.
    run([&card] { card.mouseDown(card.cmdTabber, 1); });
    QCOMPARE(saidSince(12).size(), 1);
    QVERIFY2(saidSince(12).front().endsWith(QStringLiteral(", ") + QString::fromStdString(card.Label8.caption())), qPrintable(saidSince(12).front()));
    run([&card] { card.mouseUp(card.cmdTabber, 1); });
    QCOMPARE(said.size(), 13);
}

// The speed slider says the interval it gives, and its description what moving it does in each
// state: it starts the flashing while the timer is on, and after PAUSE only TIMER does.
void DesktopTest::speedSliderSaysWhatItDoes()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    ct::frmDUseFlash &card = *m_keys->frontEnd.form1().card;
    auto *slider = control<QSlider>("Slider1");
    QVERIFY(slider);
    const auto heard = [slider] {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
        return accessible->text(QAccessible::Name) + QStringLiteral(" | ") + accessible->text(QAccessible::Description);
    };
    const auto run = [this](const std::function<void()> &handler) { QVERIFY(m_keys->frontEnd.dispatch(handler)); };
    run([&card] { card.click(card.cmdNextL); });
    QCOMPARE(heard(), QStringLiteral("Speed | How fast the cards flip by themselves; moving it starts the flashing"));
    run([&card] { card.Slider1.userMove(2); });
    QCOMPARE(heard(), QStringLiteral("Speed, every 1 second | How fast the cards flip by themselves, now every 1 second"));
    run([&card] { card.Slider1.userMove(10); });
    QCOMPARE(heard(), QStringLiteral("Speed, every 0.71 seconds | How fast the cards flip by themselves, now every 0.71 seconds"));
    run([&card] { card.click(card.cmdPause); });
    QCOMPARE(heard(), QStringLiteral("Speed, every 0.71 seconds | How fast the cards flip by themselves; TIMER starts the flashing"));
    run([&card] { card.Slider1.userMove(1); });
    QCOMPARE(heard(), QStringLiteral("Speed, every 2 seconds | How fast the cards flip by themselves; TIMER starts the flashing"));
    QVERIFY(!card.Timer1.enabled);
    run([&card] { card.click(card.cmdTimer2); });
    QCOMPARE(heard(), QStringLiteral("Speed, every 2 seconds | How fast the cards flip by themselves, now every 2 seconds"));
    // BACK stops the flashing and says so; once stopped, BACK and PAUSE change nothing heard.
    auto *announcer = cardWindow()->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QSignalSpy said(announcer, &ct::Announcer::announced);
    run([&card] { card.click(card.cmdBack1); });
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.front().front().toString().endsWith(QStringLiteral("Flashing paused")), qPrintable(said.front().front().toString()));
    run([&card] { card.click(card.cmdPause); });
    QCOMPARE(said.size(), 1);

    // A Russian NEXT WORD after PAUSE switches the timer on, which stops at its first tick: the
    // flashing stays paused and is not said, and moving the slider starts it again.
    m_models = std::make_unique<Run>();
    m_models->chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"), Run::Way::ByModels);
    ct::frmDUseFlash &russian = *m_models->card();
    QWidget *russianWindow = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != cardWindow() && w->objectName() == QStringLiteral("frmDUseFlash") && w->isVisible())
            russianWindow = w;
    QVERIFY(russianWindow);
    auto *russianSays = russianWindow->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QSignalSpy russianSaid(russianSays, &ct::Announcer::announced);
    const auto runRussian = [this](const std::function<void()> &handler) { QVERIFY(m_models->frontEnd.dispatch(handler)); };
    runRussian([&russian] { russian.click(russian.cmdNextL); });
    runRussian([&russian] { russian.Slider1.userMove(2); });
    runRussian([&russian] { russian.click(russian.cmdPause); });
    runRussian([&russian] { russian.click(russian.cmdNextL); });
    QVERIFY(russian.Timer1.enabled);
    QCOMPARE(QAccessible::queryAccessibleInterface(russianWindow->findChild<QSlider *>(QStringLiteral("Slider1")))->text(QAccessible::Description),
        QStringLiteral("How fast the cards flip by themselves; moving it starts the flashing"));
    QVERIFY(!russianSaid.back().front().toString().contains(QStringLiteral("Flashing, every")));
}

// A list of one word with SHOW TRANSLATION ticked: each step is a new card with the word and
// the translation of the card before, and says both.
void DesktopTest::aOneWordListSaysItsTranslationEachStep()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    ct::frmDUseFlash &card = *m_keys->frontEnd.form1().card;
    auto *announcer = cardWindow()->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QVERIFY(m_keys->frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    QVERIFY(m_keys->frontEnd.dispatch([&card] { card.Check1.value = 1; }));
    QSignalSpy said(announcer, &ct::Announcer::announced);
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(QStringLiteral("1"));
            dialog->accept();
        }
    });
    for (int step = 0; step < 3; ++step)
        QVERIFY(m_keys->frontEnd.dispatch([&card] { card.click(card.cmdListn); }));
    QCOMPARE(said.size(), 3);
    for (const QList<QVariant> &text : said)
        QCOMPARE(text.front().toString(), QStringLiteral("WER, WHO"));
}

void DesktopTest::f1OpensHelp()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("Cherokee"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    auto *exitButton = control<QPushButton>("cmdExit");
    QVERIFY(exitButton);
    exitButton->setFocus(Qt::TabFocusReason);
    QString prompt;
    QTimer::singleShot(0, this, [&prompt] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            prompt = dialog->labelText();
            dialog->setTextValue(QStringLiteral("P"));
            dialog->accept();
        }
    });
    QTest::keyClick(exitButton, Qt::Key_F1);
    QVERIFY(!prompt.isEmpty());
    const ct::RichTextBox &help = m_keys->frontEnd.form1().card->RichTextBox1;
    QVERIFY(help.visible);
    QVERIFY(QString::fromStdString(help.file()).endsWith(QStringLiteral("User.rtf")));
    QVERIFY(!m_keys->frontEnd.ended());
}

// An open help page is in the Tab chain after HELP, scrolls with the arrow and page keys, and
// Esc puts it away as NEXT WORD does, without moving the card on.
void DesktopTest::helpPageByKeyboard()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    ct::frmDUseFlash &card = *m_keys->frontEnd.form1().card;
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(QStringLiteral("P"));
            dialog->accept();
        }
    });
    QVERIFY(m_keys->frontEnd.dispatch([&card] { card.click(card.cmdOpenItem); }));
    auto *viewer = control<QTextEdit>("RichTextBox1");
    QVERIFY(viewer && viewer->isVisible());
    QWidget *window = cardWindow();
    QApplication::setActiveWindow(window);
    auto *help = control<QPushButton>("cmdOpenItem");
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), viewer);

    const QStringList before = state(card);
    QScrollBar *scroll = viewer->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    QTest::keyClick(viewer, Qt::Key_Down);
    const int afterDown = scroll->value();
    QVERIFY(afterDown > 0);
    QTest::keyClick(viewer, Qt::Key_PageDown);
    QVERIFY(scroll->value() > afterDown);
    QTest::keyClick(viewer, Qt::Key_PageUp);
    QTest::keyClick(viewer, Qt::Key_Up);
    QCOMPARE(scroll->value(), 0);
    // The page keys take the reading line to the top line shown, and the arrows go on from it.
    const int margin = static_cast<int>(viewer->document()->documentMargin());
    const auto topLine = [viewer, margin] {
        QTextCursor top = viewer->cursorForPosition(QPoint(margin, margin));
        top.movePosition(QTextCursor::StartOfLine);
        return top.position();
    };
    QCOMPARE(viewer->textCursor().position(), 0);
    int reading = 0;
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp}) {
        QTest::keyClick(viewer, key);
        const int now = viewer->textCursor().position();
        QVERIFY2(key == Qt::Key_PageUp ? now < reading : now > reading, qPrintable(QStringLiteral("from %1 to %2").arg(reading).arg(now)));
        QCOMPARE(now, topLine());
        reading = now;
    }
    QTest::keyClick(viewer, Qt::Key_Right);
    QTest::keyClick(viewer, Qt::Key_Left);
    QCOMPARE(state(card), before); // the arrows moved the page, not the card

    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!card.RichTextBox1.visible);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(window->focusWidget(), help);
    QCOMPARE(state(card), before);
    QVERIFY(window->isVisible());
    QVERIFY(!m_keys->frontEnd.ended());
    QTest::keyClick(help, Qt::Key_Tab);
    QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("cmdExit")); // a closed page is not in the chain
}

void DesktopTest::enterActivatesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Enter);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void DesktopTest::enterActivatesTheFocusedButton()
{
    QFETCH(int, key);
    QWidget *form1 = languageWindow();
    QVERIFY(form1);
    auto *ok = form1->findChild<QPushButton *>(QStringLiteral("cmdDRip"));
    QVERIFY(ok);
    ok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ok, static_cast<Qt::Key>(key));
    QVERIFY(m_keys->frontEnd.form1().card);
    QVERIFY(cardWindow());

    // On the card window: the focused NEXT WORD gets a keyboard activation, Click only.
    m_models = std::make_unique<Run>();
    m_models->chooseLanguages(QStringLiteral("Language You Speak?"), QStringLiteral("Language To Learn?"), Run::Way::ByModels);
    auto *next = control<QPushButton>("cmdNextL");
    QVERIFY(next);
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, static_cast<Qt::Key>(key));
    ct::frmDUseFlash &model = *m_models->frontEnd.form1().card;
    m_models->frontEnd.dispatch([&model] { model.click(model.cmdNextL); });
    QCOMPARE(state(*m_keys->frontEnd.form1().card), state(model));
}

// Both windows draw the focus frame from the start, before any Tab: the focused control is
// drawn with the keyboard focus.
void DesktopTest::focusFrameShowsFromTheStart()
{
    QWidget *language = languageWindow();
    QVERIFY(language);
    language->activateWindow();
    QTRY_VERIFY(language->isActiveWindow());
    QTRY_VERIFY(language->focusWidget());
    QVERIFY(language->testAttribute(Qt::WA_KeyboardFocusChange));
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    QWidget *window = cardWindow();
    QVERIFY(window);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
    auto *next = control<QPushButton>("cmdNextL");
    next->setFocus(Qt::OtherFocusReason);
    QStyleOptionButton option;
    option.initFrom(next);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
}

void DesktopTest::languageWindowTabOrder()
{
    QWidget *form1 = languageWindow();
    QVERIFY(form1);
    const QStringList expected = {QStringLiteral("cboDUlang"), QStringLiteral("cboD2Lang"), QStringLiteral("cmdDRip")};
    QWidget *w = form1->findChild<QWidget *>(expected.front());
    QVERIFY(w);
    QStringList chain;
    for (int i = 0; i < expected.size(); ++i) {
        chain << w->objectName();
        // Goes on to the next widget that takes Tab and has a name, which leaves out unnamed inner
        // parts of the boxes. The focus chain is circular, so the walk also stops at the form
        // itself; a missing control then puts the form's name into the list and the comparison
        // fails.
        do
            w = w->nextInFocusChain();
        while (w != form1 && !(w->focusPolicy() & Qt::TabFocus && w->objectName().size() > 0));
    }
    QCOMPARE(chain, expected);
}

// Each language box selects its whole text when it gets the focus: on the window's first
// activation, by Tab and by a click, so that what the user types replaces the prompt.
void DesktopTest::typingALanguageReplacesThePrompt()
{
    QWidget *form1 = languageWindow();
    QVERIFY(form1);
    // The first box selects its text when the window becomes active, so the test waits for that
    // before it looks at the selection.
    QVERIFY(QTest::qWaitForWindowActive(form1));
    auto *speak = form1->findChild<QComboBox *>(QStringLiteral("cboDUlang"));
    auto *learn = form1->findChild<QComboBox *>(QStringLiteral("cboD2Lang"));
    QVERIFY(speak && learn);
    QTRY_COMPARE(speak->lineEdit()->selectedText(), QStringLiteral("Language You Speak?"));
    QTest::keyClicks(speak->lineEdit(), QStringLiteral("German"));
    QTest::keyClick(speak->lineEdit(), Qt::Key_Tab);
    // Compared at once, without waiting: the selection must be in place when the Tab key has been
    // handled, or keys typed straight after it would be added to the prompt.
    QCOMPARE(learn->lineEdit()->selectedText(), QStringLiteral("Language To Learn?"));
    // Keys typed ahead after Tab may come before anything queued behind the focus: none of them
    // is lost to a later selection.
    QTest::keyClicks(learn->lineEdit(), QStringLiteral("Fre"));
    // Lets queued work run in the middle of the word. If a late selection were among it, "nch"
    // would replace "Fre" and the box would end up with "nch" instead of "French".
    QCoreApplication::processEvents();
    QTest::keyClicks(learn->lineEdit(), QStringLiteral("nch"));

    QTest::mouseClick(speak->lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, speak->lineEdit()->height() / 2));
    // This one may arrive a little after the click, so the check retries. A plain click would just
    // place the cursor, and typing would then insert "Italian" into "German".
    QTRY_COMPARE(speak->lineEdit()->selectedText(), QStringLiteral("German"));
    QTest::keyClicks(speak->lineEdit(), QStringLiteral("Italian"));

    // The typed text must have reached the models, since the button's handler works on them and
    // not on the widgets.
    QCOMPARE(m_keys->frontEnd.form1().cboDUlang.text, std::string("Italian"));
    QCOMPARE(m_keys->frontEnd.form1().cboD2Lang.text, std::string("French"));
    QVERIFY(m_keys->frontEnd.dispatch([this] { m_keys->frontEnd.form1().cmdDRip_Click(); }));
    // With Italian and French typed in, the card's two fields hold 4 and 3, so typed names are
    // recognised as languages.
    QCOMPARE(m_keys->frontEnd.form1().card->Text1.text, std::string("4"));
    QCOMPARE(m_keys->frontEnd.form1().card->Text2.text, std::string("3"));
}

void DesktopTest::everyControlHasANameAndDescription()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    QWidget *window = cardWindow();
    QVERIFY(window);
    QStringList unnamed;
    for (const ct::NamedControl &c : m_keys->frontEnd.form1().card->controls()) {
        const QString name = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
        auto *widget = window->findChild<QWidget *>(name);
        if (!widget)
            continue; // the timer has no widget
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(a11y);
        if (a11y->text(QAccessible::Name).isEmpty() || a11y->text(QAccessible::Description).isEmpty())
            unnamed << name;
    }
    QWidget *form1 = languageWindow();
    QVERIFY(form1);
    for (const char *name : {"cboDUlang", "cboD2Lang", "cmdDRip"}) {
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(form1->findChild<QWidget *>(QString::fromUtf8(name)));
        QVERIFY(a11y);
        if (a11y->text(QAccessible::Name).isEmpty() || a11y->text(QAccessible::Description).isEmpty())
            unnamed << QString::fromUtf8(name);
    }
    QCOMPARE(unnamed, QStringList());
}

void DesktopTest::namesScreenReadersRead_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("next_word_caption") << "cmdNextL"
                                       << "NEXT WORD";
    QTest::newRow("help_caption") << "cmdOpenItem"
                                  << "HELP";
    // The name carries the word on the card, while the row below expects plain "Translation": as
    // long as the translation is hidden, the name must not give it away.
    QTest::newRow("word_label_with_word") << "Label1"
                                          << "Word: WER";
    QTest::newRow("translation_hidden") << "Label7"
                                        << "Translation";
    QTest::newRow("word_picture") << "Picture1"
                                  << "Word picture";
    QTest::newRow("speed_slider") << "Slider1"
                                  << "Speed";
    QTest::newRow("show_translation_box") << "Check1"
                                          << "SHOW TRANSLATION";
    QTest::newRow("shuffle_box") << "Check2"
                                 << "SHUFFLE";
}

void DesktopTest::namesScreenReadersRead()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    QWidget *window = cardWindow();
    QVERIFY(window);
    QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(control));
    QVERIFY(a11y);
    QCOMPARE(a11y->text(QAccessible::Name), name);
}

void DesktopTest::toolTipsStayThePrograms()
{
    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    const ct::frmDUseFlash &card = *m_keys->frontEnd.form1().card;
    for (const ct::CommandButton *model : {&card.cmdNextL, &card.cmdTabber, &card.cmdListn, &card.cmdBack1}) {
        auto *button = control<QPushButton>(model->name.c_str());
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QString::fromStdString(model->toolTip));
    }
    QCOMPARE(control<QPushButton>("cmdNextL")->toolTip(), QStringLiteral("Right Click for Translation"));
}

// Each shipped picture says its word, a picture replaced with its text file says the new text,
// and a picture without one still says that it is a picture.
void DesktopTest::picturesHaveTextAlternatives()
{
    const std::string russian = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\";
    const std::string cherokee = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\";
    QStringList missing;
    for (int n = 1; n <= 22; ++n) {
        const std::string picture = (n <= 12 ? russian : cherokee) + std::to_string(n) + ".JPG";
        if (ct::pictureText(CT_DATA_DIR, picture).startsWith(QStringLiteral("Word picture")))
            missing << QString::fromStdString(picture);
    }
    QCOMPARE(missing, QStringList());
    QCOMPARE(ct::pictureText(CT_DATA_DIR, russian + "1.JPG"), QStringLiteral("КТО"));
    QCOMPARE(ct::pictureText(CT_DATA_DIR, cherokee + "11.jpg"), QStringLiteral("Ꭰ, syllable a"));

    QTemporaryDir replaced;
    const QString folder = replaced.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/RDemo"));
    QVERIFY(QDir().mkpath(folder));
    QFile text(folder + QStringLiteral("/7.TXT"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("\xEF\xBB\xBF  ПРИВЕТ \r\nsecond line\n");
    text.close();
    const std::filesystem::path dataDir = replaced.path().toStdString();
    QCOMPARE(ct::pictureText(dataDir, russian + "7.JPG"), QStringLiteral("ПРИВЕТ"));
    QCOMPARE(ct::pictureText(dataDir, russian + "8.JPG"), QStringLiteral("Word picture 8"));
    QCOMPARE(ct::pictureText({}, russian + "8.JPG"), QStringLiteral("Word picture 8"));

    m_keys->chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"), Run::Way::ByModels);
    prepare(*m_keys, Before::OneNextWord);
    QWidget *window = cardWindow();
    QVERIFY(window);
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QWidget>("Picture1"))->text(QAccessible::Name), QStringLiteral("Word picture: КТО"));
    QCOMPARE(window->findChild<ct::Announcer *>(QStringLiteral("announcer"))->text(), QStringLiteral("КТО"));
}

void DesktopTest::hostileTextFilesGiveCleanText_data()
{
    QTest::addColumn<QByteArray>("content"); // of RDemo/7.txt
    QTest::addColumn<qint64>("size"); // the file's size, grown with a hole; 0: as written
    QTest::addColumn<QString>("said"); // the text alternative a screen reader gets
    QTest::newRow("nul_inside_a_word") << QByteArray("\xD0\x9A\xD0\xA2\0\xD0\x9E\n", 8) << qint64(0) << QStringLiteral("КТО");
    QTest::newRow("terminal_escape") << QByteArray("\x1B[31mRED\x07") << qint64(0) << QStringLiteral("RED");
    // Erase the line, retitle the terminal (ended by BEL), colour, clear the screen.
    QTest::newRow("terminal_sequences_whole") << QByteArray("\x1B[K\x1B]0;PWNED\x07\x1B[31mT\x1B[0mO\x1B[2J") << qint64(0) << QStringLiteral("TO");
    QTest::newRow("title_ended_by_string_terminator") << QByteArray("A\x1B]2;PWNED\x1B\\B") << qint64(0) << QStringLiteral("AB");
    QTest::newRow("device_control_string") << QByteArray("A\x1BPq#0;2;0;0;0\x1B\\B") << qint64(0) << QStringLiteral("AB");
    QTest::newRow("title_never_ended") << QByteArray("\x1B]0;PWNED and the rest") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("other_escapes") << QByteArray("\x1B(0A\x1B"
                                                 "c\x1B"
                                                 "7B\x1B#8")
                                   << qint64(0) << QStringLiteral("AB");
    QTest::newRow("eight_bit_controls") << QByteArray("\xC2\x9B"
                                                      "31mRED\xC2\x9D"
                                                      "0;PWNED\xC2\x9C!")
                                        << qint64(0) << QStringLiteral("RED!");
    QTest::newRow("escape_at_the_end") << QByteArray("ДА\x1B") << qint64(0) << QStringLiteral("ДА");
    QTest::newRow("hangul_fillers") << QByteArray("\xE3\x85\xA4\xE1\x85\x9F\xEF\xBE\xA0\xE1\x85\xA0") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("blank_braille") << QByteArray("\xE2\xA0\x80 \xE2\xA0\x80") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("private_use") << QByteArray("\xEE\x80\x80\xF3\xB0\x80\x80") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("noncharacters") << QByteArray("\xEF\xB7\x90\xEF\xBF\xBE\xEF\xBF\xBF") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("spaces_and_format_only") << QByteArray("\xE3\x80\x80 \xC2\xA0\xE2\x80\x8B\xE2\x81\xA0") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("combining_marks_alone") << QByteArray("\xCC\x81\xCD\x8F") << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("braille_letter_kept") << QByteArray("\xE2\xA0\x81") << qint64(0) << QStringLiteral("⠁");
    QTest::newRow("bidi_override") << QByteArray("\xE2\x80\xAE"
                                                 "abc\xE2\x80\xAC")
                                   << qint64(0) << QStringLiteral("abc");
    QTest::newRow("bidi_isolates") << QByteArray("\xE2\x81\xA6ONE\xE2\x81\xA9") << qint64(0) << QStringLiteral("ONE");
    QTest::newRow("zero_width") << QByteArray("WO\xE2\x80\x8BRD\xE2\x80\x8D\xE2\x81\xA0") << qint64(0) << QStringLiteral("WORD");
    QTest::newRow("byte_order_mark_and_crlf") << QByteArray("\xEF\xBB\xBF\xD0\x94\xD0\x90\r\nsecond") << qint64(0) << QStringLiteral("ДА");
    QTest::newRow("tab_and_line_separator") << QByteArray("ONE\tTWO\xE2\x80\xA8THREE") << qint64(0) << QStringLiteral("ONE TWO THREE");
    QTest::newRow("not_utf8") << QByteArray("AB\xFF\xFE"
                                            "CD")
                              << qint64(0) << QStringLiteral("ABCD");
    QTest::newRow("cherokee_kept") << QByteArray("\xE1\x8E\xA0, syllable a") << qint64(0) << QStringLiteral("Ꭰ, syllable a");
    QTest::newRow("arabic_kept") << QByteArray("\xE2\x80\x8F\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7") << qint64(0) << QStringLiteral("مرحبا");
    QTest::newRow("japanese_kept") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC") << qint64(0) << QStringLiteral("日本");
    QTest::newRow("only_controls") << QByteArray("\0\0\x01\x7F\xC2\x85", 6) << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("empty") << QByteArray() << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("at_the_limit_whole") << QByteArray("\xD0\x96").repeated(512) << qint64(0) << QString(512, QChar(0x416));
    QTest::newRow("over_the_limit_by_a_cut_character")
        << QByteArray("A") + QByteArray("\xD0\x96").repeated(512) << qint64(0) << QStringLiteral("Word picture 7");
    QTest::newRow("sparse_gigabyte") << QByteArray() << (qint64(1) << 30) << QStringLiteral("Word picture 7");
}

// A text file beside a picture passes nothing to the screen reader that is not text, and a file
// that is no text alternative gives the picture's name.
void DesktopTest::hostileTextFilesGiveCleanText()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, said);
    QTemporaryDir dataDir;
    const QString folder = dataDir.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/RDemo"));
    QVERIFY(QDir().mkpath(folder));
    QFile text(folder + QStringLiteral("/7.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    QCOMPARE(text.write(content), content.size());
    if (size > 0)
        QVERIFY(text.resize(size));
    text.close();
    QCOMPARE(ct::pictureText(dataDir.path().toStdString(), "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\7.JPG"), said);
}

void DesktopTest::messagesEscapeWhatTheyPrint_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("plain") << QByteArray("/usr/share/cardtrainer") << QByteArray("/usr/share/cardtrainer");
    QTest::newRow("other_scripts_kept") << QByteArray("/home/\xD0\xAE\xD0\xBB\xD1\x8F/data") << QByteArray("/home/\xD0\xAE\xD0\xBB\xD1\x8F/data");
    QTest::newRow("terminal_title_escape") << QByteArray("/opt/\x1B]0;owned\x07/bin") << QByteArray("/opt/\\x1B]0;owned\\x07/bin");
    QTest::newRow("newline") << QByteArray("/opt/a\nb") << QByteArray("/opt/a\\x0Ab");
    QTest::newRow("c1_control") << QByteArray("/opt/\xC2\x9B"
                                              "31m")
                                << QByteArray("/opt/\\x9B31m");
    QTest::newRow("bidi_override") << QByteArray("/opt/\xE2\x80\xAEtxt.exe") << QByteArray("/opt/\\u202Etxt.exe");
    QTest::newRow("not_utf8") << QByteArray("/opt/\xFF\xD0") << QByteArray("/opt/\\xFF\\xD0");
    QTest::newRow("overlong_slash") << QByteArray("/opt/\xC0\xAF") << QByteArray("/opt/\\xC0\\xAF");
    QTest::newRow("overlong_slash_in_three_bytes") << QByteArray("/opt/\xE0\x80\xAF") << QByteArray("/opt/\\xE0\\x80\\xAF");
    QTest::newRow("overlong_escape_in_three_bytes") << QByteArray("/opt/\xE0\x80\x9B") << QByteArray("/opt/\\xE0\\x80\\x9B");
    QTest::newRow("overlong_slash_in_four_bytes") << QByteArray("/opt/\xF0\x80\x80\xAF") << QByteArray("/opt/\\xF0\\x80\\x80\\xAF");
    QTest::newRow("surrogate") << QByteArray("/opt/\xED\xA0\x80x") << QByteArray("/opt/\\xED\\xA0\\x80x");
    QTest::newRow("past_the_last_code_point") << QByteArray("/opt/\xF4\x90\x80\x80") << QByteArray("/opt/\\xF4\\x90\\x80\\x80");
    QTest::newRow("cut_short") << QByteArray("/opt/\xE2\x80") << QByteArray("/opt/\\xE2\\x80");
}

// A folder name reaches a terminal and the screen as text only.
void DesktopTest::messagesEscapeWhatTheyPrint()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, printed);
    QCOMPARE(QByteArray::fromStdString(ct::escapedForMessage(path.toStdString())), printed);
}

// Without a data folder a Russian card shows a short line that can be read where the picture
// goes, and gives the whole reason in its tool tip and to a screen reader.
void DesktopTest::missingPictureShowsAReadableLine()
{
    ct::QtToolkit toolkit {std::filesystem::path()};
    ct::FrontEnd frontEnd {toolkit};
    frontEnd.start();
    QVERIFY(frontEnd.dispatch([&frontEnd] {
        frontEnd.form1().cboD2Lang.text = "Russian";
        frontEnd.form1().cmdDRip_Click();
    }));
    ct::frmDUseFlash &card = *frontEnd.form1().card;
    QVERIFY(frontEnd.dispatch([&card] { card.click(card.cmdNextL); }));
    ct::PictureView *picture = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_keysCard && w->objectName() == QStringLiteral("frmDUseFlash") && w->isVisible())
            picture = w->findChild<ct::PictureView *>(QStringLiteral("Picture1"));
    QVERIFY(picture && picture->isVisible());
    QCOMPARE(picture->shortLine(), QStringLiteral("Picture not shown"));
    const QSize needed = picture->fontMetrics().size(Qt::TextSingleLine, picture->shortLine());
    QVERIFY2(picture->width() >= needed.width() && picture->height() >= needed.height(),
        qPrintable(QStringLiteral("%1x%2").arg(picture->width()).arg(picture->height())));
    QVERIFY(picture->font().pointSizeF() >= 8);
    QVERIFY(picture->toolTip().startsWith(QStringLiteral("Picture not shown: ")));
    // It names where the program looked for the picture, not the installation's Windows path.
    const QString folder = QString::fromStdString(ct::dataDirCandidates().front().string());
    QVERIFY2(picture->toolTip().contains(folder + QStringLiteral("/QuillmarkDemo/")), qPrintable(picture->toolTip()));
    QVERIFY2(!picture->toolTip().contains(QStringLiteral("C:\\")), qPrintable(picture->toolTip()));
    QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(a11y->text(QAccessible::Description).contains(picture->toolTip()));
    // A screen reader hears the line shown in the picture's place, after its text alternative.
    auto *announcer = picture->window()->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QVERIFY2(announcer->text().endsWith(QStringLiteral("Picture not shown")), qPrintable(announcer->text()));
    // The line is drawn: dark letters on the card's light back colour, inside the box.
    const QImage shot = picture->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
    QVERIFY2(dark > 30, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
}

// Without a data folder the viewer's message names the page and the folders the program looked in,
// not the installation path no user has.
void DesktopTest::missingHelpPageIsNamed()
{
    ct::QtToolkit toolkit {std::filesystem::path()};
    ct::FrontEnd frontEnd {toolkit};
    frontEnd.start();
    QVERIFY(frontEnd.dispatch([&frontEnd] {
        frontEnd.form1().cboD2Lang.text = "French";
        frontEnd.form1().cmdDRip_Click();
    }));
    ct::frmDUseFlash &card = *frontEnd.form1().card;
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(QStringLiteral("P"));
            dialog->accept();
        }
    });
    QVERIFY(frontEnd.dispatch([&card] { card.click(card.cmdOpenItem); }));
    QVERIFY(card.RichTextBox1.visible);
    QTextEdit *viewer = nullptr;
    ct::Announcer *announcer = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_keysCard && w->objectName() == QStringLiteral("frmDUseFlash") && w->isVisible()) {
            viewer = w->findChild<QTextEdit *>(QStringLiteral("RichTextBox1"));
            announcer = w->findChild<ct::Announcer *>(QStringLiteral("announcer"));
        }
    QVERIFY(viewer);
    QVERIFY(announcer);
    QCOMPARE(announcer->text(), QStringLiteral("Help page, ") + viewer->toPlainText()); // the message is heard
    QStringList folders;
    for (const std::filesystem::path &folder : ct::dataDirCandidates())
        folders << QString::fromStdString(folder.string());
    QCOMPARE(viewer->toPlainText(),
        QStringLiteral("Help page not found: User.rtf. There is no data folder; the program looked in: ") + folders.join(QStringLiteral(", ")));
    QVERIFY(!viewer->toPlainText().contains(QStringLiteral("C:\\")));
}

// Without a data folder one message box names the folders the program tried, over the language
// window and before any card, and standard error says the same once.
void DesktopTest::missingDataFolderIsSaidOnce()
{
    QTemporaryFile errors;
    QVERIFY(errors.open());
    // Flushed before each switch of the descriptor, so text buffered earlier does not land in the
    // file and text written during the start does.
    std::fflush(stderr);
    // The descriptor itself is redirected, not a stream object, so whatever the process writes to
    // standard error is caught. The duplicate is kept to restore it.
    const int savedStderr = dup(STDERR_FILENO);
    dup2(errors.handle(), STDERR_FILENO);
    ct::QtToolkit toolkit {std::filesystem::path()};
    ct::FrontEnd frontEnd {toolkit};
    frontEnd.start();
    std::fflush(stderr);
    // Restored before the first check on the result: a failing QVERIFY returns at once and would
    // otherwise leave standard error pointing at the temporary file for the tests that follow.
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    // Writing through the duplicated descriptor moved the shared file position to the end, so
    // reading has to start over from the beginning.
    QVERIFY(errors.seek(0));
    const QString said = QString::fromUtf8(errors.readAll());

    const std::vector<std::filesystem::path> tried = ct::dataDirCandidates();
    QCOMPARE(tried.size(), std::size_t(2));
    QCOMPARE(said.count(QStringLiteral("data folder not found")), 1);
    QList<QMessageBox *> boxes;
    // Looks through the top-level widgets for visible message boxes, so a second box or a box
    // without a known name would be counted too.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes << box;
    QCOMPARE(boxes.size(), 1);
    for (const std::filesystem::path &folder : tried) {
        QVERIFY2(said.contains(QString::fromStdString(folder.string())), qPrintable(said));
        QVERIFY(boxes.front()->text().contains(QString::fromStdString(folder.string())));
    }
    QCOMPARE(QApplication::activeModalWidget(), boxes.front());
    QVERIFY(boxes.front()->parentWidget() && boxes.front()->parentWidget()->isVisible()); // the language window
    // The box must come up before a card exists, not when the first picture or help page is asked
    // for.
    QVERIFY(!frontEnd.form1().card);

    boxes.front()->button(QMessageBox::Ok)->click();
    // Opens a card after the box has been answered, to show that the missing folder is not
    // reported a second time; the loop below fails if a message box is visible again.
    QVERIFY(frontEnd.dispatch([&frontEnd] { frontEnd.form1().cmdDRip_Click(); }));
    QVERIFY(frontEnd.form1().card);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(w) || !w->isVisible());
}

QTEST_MAIN(DesktopTest)
#include "desktop_qttest.moc"
