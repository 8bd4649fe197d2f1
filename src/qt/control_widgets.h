// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The widgets that stand for the program's controls, and the small steps that copy a control
// model onto its widget.

#include "platform/controls.h"

#include <QImage>
#include <QPushButton>
#include <QRegion>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPaintEvent;

namespace ct
{

// A command button that also reports mouse presses and releases with the button number (1 left,
// 2 right, 4 middle), for every button, before the click a left release may give. Space and
// Enter on the focused button click it, as a keyboard activation: no press or release reported.
// Every click, by mouse, key or screen reader, is reported as activated() while the button is
// being let go, before it is drawn up: the button and what the click changed then reach the
// screen in one paint, where clicked() would come after a paint of the button alone.
class EventButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

Q_SIGNALS:
    void mouseDown(int button);
    void mouseUp(int button);
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void nextCheckState() override;
};

// Shows a built-in card bitmap stretched over its box. The timer flips the card several times a
// second, so each card is stretched once for the box's size and kept; a new size or screen scale
// stretches them afresh. A card is a few flat colour bands, so of its hundreds of stretched rows
// only a handful differ: a card is kept as those rows, once each, and each run of equal rows is
// painted from its one kept row. A new card repaints only the pixels in which it differs from
// the one before, found once per pair of cards from their kept rows. Once a card has been
// painted, the card after it is stretched while the program is idle, so NEXT WORD and the timer
// find it ready; the window's first paint does not wait for that work. A card asked for before
// it is ready (BACK, a new size) is stretched when it is asked for.
class CardImage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setBitmap(int id);
    // The card bitmap the widget shows; 0 for none.
    int bitmap() const { return m_bitmap; }
    // The card bitmaps stretched and kept for the box's present size.
    std::vector<int> keptCards() const;

    // A stretched card as its distinct rows: the rows of pixels, each one once, and for each row
    // of the stretched card the row it shows. Empty for a card whose bitmap cannot be read.
    struct Stretched {
        int width = 0;
        qreal ratio = 1;
        std::vector<QRgb> pixels;
        std::vector<int> rowOf;
        const QRgb *row(int y) const { return pixels.data() + static_cast<std::size_t>(rowOf[y]) * width; }
        int height() const { return static_cast<int>(rowOf.size()); }
    };

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize devicePixels() const;
    const Stretched *stretchedNow(int id) const;
    const Stretched &stretched(int id);
    const QRegion &changed(int from, int to, const Stretched &a, const Stretched &b);
    void prepareNext();

    bool m_preparing = false; // the idle work is queued
    bool m_readSinceGiveBack = false; // a bitmap was read since the memory was last handed back

    int m_bitmap = 0;
    QSize m_stretchedFor;
    std::map<int, Stretched> m_stretched;
    std::map<std::pair<int, int>, QRegion> m_changed; // by pair of cards, the smaller id first
};

// A picture box: its back colour with the picture at the top left. Without a picture it shows a
// short readable line in the picture's place, the box grown to hold it, and says why in its tool
// tip and its description for a screen reader.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the picture a picture box holds, and keeps the words a screen reader says for it.
    void setPicture(const Picture &picture, const QString &text);
    void setBackColor(Rgb colour);
    // The picture is drawn at the window's scale.
    void setScale(double scale);
    // The size in pixels of the picture shown; empty when none is.
    QSize pictureSize() const { return m_picture.size(); }
    const QString &text() const { return m_text; }
    const QString &problem() const { return m_problem; }
    Rgb backColor() const { return m_backColor; }
    // Where the box goes for the place its model gives: there, grown to hold the short line
    // while it shows one.
    QRect placeFor(const QRect &modelPlace) const;
    // The line shown in the picture's place; empty while a picture is shown.
    QString shortLine() const;

Q_SIGNALS:
    // Once the program waits again after a new picture was first painted: the time to make
    // ready what the next card may show, without delaying this one.
    void newPictureShown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QString m_text;
    QString m_problem;
    QString m_description; // the box's own description, without the problem
    Rgb m_backColor = SystemWindow;
    double m_scale = 1;
    bool m_newPicture = false; // set until the picture's first paint
};

// A window's place and outer size in twips, as last put on the screen or read from it, and the
// scale the window is drawn at.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double scale = 1;
};

// A control's place in a window drawn at the given scale.
QRect pixelRect(const Control &control, double scale = 1);
void syncControl(QWidget &widget, const Control &control, double scale = 1);
void syncLabel(QLabel &widget, const Label &label, double scale = 1);
void syncButton(QPushButton &widget, const CommandButton &button, double scale = 1);
void syncWindowTitle(QWidget &widget, const Window &window);
// Gives a screen reader the name it reads; a change is announced as a name change.
void syncAccessibleName(QWidget &widget, const QString &name);
// Reads where the user left the window (outer frame) into its model.
void reportWindowPlace(const QWidget &widget, Window &window, WindowPlace &applied);
// Moves and sizes the window where a handler changed its model, or at a new scale; the size is
// the outer size.
void applyWindowPlace(QWidget &widget, const Window &window, WindowPlace &applied, double scale = 1);
// Where a place puts the window frame's top-left corner off the screen (and with it the title
// bar and the close box), moves the window just far enough to bring that corner back; sizes and
// places that are on the screen stay.
void keepFrameOnScreen(QWidget &widget);

} // namespace ct
