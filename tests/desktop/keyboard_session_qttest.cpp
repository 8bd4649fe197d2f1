// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program worked by the keyboard alone, as a blind learner or fast hands work it: the
// keys go through the X server (XTest), the window system and Qt as a keyboard's keys do, and
// after each step the card window on the screen is compared with the replay driver's run of the
// same actions. Where a window manager would give a new window the keyboard (the card window,
// an input box), the test gives it, as no window manager runs here.

#include "cardwindow/frmDUseFlash.h"
#include "qt/control_widgets.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "replay.h"
#include "session/session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// X names its event types by macros, which would hide Qt's of the same names.
#undef KeyPress
#undef KeyRelease

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A step's checks failed: the test goes no further.
#define CT_STEP(call)                                                                                                                                          \
    do {                                                                                                                                                       \
        call;                                                                                                                                                  \
        if (QTest::currentTestFailed())                                                                                                                        \
            return;                                                                                                                                            \
    } while (false)

namespace
{

// Long enough for a loaded machine; a state that never comes fails after it.
constexpr int WaitMilliseconds = 20000;

const char *const Buttons[] = {"cmdListn", "cmdXList", "cmdBack1", "cmdTabber", "cmdNextL", "cmdOpenItem", "cmdExit", "cmdTimer2", "cmdPause"};

std::string visibility(bool visible)
{
    return visible ? " shown" : " hidden";
}

// Places computed from the size of a caption, which the replay driver's fixed text sizes and the
// screen's fonts give differently.
bool measuredFromText(std::string_view name)
{
    return name == "Text15" || name == "midX" || name == "halfW" || name == "picMidX";
}

// The run state both drivers keep in the same models: registers and form variables.
QStringList runState(const ct::frmDUseFlash &card)
{
    QStringList out;
    for (const ct::TextField *reg : card.registers())
        if (!measuredFromText(reg->name))
            out << QString::fromStdString(reg->name + "=" + reg->text);
    for (const ct::ConstNamedVariable &v : card.variables())
        if (!measuredFromText(v.name))
            out << QString::fromUtf8(v.name.data(), static_cast<qsizetype>(v.name.size())) + QStringLiteral("=%1").arg(int(*v.variable));
    return out;
}

// What the replay driver's card window shows, control by control.
QStringList shownByModels(const ct::frmDUseFlash &card)
{
    QStringList out = runState(card);
    for (const ct::Label *label : {&card.Label1, &card.Label7, &card.Label8})
        out << QString::fromStdString(label->name + "=" + label->caption() + visibility(label->visible));
    for (const char *name : Buttons)
        for (const ct::ConstNamedControl &c : card.controls())
            if (c.name == name)
                if (const auto *button = std::get_if<const ct::CommandButton *>(&c.control))
                    out << QString::fromStdString((*button)->name + "=" + (*button)->caption + ((*button)->enabled ? " enabled" : " disabled"));
    out << QStringLiteral("Check1=%1 Check2=%2").arg(card.Check1.value).arg(card.Check2.value);
    out << QStringLiteral("Slider1=%1").arg(card.Slider1.value());
    out << QStringLiteral("Image1=%1").arg(card.Image1.bitmap);
    out << QString::fromStdString("Picture1=" + visibility(card.Picture1.visible) + " RichTextBox1=" + visibility(card.RichTextBox1.visible));
    return out;
}

// What the window program's card window shows on the screen, read from its widgets.
QStringList shownOnScreen(QWidget &window, const ct::frmDUseFlash &card)
{
    QStringList out = runState(card);
    for (const char *name : {"Label1", "Label7", "Label8"}) {
        const auto *label = window.findChild<QLabel *>(QString::fromUtf8(name));
        out << QString::fromUtf8(name) + QLatin1Char('=') + label->text() + QString::fromStdString(visibility(label->isVisible()));
    }
    for (const char *name : Buttons) {
        const auto *button = window.findChild<QPushButton *>(QString::fromUtf8(name));
        out << QString::fromUtf8(name) + QLatin1Char('=') + button->text() + (button->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
    }
    out << QStringLiteral("Check1=%1 Check2=%2")
               .arg(window.findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked() ? 1 : 0)
               .arg(window.findChild<QCheckBox *>(QStringLiteral("Check2"))->isChecked() ? 1 : 0);
    out << QStringLiteral("Slider1=%1").arg(window.findChild<QSlider *>(QStringLiteral("Slider1"))->value());
    out << QStringLiteral("Image1=%1").arg(window.findChild<ct::CardImage *>(QStringLiteral("Image1"))->bitmap());
    out << QString::fromStdString("Picture1=" + visibility(window.findChild<QWidget *>(QStringLiteral("Picture1"))->isVisible())
        + " RichTextBox1=" + visibility(window.findChild<QWidget *>(QStringLiteral("RichTextBox1"))->isVisible()));
    return out;
}

// The keyboard, through the X server.
class Keyboard
{
public:
    Keyboard() : m_display(XOpenDisplay(nullptr)) { }
    // A key a failed test left down would repeat into the next test.
    ~Keyboard()
    {
        if (!m_display)
            return;
        for (const KeySym symbol : m_down)
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, symbol), False, 0);
        XSync(m_display, False);
        XCloseDisplay(m_display);
    }
    Keyboard(const Keyboard &) = delete;
    Keyboard &operator=(const Keyboard &) = delete;

