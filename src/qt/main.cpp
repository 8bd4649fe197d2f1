// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>

#include <cstdio>
#include <string_view>

namespace
{

// --help and --version only print, so they must work without a display: the window system is
// then not asked for one.
bool asksOnlyToPrint(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--")
            break;
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

// The window icon: the program's own, built in as 64 x 64 RGBA pixels. The icon theme would parse
// its whole index, and decoding a picture would load every image-format plug-in, for an icon the
// program already has; the launcher's entry still names the theme's icon.
QIcon builtInIcon()
{
    constexpr int Side = 64;
    const QByteArray pixels = QResource(QStringLiteral(":/icons/cardtrainer-64.rgba")).uncompressedData();
    if (pixels.size() != Side * Side * 4)
        return {};
    return QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()), Side, Side, QImage::Format_RGBA8888).copy()));
}

// Sets the window icon once the first window has been painted, so that it never holds back the
// first window's contents. An icon set on the application reaches the windows already shown.
class IconAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the whole window is painted and on the screen.
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(builtInIcon()); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (asksOnlyToPrint(argc, argv))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cardtrainer"));
    QApplication::setApplicationVersion(QStringLiteral(CT_VERSION));
    // Ties the windows to the installed desktop entry (its icon and name in docks and switchers).
    QGuiApplication::setDesktopFileName(QStringLiteral("cardtrainer"));

    // Qt has already taken its own options (-platform, -display, ...) out of the arguments.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Flash-card trainer for a small vocabulary in eight languages."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "cardtrainer: unexpected argument '%s'; see --help\n", qPrintable(parser.positionalArguments().front()));
        return 1;
    }

    // The run ends by EXIT or a close box, which the program handles, not by a hidden window.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path dataDir = ct::defaultDataDir();
    if (dataDir.empty())
        std::fprintf(stderr, "cardtrainer: data folder not found; pictures and help pages will be missing\n");

    ct::QtToolkit toolkit(dataDir);
    ct::FrontEnd frontEnd(toolkit);
    IconAfterFirstPaint iconAfterFirstPaint;
    app.installEventFilter(&iconAfterFirstPaint);
    frontEnd.start();
    return QApplication::exec();
}
