// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/card_palette.h"

#include <QApplication>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ct
{

QColor qtColour(Rgb colour)
{
    return QColor(std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255), std::clamp(colour.b, 0, 255));
}

QColor textColourOn(const QColor &back)
{
    // Relative luminance, as the contrast of text is measured; black reads better on anything
    // lighter than about 18 per cent.
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(back.redF()) + 0.7152 * linear(back.greenF()) + 0.0722 * linear(back.blueF());
    return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

void setBackColor(QWidget &widget, Rgb colour)
{
    const QColor wanted = qtColour(colour);
    if (widget.autoFillBackground() && widget.palette().color(QPalette::Window) == wanted)
        return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, wanted);
    palette.setColor(QPalette::WindowText, textColourOn(wanted));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setPageColours(QTextEdit &viewer)
{
    // Every role from the system's palette, so that the card window's own colours do not reach
    // the frame; then the page's.
    const QPalette system = QApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, system.brush(g, r));
        }
        palette.setColor(static_cast<QPalette::ColorGroup>(group), QPalette::Base, Qt::white);
        palette.setColor(static_cast<QPalette::ColorGroup>(group), QPalette::Text, Qt::black);
    }
    viewer.setPalette(palette);
}

} // namespace ct
