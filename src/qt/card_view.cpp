// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/card_view.h"

#include "cardwindow/card_layout.h"
#include "cardwindow/frmDUseFlash.h"
#include "qt/announcer.h"
#include "qt/card_palette.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSlider>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>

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
    setFont(qtFont(m_card.window.font));
    setAccessibleDescription(QString::fromUtf8(CardWindowDescription.data(), static_cast<qsizetype>(CardWindowDescription.size())));
    m_widgets.create(*this, m_card, CardLayout);
    m_picture1 = m_widgets.of<PictureView>(m_card.Picture1);
    m_richTextBox1 = m_widgets.of<QTextEdit>(m_card.RichTextBox1);
    m_slider1 = m_widgets.of<QSlider>(m_card.Slider1);
    m_timer1 = m_widgets.of<QTimer>(m_card.Timer1);

    m_announcer = new Announcer(this);
    m_keyRelease = new QTimer(this);
    m_keyRelease->setObjectName(QStringLiteral("keyRelease"));
    m_keyRelease->setSingleShot(true);
    m_keyRelease->setInterval(RepeatGapMilliseconds);

    // The opening look gives the client area and its place.
    const Window &window = m_card.window;
    setGeometry(toPixels(window.left), toPixels(window.top), toPixels(window.width), toPixels(window.height));
    m_place = {window.left, window.top, window.width, window.height};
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
    connect(m_keyRelease, &QTimer::timeout, this, &CardView::keyLetGo);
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
    m_widgets.sync();
    announceCard();

    applyWindowPlace(*this, m_card.window, m_place);
    setVisible(m_card.window.visible);
}

// The word on the card: the word label's caption, or the text alternative of the word picture.
QString CardView::shownWord() const
{
    if (m_card.Label1.visible && !m_card.Label1.caption().empty())
        return QString::fromStdString(m_card.Label1.caption());
    if (m_card.Picture1.visible && m_card.Picture1.loaded())
        return m_picture1->text();
    return {};
}

// Says a new word, or a translation that comes into view, once; with SHOW TRANSLATION ticked a
// new word comes with its translation. A text that leaves the card is said again when it returns.
void CardView::announceCard()
{
    const bool shown = m_card.window.visible;
    const QString word = shown ? shownWord() : QString();
    const QString translation = shown && m_card.Label7.visible ? QString::fromStdString(m_card.Label7.caption()) : QString();
    QStringList said;
    if (!word.isEmpty() && word != m_spokenWord)
        said << word;
    if (!translation.isEmpty() && (translation != m_spokenTranslation || !said.isEmpty()))
        said << translation;
    m_spokenWord = word;
    m_spokenTranslation = translation;
    if (!said.isEmpty())
        m_announcer->announce(said.join(QStringLiteral(", ")));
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

// Right arrow clicks NEXT WORD, Left arrow BACK and F1 HELP, as a keyboard activation; holding
// Down arrow is holding the right mouse button on NEXT WORD. Each only while its button can be
// clicked, through the same handlers the mouse reaches. Returns whether the key was used.
bool CardView::shortcutKey(const QKeyEvent &key, bool press)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const CommandButton *button = nullptr;
    switch (key.key()) {
    case Qt::Key_Right:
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
        if (!key.isAutoRepeat() && (key.key() != Qt::Key_Down || m_translationKeyHeld)) {
            m_releasingKey = key.key();
            m_keyRelease->start();
        }
        return key.key() == Qt::Key_Down && m_translationKeyHeld;
    }
    // A held key gives one activation, as a mouse button does.
    const bool pairedWithRelease = m_keyRelease->isActive() && key.key() == m_releasingKey;
    if (pairedWithRelease)
        m_keyRelease->stop();
    const bool repeat = key.isAutoRepeat() || pairedWithRelease;
    if (!reachable(*button))
        return false;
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

// Esc on the help page puts it away, as NEXT WORD does, and gives the focus back to HELP.
void CardView::closeHelpPage()
{
    if (!m_frontEnd.dispatch([this] { m_card.RichTextBox1.visible = false; }))
        return;
    if (auto *help = m_widgets.of<EventButton>(m_card.cmdOpenItem); help && reachable(m_card.cmdOpenItem))
        help->setFocus(Qt::OtherFocusReason);
}

// The key of the last release is up for good: no repeat followed it.
void CardView::keyLetGo()
{
    m_keyRelease->stop();
    if (m_releasingKey == Qt::Key_Down && m_translationKeyHeld && !m_shutDown)
        releaseHeldTranslation();
    m_releasingKey = 0;
}

void CardView::releaseHeldTranslation()
{
    if (m_frontEnd.dispatch([this] { m_card.mouseUp(m_card.cmdNextL, 2); }))
        m_translationKeyHeld = false;
}

bool CardView::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || m_shutDown)
        return QWidget::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (press && watched == m_richTextBox1 && key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        closeHelpPage();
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
            QTimer::singleShot(0, this, [this] { keepFrameOnScreen(*this); });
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
    // The key's release goes to another window once this one is left: end the hold here.
    if (event->type() == QEvent::ActivationChange && m_translationKeyHeld && !m_shutDown) {
        m_keyRelease->stop();
        releaseHeldTranslation();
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