    bool ready() const
    {
        int event = 0, error = 0, major = 0, minor = 0;
        return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
    // A key goes down or up; the X server holds it back for the given time after the one before.
    void key(KeySym symbol, bool down, unsigned long delayMilliseconds = 0)
    {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, symbol), down ? True : False, delayMilliseconds);
        if (down)
            m_down.insert(symbol);
        else
            m_down.erase(symbol);
    }
    void flush() { XSync(m_display, False); }
    void tap(KeySym symbol)
    {
        key(symbol, true);
        key(symbol, false);
        flush();
    }
    void shiftTab()
    {
        key(XK_Shift_L, true);
        tap(XK_Tab);
        key(XK_Shift_L, false);
        flush();
    }
    void type(const QString &text)
    {
        for (const QChar c : text) {
            const bool upper = c.isUpper();
            if (upper)
                key(XK_Shift_L, true);
            const QByteArray name = c == QLatin1Char(' ') ? QByteArray("space") : QString(c.toLower()).toLatin1();
            tap(XStringToKeysym(name.constData()));
            if (upper)
                key(XK_Shift_L, false);
        }
        flush();
    }

private:
    Display *m_display;
    std::set<KeySym> m_down;
};

// Keys sent through the X server at their times by a thread of their own, while the window runs
// on and sees each key as it comes. Each waits its time after the one before has been sent.
class TimedKeys
{
public:
    struct Key {
        KeySym symbol;
        bool down;
        int afterMilliseconds;
    };
    explicit TimedKeys(std::vector<Key> keys)
        : m_thread([keys = std::move(keys)] {
            Display *display = XOpenDisplay(nullptr);
            for (const Key &key : keys) {
                std::this_thread::sleep_for(std::chrono::milliseconds(key.afterMilliseconds));
                XTestFakeKeyEvent(display, XKeysymToKeycode(display, key.symbol), key.down ? True : False, 0);
                XSync(display, False);
            }
            XCloseDisplay(display);
        })
    {
    }
    ~TimedKeys() { m_thread.join(); }
    TimedKeys(const TimedKeys &) = delete;
    TimedKeys &operator=(const TimedKeys &) = delete;

private:
    std::thread m_thread;
};

// How the keys reach the window: from the window system; through Qt's accessibility bridge
// while a screen reader listens, which passes each key on as a copy without the window system's
// time; or from a screen reader that passes each key on late.
enum class KeyPath { WindowSystem, Bridge, LateScreenReader };

// A listener on the accessibility registry, as a screen reader registers one: while one is
// registered, Qt's bridge holds each key back, asks the registry about it and posts a copy.
class RegistryListener
{
public:
    RegistryListener()
    {
        const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
            return;
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address.arguments().first().toString(), QStringLiteral("ct-listener")));
        m_listening = m_bus->isConnected() && call(QStringLiteral("RegisterEvent"));
    }
    ~RegistryListener()
    {
        if (m_listening)
            call(QStringLiteral("DeregisterEvent"));
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("ct-listener"));
    }
    RegistryListener(const RegistryListener &) = delete;
    RegistryListener &operator=(const RegistryListener &) = delete;
    bool listening() const { return m_listening; }

private:
    bool call(const QString &method)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"), QStringLiteral("org.a11y.atspi.Registry"), method);
        message << QStringLiteral("object:state-changed:focused");
        return m_bus->call(message).type() == QDBusMessage::ReplyMessage;
    }

    std::unique_ptr<QDBusConnection> m_bus;
    bool m_listening = false;
};

