// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ct
{

// Plain models of the window controls. Handlers change these; the Qt front end copies them onto
// its widgets after every event, and the headless toolkit only keeps them.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb White {255, 255, 255};
inline constexpr Rgb Black {0, 0, 0};
inline constexpr Rgb SystemWindow {255, 255, 255};
inline constexpr Rgb SystemWindowText {0, 0, 0};
inline constexpr Rgb SystemButtonFace {240, 240, 240};

// A control's name is the one its window's layout gives it (see platform/layout.h).
struct Control {
    explicit Control(std::string controlName = {}) : name(std::move(controlName)) { }
    std::string name;
    bool visible = true;
    bool enabled = true;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    void move(int newLeft, int newTop)
    {
        left = newLeft;
        top = newTop;
    }
    void setGeometry(int l, int t, int w, int h)
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
    friend bool operator==(const Control &, const Control &) = default;
};

enum class Alignment { Left, Center, Right };

class Label : public Control
{
public:
    explicit Label(Toolkit &toolkit, std::string controlName = {}) : Control(std::move(controlName)), m_toolkit(&toolkit) { }

    const std::string &caption() const { return m_caption; }
    void setCaption(std::string text)
    {
        m_caption = std::move(text);
        fit();
    }
    const Font &font() const { return m_font; }
    void setFont(Font f)
    {
        m_font = std::move(f);
        fit();
    }
    void setFontSize(double points)
    {
        m_font.size = points;
        fit();
    }
    bool autoSize() const { return m_autoSize; }
    // Switching automatic sizing on sizes the label at once, even when it already was on.
    void setAutoSize(bool on)
    {
        m_autoSize = on;
        fit();
    }

    Rgb backColor = SystemButtonFace;
    Alignment alignment = Alignment::Left;
    friend bool operator==(const Label &, const Label &) = default;

private:
    void fit()
    {
        if (!m_autoSize)
            return;
        const Size s = m_toolkit->textSize(m_font, m_caption);
        width = s.width;
        height = s.height;
    }

    Toolkit *m_toolkit;
    std::string m_caption;
    Font m_font;
    bool m_autoSize = false;
};

class CommandButton : public Control
{
public:
    using Control::Control;
    std::string caption;
    std::string toolTip;
    Font font;
    friend bool operator==(const CommandButton &, const CommandButton &) = default;
};

class CheckBox : public Control
{
public:
    using Control::Control;
    int value = 0; // 1 ticked, 0 unticked
};

class ComboBox : public Control
{
public:
    using Control::Control;
    std::string text;
    std::vector<std::string> items;
};

// An invisible single-line text field; the card window's registers are these.
class TextField : public Control
{
public:
    explicit TextField(std::string controlName) : Control(std::move(controlName)) { visible = false; }
    std::string text;
};

class Frame : public Control
{
public:
    using Control::Control;
};

// Shows a card bitmap stretched over its box.
class ImageBox : public Control
{
public:
    using Control::Control;
    int bitmap = 0; // card bitmap id, 0 for none
    friend bool operator==(const ImageBox &, const ImageBox &) = default;
};

class PictureBox : public Control
{
public:
    explicit PictureBox(Toolkit &toolkit, std::string controlName = {}) : Control(std::move(controlName)), m_toolkit(&toolkit) { }

    // Replaces the picture with the file named by a fixed installation path. A file that cannot
    // be read leaves the box empty with its size kept.
    void loadPicture(std::string installPath)
    {
        m_file = std::move(installPath);
        m_picture = m_toolkit->readPicture(m_file);
        ++m_loadCount;
        fit();
    }
    const std::string &file() const { return m_file; }
    bool loaded() const { return m_picture.size.has_value(); }
    // The picture the box shows, as the toolkit read it.
    const Picture &picture() const { return m_picture; }
    // Grows by one on every load, so a view knows when to read the file again.
    unsigned loadCount() const { return m_loadCount; }

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on)
    {
        m_autoSize = on;
        fit();
    }

    Rgb backColor = SystemWindow;
    Rgb foreColor = SystemWindowText;
    friend bool operator==(const PictureBox &, const PictureBox &) = default;

private:
    void fit()
    {
        if (m_autoSize && m_picture.size) {
            width = m_picture.size->width;
            height = m_picture.size->height;
        }
    }

    Toolkit *m_toolkit;
    std::string m_file;
    Picture m_picture;
    unsigned m_loadCount = 0;
    bool m_autoSize = false;
};

class Timer : public Control
{
public:
    using Control::Control;
    int interval = 0; // milliseconds; 0 raises no ticks
};

class Slider : public Control
{
public:
    using Control::Control;

    int value() const { return m_value; }
    // A handler sets the value: the change event runs before this returns, when the value changes.
    void setValue(int v)
    {
        v = clamp(v);
        if (v == m_value)
            return;
        m_value = v;
        if (onChange)
            onChange();
    }
    // The user moved the slider to v: the change event runs.
    void userMove(int v)
    {
        m_value = clamp(v);
        if (onChange)
            onChange();
    }

    static constexpr int Minimum = 0;
    static constexpr int Maximum = 10;
    std::function<void()> onChange;

private:
    static int clamp(int v) { return v < Minimum ? Minimum : (v > Maximum ? Maximum : v); }
    int m_value = 0;
};

class RichTextBox : public Control
{
public:
    using Control::Control;

    // Replaces the page shown with the RTF file named by a fixed installation path.
    void loadFile(std::string installPath)
    {
        m_file = std::move(installPath);
        ++m_loadCount;
    }
    const std::string &file() const { return m_file; }
    unsigned loadCount() const { return m_loadCount; }

private:
    std::string m_file;
    unsigned m_loadCount = 0;
};

struct Window {
    std::string caption;
    bool visible = false;
    int left = 0;
    int top = 0;
    int width = 0; // outer size
    int height = 0;
    Rgb backColor = SystemButtonFace;
    Font font;
};

} // namespace ct
