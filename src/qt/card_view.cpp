// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/card_view.h"

#include "cardwindow/frmDUseFlash.h"
#include "platform/paths.h"
#include "qt/announcer.h"
#include "qt/card_palette.h"
#include "qt/front_end.h"
#include "qt/picture_text.h"
#include "qt/qt_toolkit.h"
#include "qt/rich_text_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>

#include <string_view>

namespace ct
{

namespace
{

// What a screen reader reads for each control. A null name means the control's caption; a
// card label's name is followed by what it shows while it is visible ("Word: WANN").
struct AccessibleText {
    std::string_view control;
    const char *name;
    const char *description;
};

// clang-format off
constexpr AccessibleText AccessibleTexts[] = {
    {"Image1",       "Card",           "The index card the word is shown on"},
    {"Label1",       "Word",           "The word to learn"},
    {"Label7",       "Translation",    "The word in the language you speak; hold the right mouse button or the Down arrow key on NEXT WORD to see it"},
    {"Picture1",     "Word picture",   "The word to learn, as a picture (Russian and Cherokee)"},
    {"Label8",       "Position",       "The place in the list, shown while TAB is held"},
    {"RichTextBox1", "Help page",      "The help page opened by HELP"},
    {"cmdListn",     nullptr,          "Makes a practice list of the length you give, then steps through it"},
    {"cmdXList",     nullptr,          "Ends the practice list"},
    {"cmdBack1",     nullptr,          "Shows the previous word (Left arrow key)"},
    {"cmdTabber",    nullptr,          "Skips ahead in the list and shows the position while held"},
    {"cmdNextL",     nullptr,          "Shows the next word (Right arrow key); hold the right mouse button or the Down arrow key to see its translation"},
    {"Frame1",       "Card options",   "Holds SHOW TRANSLATION and SHUFFLE"},
    {"Label2",       nullptr,          "Names the check box beside it"},
    {"Check1",       nullptr,          "When ticked, every word comes with its translation"},
    {"Labe9",        nullptr,          "Names the check box beside it"},
    {"Check2",       nullptr,          "When ticked, NEXT WORD shows the words in random order"},
    {"Frame3",       "Timed flashing", "Holds the speed slider, TIMER and PAUSE"},
    {"Slider1",      "Speed",          "How fast the cards flip by themselves; moving it starts the flashing"},
    {"cmdTimer2",    nullptr,          "Switches the timed flashing on"},
    {"cmdPause",     nullptr,          "Switches the timed flashing off"},
    {"Frame2",       "Help and exit",  "Holds HELP and EXIT"},
    {"cmdOpenItem",  nullptr,          "Opens the program help or the page of the language you learn (F1 key)"},
    {"cmdExit",      nullptr,          "Ends the program"},
    {"Frame4",       "Back and tab",   "Frame behind BACK and TAB"},
    {"Frame5",       "Next word",      "Frame behind NEXT WORD"},
    {"Frame6",       "Lists",          "Frame behind MAKE LIST and EXIT LIST"},
    {"Label3",       "Unused label",   "Never shown"},
    {"Label4",       "Unused label",   "Never shown"},
    {"Label5",       "Unused label",   "Never shown"},
    {"Label6",       "Unused label",   "Never shown"},
};
// clang-format on

const AccessibleText *accessibleText(const QObject &widget)
{
    const QByteArray name = widget.objectName().toUtf8();
    for (const AccessibleText &row : AccessibleTexts)
        if (row.control == std::string_view(name.constData(), static_cast<std::size_t>(name.size())))
            return &row;
    return nullptr;
}

QString labelAccessibleName(const QObject &widget, const Label &model)
{
    const QString caption = QString::fromStdString(model.caption());
    const AccessibleText *row = accessibleText(widget);
    if (!row || !row->name)
        return caption;
    const QString name = QString::fromUtf8(row->name);
    return model.visible && !caption.isEmpty() ? name + QStringLiteral(": ") + caption : name;
}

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

template<class W>
W *createWidget(QWidget *parent, const Control &model)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromStdString(model.name));
    return widget;
}

} // namespace

CardView::CardView(FrontEnd &frontEnd, frmDUseFlash &card) : m_frontEnd(frontEnd), m_card(card)
{
    createControls();
    setTabOrder();
    describeControls();
    wireEvents();
}

