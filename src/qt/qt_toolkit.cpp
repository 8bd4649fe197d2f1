// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_toolkit.h"

#include "platform/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>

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

} // namespace

int toPixels(int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
}

QFont qtFont(const Font &font)
{
    // Qt takes the first family of the list that is installed, without a look-up of our own.
    QFont f;
    f.setFamilies({QString::fromStdString(font.family), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    return f;
}

QtToolkit::QtToolkit(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)), m_lastPicture(std::make_unique<QImage>()) { }

QtToolkit::~QtToolkit() = default;

Size QtToolkit::textSize(const Font &font, std::string_view text)
{
    const QFontMetricsF metrics(qtFont(font));
    const QStringList lines = fromUtf8(text).split(QLatin1Char('\n'));
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double height = metrics.height() + metrics.lineSpacing() * static_cast<double>(lines.size() - 1);
    return {static_cast<int>(std::ceil(width + LabelMarginPixels)) * TwipsPerPixel, static_cast<int>(std::ceil(height)) * TwipsPerPixel};
}

std::optional<Size> QtToolkit::loadPicture(std::string_view installPath)
{
    *m_lastPicture = QImage();
    const std::string named(installPath);
    const auto path = m_dataDir.empty() ? std::nullopt : mapInstallPath(m_dataDir, installPath);
    if (!path) {
        warnOnce(named, "no such file in the data folder");
        return std::nullopt;
    }
    const QString file = QString::fromStdString(path->string());
    if (!QFileInfo::exists(file)) {
        warnOnce(path->string(), "no such file");
        return std::nullopt;
    }
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!size.isValid()) {
        warnOnce(path->string(), "not a readable picture");
        return std::nullopt;
    }
    if (size.width() > MaxPicturePixels || size.height() > MaxPicturePixels) {
        warnOnce(path->string(), "picture too large");
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        warnOnce(path->string(), "not a readable picture");
        return std::nullopt;
    }
    *m_lastPicture = std::move(image);
    return Size {m_lastPicture->width() * TwipsPerPixel, m_lastPicture->height() * TwipsPerPixel};
}

Size QtToolkit::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return {pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel};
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

void QtToolkit::warnOnce(const std::string &file, const char *reason)
{
    if (!m_warned.insert(file).second)
        return;
    std::fprintf(stderr, "cardtrainer: cannot show picture %s: %s\n", file.c_str(), reason);
}

} // namespace ct