// A screen reader that passes each key on to the window late, as a loaded one does: a copy
// without the window system's time, and without Qt's repeat mark, as Qt gives a repeat whose
// press it had not read yet; each press comes 60 ms after the key before it, in their order.
class LateScreenReader : public QObject
{
public:
    static constexpr int PressLateMilliseconds = 60;

    LateScreenReader()
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &LateScreenReader::passOn);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || !event->spontaneous())
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const qint64 due = std::max(m_clock.elapsed(), m_lastDue) + (press ? PressLateMilliseconds : 0);
        m_lastDue = due;
        m_keys.push_back({watched,
            std::make_unique<QKeyEvent>(event->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(),
                key->text(), false, key->count()),
            due});
        passOn();
        return true;
    }

private:
    struct Key {
        QPointer<QObject> target;
        std::unique_ptr<QKeyEvent> copy;
        qint64 due;
    };
    void passOn()
    {
        while (!m_keys.empty() && m_keys.front().due <= m_clock.elapsed()) {
            if (m_keys.front().target)
                QCoreApplication::postEvent(m_keys.front().target, m_keys.front().copy.release());
            m_keys.pop_front();
        }
        if (!m_keys.empty())
            m_timer.start(static_cast<int>(m_keys.front().due - m_clock.elapsed()));
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastDue = 0;
    std::deque<Key> m_keys;
};

// Counts a widget's shows and hides.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shows = 0;
    int hides = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

// Whether keys reach the window as posted copies.
class PassedOnKeys : public QObject
{
public:
    PassedOnKeys() { qApp->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || (event->type() == QEvent::KeyPress && !event->spontaneous());
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(KeyPath)
Q_DECLARE_METATYPE(KeySym)

class KeyboardSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void wholeSessionByKeyboard_data() { keyPaths(); }
    void wholeSessionByKeyboard();
    void rolloverEndsEachHold();
    void releaseDuringADialogIsHandledAfterIt();
    void twoQuickTapsAreTwoClicks_data() { keyPaths(); }
    void twoQuickTapsAreTwoClicks();
    void quickTapsOnAnIdleWindowAreEachAClick_data() { keyPaths(); }
    void quickTapsOnAnIdleWindowAreEachAClick();
    void lateRepeatsOfAHeldKeyAreOneHold_data() { keyPaths(); }
    void lateRepeatsOfAHeldKeyAreOneHold();
    void heldEnterKeysAreOneClick_data();
    void heldEnterKeysAreOneClick();

private:
    static void keyPaths();
    // From here on the keys reach the window by the given path.
    void takeKeysBy(KeyPath path);
    // The user's keys happen; the replay driver runs the same actions; then both windows must
    // agree.
    void step(const char *what, const std::function<void()> &keys, const std::vector<std::string> &replay);
    // The translation key, held and let go: the replay driver's right press and release on NEXT WORD.
    void holdDown(const char *what);
    void letGoDown();
    bool agree();
    QString disagreement();
    void openCardWindow(const char *speak, const char *learn);
    void giveKeyboard(QWidget *window);
    void focusByTab(const char *name);
    // Types the answer into the next input box and presses Enter, when it opens and the user has
    // read it for the given time; a null answer presses Esc.
    void answerNextInputBox(const QString &answer, int readMilliseconds = 0);
    ct::frmDUseFlash *card() { return m_frontEnd->form1().card.get(); }
    QWidget *cardWindow();
    bool keysSettled();

    std::unique_ptr<Keyboard> m_keyboard;
    std::unique_ptr<ct::QtToolkit> m_toolkit;
    std::unique_ptr<ct::FrontEnd> m_frontEnd;
    std::unique_ptr<ct::Session> m_replay;
    std::unique_ptr<RegistryListener> m_listener;
    std::unique_ptr<LateScreenReader> m_lateReader;
    std::unique_ptr<TimedKeys> m_timedKeys;
    QTimer *m_answerer = nullptr;
};

void KeyboardSessionTest::init()
{
    m_keyboard = std::make_unique<Keyboard>();
    if (!m_keyboard->ready())
        QSKIP("no X server with the XTest extension");
    m_toolkit = std::make_unique<ct::QtToolkit>(CT_DATA_DIR);
    m_frontEnd = std::make_unique<ct::FrontEnd>(*m_toolkit);
    m_replay = std::make_unique<ct::Session>(CT_DATA_DIR);
    m_frontEnd->start();
}

void KeyboardSessionTest::holdDown(const char *what)
{
    step(what,
        [this] {
            m_keyboard->key(XK_Down, true);
            m_keyboard->flush();
        },
        {"press cmdNextL 2"});
}

void KeyboardSessionTest::letGoDown()
{
    step("Down let go",
        [this] {
            m_keyboard->key(XK_Down, false);
            m_keyboard->flush();
        },
        {"release cmdNextL 2"});
}

void KeyboardSessionTest::cleanup()
{
    delete m_answerer;
    m_answerer = nullptr;
    m_timedKeys.reset();
    m_lateReader.reset();
    m_listener.reset();
    m_frontEnd.reset();
    m_toolkit.reset();
    m_replay.reset();
    m_keyboard.reset();
}

QWidget *KeyboardSessionTest::cardWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmDUseFlash"))
            return w;
    return nullptr;
}

