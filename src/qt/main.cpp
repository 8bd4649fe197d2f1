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
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

// Until the window system is reached, Qt ends a run it cannot start (no display, or one that does
// not answer) with an abort and a page of advice. The user gets one line naming the display that
// was tried, and status 1. Qt's platform warnings of those moments are held back until the start
// succeeds, then passed on.
class StartupMessages
{
public:
    StartupMessages() { s_previous = qInstallMessageHandler(&StartupMessages::handle); }
    ~StartupMessages() { started(); }
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

    void started()
    {
        if (!s_starting)
            return;
        s_starting = false;
        qInstallMessageHandler(s_previous);
        for (const Held &held : s_held)
            s_previous(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.message);
        s_held.clear();
    }

private:
    struct Held {
        QtMsgType type;
        const char *category; // a logging category's name, which lives as long as the program
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const bool platform = context.category && std::string_view(context.category).starts_with("qt.qpa");
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "cardtrainer: cannot open the display %s\n", qPrintable(displayTried()));
            std::fflush(stderr);
            std::_Exit(1);
        }
        if (!platform) {
            s_previous(type, context, message);
            return;
        }
        static const QString Prefix = QStringLiteral("could not connect to display ");
        if (message.startsWith(Prefix))
            s_display = message.mid(Prefix.size()).trimmed();
        s_held.push_back({type, context.category, message});
    }

    static QString displayTried()
    {
        if (!s_display.isEmpty())
            return s_display;
        const QByteArray display = qgetenv("DISPLAY");
        return display.isEmpty() ? QStringLiteral("(DISPLAY is not set)") : QString::fromLocal8Bit(display);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_starting = true;
    static inline QString s_display;
    static inline std::vector<Held> s_held;
};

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

// What --help tells beyond the options; the man page is made from the same text.
constexpr const char *MoreHelp = R"(
The card window's keyboard:
  Right arrow       NEXT WORD
  Left arrow        BACK
  Down arrow, held  the translation, as holding the right mouse button on NEXT WORD
  F1                HELP
  Space, Enter      presses the focused button; TAB is held down while the key is
  Tab, Shift+Tab    moves the focus from control to control
A key works only while its button is enabled and shown. While the speed slider
or an open help page has the focus, the arrow keys move it instead. A help page
that opens takes the focus; Esc puts it away.

Data folder:
The word pictures of Russian and Cherokee and the help pages are read from the
folder data/ beside the program or, when installed, from ../share/cardtrainer
beside its bin/ folder (/usr/share/cardtrainer for /usr/bin/cardtrainer).
Without it the program still runs, and the cards show without pictures.
The program writes no files and keeps nothing from one run to the next.
)";

} // namespace

int main(int argc, char **argv)
{
    if (asksOnlyToPrint(argc, argv))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    StartupMessages startupMessages;
    QApplication app(argc, argv);
    startupMessages.started();
    QApplication::setApplicationName(QStringLiteral("cardtrainer"));
    QApplication::setApplicationVersion(QStringLiteral(CT_VERSION));
    // Ties the windows to the installed desktop entry (its icon and name in docks and switchers).
    QGuiApplication::setDesktopFileName(QStringLiteral("cardtrainer"));

    // Qt has already taken its own options (-platform, -display, ...) out of the arguments.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Flash-card trainer for a small vocabulary in eight languages.\n\n"
                                                    "Name the language you speak and the one you learn (English, German, Spanish,\n"
                                                    "French, Italian, Russian, Cherokee, Morse Code); the program then shows one\n"
                                                    "word at a time on an index card, with its translation on request. NEXT WORD,\n"
                                                    "BACK and TAB step through the twelve words, SHUFFLE draws them in random\n"
                                                    "order, MAKE LIST drills a short list, TIMER flips the cards by itself at the\n"
                                                    "speed of the slider, and HELP opens the help pages."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    parser.addVersionOption();
    // --help adds the keyboard and the data folder to the options; the rest is Qt's own.
    if (parser.parse(QCoreApplication::arguments()) && parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(MoreHelp, stdout);
        return 0;
    }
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
