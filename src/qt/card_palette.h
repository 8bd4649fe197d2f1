// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours the program fixes. Wherever the card window fixes a back colour (the window, its
// labels, its frames) it fixes the text colour drawn on it as well, so that a dark desktop theme
// cannot put near-white text on the pale-yellow card. What the program leaves to the system
// (buttons, the slider, the check boxes' boxes, dialogs, the language window, the help viewer's
// frame) keeps the system's colours.

#include "platform/controls.h"

#include <QColor>

class QTextEdit;
class QWidget;

namespace ct
{

QColor qtColour(Rgb colour);
// Black, or white on a dark back colour: whichever reads better.
QColor textColourOn(const QColor &back);
// Fills the widget with a fixed back colour, with the matching text colour for what it draws.
void setBackColor(QWidget &widget, Rgb colour);
// The help page is drawn on white with black text, the page its own colours were written for;
// the viewer's frame and scroll bar keep the system's colours (taken anew when the theme changes).
void setPageColours(QTextEdit &viewer);

} // namespace ct
