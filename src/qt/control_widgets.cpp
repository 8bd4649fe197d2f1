// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/control_widgets.h"

#include "qt/card_palette.h"
#include "qt/qt_toolkit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace ct
{

namespace
{

// The program's button numbers are those of Qt's buttons; others are not reported.
int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Keeps a window's pixel size within what a screen can hold, whatever a model says.
int windowPixels(int twips)
{
    return std::clamp(toPixels(twips), 1, 16384);
}

} // namespace

void EventButton::mousePressEvent(QMouseEvent *event)
{
    const int number = buttonNumber(event->button());
    if (number != 0)
        Q_EMIT mouseDown(number);
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept(); // keep the release coming to this button
}

void EventButton::mouseReleaseEvent(QMouseEvent *event)
{
    const int number = buttonNumber(event->button());
    if (number != 0)
        Q_EMIT mouseUp(number);
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event); // the click comes after MouseUp
    else
        event->accept();
}

void EventButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // One activation per keystroke, as with Space: a held key does not repeat it.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CardImage::setBitmap(int id)
{
    if (id == m_bitmap)
        return;
    m_bitmap = id;
    // A card covers its whole box: what lies beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, id > 0);
    update();
}

const QPixmap &CardImage::stretched(int id, QSize devicePixels, qreal ratio)
{
    if (devicePixels != m_stretchedFor) {
        m_stretched.clear();
        m_stretchedFor = devicePixels;
    }
    const auto known = m_stretched.find(id);
    if (known != m_stretched.end())
        return known->second;
    // Stretched as a paint onto the box would, so the card looks the same.
    QPixmap result;
    const QImage bitmap(QStringLiteral(":/cards/%1.bmp").arg(id));
    if (!bitmap.isNull() && !devicePixels.isEmpty()) {
        QImage image(devicePixels, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(image.rect(), bitmap);
        painter.end();
        result = QPixmap::fromImage(std::move(image));
        result.setDevicePixelRatio(ratio);
    }
    return m_stretched.emplace(id, std::move(result)).first->second;
}

void CardImage::paintEvent(QPaintEvent *)
{
    if (m_bitmap <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    const QPixmap &pixmap = stretched(m_bitmap, (QSizeF(size()) * ratio).toSize(), ratio);
    QPainter painter(this);
    if (pixmap.isNull())
        painter.fillRect(rect(), palette().window()); // the back colour a missing card leaves
    else
        painter.drawPixmap(QPoint(0, 0), pixmap);
}

void PictureView::setPicture(const Picture &picture, const QString &text)
{
    m_picture = qtImage(picture);
    m_text = text;
    m_problem = m_picture.isNull() ? QString::fromStdString(picture.problem) : QString();
    setToolTip(m_problem);
    update();
}

void PictureView::setBackColor(Rgb colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(m_backColor));
    if (!m_picture.isNull()) {
        painter.drawImage(QPoint(0, 0), m_picture);
    } else if (!m_problem.isEmpty()) {
        QFont small = font();
        small.setPointSizeF(7);
        painter.setFont(small);
        painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, m_problem);
    }
}

QRect pixelRect(const Control &control)
{
    return {toPixels(control.left), toPixels(control.top), std::max(0, toPixels(control.width)), std::max(0, toPixels(control.height))};
}

void syncControl(QWidget &widget, const Control &control)
{
    const QRect rect = pixelRect(control);
    if (widget.geometry() != rect)
        widget.setGeometry(rect);
    if (widget.isEnabledTo(widget.parentWidget()) != control.enabled)
        widget.setEnabled(control.enabled);
    if (widget.isVisibleTo(widget.parentWidget()) != control.visible)
        widget.setVisible(control.visible);
}

void syncLabel(QLabel &widget, const Label &label)
{
    syncControl(widget, label);
    const QString caption = QString::fromStdString(label.caption());
    if (widget.text() != caption)
        widget.setText(caption);
    const QFont font = qtFont(label.font());
    if (widget.font() != font)
        widget.setFont(font);
    setBackColor(widget, label.backColor);
    const Qt::Alignment alignment = qtAlignment(label.alignment);
    if (widget.alignment() != alignment)
        widget.setAlignment(alignment);
    // A label of fixed size wraps its caption at word breaks; one sized to its caption never does.
    if (widget.wordWrap() == label.autoSize())
        widget.setWordWrap(!label.autoSize());
}

void syncButton(QPushButton &widget, const CommandButton &button)
{
    syncControl(widget, button);
    const QString caption = QString::fromStdString(button.caption);
    if (widget.text() != caption)
        widget.setText(caption);
    const QString tip = QString::fromStdString(button.toolTip);
    if (widget.toolTip() != tip)
        widget.setToolTip(tip);
    const QFont font = qtFont(button.font);
    if (widget.font() != font)
        widget.setFont(font);
}

void syncWindowTitle(QWidget &widget, const Window &window)
{
    const QString caption = QString::fromStdString(window.caption);
    if (widget.windowTitle() != caption)
        widget.setWindowTitle(caption);
}

void syncAccessibleName(QWidget &widget, const QString &name)
{
    // A new name is announced by setAccessibleName itself (a NameChanged event).
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

void reportWindowPlace(const QWidget &widget, Window &window, WindowPlace &applied)
{
    if (!widget.isVisible())
        return;
    const QRect frame = widget.frameGeometry();
    applied = {frame.x() * TwipsPerPixel, frame.y() * TwipsPerPixel, frame.width() * TwipsPerPixel, frame.height() * TwipsPerPixel};
    window.left = applied.left;
    window.top = applied.top;
    window.width = applied.width;
    window.height = applied.height;
}

void applyWindowPlace(QWidget &widget, const Window &window, WindowPlace &applied)
{
    if (window.width != applied.width || window.height != applied.height) {
        const QSize frameExtra = widget.frameGeometry().size() - widget.size();
        widget.resize(std::max(1, windowPixels(window.width) - frameExtra.width()), std::max(1, windowPixels(window.height) - frameExtra.height()));
    }
    if (window.left != applied.left || window.top != applied.top)
        widget.move(toPixels(window.left), toPixels(window.top));
    applied = {window.left, window.top, window.width, window.height};
}

void keepFrameOnScreen(QWidget &widget)
{
    if (!widget.isVisible() || (widget.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QScreen *screen = widget.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = widget.frameGeometry();
    const QPoint back(std::max(0, available.left() - frame.left()), std::max(0, available.top() - frame.top()));
    if (!back.isNull())
        widget.move(widget.pos() + back);
}

} // namespace ct
