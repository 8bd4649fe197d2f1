// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/control_widgets.h"

#include "qt/card_palette.h"
#include "qt/qt_toolkit.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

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

// The built-in cards' ids, from the names of their resources.
const std::vector<int> &builtInCards()
{
    static const std::vector<int> ids = [] {
        std::vector<int> found;
        for (const QString &name : QDir(QStringLiteral(":/cards")).entryList({QStringLiteral("*.bmp")}))
            if (const int id = QStringView(name).chopped(4).toInt(); id > 0)
                found.push_back(id);
        return found;
    }();
    return ids;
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

void EventButton::nextCheckState()
{
    QPushButton::nextCheckState();
    // The button is no longer down. Should the click open a dialog, the button is drawn up
    // while the dialog is open; otherwise the paint that follows the click draws it.
    update();
    Q_EMIT activated();
}

void CardImage::setBitmap(int id)
{
    if (id == m_bitmap)
        return;
    const int previous = m_bitmap;
    m_bitmap = id;
    // A card covers its whole box: what lies beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, id > 0);
    // Once a card is shown, the rest are made ready after the next paint, before the next card.
    m_cardShown = m_cardShown || id > 0;
    const QImage *before = previous > 0 ? stretchedNow(previous) : nullptr;
    const QImage *after = id > 0 ? stretchedNow(id) : nullptr;
    if (before && after && !before->isNull() && !after->isNull())
        update(changedBetween(previous, id, *before, *after));
    else
        update();
}

QSize CardImage::devicePixels() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

const QImage *CardImage::stretchedNow(int id) const
{
    if (m_stretchedFor != devicePixels())
        return nullptr;
    const auto known = m_stretched.find(id);
    return known == m_stretched.end() ? nullptr : &known->second;
}

const QImage &CardImage::stretched(int id)
{
    const QSize wanted = devicePixels();
    if (wanted != m_stretchedFor) {
        m_stretched.clear();
        m_changed.clear();
        m_prepared = false;
        m_stretchedFor = wanted;
    }
    const auto known = m_stretched.find(id);
    if (known != m_stretched.end())
        return known->second;
    // Stretched as a paint onto the box would, so the card looks the same.
    QImage result;
    const QImage bitmap(QStringLiteral(":/cards/%1.bmp").arg(id));
    if (!bitmap.isNull() && !wanted.isEmpty()) {
        result = QImage(wanted, QImage::Format_RGB32);
        result.fill(Qt::black);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(result.rect(), bitmap);
        painter.end();
        result.setDevicePixelRatio(devicePixelRatioF());
    }
    return m_stretched.emplace(id, std::move(result)).first->second;
}

// The pixels in which two stretched cards differ, in the box's coordinates: each row's runs of
// differing pixels (runs a few pixels apart taken as one), rows with the same runs as one band.
QRegion CardImage::changedBetween(int from, int to, const QImage &a, const QImage &b)
{
    const std::pair<int, int> key = std::minmax(from, to);
    const auto known = m_changed.find(key);
    if (known != m_changed.end())
        return known->second;
    constexpr int Gap = 16;
    const qreal ratio = a.devicePixelRatio();
    QRegion changed;
    using Runs = std::vector<std::pair<int, int>>;
    Runs band;
    int bandTop = 0;
    const auto close = [&](int bottom) {
        for (const auto &[left, right] : band)
            changed += QRectF(left / ratio, bandTop / ratio, (right - left) / ratio, (bottom - bandTop) / ratio).toAlignedRect();
    };
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    Runs runs;
    for (int y = 0; y < height; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        runs.clear();
        for (int x = 0; x < width; ++x) {
            if (rowA[x] == rowB[x])
                continue;
            if (!runs.empty() && x - runs.back().second < Gap)
                runs.back().second = x + 1;
            else
                runs.emplace_back(x, x + 1);
        }
        if (runs != band) {
            close(y);
            band.swap(runs);
            bandTop = y;
        }
    }
    close(height);
    return m_changed.emplace(key, changed).first->second;
}

// One step of the idle work: the next card not yet stretched, else the next pair of cards whose
// region is not yet known; then the next step is queued behind whatever else is waiting.
void CardImage::prepareNext()
{
    m_preparing = false;
    if (m_bitmap <= 0 || !isVisible())
        return;
    const std::vector<int> &ids = builtInCards();
    bool done = false;
    for (int id : ids) {
        if (!stretchedNow(id)) {
            stretched(id);
            done = true;
            break;
        }
    }
    for (std::size_t i = 0; !done && i < ids.size(); ++i) {
        for (std::size_t j = i + 1; !done && j < ids.size(); ++j) {
            if (m_changed.count({ids[i], ids[j]}))
                continue;
            const QImage *a = stretchedNow(ids[i]);
            const QImage *b = stretchedNow(ids[j]);
            if (a && b && !a->isNull() && !b->isNull()) {
                changedBetween(ids[i], ids[j], *a, *b);
                done = true;
            }
        }
    }
    if (done) {
        m_preparing = true;
        QTimer::singleShot(0, this, &CardImage::prepareNext);
    } else {
        m_prepared = true;
    }
}

void CardImage::paintEvent(QPaintEvent *event)
{
    if (m_bitmap <= 0)
        return;
    const QImage &image = stretched(m_bitmap);
    if (m_cardShown && !m_prepared && !m_preparing) {
        m_preparing = true;
        QTimer::singleShot(0, this, &CardImage::prepareNext);
    }
    QPainter painter(this);
    if (image.isNull()) {
        painter.fillRect(rect(), palette().window()); // the back colour a missing card leaves
        return;
    }
    // Qt's raster engine hands an area of many rows, or one under a clip of several rectangles,
    // to its thread pool, whose wake-ups cost more than the copy; a plain rectangle of a few rows
    // it copies at once. So the card is copied strip by strip.
    constexpr int StripRows = 48;
    for (const QRect &area : event->region()) {
        for (int top = area.top(); top <= area.bottom(); top += StripRows) {
            const QRect strip(area.left(), top, area.width(), std::min(StripRows, area.bottom() + 1 - top));
            painter.setClipRect(strip);
            painter.drawImage(
                strip.topLeft(), image, QRectF(QPointF(strip.topLeft()) * image.devicePixelRatio(), QSizeF(strip.size()) * image.devicePixelRatio()));
        }
    }
}

void PictureView::setPicture(const Picture &picture, const QString &text)
{
    m_picture = qtImage(picture);
    m_text = text;
    m_problem = m_picture.isNull() ? QString::fromStdString(picture.problem) : QString();
    m_newPicture = !m_picture.isNull();
    setToolTip(m_problem);
    if (m_description.isNull())
        m_description = accessibleDescription();
    setAccessibleDescription(m_problem.isEmpty() ? m_description : m_description + QStringLiteral(". ") + m_problem);
    update();
}

QString PictureView::shortLine() const
{
    return m_picture.isNull() && !m_problem.isEmpty() ? QStringLiteral("Picture not shown") : QString();
}

QRect PictureView::placeFor(const QRect &modelPlace) const
{
    const QString line = shortLine();
    if (line.isEmpty())
        return modelPlace;
    const QSize text = fontMetrics().size(Qt::TextSingleLine, line) + QSize(8, 6);
    return {modelPlace.topLeft(), modelPlace.size().expandedTo(text)};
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
        if (std::exchange(m_newPicture, false))
            QTimer::singleShot(0, this, &PictureView::newPictureShown);
    } else if (const QString line = shortLine(); !line.isEmpty()) {
        // Dark letters on a light back colour, light ones on a dark one.
        const QColor back = qtColour(m_backColor);
        painter.setPen(back.lightness() > 128 ? Qt::black : Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, line);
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
