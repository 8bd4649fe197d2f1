// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_toolkit.h"

#include "cardwindow/card_geometry.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/translatable.h"
#include "qt/clean_text.h"
#include "qt/qt_translations.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace ct
{

namespace
{

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label draws its caption with a pixel of air on either side.
constexpr double LabelMarginPixels = 2.0;

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

QString dialogTitle(std::string_view title)
{
    return title.empty() ? QApplication::applicationName() : fromUtf8(title);
}

// The picture numbered one higher in the same folder; nothing for a name that is not a number.
std::optional<std::string> followingPicture(std::string_view installPath)
{
    const std::size_t start = installPath.find_last_of('\\') + 1;
    const std::size_t dot = installPath.find('.', start);
    const std::string_view number = installPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (number.empty() || number.size() > 4 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::string(installPath.substr(0, start)) + std::to_string(std::stoi(std::string(number)) + 1)
        + std::string(installPath.substr(start + number.size()));
}

// The bytes a picture's pixels take once decoded, from its header: at the depth of the format
// the reader says it decodes to, at four bytes a pixel where it does not say.
std::size_t decodedPixelBytes(QSize size, QImage::Format format)
{
    const int depth = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const auto bytesPerLine = (static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(std::max(depth, 1)) + 31) / 32 * 4;
    return bytesPerLine * static_cast<std::size_t>(size.height());
}

} // namespace

int toPixels(int twips, double scale)
{
    return static_cast<int>(std::lround(twips * scale / TwipsPerPixel));
}

double cardWindowScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const QRect available = screen->availableGeometry();
    const double across = available.width() / static_cast<double>(toPixels(WorkingWindow.width));
    const double down = available.height() / static_cast<double>(toPixels(WorkingWindow.height));
    return std::clamp(std::min(across, down), 0.1, 1.0);
}

QFont qtFont(const Font &font)
{
    // The program names a handful of fonts, asked for again on every event: each is made once.
    static std::vector<std::pair<Font, QFont>> made;
    for (const auto &[known, qt] : made)
        if (known == font)
            return qt;
    // Qt takes the first family of the list that is installed. A family that is not installed
    // would first send it through fontconfig's fallbacks (the whole font set, sorted), so such a
    // family is left out; the names of the installed families are read once.
    static const QStringList installed = QFontDatabase::families();
    const QString family = QString::fromStdString(font.family);
    QFont f;
    if (installed.contains(family, Qt::CaseInsensitive))
        f.setFamilies({family, QStringLiteral("DejaVu Sans")});
    else
        f.setFamilies({QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    made.emplace_back(font, f);
    return f;
}

QFont qtFont(const Font &font, double scale)
{
    QFont f = qtFont(font);
    if (scale != 1)
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

QImage qtImage(const Picture &picture)
{
    const auto *image = dynamic_cast<const QtPicture *>(picture.image.get());
    return image ? image->image : QImage();
}

QtToolkit::QtToolkit(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) { }

QtToolkit::~QtToolkit() = default;

Size QtToolkit::textSize(const Font &font, std::string_view text)
{
    // A new QFontMetricsF would look its font up again, so each font's metrics are kept.
    auto measured = std::find_if(m_fonts.begin(), m_fonts.end(), [&font](const MeasuredFont &entry) { return entry.font == font; });
    if (measured == m_fonts.end())
        measured = m_fonts.insert(m_fonts.end(), {font, QFontMetricsF(qtFont(font)), {}});
    if (const auto known = measured->sizes.find(text); known != measured->sizes.end())
        return known->second;
    const QFontMetricsF &metrics = measured->metrics;
    const QStringList lines = fromUtf8(text).split(QLatin1Char('\n'));
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double height = metrics.height() + metrics.lineSpacing() * static_cast<double>(lines.size() - 1);
    const Size size {static_cast<int>(std::ceil(width + LabelMarginPixels)) * TwipsPerPixel, static_cast<int>(std::ceil(height)) * TwipsPerPixel};
    if (measured->sizes.size() >= MaxKeptSizes)
        measured->sizes.clear();
    measured->sizes.emplace(text, size);
    return size;
}

std::optional<Size> QtToolkit::loadPicture(std::string_view installPath)
{
    return readPicture(installPath).size;
}

void QtToolkit::prepareFollowing(std::string_view installPath)
{
    const std::optional<std::string> following = followingPicture(installPath);
    if (!following || !m_prepared.insert(*following).second)
        return;
    const InstalledFile picture = readInstalledFile(m_dataDir, *following, MaxPictureFileBytes);
    const std::string &bytes = picture.content.bytes;
    if (!picture.content.ok() || decodedBefore(bytes))
        return;
    // A picture that cannot be shown is left for the card that loads it to say so; so is one too
    // large to be kept until then, which would be decoded for nothing.
    DecodedBytes read = decodePicture(bytes, MaxKeptPictureBytes - std::min(bytes.size(), MaxKeptPictureBytes));
    m_decodeCount += read.decoded ? 1 : 0;
    if (!read.image.isNull())
        keepDecoded(bytes, std::make_shared<const QtPicture>(std::move(read.image)));
}

Picture QtToolkit::readPicture(std::string_view installPath)
{
    // Read once, without blocking, then decoded from memory: Qt never opens the file itself, so a
    // named pipe cannot stall the window and a path that is not UTF-8 reads like any other.
    const InstalledFile picture = readInstalledFile(m_dataDir, installPath, MaxPictureFileBytes);
    if (picture.file.empty() && m_dataDir.empty())
        return refuse(pathsLookedIn(installPath), QT_TRANSLATE_NOOP("FileProblem", "there is no data folder"));
    const std::string shown = picture.file.empty() ? std::string(installPath) : picture.file.string();
    if (picture.file.empty())
        return refuse(shown, QT_TRANSLATE_NOOP("FileProblem", "not in the data folder"));
    if (!picture.content.ok())
        return refuse(shown, describe(picture.content.problem));
    const std::string &bytes = picture.content.bytes;
    if (auto decoded = decodedBefore(bytes))
        return {Size {decoded->image.width() * TwipsPerPixel, decoded->image.height() * TwipsPerPixel}, {}, std::move(decoded)};
    DecodedBytes read = decodePicture(bytes);
    m_decodeCount += read.decoded ? 1 : 0;
    if (read.image.isNull())
        return refuse(shown, read.problem);
    QImage image = std::move(read.image);
    const Size twips {image.width() * TwipsPerPixel, image.height() * TwipsPerPixel};
    auto decoded = std::make_shared<const QtPicture>(std::move(image));
    keepDecoded(bytes, decoded);
    return {twips, {}, std::move(decoded)};
}

DecodedBytes decodePicture(const std::string &bytes, std::size_t pixelBytesLimit)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid())
        return {{}, QT_TRANSLATE_NOOP("FileProblem", "not a readable picture")};
    if (size.width() > QtToolkit::MaxPicturePixels || size.height() > QtToolkit::MaxPicturePixels)
        return {{}, QT_TRANSLATE_NOOP("FileProblem", "picture too large")};
    // Qt's reader refuses pixels over its allocation limit only once it decodes them, with a
    // warning of its own on every try and no reason the program could tell; such a picture is
    // too large before it is decoded, as one over the side's bound is.
    const int qtLimitMegabytes = reader.allocationLimit();
    if (qtLimitMegabytes > 0)
        pixelBytesLimit = std::min(pixelBytesLimit, static_cast<std::size_t>(qtLimitMegabytes) * 1024 * 1024);
    if (decodedPixelBytes(size, reader.imageFormat()) > pixelBytesLimit)
        return {{}, QT_TRANSLATE_NOOP("FileProblem", "picture too large")};
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QT_TRANSLATE_NOOP("FileProblem", "not a readable picture"), true};
    // A damaged file can decode to other pixels than its header gave (a GIF frame larger than
    // its screen): the picture shown keeps within the same bound.
    if (image.width() > QtToolkit::MaxPicturePixels || image.height() > QtToolkit::MaxPicturePixels)
        return {{}, QT_TRANSLATE_NOOP("FileProblem", "picture too large"), true};
    return {std::move(image), {}, true};
}

std::shared_ptr<const QtPicture> QtToolkit::decodedBefore(const std::string &bytes)
{
    const auto known = std::find_if(m_decoded.begin(), m_decoded.end(), [&bytes](const DecodedPicture &d) { return d.bytes == bytes; });
    if (known == m_decoded.end())
        return nullptr;
    // The one asked for becomes the most recent.
    std::rotate(known, known + 1, m_decoded.end());
    return m_decoded.back().picture;
}

void QtToolkit::keepDecoded(const std::string &bytes, std::shared_ptr<const QtPicture> picture)
{
    const auto cost = [](const DecodedPicture &d) { return d.bytes.size() + static_cast<std::size_t>(d.picture->image.sizeInBytes()); };
    DecodedPicture kept {bytes, std::move(picture)};
    m_decodedBytes += cost(kept);
    m_decoded.push_back(std::move(kept));
    // The newest stays even over the bound: the card that shows it holds its pixels anyway, and
    // loads it again in the same click.
    while (m_decoded.size() > 1 && (m_decoded.size() > MaxKeptPictures || m_decodedBytes > MaxKeptPictureBytes)) {
        m_decodedBytes -= cost(m_decoded.front());
        m_decoded.erase(m_decoded.begin());
    }
}

Size QtToolkit::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    // A card window that shrinks to fit sees the screen as much larger as it shrinks.
    const double scale = cardWindowScale();
    return {static_cast<int>(std::lround(pixels.width() * TwipsPerPixel / scale)), static_cast<int>(std::lround(pixels.height() * TwipsPerPixel / scale))};
}

