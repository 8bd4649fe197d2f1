// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/control_widgets.h"

#include "qt/card_palette.h"
#include "qt/qt_toolkit.h"

#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
int windowPixels(int twips, double scale)
{
    return std::clamp(toPixels(twips, scale), 1, 16384);
}

// The built-in cards' ids, from the names of their resources, in order. The names are picked by
// their ending: a name filter would be made into a regular expression, and the first one loads
// and compiles Qt's regular expression engine.
const std::vector<int> &builtInCards()
{
    static const std::vector<int> ids = [] {
        std::vector<int> found;
        for (const QString &name : QDir(QStringLiteral(":/cards")).entryList(QDir::Files, QDir::Name))
            if (const int id = name.endsWith(QLatin1String(".bmp")) ? QStringView(name).chopped(4).toInt() : 0; id > 0)
                found.push_back(id);
        return found;
    }();
    return ids;
}

// A built-in card bitmap, read as the bitmap it is: without the format named, Qt's reader would
// load every image plug-in (and libjpeg) to ask each whether it knows the file.
QImage readCard(int id)
{
    QImageReader reader(QStringLiteral(":/cards/%1.bmp").arg(id), QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// For each row of the bitmap, the number of its band: rows equal to the row above share its band.
std::vector<int> bandsOf(const QImage &bitmap)
{
    std::vector<int> band(static_cast<std::size_t>(bitmap.height()), 0);
    const auto bytes = static_cast<std::size_t>(bitmap.bytesPerLine());
    for (int y = 1; y < bitmap.height(); ++y)
        band[y] = band[y - 1] + (std::memcmp(bitmap.constScanLine(y), bitmap.constScanLine(y - 1), bytes) != 0);
    return band;
}

// The bitmap stretched over pixels as a smooth paint onto the whole box draws it, kept as its
// distinct rows. A smooth stretch makes each row from the bitmap's rows next to its own place,
// so a row whose neighbourhood, two rows either side, lies in one band of equal rows equals the
// row before it when that one's lies in the same band: only the rows near the bands' edges are
// painted, one row at a time.
CardImage::Stretched stretchCard(const QImage &bitmap, QSize pixels, qreal ratio)
{
    CardImage::Stretched card;
    if (bitmap.isNull())
        return card;
    const std::vector<int> band = bandsOf(bitmap);
    const int last = bitmap.height() - 1;
    const auto bandAround = [&](int y) {
        const int centre = static_cast<int>((y + 0.5) * bitmap.height() / pixels.height());
        const int from = band[std::clamp(centre - 2, 0, last)];
        return from == band[std::clamp(centre + 2, 0, last)] ? from : -1;
    };
    card.width = pixels.width();
    card.ratio = ratio;
    QImage line(pixels.width(), 1, QImage::Format_RGB32);
    const auto bytes = static_cast<std::size_t>(line.bytesPerLine());
    int previousBand = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const int around = bandAround(y);
        if (around < 0 || around != previousBand) {
            line.fill(Qt::black);
            QPainter painter(&line);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(0, -y);
            painter.drawImage(QRect(QPoint(0, 0), pixels), bitmap);
            painter.end();
            const auto *row = reinterpret_cast<const QRgb *>(line.constScanLine(0));
            if (card.rowOf.empty() || std::memcmp(card.row(y - 1), row, bytes) != 0)
                card.pixels.insert(card.pixels.end(), row, row + card.width);
        }
        previousBand = around;
        card.rowOf.push_back(static_cast<int>(card.pixels.size() / static_cast<std::size_t>(card.width)) - 1);
    }
    return card;
}

// Where one stretched row differs from another: runs of differing pixels, runs a few pixels
// apart taken as one.
using Runs = std::vector<std::pair<int, int>>;
void differingRuns(const QRgb *a, const QRgb *b, int width, Runs &runs)
{
    constexpr int Gap = 16;
    runs.clear();
    for (int x = 0; x < width; ++x) {
        if (a[x] == b[x])
            continue;
        if (!runs.empty() && x - runs.back().second < Gap)
            runs.back().second = x + 1;
        else
            runs.emplace_back(x, x + 1);
    }
}

// The pixels in which two stretched cards differ, in the box's coordinates: each row's runs of
// differing pixels, rows with the same runs as one band. Rows are compared only where either
// card moves on to another of its kept rows.
QRegion changedBetween(const CardImage::Stretched &a, const CardImage::Stretched &b)
{
    const qreal ratio = a.ratio;
    QRegion changed;
    Runs band;
    Runs runs;
    int bandTop = 0;
    const auto close = [&](int bottom) {
        for (const auto &[left, right] : band)
            changed += QRectF(left / ratio, bandTop / ratio, (right - left) / ratio, (bottom - bandTop) / ratio).toAlignedRect();
    };
    const int width = std::min(a.width, b.width);
    const int height = std::min(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        if (y > 0 && a.rowOf[y] == a.rowOf[y - 1] && b.rowOf[y] == b.rowOf[y - 1])
            continue;
        differingRuns(a.row(y), b.row(y), width, runs);
        if (runs != band) {
            close(y);
            band.swap(runs);
            bandTop = y;
        }
    }
    close(height);
    return changed;
}

// Paints the card's rows from top up to bottom, columns from left up to right (each kept within
// the card), in the card's own pixels: each run of equal rows is filled with its kept row. Qt's
// raster engine hands a fill of many rows to its thread pool, whose wake-ups cost more than the
// fill; one of a few rows it does at once. So no fill takes more than a strip of rows.
void paintRows(QPainter &painter, const CardImage::Stretched &card, int top, int bottom, int left, int right)
{
    constexpr int StripRows = 48;
    top = std::max(top, 0);
    bottom = std::min(bottom, card.height());
    left = std::clamp(left, 0, card.width);
    right = std::clamp(right, left, card.width);
    for (int y = top; y < bottom;) {
        const int last = std::min(bottom, y + StripRows);
        int end = y + 1;
        while (end < last && card.rowOf[end] == card.rowOf[y])
            ++end;
        const QImage row(reinterpret_cast<const uchar *>(card.row(y)), card.width, 1, QImage::Format_RGB32);
        painter.setBrushOrigin(0, y);
        painter.fillRect(QRect(left, y, right - left, end - y), QBrush(row));
        y = end;
    }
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
    // A card first asked for now is stretched now: the paint that follows needs it anyway.
    const Stretched *before = previous > 0 ? stretchedNow(previous) : nullptr;
    const Stretched *after = before && id > 0 ? &stretched(id) : nullptr;
    if (before && after && before->height() > 0 && after->height() > 0)
        update(changed(previous, id, *before, *after));
    else
        update();
}

// The timer flips between the same cards again and again, so each pair's region is found once.
const QRegion &CardImage::changed(int from, int to, const Stretched &a, const Stretched &b)
{
    const std::pair<int, int> key = std::minmax(from, to);
    const auto known = m_changed.find(key);
    if (known != m_changed.end())
        return known->second;
    return m_changed.emplace(key, changedBetween(a, b)).first->second;
}

std::vector<int> CardImage::keptCards() const
{
    std::vector<int> ids;
    if (m_stretchedFor == devicePixels())
        for (const auto &[id, card] : m_stretched)
            ids.push_back(id);
    return ids;
}

QSize CardImage::devicePixels() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

const CardImage::Stretched *CardImage::stretchedNow(int id) const
{
    if (m_stretchedFor != devicePixels())
        return nullptr;
    const auto known = m_stretched.find(id);
    return known == m_stretched.end() ? nullptr : &known->second;
}

const CardImage::Stretched &CardImage::stretched(int id)
{
    const QSize wanted = devicePixels();
    if (wanted != m_stretchedFor) {
        m_stretched.clear();
        m_changed.clear();
        m_stretchedFor = wanted;
    }
    const auto known = m_stretched.find(id);
    if (known != m_stretched.end())
        return known->second;
    Stretched card;
    if (!wanted.isEmpty()) {
        card = stretchCard(readCard(id), wanted, devicePixelRatioF());
        m_readSinceGiveBack = true;
    }
    return m_stretched.emplace(id, std::move(card)).first->second;
}

// The idle work after a paint: the card after the one shown is stretched if it is not yet, so
// that NEXT WORD and the timer find it ready. The memory the bitmaps were read into is then
// handed back: Qt's reader leaves it with the C library's heap, which would otherwise hold it.
void CardImage::prepareNext()
{
    m_preparing = false;
    if (m_bitmap <= 0 || !isVisible())
        return;
    const std::vector<int> &ids = builtInCards();
    const auto shown = std::find(ids.begin(), ids.end(), m_bitmap);
    if (shown != ids.end()) {
        const auto after = std::next(shown) == ids.end() ? ids.begin() : std::next(shown);
        if (!stretchedNow(*after))
            stretched(*after);
    }
    if (m_readSinceGiveBack) {
        m_readSinceGiveBack = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

void CardImage::paintEvent(QPaintEvent *event)
{
    if (m_bitmap <= 0)
        return;
    const Stretched &card = stretched(m_bitmap);
    if (!m_preparing) {
        m_preparing = true;
        QTimer::singleShot(0, this, &CardImage::prepareNext);
    }
    QPainter painter(this);
    if (card.height() == 0) {
        painter.fillRect(rect(), palette().window()); // the back colour a missing card leaves
        return;
    }
    // Each area is clipped to itself, a plain rectangle, which Qt fills at once where the paint's
    // region of several rectangles would send it to its thread pool; within it the card is
    // painted in the device pixels it was stretched for, one row to one row.
    const qreal ratio = card.ratio;
    const QTransform toDevice = QTransform::fromScale(1 / ratio, 1 / ratio);
    for (const QRect &area : event->region()) {
        painter.resetTransform();
        painter.setClipRect(area);
        painter.setWorldTransform(toDevice);
        const int left = static_cast<int>(std::floor(area.left() * ratio)) - 1;
        const int right = static_cast<int>(std::ceil((area.right() + 1) * ratio)) + 1;
        const int top = static_cast<int>(std::floor(area.top() * ratio)) - 1;
        const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) + 1;
        paintRows(painter, card, top, bottom, left, right);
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
    return m_picture.isNull() && !m_problem.isEmpty() ? tr("Picture not shown") : QString();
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

void PictureView::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(m_backColor));
    if (!m_picture.isNull()) {
        if (m_scale == 1) {
            painter.drawImage(QPoint(0, 0), m_picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) * m_scale), m_picture);
        }
        if (std::exchange(m_newPicture, false))
            QTimer::singleShot(0, this, &PictureView::newPictureShown);
    } else if (const QString line = shortLine(); !line.isEmpty()) {
        // Dark letters on a light back colour, light ones on a dark one.
        const QColor back = qtColour(m_backColor);
        painter.setPen(back.lightness() > 128 ? Qt::black : Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, line);
    }
}

