// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's controls as the window opens, described once in a constexpr table of LayoutRow.
// The window's models are set up from it, and a front end makes one widget per row from it.

#include "platform/controls.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace ct
{

// The place in the Tab chain of a control that the user never reaches with Tab.
inline constexpr int NoTab = -1;

// Whether a control is visible when its window opens.
enum class Opens { Shown, Hidden };

// Position and size in twips; inside a frame, relative to the frame.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One control of a window. The rows of a table are in stacking order: a control lies over the
// controls of the rows before it, and a frame comes before the controls it holds.
template<class Window, class... Kinds>
struct LayoutRow {
    // The window's member that models the control; the member's type is the control's kind.
    using Model = std::variant<Kinds Window::*...>;

    std::string_view name;
    Model model;
    std::string_view frame; // the frame that holds the control; empty for the window itself
    Box box;
    std::string_view caption; // a label's or button's caption, a combo box's text
    Opens opens;
    int tab; // place in the Tab chain from 0, or NoTab
    std::string_view accessibleName; // what a screen reader calls it; empty: its caption
    std::string_view description; // what a screen reader says it is for
};

template<class Row, std::size_t N>
constexpr const Row *findRow(const std::array<Row, N> &layout, std::string_view name)
{
    for (const Row &row : layout)
        if (row.name == name)
            return &row;
    return nullptr;
}

inline void setOpeningCaption(Control &, std::string_view) { }
inline void setOpeningCaption(Label &label, std::string_view caption)
{
    label.setCaption(std::string(caption));
}
inline void setOpeningCaption(CommandButton &button, std::string_view caption)
{
    button.caption = caption;
}
inline void setOpeningCaption(ComboBox &combo, std::string_view caption)
{
    combo.text = caption;
}

// Names every model of the window after its row and gives it its opening place, caption and
// visibility.
template<class Window, class Row, std::size_t N>
void createModels(Window &window, const std::array<Row, N> &layout)
{
    for (const Row &row : layout) {
        std::visit(
            [&window, &row](auto member) {
                auto &model = window.*member;
                model.name = row.name;
                model.setGeometry(row.box.left, row.box.top, row.box.width, row.box.height);
                setOpeningCaption(model, row.caption);
                model.visible = row.opens == Opens::Shown;
            },
            row.model);
    }
}

} // namespace ct
