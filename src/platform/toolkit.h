// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ct
{

// Sizes and positions are in twips (1/1440 inch), 15 to a device-independent pixel (96 dots per
// inch).
inline constexpr int TwipsPerPixel = 15;

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size &, const Size &) = default;
};

struct Font {
    std::string family = "Bitstream Vera Sans";
    double size = 8.25;
    bool bold = false;
    friend bool operator==(const Font &, const Font &) = default;
};

// What a toolkit that paints pictures paints one from; each such toolkit has its own kind.
class PictureImage
{
public:
    virtual ~PictureImage() = default;
};

// A picture as the toolkit read it, kept by the picture box that shows it.
struct Picture {
    std::optional<Size> size; // nothing when the file could not be read
    std::string problem; // why not, in a line; may be empty
    std::shared_ptr<const PictureImage> image; // null for a toolkit that only measures
    friend bool operator==(const Picture &, const Picture &) = default;
};

// The questions the program asks of the window toolkit. The Qt toolkit answers them with real
// fonts, files and dialogs; the headless toolkit with fixed rules, so every machine gives the
// same results.
class Toolkit
{
public:
    virtual ~Toolkit() = default;

    // The size a label with automatic sizing takes for this caption.
    virtual Size textSize(const Font &font, std::string_view text) = 0;
    // Reads the picture named by a fixed installation path; nothing when it cannot be read.
    // Called on every load: the picture is read from disk each time, so a change on disk shows
    // at once.
    virtual std::optional<Size> loadPicture(std::string_view installPath) = 0;
    // The same read, with what a painting toolkit paints the picture from; a toolkit that only
    // measures gives the size alone.
    virtual Picture readPicture(std::string_view installPath) { return {loadPicture(installPath), {}, nullptr}; }
    virtual Size screenSize() = 0;
    // Modal input box; the typed text, or the empty text when the user cancels.
    virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;
    // Modal message box with one OK button.
    virtual void messageBox(std::string_view text) = 0;
    // The next number r, 0 <= r < 1, of the run's fixed random sequence.
    virtual double random() = 0;
};

} // namespace ct
