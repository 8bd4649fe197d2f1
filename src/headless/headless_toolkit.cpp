// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/headless_toolkit.h"

#include "platform/files.h"
#include "platform/utf8.h"

#include <cmath>
#include <turbojpeg.h>
#include <utility>

namespace ct
{

// Answers toolkit calls without a display: text is measured by formula, and pictures are sized
// from their JPEG headers without decoding pixels. Both kinds of dialog append to one record in
// the order shown, which takeDialogs() hands over and empties.
HeadlessToolkit::HeadlessToolkit(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) { }

Size HeadlessToolkit::textSize(const Font &font, std::string_view text)
{
    // Width counts code points, not bytes, so an accented letter in UTF-8 is as wide as a plain
    // one: 10 code points at size 8 give 960 by 192.
    const double n = static_cast<double>(codePointCount(text));
    return {static_cast<int>(std::nearbyint(n * font.size * 12)), static_cast<int>(std::nearbyint(font.size * 24))};
}

std::optional<Size> jpegPixelSize(const unsigned char *data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return std::nullopt;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    const int rc = tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling, &colorspace);
    // The handle is freed before the result is tested, so the failure return below cannot leak it.
    tjDestroy(handle);
    if (rc != 0 || width <= 0 || height <= 0)
        return std::nullopt;
    return Size {width, height};
}

std::optional<Size> HeadlessToolkit::loadPicture(std::string_view installPath)
{
    const InstalledFile picture = readInstalledFile(m_dataDir, installPath, MaxPictureFileBytes);
    if (!picture.content.ok())
        return std::nullopt;
    const std::string &bytes = picture.content.bytes;
    const auto pixels = jpegPixelSize(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    if (!pixels)
        return std::nullopt;
    return Size {pixels->width * TwipsPerPixel, pixels->height * TwipsPerPixel};
}

std::string HeadlessToolkit::inputBox(std::string_view prompt, std::string_view title)
{
    std::string reply;
    // With no answer queued the reply stays empty, which callers take as Cancel.
    if (!m_answers.empty()) {
        reply = std::move(m_answers.front());
        m_answers.pop_front();
    }
    // The record copies the reply, leaving it intact for the return.
    m_dialogs.push_back({DialogRecord::Kind::Input, std::string(prompt), std::string(title), reply});
    return reply;
}

void HeadlessToolkit::messageBox(std::string_view text)
{
    m_dialogs.push_back({DialogRecord::Kind::Message, std::string(text), {}, {}});
}

std::vector<DialogRecord> HeadlessToolkit::takeDialogs()
{
    // The exchange leaves an empty list behind, so each dialog is handed over once; queued answers
    // stay.
    return std::exchange(m_dialogs, {});
}

} // namespace ct
