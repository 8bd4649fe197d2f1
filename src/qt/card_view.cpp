// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/card_view.h"

#include "cardwindow/card_layout.h"
#include "cardwindow/frmDUseFlash.h"
#include "cardwindow/vocabulary.h"
#include "qt/announcer.h"
#include "qt/card_palette.h"
#include "qt/front_end.h"
#include "qt/key_times.h"
#include "qt/picture_text.h"
#include "qt/qt_toolkit.h"
#include "qt/qt_translations.h"
#include "qt/voice.h"
#include "resources/languages.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ct
{

namespace
{

// A held key repeats as a release and a press in quick succession. Qt marks both as repeats,
// but not always while a screen reader listens to the keys: each key then makes a round trip
// to the screen reader before the window gets it, and under load Qt sees the release alone.
// A release is therefore taken as the end of the hold only when no press of the same key
// follows within this time; a person cannot press a key again this quickly.
constexpr int RepeatGapMilliseconds = 50;
// A screen reader that listens to the keys passes each on to the window only after it has seen
// it: the gaps the window sees then carry the screen reader's delays, which grow on a busy
// machine, so such a release waits longer for its repeat. Its window system's time, given back
// by KeyTimes, still tells a repeat from a second keystroke. A release with no time at all can
// be told from the end of a hold only by the window, so it waits no longer than for a key the
// window system delivers: a second keystroke is never taken for a repeat.
constexpr int PassedOnGapMilliseconds = 120;

// A new card is announced to a screen reader, which says it through the same speech service as
// the program's voice. The service says its messages in the order they come; the screen reader's
// arrives by way of the accessibility bus, so the program's own word waits this long to follow it.
constexpr int ScreenReaderLeadMilliseconds = 400;

// Arrow keys, the keys a slider or a scrolled page moves by.
bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

CardView::CardView(FrontEnd &frontEnd, frmDUseFlash &card) : m_frontEnd(frontEnd), m_card(card), m_widgets(frontEnd.toolkit().dataDir())
{
    createControls();
    wireEvents();
}

void CardView::createControls()
{
    setObjectName(QStringLiteral("frmDUseFlash"));
    // The focus frame shows from the start, for a user who works by the keyboard alone.
    setAttribute(Qt::WA_KeyboardFocusChange);
    setFont(qtFont(m_card.window.font));
    setAccessibleDescription(translated(LayoutContext, CardWindowDescription));
    m_widgets.create(*this, m_card, CardLayout);
    m_picture1 = m_widgets.of<PictureView>(m_card.Picture1);
    m_richTextBox1 = m_widgets.of<QTextEdit>(m_card.RichTextBox1);
    m_slider1 = m_widgets.of<QSlider>(m_card.Slider1);
    m_timer1 = m_widgets.of<QTimer>(m_card.Timer1);
    m_speedName = m_slider1->accessibleName();
    m_spokenFlashing = flashingNow();

    m_announcer = new Announcer(this);
    new KeyTimes(this);
    for (QWidget *part : {m_widgets.of<QWidget>(m_card.Label1), static_cast<QWidget *>(m_picture1), m_widgets.of<QWidget>(m_card.Image1)}) {
        part->installEventFilter(this);
        m_cardParts.push_back(part);
    }
    m_keyRelease = new QTimer(this);
    m_keyRelease->setObjectName(QStringLiteral("keyRelease"));
    m_keyRelease->setSingleShot(true);
    m_clock.start();

    // The opening look gives the client area and its place.
    const Window &window = m_card.window;
    const double scale = cardWindowScale();
    setGeometry(toPixels(window.left, scale), toPixels(window.top, scale), toPixels(window.width, scale), toPixels(window.height, scale));
    m_place = {window.left, window.top, window.width, window.height, scale};
    fitContents();
}

void CardView::wireEvents()
{
    // The shortcuts see a key before the control with the focus does.
    for (const LayoutWidget &w : m_widgets.all())
        if (w.row.tab != NoTab)
            w.object->installEventFilter(this);
    m_widgets.forEach<EventButton, CommandButton>([this](EventButton *widget, const CommandButton &model) { wireButton(widget, model); });
    m_widgets.forEach<QCheckBox, CheckBox>([this](QCheckBox *widget, CheckBox &model) {
        connect(widget, &QCheckBox::toggled, this, [this, &model](bool on) { m_frontEnd.dispatch([&model, on] { model.value = on ? 1 : 0; }); });
    });
    connect(m_slider1, &QSlider::valueChanged, this, [this](int value) { m_frontEnd.dispatch([this, value] { m_card.Slider1.userMove(value); }); });
    connect(m_timer1, &QTimer::timeout, this, [this] { m_frontEnd.dispatch([this] { m_card.Timer1_Timer(); }); });
    connect(m_keyRelease, &QTimer::timeout, this, &CardView::keysLetGo);
    connect(&m_frontEnd.voice(), &Voice::problem, this, [this](const QString &message) {
        if (!m_shutDown)
            m_announcer->announce(message);
    });
    connect(m_picture1, &PictureView::newPictureShown, this, [this] {
        if (!m_shutDown)
            m_frontEnd.toolkit().prepareFollowing(m_card.Picture1.file());
    });
}

void CardView::wireButton(EventButton *widget, const CommandButton &model)
{
    const CommandButton *button = &model;
    connect(widget, &EventButton::mouseDown, this,
        [this, button](int number) { m_frontEnd.dispatch([this, button, number] { m_card.mouseDown(*button, number); }); });
    connect(
        widget, &EventButton::mouseUp, this, [this, button](int number) { m_frontEnd.dispatch([this, button, number] { m_card.mouseUp(*button, number); }); });
    connect(widget, &EventButton::activated, this, [this, button] { m_frontEnd.dispatch([this, button] { m_card.click(*button); }); });
}

void CardView::sync()
{
    if (m_shutDown)
        return;
    syncWindowTitle(*this, m_card.window);
    setBackColor(*this, m_card.window.backColor);
    applyWindowPlace(*this, m_card.window, m_place, cardWindowScale());
    fitContents();
    m_widgets.sync();
    syncSpeedSlider();
    announceCard();
    setVisible(m_card.window.visible);
}

// The contents shrink with a window drawn smaller than its model, all by one scale, so that
// they lie in the client area as they do in the window's model size.
bool CardView::fitContents()
{
    double scale = 1;
    if (m_place.scale != 1) {
        const QSize frameExtra = frameGeometry().size() - size();
        const auto fit = [](int shown, int model) { return model > 0 ? shown / static_cast<double>(model) : 1.0; };
        scale = std::min(
            {m_place.scale, fit(width(), toPixels(m_place.width) - frameExtra.width()), fit(height(), toPixels(m_place.height) - frameExtra.height())});
    }
    if (scale == m_widgets.scale())
        return false;
    setFont(qtFont(m_card.window.font, scale));
    m_widgets.setScale(scale);
    return true;
}

// The word on the card: the word label's caption, or the text alternative of the word picture;
// for a picture that cannot be shown, the line shown in its place after its text alternative.
QString CardView::shownWord() const
{
    if (m_card.Label1.visible && !m_card.Label1.caption().empty())
        return QString::fromStdString(m_card.Label1.caption());
    if (m_card.Picture1.visible && m_card.Picture1.loaded())
        return m_picture1->text();
    if (m_card.Picture1.visible && !m_picture1->shortLine().isEmpty())
        return m_picture1->text().isEmpty() ? m_picture1->shortLine() : m_picture1->text() + QStringLiteral(", ") + m_picture1->shortLine();
    return {};
}

// Says a new card once: its word, also when it is the word of the card before (a list of one
// word), and with SHOW TRANSLATION ticked its translation; a translation that comes into view on
// its own; and short news: a list that ended, a help page that opened. A card is new when its
// word or its card bitmap changes; a text that leaves the card is said again when it returns.
void CardView::announceCard()
{
    const bool shown = m_card.window.visible;
    const QString word = shown ? shownWord() : QString();
    const QString place = word.isEmpty() ? QString() : QString::number(m_card.Image1.bitmap);
    const QString translation = shown && m_card.Label7.visible ? QString::fromStdString(m_card.Label7.caption()) : QString();
    QStringList said;
    const QString listCaption = QString::fromStdString(m_card.cmdListn.caption);
    if (listCaption != m_listCaption && m_listCaption == QStringLiteral("Next Word") && shown)
        said << tr("List ended");
    m_listCaption = listCaption;
    const bool helpShown = shown && m_card.RichTextBox1.visible;
    const bool helpOpened = helpShown && (!m_helpPageShown || m_card.RichTextBox1.loadCount() != m_helpPageLoads);
    m_helpPageShown = helpShown;
    m_helpPageLoads = m_card.RichTextBox1.loadCount();
    if (helpOpened)
        said << tr("Help page") << helpPageStart();
    const bool newCard = !word.isEmpty() && (word != m_spokenWord || place != m_spokenPlace);
    if (newCard) {
        said << word;
        if (m_frontEnd.speaksEveryCard())
            sayCard(QAccessible::isActive() ? ScreenReaderLeadMilliseconds : 0);
    }
    if (!translation.isEmpty() && (translation != m_spokenTranslation || newCard))
        said << translation;
    const QString position = shown && m_card.Label8.visible ? QString::fromStdString(m_card.Label8.caption()) : QString();
    if (!position.isEmpty() && (position != m_spokenPosition || newCard))
        said << position;
    const Flashing flashing = flashingNow();
    // The flashing that starts or stops; a timer switched off while nothing flashed changes nothing seen.
    if (shown && flashing != m_spokenFlashing && (flashing == Flashing::On || m_spokenFlashing == Flashing::On))
        said << (flashing == Flashing::Paused ? tr("Flashing paused") : tr("Flashing, %1").arg(flashingInterval()));
    m_spokenWord = word;
    m_spokenPlace = place;
    m_spokenTranslation = translation;
    m_spokenPosition = position;
    m_spokenFlashing = flashing;
    if (!said.isEmpty())
        m_announcer->announce(said.join(QStringLiteral(", ")));
    if (helpOpened)
        openedHelpPage();
}

// What the timed flashing does: paused, waiting for the slider to give it an interval, or
// flipping the cards. After PAUSE or EXIT LIST a timer that NEXT WORD switches on stops at its
// first tick, and nothing flashes.
CardView::Flashing CardView::flashingNow() const
{
    if (!m_card.Timer1.enabled || frmDUseFlash::num(m_card.Text20) == Text20::Stop)
        return Flashing::Paused;
    return m_card.Timer1.interval > 0 ? Flashing::On : Flashing::AwaitingSpeed;
}

// The slider's interval as a person says it: "every 2 seconds", "every 0.86 seconds" (the
// decimal point as the user's language writes it); empty before the slider has given one.
QString CardView::flashingInterval() const
{
    const int milliseconds = m_card.Timer1.interval;
    if (milliseconds <= 0)
        return {};
    const QString seconds = QLocale().toString(milliseconds / 1000.0, 'g', 2);
    return seconds == QStringLiteral("1") ? tr("every 1 second") : tr("every %1 seconds").arg(seconds);
}

// The speed slider says the interval it gives, and what moving it does now: it starts the
// flashing only while the timer is on; after PAUSE or EXIT LIST, TIMER starts it.
void CardView::syncSpeedSlider()
{
    const QString interval = flashingInterval();
    syncAccessibleName(*m_slider1, interval.isEmpty() ? m_speedName : m_speedName + QStringLiteral(", ") + interval);
    QString description;
    switch (flashingNow()) {
    case Flashing::AwaitingSpeed:
        description = tr("How fast the cards flip by themselves; moving it starts the flashing");
        break;
    case Flashing::On:
        description = tr("How fast the cards flip by themselves, now %1").arg(interval);
        break;
    case Flashing::Paused:
        // A timer that NEXT WORD switched on after PAUSE flashes again once the slider moves.
        description = m_card.Timer1.enabled ? tr("How fast the cards flip by themselves; moving it starts the flashing")
                                            : tr("How fast the cards flip by themselves; TIMER starts the flashing");
        break;
    }
    if (m_slider1->accessibleDescription() != description)
        m_slider1->setAccessibleDescription(description);
}

// What is heard of the card: the word in the learned language's voice (for Morse Code its code as
// tones), then, while the translation shows, the translation in the spoken language's. Where the
// two languages are the same (Cherokee and Morse Code always), the translation is the word again
// and is not repeated. A Russian word is its picture's text alternative, a Cherokee one its
// syllable name, which the Cherokee voice says, unlike the syllabary.
std::vector<Utterance> CardView::heardCard() const
{
    if (!m_card.window.visible)
        return {};
    const double learned = frmDUseFlash::num(m_card.Text2);
    const double spoken = frmDUseFlash::num(m_card.Text1);
    const auto known = [](double code) { return code >= static_cast<int>(English) && code < LanguageCount && code == static_cast<int>(code); };
    if (!known(learned))
        return {};
    const bool translationShows = m_card.Label7.visible && !m_card.Label7.caption().empty();
    QString word;
    if (learned == Cherokee) {
        if (m_card.Picture1.visible && m_card.Picture1.loaded())
            word = QString::fromStdString(m_card.Label7.caption());
    } else if (learned == Russian) {
        if (m_card.Picture1.visible && m_card.Picture1.loaded() && m_picture1->text() != fallbackPictureText(m_card.Picture1.file()))
            word = m_picture1->text();
    } else if (m_card.Label1.visible) {
        word = QString::fromStdString(m_card.Label1.caption());
    }
    // Said as words, not spelled as the capitals of an abbreviation, a slash not named.
    const auto heard = [](double code, QString text) {
        return Utterance {static_cast<int>(code), code == MorseCode ? text : text.toLower().replace(QLatin1Char('/'), QLatin1Char(','))};
    };
    std::vector<Utterance> utterances;
    if (!word.trimmed().isEmpty())
        utterances.push_back(heard(learned, word));
    if (!utterances.empty() && translationShows && known(spoken) && spoken != learned)
        utterances.push_back(heard(spoken, QString::fromStdString(m_card.Label7.caption())));
    return utterances;
}

// The card is heard once the program waits again after it, so it is painted first.
void CardView::sayCard(int delayMilliseconds)
{
    m_frontEnd.voice().say(heardCard(), delayMilliseconds);
}

void CardView::reportPlace()
{
    if (!m_shutDown)
        reportWindowPlace(*this, m_card.window, m_place);
}

void CardView::shutDown()
{
    m_shutDown = true;
    m_timer1->stop();
    m_keyRelease->stop();
    hide();
}

bool CardView::reachable(const CommandButton &model) const
{
    const EventButton *widget = m_widgets.of<EventButton>(model);
    return widget && widget->isEnabled() && widget->isVisible();
}

// A press of a key whose release is waiting is the second half of a repeat. Where the window
// system gives both times, they tell a repeat from a second keystroke however late the window
// sees the two: a second keystroke first ends the hold of the first.
bool CardView::pairedWithRelease(const QKeyEvent &press)
{
    const auto pending = std::find_if(m_releases.begin(), m_releases.end(), [&press](const PendingRelease &r) { return r.key == press.key(); });
    if (pending == m_releases.end())
        return false;
    const PendingRelease release = *pending;
    m_releases.erase(pending);
    if (m_releases.empty())
        m_keyRelease->stop();
    const quint64 pressed = press.timestamp();
    if (release.timestamp == 0 || pressed == 0 || pressed < release.timestamp || pressed - release.timestamp < RepeatGapMilliseconds)
        return true;
    if (!letGo(release.key))
        m_releases.push_back({release.key, 0, m_clock.elapsed()});
    return false;
}

// Each key's release waits on its own, so that keys held together each end their own hold.
void CardView::awaitRepeat(int key, quint64 timestamp, bool passedOn)
{
    std::erase_if(m_releases, [key](const PendingRelease &r) { return r.key == key; });
    const int gap = passedOn && timestamp != 0 ? PassedOnGapMilliseconds : RepeatGapMilliseconds;
    m_releases.push_back({key, timestamp, m_clock.elapsed() + gap});
    if (!m_keyRelease->isActive() || m_keyRelease->remainingTime() > gap)
        m_keyRelease->start(gap);
}

// The releases no repeat followed are the ends of their holds. One that cannot be handled now (a
// dialog is open, its handler still running) is handled after it.
void CardView::keysLetGo()
{
    const qint64 now = m_clock.elapsed();
    std::vector<PendingRelease> waiting;
    for (const PendingRelease &release : std::exchange(m_releases, {})) {
        if (release.due > now)
            waiting.push_back(release);
        else if (!letGo(release.key))
            waiting.push_back({release.key, 0, now + RepeatGapMilliseconds});
    }
    m_releases.insert(m_releases.end(), waiting.begin(), waiting.end());
    if (m_releases.empty())
        return;
    const auto next = std::min_element(m_releases.begin(), m_releases.end(), [](const PendingRelease &a, const PendingRelease &b) { return a.due < b.due; });
    m_keyRelease->start(static_cast<int>(std::max<qint64>(1, next->due - now)));
}

// Ends what a key held: the translation for Down, TAB's position for the key that pressed it.
// Returns false when that must wait for the running handler.
bool CardView::letGo(int key)
{
    if (m_shutDown || m_frontEnd.ended())
        return true;
    if (key == Qt::Key_Down && m_translationKeyHeld) {
        if (!m_frontEnd.dispatch([this] { m_card.mouseUp(m_card.cmdNextL, 2); }))
            return false;
        m_translationKeyHeld = false;
    }
    if (key == m_tabKeyHeld && m_tabKeyHeld != 0) {
        if (!m_frontEnd.dispatch([this] { m_card.mouseUp(m_card.cmdTabber, 1); }))
            return false;
        m_tabKeyHeld = 0;
    }
    return true;
}

// Right arrow clicks NEXT WORD, in a practice list the list's Next Word where NEXT WORD cannot
// be clicked; Left arrow BACK and F1 HELP, as a keyboard activation; holding Down arrow is
// holding the right mouse button on NEXT WORD. Each only while its button can be clicked,
// through the same handlers the mouse reaches. An arrow key does nothing else: the focus moves
// by Tab alone. Returns whether the key was used.
bool CardView::shortcutKey(const QKeyEvent &key, bool press)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return isArrowKey(key.key());
    // Up says the card; a held key says it once.
    if (key.key() == Qt::Key_Up) {
        if (press && !key.isAutoRepeat())
            sayCard();
        return true;
    }
    const CommandButton *button = nullptr;
    switch (key.key()) {
    case Qt::Key_Right:
        button = !reachable(m_card.cmdNextL) && m_card.cmdListn.caption == "Next Word" ? &m_card.cmdListn : &m_card.cmdNextL;
        break;
    case Qt::Key_Down:
        button = &m_card.cmdNextL;
        break;
    case Qt::Key_Left:
        button = &m_card.cmdBack1;
        break;
    case Qt::Key_F1:
        button = &m_card.cmdOpenItem;
        break;
    default:
        return false;
    }
    if (!press) {
        // A release waits to see whether it is the first half of a repeat.
        if (!key.isAutoRepeat() && (key.key() != Qt::Key_Down || m_translationKeyHeld))
            awaitRepeat(key.key(), key.timestamp(), !key.spontaneous());
        return key.key() == Qt::Key_Down && m_translationKeyHeld;
    }
    // A held key gives one activation, as a mouse button does.
    const bool repeat = key.isAutoRepeat() || pairedWithRelease(key);
    if (!reachable(*button))
        return isArrowKey(key.key());
    if (repeat)
        return true;
    if (key.key() == Qt::Key_Down) {
        if (!m_translationKeyHeld)
            m_translationKeyHeld = m_frontEnd.dispatch([this] { m_card.mouseDown(m_card.cmdNextL, 2); });
        return true;
    }
    m_frontEnd.dispatch([this, button] { m_card.click(*button); });
    return true;
}

// TAB acts on the press of a mouse button, so Space and Enter on the focused TAB press and
// release it as the left button does: the position shows while the key is held.
bool CardView::tabKey(const QKeyEvent &key, bool press)
{
    if (key.key() != Qt::Key_Space && key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!press) {
        if (!key.isAutoRepeat() && key.key() == m_tabKeyHeld)
            awaitRepeat(key.key(), key.timestamp(), !key.spontaneous());
        return true;
    }
    if (key.isAutoRepeat() || pairedWithRelease(key) || m_tabKeyHeld != 0)
        return true;
    if (reachable(m_card.cmdTabber) && m_frontEnd.dispatch([this] { m_card.mouseDown(m_card.cmdTabber, 1); }))
        m_tabKeyHeld = key.key();
    return true;
}

// Esc on the help page puts it away, as NEXT WORD does, and gives the focus back to HELP.
void CardView::closeHelpPage()
{
    if (!m_frontEnd.dispatch([this] { m_card.RichTextBox1.visible = false; }))
        return;
    if (auto *help = m_widgets.of<EventButton>(m_card.cmdOpenItem); help && reachable(m_card.cmdOpenItem))
        help->setFocus(Qt::OtherFocusReason);
}

// A help page that opens gets the focus, so that its keys work at once: the arrows move the
// reading line, the page scrolling with it, Page Up and Page Down a page, Esc puts it away. It is
// read from its start, which its announcement says.
void CardView::openedHelpPage()
{
    m_richTextBox1->moveCursor(QTextCursor::Start);
    m_richTextBox1->verticalScrollBar()->setValue(0);
    m_richTextBox1->setFocus(Qt::OtherFocusReason);
}

// The help page's first paragraph with words in it: its title, or the message that it could not
// be shown.
QString CardView::helpPageStart() const
{
    for (QTextBlock block = m_richTextBox1->document()->begin(); block.isValid(); block = block.next())
        if (const QString text = block.text().simplified(); !text.isEmpty())
            return text;
    return {};
}

// The reading line (the caret) is the top line shown: the page scrolls to put it there.
void CardView::keepReadingLineOnTop()
{
    QScrollBar *scroll = m_richTextBox1->verticalScrollBar();
    const int margin = static_cast<int>(m_richTextBox1->document()->documentMargin());
    scroll->setValue(scroll->value() + m_richTextBox1->cursorRect().top() - margin);
}

// Page Down and Page Up scroll the help page by a page and take the reading line to the top line
// shown, so that the next arrow goes on from the page on the screen.
void CardView::turnHelpPage(bool down)
{
    m_richTextBox1->verticalScrollBar()->triggerAction(down ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    const int margin = static_cast<int>(m_richTextBox1->document()->documentMargin());
    QTextCursor top = m_richTextBox1->cursorForPosition(QPoint(margin, margin));
    top.movePosition(QTextCursor::StartOfLine);
    m_richTextBox1->setTextCursor(top);
    keepReadingLineOnTop();
}

bool CardView::eventFilter(QObject *watched, QEvent *event)
{
    // Qt hides the focus frame after a focus the program gives (a help page that opens, HELP
    // after Esc); only a click hides it here.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        setAttribute(Qt::WA_KeyboardFocusChange);
    if (event->type() == QEvent::MouseButtonPress && !m_shutDown && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && std::find(m_cardParts.begin(), m_cardParts.end(), watched) != m_cardParts.end()) {
        sayCard();
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || m_shutDown)
        return QWidget::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (watched == m_richTextBox1 && key.modifiers() == Qt::NoModifier) {
        if (press && key.key() == Qt::Key_Escape) {
            closeHelpPage();
            return true;
        }
        // The line read stays the page's top line, so each arrow scrolls the page by a line.
        if (press && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
            m_richTextBox1->moveCursor(key.key() == Qt::Key_Down ? QTextCursor::Down : QTextCursor::Up);
            keepReadingLineOnTop();
            return true;
        }
        if (press && (key.key() == Qt::Key_PageDown || key.key() == Qt::Key_PageUp)) {
            turnHelpPage(key.key() == Qt::Key_PageDown);
            return true;
        }
    }
    if (watched == m_widgets.of<EventButton>(m_card.cmdTabber) || (!press && m_tabKeyHeld != 0 && key.key() == m_tabKeyHeld))
        if (tabKey(key, press))
            return true;
    // Return and Enter click the focused button as they go down: a held key clicks it once, also
    // when a screen reader passes its repeats on unmarked.
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && qobject_cast<EventButton *>(watched)) {
        if (!press) {
            if (!key.isAutoRepeat())
                awaitRepeat(key.key(), key.timestamp(), !key.spontaneous());
            return false;
        }
        if (key.isAutoRepeat() || pairedWithRelease(key))
            return true;
    }
    // The slider and the help page keep their arrow keys while they have the focus.
    if (press && isArrowKey(key.key()) && (watched == m_slider1 || watched == m_richTextBox1))
        return false;
    return shortcutKey(key, press);
}

// The window gets a key itself when no control has the focus, or when the focused control let
// it pass; the shortcuts have seen it already in that case.
void CardView::keyPressEvent(QKeyEvent *event)
{
    if (!m_shutDown && focusWidget() == nullptr && shortcutKey(*event, true))
        return;
    QWidget::keyPressEvent(event);
}

void CardView::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_shutDown && shortcutKey(*event, false))
        return;
    QWidget::keyReleaseEvent(event);
}

