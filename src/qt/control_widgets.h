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
// second, so each built-in bitmap is decoded and stretched once for the box's size and kept; a
// new size or screen scale stretches them afresh. The cards differ only where the card moves, so
// a new card repaints only the pixels in which it differs from the one before; that region is
// found once per pair of cards and kept with them. Once a card has been painted, the other cards
// are stretched and their regions found while the program is idle, one at a time, so the next
// card is ready when it is asked for; the window's first paint does not wait for that work.
class CardImage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setBitmap(int id);
    // The card bitmap the widget shows; 0 for none.
    int bitmap() const { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize devicePixels() const;
    const QImage *stretchedNow(int id) const;
    const QImage &stretched(int id);
    QRegion changedBetween(int from, int to, const QImage &a, const QImage &b);
    void prepareNext();

    bool m_cardShown = false; // a card has been shown
    bool m_preparing = false; // the next step of the idle work is queued
    bool m_prepared = false; // every card stretched and every region found for this size

    int m_bitmap = 0;
    QSize m_stretchedFor;
    std::map<int, QImage> m_stretched;
    std::map<std::pair<int, int>, QRegion> m_changed;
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
    bool m_newPicture = false; // set until the picture's first paint
};

// A window's place and outer size in twips, as last put on the screen or read from it.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

QRect pixelRect(const Control &control);
void syncControl(QWidget &widget, const Control &control);
void syncLabel(QLabel &widget, const Label &label);
void syncButton(QPushButton &widget, const CommandButton &button);
void syncWindowTitle(QWidget &widget, const Window &window);
// Gives a screen reader the name it reads; a change is announced as a name change.
void syncAccessibleName(QWidget &widget, const QString &name);
// Reads where the user left the window (outer frame) into its model.
void reportWindowPlace(const QWidget &widget, Window &window, WindowPlace &applied);
// Moves and sizes the window where a handler changed its model; the size is the outer size.
void applyWindowPlace(QWidget &widget, const Window &window, WindowPlace &applied);
// Where a place puts the window frame's top-left corner off the screen (and with it the title
// bar and the close box), moves the window just far enough to bring that corner back; sizes and
// places that are on the screen stay.
void keepFrameOnScreen(QWidget &widget);

} // namespace ct