QRect pixelRect(const Control &control, double scale)
{
    return {
        toPixels(control.left, scale), toPixels(control.top, scale), std::max(0, toPixels(control.width, scale)), std::max(0, toPixels(control.height, scale))};
}

void syncControl(QWidget &widget, const Control &control, double scale)
{
    const QRect rect = pixelRect(control, scale);
    if (widget.geometry() != rect)
        widget.setGeometry(rect);
    if (widget.isEnabledTo(widget.parentWidget()) != control.enabled)
        widget.setEnabled(control.enabled);
    if (widget.isVisibleTo(widget.parentWidget()) != control.visible)
        widget.setVisible(control.visible);
}

void syncLabel(QLabel &widget, const Label &label, double scale)
{
    syncControl(widget, label, scale);
    const QString caption = QString::fromStdString(label.caption());
    if (widget.text() != caption)
        widget.setText(caption);
    const QFont font = qtFont(label.font(), scale);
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

void syncButton(QPushButton &widget, const CommandButton &button, double scale)
{
    syncControl(widget, button, scale);
    const QString caption = QString::fromStdString(button.caption);
    if (widget.text() != caption)
        widget.setText(caption);
    const QString tip = QString::fromStdString(button.toolTip);
    if (widget.toolTip() != tip)
        widget.setToolTip(tip);
    const QFont font = qtFont(button.font, scale);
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
    const auto twips = [&applied](int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel / applied.scale)); };
    applied = {twips(frame.x()), twips(frame.y()), twips(frame.width()), twips(frame.height()), applied.scale};
    window.left = applied.left;
    window.top = applied.top;
    window.width = applied.width;
    window.height = applied.height;
}

void applyWindowPlace(QWidget &widget, const Window &window, WindowPlace &applied, double scale)
{
    const bool rescaled = scale != applied.scale;
    if (rescaled || window.width != applied.width || window.height != applied.height) {
        const QSize frameExtra = widget.frameGeometry().size() - widget.size();
        widget.resize(
            std::max(1, windowPixels(window.width, scale) - frameExtra.width()), std::max(1, windowPixels(window.height, scale) - frameExtra.height()));
    }
    if (rescaled || window.left != applied.left || window.top != applied.top)
        widget.move(toPixels(window.left, scale), toPixels(window.top, scale));
    applied = {window.left, window.top, window.width, window.height, scale};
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