// No key waits for its release to be taken as the end of its hold.
bool KeyboardSessionTest::keysSettled()
{
    QWidget *window = cardWindow();
    auto *release = window ? window->findChild<QTimer *>(QStringLiteral("keyRelease")) : nullptr;
    return !release || !release->isActive();
}

bool KeyboardSessionTest::agree()
{
    ct::frmDUseFlash *replayCard = m_replay->card();
    QWidget *window = cardWindow();
    if (!card() || !replayCard || !window)
        return false;
    return keysSettled() && shownOnScreen(*window, *card()) == shownByModels(*replayCard);
}

QString KeyboardSessionTest::disagreement()
{
    ct::frmDUseFlash *replayCard = m_replay->card();
    QWidget *window = cardWindow();
    if (!card() || !replayCard || !window)
        return QStringLiteral("no card window");
    const QStringList screen = shownOnScreen(*window, *card());
    const QStringList replay = shownByModels(*replayCard);
    QStringList out;
    for (qsizetype i = 0; i < std::min(screen.size(), replay.size()); ++i)
        if (screen[i] != replay[i])
            out << QStringLiteral("screen %1, replay %2").arg(screen[i], replay[i]);
    return out.join(QStringLiteral("; "));
}

void KeyboardSessionTest::step(const char *what, const std::function<void()> &keys, const std::vector<std::string> &replay)
{
    if (QTest::currentTestFailed())
        return;
    keys();
    std::ostringstream dumps;
    for (const std::string &line : replay)
        ct::runCommand(*m_replay, line, dumps);
    QTRY_VERIFY2_WITH_TIMEOUT(agree(), qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") + disagreement()), WaitMilliseconds);
}

// The window gets the keyboard, as a window manager gives it to a window that opens.
void KeyboardSessionTest::giveKeyboard(QWidget *window)
{
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window, WaitMilliseconds));
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), WaitMilliseconds);
}

void KeyboardSessionTest::focusByTab(const char *name)
{
    QWidget *window = cardWindow();
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
        QWidget *before = window->focusWidget();
        visited << (before ? before->objectName() : QStringLiteral("none"));
        if (before && before->objectName() == QString::fromUtf8(name))
            return;
        m_keyboard->tap(XK_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(window->focusWidget() != before, WaitMilliseconds);
    }
    QFAIL(qPrintable(QStringLiteral("Tab never reached %1: %2").arg(QString::fromUtf8(name), visited.join(QLatin1Char(' ')))));
}

void KeyboardSessionTest::answerNextInputBox(const QString &answer, int readMilliseconds)
{
    delete m_answerer;
    m_answerer = new QTimer;
    m_answerer->setInterval(20);
    auto reading = std::make_shared<QElapsedTimer>();
    // The input box runs its own event loop inside the handler that opened it, so the answer is
    // typed from a timer.
    connect(m_answerer, &QTimer::timeout, m_answerer, [this, answer, readMilliseconds, reading] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        if (!reading->isValid())
            reading->start();
        if (!reading->hasExpired(readMilliseconds))
            return;
        m_answerer->stop();
        if (answer.isNull()) {
            m_keyboard->tap(XK_Escape);
            return;
        }
        m_keyboard->type(answer);
        m_keyboard->tap(XK_Return);
    });
    m_answerer->start();
}

