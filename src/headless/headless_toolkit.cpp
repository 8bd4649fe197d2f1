// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/headless_toolkit.h"

#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <utility>

namespace ct
{

namespace
{

// A JPEG's size sits in its first segments; more than this is never needed to find it, and a
// huge file is not read whole.
constexpr std::size_t MaxHeaderBytes = 4 * 1024 * 1024;
constexpr int TwipsPerPixel = 15;

// The first MaxHeaderBytes of a file, read with as few system calls as can be: open, one read,
// close for a picture of the usual size (each call is dear on some machines, and every load reads
// the disk). Opened non-blocking, so a named pipe in the data folder cannot stall the run.
std::vector<unsigned char> readHead(const std::filesystem::path &path)
{
    std::vector<unsigned char> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return bytes;
    std::size_t have = 0;
    std::size_t want = 16 * 1024;
    while (have < MaxHeaderBytes) {
        bytes.resize(std::min(want, MaxHeaderBytes));
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
        // A regular file gives less than asked only at its end.
        if (have < bytes.size())
            break;
        want *= 2;
    }
    ::close(fd);
    bytes.resize(have);
    return bytes;
}

} // namespace

HeadlessToolkit::HeadlessToolkit(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) { }

std::size_t codePointCount(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

Size HeadlessToolkit::textSize(const Font &font, std::string_view text)
{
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
    tjDestroy(handle);
    if (rc != 0 || width <= 0 || height <= 0)
        return std::nullopt;
    return Size {width, height};
}

std::optional<Size> HeadlessToolkit::loadPicture(std::string_view installPath)
{
    const auto path = mapInstallPath(m_dataDir, installPath);
    if (!path)
        return std::nullopt;
    const std::vector<unsigned char> bytes = readHead(*path);
    auto pixels = jpegPixelSize(bytes.data(), bytes.size());
    if (!pixels)
        return std::nullopt;
    return Size {pixels->width * TwipsPerPixel, pixels->height * TwipsPerPixel};
}

std::string HeadlessToolkit::inputBox(std::string_view prompt, std::string_view title)
{
    std::string reply;
    if (!m_answers.empty()) {
        reply = std::move(m_answers.front());
        m_answers.pop_front();
    }
    m_dialogs.push_back({DialogRecord::Kind::Input, std::string(prompt), std::string(title), reply});
    return reply;
}

void HeadlessToolkit::messageBox(std::string_view text)
{
    m_dialogs.push_back({DialogRecord::Kind::Message, std::string(text), {}, {}});
}

std::vector<DialogRecord> HeadlessToolkit::takeDialogs()
{
    return std::exchange(m_dialogs, {});
}

} // namespace ct