// Later widgets lie over earlier ones: the card image at the bottom, the empty frames behind
// their buttons, the word, translation and picture over the card, the help page over all.
void CardView::createControls()
{
    setObjectName(QStringLiteral("frmDUseFlash"));
    setFont(qtFont(m_card.window.font));

    m_image1 = createWidget<CardImage>(this, m_card.Image1);

    const auto addFrame = [this](const Frame &model) {
        auto *frame = createWidget<QFrame>(this, model);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        setBackColor(*frame, SystemButtonFace);
        m_frames.emplace_back(frame, &model);
        return frame;
    };
    const auto addLabel = [this](QWidget *parent, const Label &model) {
        auto *label = createWidget<QLabel>(parent, model);
        label->setTextFormat(Qt::PlainText);
        m_labels.emplace_back(label, &model);
    };

    addFrame(m_card.Frame4);
    addFrame(m_card.Frame5);
    addFrame(m_card.Frame6);
    createButtons();

    QFrame *frame1 = addFrame(m_card.Frame1);
    addLabel(frame1, m_card.Label2);
    m_check1 = createWidget<QCheckBox>(frame1, m_card.Check1);
    addLabel(frame1, m_card.Labe9);
    m_check2 = createWidget<QCheckBox>(frame1, m_card.Check2);

    QFrame *frame3 = addFrame(m_card.Frame3);
    m_slider1 = createWidget<QSlider>(frame3, m_card.Slider1);
    m_slider1->setOrientation(Qt::Horizontal);
    m_slider1->setRange(Slider::Minimum, Slider::Maximum);
    m_slider1->setSingleStep(1);
    m_slider1->setPageStep(5);
    // A drag reports its value once, when the user lets go.
    m_slider1->setTracking(false);
    for (const CommandButton *model : {&m_card.cmdTimer2, &m_card.cmdPause}) {
        auto *button = createWidget<EventButton>(frame3, *model);
        m_buttons.emplace_back(button, model);
    }

    QFrame *frame2 = addFrame(m_card.Frame2);
    for (const CommandButton *model : {&m_card.cmdOpenItem, &m_card.cmdExit}) {
        auto *button = createWidget<EventButton>(frame2, *model);
        m_buttons.emplace_back(button, model);
    }

    for (const Label *model : {&m_card.Label3, &m_card.Label4, &m_card.Label5, &m_card.Label6, &m_card.Label1, &m_card.Label7})
        addLabel(this, *model);
    m_picture1 = createWidget<PictureView>(this, m_card.Picture1);
    addLabel(this, m_card.Label8);
    m_richTextBox1 = createWidget<QTextEdit>(this, m_card.RichTextBox1);
    m_richTextBox1->setReadOnly(true);
    setPageColours(*m_richTextBox1);
    // An open help page is reached with Tab like any control, and read with the arrow keys and
    // Page Up and Down.
    m_richTextBox1->setFocusPolicy(Qt::StrongFocus);

    m_announcer = new Announcer(this);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QString::fromStdString(m_card.Timer1.name));
    m_keyRelease = new QTimer(this);
    m_keyRelease->setObjectName(QStringLiteral("keyRelease"));
    m_keyRelease->setSingleShot(true);
    m_keyRelease->setInterval(RepeatGapMilliseconds);

    // The opening look gives the client area and its place.
    const Window &window = m_card.window;
    setGeometry(toPixels(window.left), toPixels(window.top), toPixels(window.width), toPixels(window.height));
    m_place = {window.left, window.top, window.width, window.height};
}

void CardView::createButtons()
{
    for (const CommandButton *model : {&m_card.cmdListn, &m_card.cmdXList, &m_card.cmdBack1, &m_card.cmdTabber, &m_card.cmdNextL}) {
        auto *button = createWidget<EventButton>(this, *model);
        m_buttons.emplace_back(button, model);
    }
}

EventButton *CardView::buttonWidget(const CommandButton &model) const
{
    for (const auto &[widget, button] : m_buttons)
        if (button == &model)
            return widget;
    return nullptr;
}

void CardView::setTabOrder()
{
    const auto find = [this](const CommandButton &model) -> QWidget * { return buttonWidget(model); };
    // The help page, while it is open, comes after the HELP button that opened it.
    const QWidget *const order[] = {find(m_card.cmdListn), find(m_card.cmdXList), find(m_card.cmdBack1), find(m_card.cmdTabber), find(m_card.cmdNextL),
        find(m_card.cmdOpenItem), m_richTextBox1, find(m_card.cmdExit), m_slider1, find(m_card.cmdTimer2), find(m_card.cmdPause), m_check1, m_check2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i - 1]), const_cast<QWidget *>(order[i]));
}

void CardView::describeControls()
{
    setAccessibleDescription(QStringLiteral("Flash cards: the word to learn on an index card, and the buttons that move through the list"));
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        const AccessibleText *row = accessibleText(*child);
        if (!row)
            continue;
        child->setAccessibleDescription(QString::fromUtf8(row->description));
        if (row->name)
            child->setAccessibleName(QString::fromUtf8(row->name));
    }
    m_check1->setAccessibleName(QString::fromStdString(m_card.Label2.caption()));
    m_check2->setAccessibleName(QString::fromStdString(m_card.Labe9.caption()));

    // The shortcuts see a key before the control with the focus does.
    for (const auto &[widget, model] : m_buttons)
        widget->installEventFilter(this);
    for (QWidget *control : std::initializer_list<QWidget *> {m_check1, m_check2, m_slider1, m_richTextBox1})
        control->installEventFilter(this);
}

