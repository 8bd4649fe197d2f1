// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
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

// Sets the window icon once the first window has been painted. Looking the icon up in the icon
// theme reads the theme's index and decodes the picture: done earlier, it would hold back the
// first window's contents. An icon set on the application reaches the windows already shown.
class IconAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the whole window is painted and on the screen.
            QTimer::singleShot(
                0, [] { QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cardtrainer"), QIcon(QStringLiteral(":/icons/cardtrainer.png")))); });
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

    ct::QtToolkit toolkit(ct::defaultDataDir());
    ct::FrontEnd frontEnd(toolkit);
    IconAfterFirstPaint iconAfterFirstPaint;
    app.installEventFilter(&iconAfterFirstPaint);
    frontEnd.start();
    return QApplication::exec();
}