// Both languages typed, and Enter in the learned language's box presses OK.
void KeyboardSessionTest::openCardWindow(const char *speak, const char *learn)
{
    QWidget *form1 = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form1"))
            form1 = w;
    CT_STEP(giveKeyboard(form1));
    QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QStringLiteral("cboDUlang"),
        qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("no focus")), WaitMilliseconds);
    m_keyboard->type(QString::fromUtf8(speak));
    m_keyboard->tap(XK_Tab);
    m_keyboard->type(QString::fromUtf8(learn));
    m_keyboard->tap(XK_Return);
    std::ostringstream dumps;
    ct::runCommand(*m_replay, std::string("speak ") + speak, dumps);
    ct::runCommand(*m_replay, std::string("learn ") + learn, dumps);
    ct::runCommand(*m_replay, "ok", dumps);
    QTRY_VERIFY2_WITH_TIMEOUT(cardWindow() && cardWindow()->isVisible(),
        qPrintable(QString::fromStdString("the language boxes hold " + m_frontEnd->form1().cboDUlang.text + " and " + m_frontEnd->form1().cboD2Lang.text)),
        WaitMilliseconds);
    CT_STEP(giveKeyboard(cardWindow()));
    QTRY_VERIFY2_WITH_TIMEOUT(agree(), qPrintable(QStringLiteral("OK: ") + disagreement()), WaitMilliseconds);
}

void KeyboardSessionTest::wholeSessionByKeyboard()
{
    QFETCH(KeyPath, path);
    CT_STEP(openCardWindow("English", "German"));
    CT_STEP(takeKeysBy(path));
    step("NEXT WORD", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});
    step("NEXT WORD again", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});
    step("BACK", [this] { m_keyboard->tap(XK_Left); }, {"key cmdBack1"});
    step("NEXT WORD after BACK", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"}); // BACK leaves TAB disabled

    CT_STEP(focusByTab("cmdTabber"));
    const int wordBefore = card()->wordNo;
    step("TAB pressed by Space",
        [this] {
            m_keyboard->key(XK_space, true);
            m_keyboard->flush();
        },
        {"press cmdTabber 1"});
    QVERIFY(cardWindow()->findChild<QLabel *>(QStringLiteral("Label8"))->isVisible()); // the position, while held
    QCOMPARE(card()->wordNo, wordBefore + 3);
    step("TAB let go",
        [this] {
            m_keyboard->key(XK_space, false);
            m_keyboard->flush();
        },
        {"release cmdTabber 1"});
    QVERIFY(!cardWindow()->findChild<QLabel *>(QStringLiteral("Label8"))->isVisible());

    holdDown("Down held");
    QVERIFY(cardWindow()->findChild<QLabel *>(QStringLiteral("Label7"))->isVisible());
    letGoDown();

    CT_STEP(focusByTab("cmdPause"));
    step("PAUSE", [this] { m_keyboard->tap(XK_space); }, {"key cmdPause"});
    step("NEXT WORD after TAB", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"}); // TAB leaves MAKE LIST disabled
    CT_STEP(focusByTab("cmdListn"));
    answerNextInputBox(QStringLiteral("3"));
    step("MAKE LIST with 3", [this] { m_keyboard->tap(XK_space); }, {"answer 3", "key cmdListn"});
    CT_STEP(giveKeyboard(cardWindow()));
    step("the list's next word", [this] { m_keyboard->tap(XK_Return); }, {"key cmdListn"});
    CT_STEP(focusByTab("cmdXList"));
    step("EXIT LIST", [this] { m_keyboard->tap(XK_space); }, {"key cmdXList"});
    step("NEXT WORD after the list", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});

    CT_STEP(focusByTab("Check1"));
    step("SHOW TRANSLATION by Space", [this] { m_keyboard->tap(XK_space); }, {"check Check1 1"});
    CT_STEP(focusByTab("Check2"));
    step("SHUFFLE by Space", [this] { m_keyboard->tap(XK_space); }, {"check Check2 1"});
    step("NEXT WORD shuffled", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});

    answerNextInputBox(QStringLiteral("P"));
    step("HELP by F1", [this] { m_keyboard->tap(XK_F1); }, {"answer P", "key cmdOpenItem"});
    CT_STEP(giveKeyboard(cardWindow()));
    auto *page = cardWindow()->findChild<QTextEdit *>(QStringLiteral("RichTextBox1"));
    QTRY_COMPARE_WITH_TIMEOUT(cardWindow()->focusWidget(), page, WaitMilliseconds);
    step("Page Down on the help page", [this] { m_keyboard->tap(XK_Page_Down); }, {});
    QTRY_VERIFY_WITH_TIMEOUT(page->verticalScrollBar()->value() > 0, WaitMilliseconds);
    QCOMPARE(page->textCursor().position(),
        page->cursorForPosition(QPoint(0, static_cast<int>(page->document()->documentMargin()))).position()); // the reading line went with the page
    // Esc puts the page away as NEXT WORD would, and nothing else: the replay has no command of
    // its own for that key, so its page is put away alike.
    m_replay->card()->RichTextBox1.visible = false;
    step("Esc on the help page", [this] { m_keyboard->tap(XK_Escape); }, {});

    CT_STEP(focusByTab("cmdExit"));
    m_keyboard->tap(XK_space);
    std::ostringstream dumps;
    ct::runCommand(*m_replay, "key cmdExit", dumps);
    QTRY_VERIFY_WITH_TIMEOUT(m_frontEnd->ended(), WaitMilliseconds);
    QVERIFY(!m_replay->running());
    QVERIFY(!cardWindow() || !cardWindow()->isVisible());
}