// The frame's place is known only once the window manager has framed the window, which may be
// after it is shown, moved or activated; each time, the title bar must be on the screen.
bool CardView::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        if (!m_shutDown)
            QTimer::singleShot(0, this, [this] {
                if (m_shutDown)
                    return;
                keepFrameOnScreen(*this);
                // The frame, once the window manager has drawn it, takes its part of the window;
                // while a handler runs, the sync after it fits the contents.
                if (!m_frontEnd.inHandler() && fitContents())
                    m_widgets.sync();
            });
        break;
    default:
        break;
    }
    return result;
}

void CardView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && m_richTextBox1)
        setPageColours(*m_richTextBox1);
    // A key's release goes to another window once this one is left: end its hold here, or,
    // when a dialog has opened within a handler, after that handler.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !m_shutDown) {
        for (const int key : {int(Qt::Key_Down), m_tabKeyHeld})
            if (key != 0 && (key != Qt::Key_Down || m_translationKeyHeld) && !letGo(key))
                awaitRepeat(key, 0);
    }
    QWidget::changeEvent(event);
}

void CardView::closeEvent(QCloseEvent *event)
{
    if (m_shutDown) {
        event->accept();
        return;
    }
    // The close box ends the run like EXIT; the program hides the windows itself.
    event->ignore();
    m_frontEnd.dispatch([this] { m_card.closeBox(); });
}

} // namespace ct
