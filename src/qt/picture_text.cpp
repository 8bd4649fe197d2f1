// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/picture_text.h"

#include "platform/files.h"
#include "qt/clean_text.h"

#include <QCoreApplication>

#include <string>

namespace ct
{

namespace
{

// A text alternative is a word or a syllable with its name; a longer file is not one.
constexpr std::size_t MaxTextBytes = 1024;

std::string_view baseName(std::string_view installPath)
{
    const std::size_t slash = installPath.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? installPath : installPath.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

} // namespace

QString fallbackPictureText(std::string_view installPath)
{
    const std::string_view name = baseName(installPath);
    return QCoreApplication::translate("Picture", "Word picture %1").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QString pictureText(const std::filesystem::path &dataDir, std::string_view installPath)
{
    const std::string_view name = baseName(installPath);
    const QString fallback = fallbackPictureText(installPath);
    if (name.empty())
        return fallback;
    // The picture's own path up to its extension, with the text file's extension instead.
    const auto nameEnd = static_cast<std::size_t>(name.data() - installPath.data()) + name.size();
    const std::string textPath = std::string(installPath.substr(0, nameEnd)) + ".txt";
    // Read like the pictures themselves, so that a named pipe put there cannot stall the window.
    // A file over the limit is not a text alternative: it is not cut, which could split a
    // character.
    const InstalledFile text = readInstalledFile(dataDir, textPath, MaxTextBytes);
    if (!text.content.ok())
        return fallback;
    const std::string &bytes = text.content.bytes;
    const QString firstLine = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).section(QLatin1Char('\n'), 0, 0);
    const QString line = cleanText(firstLine).simplified();
    return hasVisibleLetter(line) ? line : fallback;
}

} // namespace ct