// Down held, Right pressed, Down let go and Right let go close together: each key ends its own
// hold, so the next Down shows the translation again.
void KeyboardSessionTest::rolloverEndsEachHold()
{
    CT_STEP(openCardWindow("English", "German"));
    step("NEXT WORD", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});
    holdDown("Down held");
    step("Right pressed, Down and Right let go",
        [this] {
            m_keyboard->key(XK_Right, true);
            m_keyboard->key(XK_Down, false, 10);
            m_keyboard->key(XK_Right, false, 10);
            m_keyboard->flush();
        },
        {"key cmdNextL", "release cmdNextL 2"});
    holdDown("Down held again");
    QVERIFY(cardWindow()->findChild<QLabel *>(QStringLiteral("Label7"))->isVisible());
    letGoDown();
}

// Down tapped and F1 pressed at once: the release comes while HELP's input box is open, and the
// translation goes once the box is answered.
void KeyboardSessionTest::releaseDuringADialogIsHandledAfterIt()
{
    CT_STEP(openCardWindow("English", "German"));
    step("NEXT WORD", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});
    holdDown("Down held");
    answerNextInputBox(QString(), 300); // read for longer than a release waits, then Cancel
    step("Down let go and F1",
        [this] {
            m_keyboard->key(XK_Down, false);
            m_keyboard->key(XK_F1, true, 10);
            m_keyboard->key(XK_F1, false, 10);
            m_keyboard->flush();
        },
        {"answer ", "key cmdOpenItem", "release cmdNextL 2"});
    QVERIFY(!cardWindow()->findChild<QLabel *>(QStringLiteral("Label7"))->isVisible());
}

void KeyboardSessionTest::keyPaths()
{
    QTest::addColumn<KeyPath>("path");
    QTest::newRow("from the window system") << KeyPath::WindowSystem;
    QTest::newRow("through the bridge to a screen reader") << KeyPath::Bridge;
    QTest::newRow("from a late screen reader") << KeyPath::LateScreenReader;
}

void KeyboardSessionTest::takeKeysBy(KeyPath path)
{
    if (path == KeyPath::LateScreenReader)
        m_lateReader = std::make_unique<LateScreenReader>();
    if (path != KeyPath::Bridge)
        return;
    m_listener = std::make_unique<RegistryListener>();
    QVERIFY2(m_listener->listening(), "no accessibility registry to listen on");
    // The bridge learns of the listener by a signal; a Shift tap shows when it passes keys on.
    PassedOnKeys passedOn;
    QTRY_VERIFY_WITH_TIMEOUT((m_keyboard->tap(XK_Shift_L), passedOn.seen), WaitMilliseconds);
}

