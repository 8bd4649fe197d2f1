// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The widgets of one window, one per row of the window's layout table (platform/layout.h),
// made and kept in step with their models by the kind of each model: the parent by the row's
// frame, the stacking by the order of the rows, the Tab chain and what a screen reader says from
// the row too.

#include "platform/controls.h"
#include "platform/layout.h"

#include <QObject>
#include <QString>

#include <array>
#include <filesystem>
#include <string_view>
#include <variant>
#include <vector>

class QWidget;

namespace ct
{

using ModelRef = std::variant<Label *, CommandButton *, CheckBox *, ComboBox *, PictureBox *, ImageBox *, Slider *, Timer *, RichTextBox *, Frame *>;

// What the widgets take from a row, beside the model.
struct RowText {
    std::string_view name;
    std::string_view frame;
    int tab;
    std::string_view accessibleName;
    std::string_view description;
};

// The model as last copied onto its widget, for the kinds of control that only the program
// changes; the user changes the others (a tick, a typed name, the slider) without their models.
using ShownModel = std::variant<std::monostate, Label, CommandButton, PictureBox, ImageBox, Frame>;

struct LayoutWidget {
    RowText row;
    ModelRef model;
    QObject *object; // the widget; for a timer, its QTimer
    QString accessibleName; // the row's, in the user's language; empty: the control's caption
    unsigned loads = 0; // the model's loads shown so far (picture and help page)
    ShownModel shown;
};

class LayoutWidgets
{
public:
    // Pictures' texts and help pages are read from the data folder.
    explicit LayoutWidgets(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) { }

    // One widget per row, children of the view or of their frame's widget.
    template<class Window, class Row, std::size_t N>
    void create(QWidget &view, Window &window, const std::array<Row, N> &layout)
    {
        for (const Row &row : layout)
            std::visit([&](auto member) { add(view, {row.name, row.frame, row.tab, row.accessibleName, row.description}, &(window.*member)); }, row.model);
        chainTabs();
    }

    // Copies every model onto its widget; one that only the program changes, only when it
    // differs from what the widget was last given. Every event syncs the windows, most change
    // a control or two.
    void sync();
    // The scale the window is drawn at: the controls' places, their fonts and the pictures shrink
    // by it; every control is given its model afresh.
    void setScale(double scale);
    double scale() const { return m_scale; }

    // The widget, or the timer, that shows a model; null for a model the window does not show.
    template<class W = QWidget>
    W *of(const Control &model) const
    {
        return qobject_cast<W *>(objectOf(model));
    }

    const std::vector<LayoutWidget> &all() const { return m_widgets; }

    // Calls f(widget, model) for every control whose model is a Model.
    template<class Widget, class Model, class F>
    void forEach(F f) const
    {
        for (const LayoutWidget &w : m_widgets)
            if (Model *const *model = std::get_if<Model *>(&w.model))
                f(static_cast<Widget *>(w.object), **model);
    }

private:
    void add(QWidget &view, const RowText &row, ModelRef model);
    void chainTabs();
    QObject *objectOf(const Control &model) const;

    std::filesystem::path m_dataDir;
    double m_scale = 1;
    std::vector<LayoutWidget> m_widgets;
};

} // namespace ct
