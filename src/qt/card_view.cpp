// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/card_view.h"

#include "cardwindow/frmDUseFlash.h"
#include "platform/paths.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "qt/rich_text_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

namespace ct
{

namespace
{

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
    m_richTextBox1->setFocusPolicy(Qt::ClickFocus);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QString::fromStdString(m_card.Timer1.name));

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

void CardView::setTabOrder()
{
    const auto find = [this](const CommandButton &model) -> QWidget * {
        for (const auto &[widget, button] : m_buttons)
            if (button == &model)
                return widget;
        return nullptr;
    };
    const QWidget *const order[] = {find(m_card.cmdListn), find(m_card.cmdXList), find(m_card.cmdBack1), find(m_card.cmdTabber), find(m_card.cmdNextL),
        find(m_card.cmdOpenItem), find(m_card.cmdExit), m_slider1, find(m_card.cmdTimer2), find(m_card.cmdPause), m_check1, m_check2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i - 1]), const_cast<QWidget *>(order[i]));
}

void CardView::wireEvents()
{
    for (const auto &[widget, model] : m_buttons)
        wireButton(widget, *model);
    connect(m_check1, &QCheckBox::toggled, this, [this](bool on) { m_frontEnd.dispatch([this, on] { m_card.Check1.value = on ? 1 : 0; }); });
    connect(m_check2, &QCheckBox::toggled, this, [this](bool on) { m_frontEnd.dispatch([this, on] { m_card.Check2.value = on ? 1 : 0; }); });
    connect(m_slider1, &QSlider::valueChanged, this, [this](int value) { m_frontEnd.dispatch([this, value] { m_card.Slider1.userMove(value); }); });
    connect(m_timer1, &QTimer::timeout, this, [this] { m_frontEnd.dispatch([this] { m_card.Timer1_Timer(); }); });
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
    syncWindowLook(*this, m_card.window);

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

    applyWindowPlace(*this, m_card.window, m_place);
    setVisible(m_card.window.visible);
}

void CardView::syncPicture()
{
    const PictureBox &model = m_card.Picture1;
    syncControl(*m_picture1, model);
    m_picture1->setBackColor(model.backColor);
    if (model.loadCount() == m_pictureLoads)
        return;
    m_pictureLoads = model.loadCount();
    m_picture1->setPicture(model.loaded() ? m_frontEnd.toolkit().lastPicture() : QImage());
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
    showRtfFile(*m_richTextBox1, file.value_or(std::filesystem::path()));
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
    hide();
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