// Two taps of Right 150 ms apart are two NEXT WORDs, also when the window is busy and sees all
// four key events at once.
void KeyboardSessionTest::twoQuickTapsAreTwoClicks()
{
    QFETCH(KeyPath, path);
    CT_STEP(openCardWindow("English", "German"));
    CT_STEP(takeKeysBy(path));
    step("two taps 150 ms apart",
        [this] {
            m_keyboard->key(XK_Right, true);
            m_keyboard->key(XK_Right, false, 40);
            m_keyboard->key(XK_Right, true, 110);
            m_keyboard->key(XK_Right, false, 40);
            m_keyboard->flush();
            // Busy while the keys come: the window sees them only afterwards.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        },
        {"key cmdNextL", "key cmdNextL"});
}

// Taps with 110 ms or more between a release and the next press are each a NEXT WORD on a window
// that sees each key as it comes, however the keys reach it.
void KeyboardSessionTest::quickTapsOnAnIdleWindowAreEachAClick()
{
    QFETCH(KeyPath, path);
    CT_STEP(openCardWindow("English", "German"));
    CT_STEP(takeKeysBy(path));
    step("two taps 150 ms apart",
        [this] {
            m_timedKeys = std::make_unique<TimedKeys>(
                std::vector<TimedKeys::Key> {{XK_Right, true, 0}, {XK_Right, false, 40}, {XK_Right, true, 110}, {XK_Right, false, 40}});
        },
        {"key cmdNextL", "key cmdNextL"});
    m_timedKeys.reset();
    step(
        "thirty taps 200 ms apart",
        [this] {
            std::vector<TimedKeys::Key> keys;
            for (int i = 0; i < 30; ++i) {
                keys.push_back({XK_Right, true, 160});
                keys.push_back({XK_Right, false, 40});
            }
            m_timedKeys = std::make_unique<TimedKeys>(std::move(keys));
        },
        std::vector<std::string>(30, "key cmdNextL"));
}

// Down held until the X server repeats it, each repeat's press reaching the window 60 ms after
// its release where a screen reader passes them on late: one hold, the translation shown once.
void KeyboardSessionTest::lateRepeatsOfAHeldKeyAreOneHold()
{
    QFETCH(KeyPath, path);
    CT_STEP(openCardWindow("English", "German"));
    CT_STEP(takeKeysBy(path));
    step("NEXT WORD", [this] { m_keyboard->tap(XK_Right); }, {"key cmdNextL"});
    ShowCounter translation(cardWindow()->findChild<QLabel *>(QStringLiteral("Label7")));
    holdDown("Down held");
    // The X server starts repeating a held key after 660 ms, 25 times a second.
    step("Down let go after its repeats",
        [this] {
            m_keyboard->key(XK_Down, false, 1500);
            m_keyboard->flush();
        },
        {"release cmdNextL 2"});
    QCOMPARE(translation.shows, 1);
    QCOMPARE(translation.hides, 1);
}

void KeyboardSessionTest::heldEnterKeysAreOneClick_data()
{
    QTest::addColumn<KeyPath>("path");
    QTest::addColumn<KeySym>("key");
    QTest::newRow("Return") << KeyPath::WindowSystem << KeySym(XK_Return);
    QTest::newRow("keypad Enter") << KeyPath::WindowSystem << KeySym(XK_KP_Enter);
    QTest::newRow("Return through the bridge") << KeyPath::Bridge << KeySym(XK_Return);
    QTest::newRow("Return from a late screen reader") << KeyPath::LateScreenReader << KeySym(XK_Return);
}

// Return and Enter held until the X server repeats them: on NEXT WORD one click, on TAB one press
// that shows the position until the key is let go, as Space does.
void KeyboardSessionTest::heldEnterKeysAreOneClick()
{
    QFETCH(KeyPath, path);
    QFETCH(KeySym, key);
    CT_STEP(openCardWindow("English", "German"));
    CT_STEP(takeKeysBy(path));
    CT_STEP(focusByTab("cmdNextL"));
    step("NEXT WORD held by the key",
        [this, key] {
            m_keyboard->key(key, true);
            m_keyboard->key(key, false, 1500);
            m_keyboard->flush();
        },
        {"key cmdNextL"});
    CT_STEP(focusByTab("cmdTabber"));
    QLabel *position = cardWindow()->findChild<QLabel *>(QStringLiteral("Label8"));
    ShowCounter shown(position);
    step("TAB pressed by the key",
        [this, key] {
            m_keyboard->key(key, true);
            m_keyboard->flush();
        },
        {"press cmdTabber 1"});
    QVERIFY(position->isVisible());
    step("TAB held until the key repeats, and let go",
        [this, key] {
            m_keyboard->key(key, false, 1500);
            m_keyboard->flush();
        },
        {"release cmdTabber 1"});
    QVERIFY(!position->isVisible());
    QCOMPARE(shown.shows, 1);
}

QTEST_MAIN(KeyboardSessionTest)
#include "keyboard_session_qttest.moc"