void CardView::wireEvents()
{
    for (const auto &[widget, model] : m_buttons)
        wireButton(widget, *model);
    connect(m_check1, &QCheckBox::toggled, this, [this](bool on) { m_frontEnd.dispatch([this, on] { m_card.Check1.value = on ? 1 : 0; }); });
    connect(m_check2, &QCheckBox::toggled, this, [this](bool on) { m_frontEnd.dispatch([this, on] { m_card.Check2.value = on ? 1 : 0; }); });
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
    connect(widget, &QPushButton::clicked, this, [this, button] { m_frontEnd.dispatch([this, button] { m_card.click(*button); }); });
}

void CardView::sync()
{
    if (m_shutDown)
        return;
    syncWindowTitle(*this, m_card.window);
    setBackColor(*this, m_card.window.backColor);

    syncControl(*m_image1, m_card.Image1);
    m_image1->setBitmap(m_card.Image1.bitmap);
    for (const auto &[widget, model] : m_labels)
        syncLabel(*widget, *model);
    syncPicture();
    syncHelpPage();
    for (const auto &[widget, model] : m_buttons)
        syncButton(*widget, *model);
    for (const auto &[widget, model] : m_frames)
        syncControl(*widget, *model);

    for (const auto &[widget, model] : {std::pair {m_check1, &m_card.Check1}, std::pair {m_check2, &m_card.Check2}}) {
        syncControl(*widget, *model);
        const QSignalBlocker blocker(widget);
        widget->setChecked(model->value == 1);
    }
    syncControl(*m_slider1, m_card.Slider1);
    if (m_slider1->value() != m_card.Slider1.value()) {
        const QSignalBlocker blocker(m_slider1);
        m_slider1->setValue(m_card.Slider1.value());
    }
    syncTimer();
    syncAccessibleNames();
    announceCard();

    applyWindowPlace(*this, m_card.window, m_place);
    setVisible(m_card.window.visible);
}

void CardView::syncAccessibleNames()
{
    for (const auto &[widget, model] : m_buttons)
        syncAccessibleName(*widget, QString::fromStdString(model->caption));
    for (const auto &[widget, model] : m_labels)
        syncAccessibleName(*widget, labelAccessibleName(*widget, *model));
    syncAccessibleName(*m_check1, QString::fromStdString(m_card.Label2.caption()));
    syncAccessibleName(*m_check2, QString::fromStdString(m_card.Labe9.caption()));
    const QString picture = QString::fromUtf8(accessibleText(*m_picture1)->name);
    const bool pictureShown = m_card.Picture1.visible && m_card.Picture1.loaded();
    syncAccessibleName(*m_picture1, pictureShown ? picture + QStringLiteral(": ") + m_pictureText : picture);
}

// The word on the card: the word label's caption, or the text alternative of the word picture.
QString CardView::shownWord() const
{
    if (m_card.Label1.visible && !m_card.Label1.caption().empty())
        return QString::fromStdString(m_card.Label1.caption());
    if (m_card.Picture1.visible && m_card.Picture1.loaded())
        return m_pictureText;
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

void CardView::syncPicture()
{
    const PictureBox &model = m_card.Picture1;
    syncControl(*m_picture1, model);
    m_picture1->setBackColor(model.backColor);
    if (model.loadCount() == m_pictureLoads)
        return;
    m_pictureLoads = model.loadCount();
    const QtToolkit &toolkit = m_frontEnd.toolkit();
    m_picture1->setPicture(model.loaded() ? toolkit.lastPicture() : QImage(), toolkit.lastPictureProblem());
    m_pictureText = pictureText(m_frontEnd.toolkit().dataDir(), model.file());
}

void CardView::syncHelpPage()
{
    const RichTextBox &model = m_card.RichTextBox1;
    syncControl(*m_richTextBox1, model);
    if (model.loadCount() == m_helpLoads)
        return;
    m_helpLoads = model.loadCount();
    const std::filesystem::path &dataDir = m_frontEnd.toolkit().dataDir();
    const auto file = dataDir.empty() ? std::nullopt : mapInstallPath(dataDir, model.file());
    showRtfFile(*m_richTextBox1, file.value_or(std::filesystem::path()), model.file());
}

// The timer ticks only while enabled with an interval; a change of either starts it afresh.
void CardView::syncTimer()
{
    const Timer &model = m_card.Timer1;
    if (model.enabled == m_timerEnabled && model.interval == m_timerInterval)
        return;
    m_timerEnabled = model.enabled;
    m_timerInterval = model.interval;
    m_timer1->stop();
    if (m_timerEnabled && m_timerInterval > 0)
        m_timer1->start(m_timerInterval);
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
    const EventButton *widget = buttonWidget(model);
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
    if (EventButton *help = buttonWidget(m_card.cmdOpenItem); help && reachable(m_card.cmdOpenItem))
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