std::string QtToolkit::inputBox(std::string_view prompt, std::string_view title)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(dialogParent(), dialogTitle(title), fromUtf8(prompt), QLineEdit::Normal, QString(), &ok);
    return ok ? answer.toStdString() : std::string();
}

void QtToolkit::messageBox(std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, dialogTitle({}), fromUtf8(text), QMessageBox::Ok, dialogParent());
    box.exec();
}

// Where the picture would be in each folder the program looked in for its data folder.
std::string QtToolkit::pathsLookedIn(std::string_view installPath)
{
    QString paths;
    for (const std::filesystem::path &folder : dataDirCandidates())
        if (const std::optional<std::filesystem::path> file = exactInstallPath(folder, installPath))
            paths = paths.isEmpty() ? QString::fromStdString(file->string())
                                    : QCoreApplication::translate("Picture", "%1 or %2").arg(paths, QString::fromStdString(file->string()));
    return paths.isEmpty() ? std::string(installPath) : paths.toStdString();
}

Picture QtToolkit::refuse(const std::string &file, std::string_view reason)
{
    const QString translatedReason = translated(FileProblemContext, reason);
    const QString problem = QCoreApplication::translate("Picture", "Picture not shown: %1 (%2)").arg(escapedPath(file), cleanText(translatedReason));
    if (m_warned.insert(file).second) {
        const QString line
            = QCoreApplication::translate("Picture", "cannot show picture %1: %2")
                  .arg(QString::fromStdString(escapedForMessage(file)), QString::fromStdString(escapedForMessage(translatedReason.toStdString())));
        std::fprintf(stderr, "cardtrainer: %s\n", qPrintable(line));
    }
    return {std::nullopt, problem.toStdString(), nullptr};
}

} // namespace ct
