// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "qt/clean_text.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "qt/qt_translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace
{

// Qt's own options, which QApplication takes out of the arguments, and whether a value follows.
// Qt reads them with one dash or two.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"widgetcount", false},
};

// How many arguments Qt's option at argv[i] takes up, itself included; 0 when it is not one of Qt's.
int qtOptionLength(int i, int argc, char **argv)
{
    std::string_view arg(argv[i]);
    if (!arg.starts_with('-'))
        return 0;
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    if (arg.starts_with("qmljsdebugger=") || arg.starts_with("style=") || arg.starts_with("stylesheet="))
        return 1;
    for (const QtOption &option : QtOptions) {
        if (arg == option.name)
            return option.takesValue && i + 1 < argc ? 2 : 1;
    }
    return 0;
}

// Whether the run only prints: --help, --version, or a command line the program does not take,
// which gets its own message. Such a run needs no display, so the window system is not asked for
// one. The arguments for it are the given ones without Qt's options, so that a -platform does not
// bring the window system back.
bool asksOnlyToPrint(int argc, char **argv, std::vector<char *> &printArgs)
{
    printArgs.assign(argv, argv + 1);
    bool runsWindows = true;
    for (int i = 1; i < argc;) {
        if (const int length = qtOptionLength(i, argc, argv); length > 0) {
            i += length;
            continue;
        }
        // A "--" that ends the options with nothing after it leaves a plain start.
        if (std::string_view(argv[i]) == "--" && i + 1 == argc)
            break;
        // The program's own option for a run with windows.
        if (std::string_view(argv[i]) == "--speak") {
            printArgs.push_back(argv[i++]);
            continue;
        }
        runsWindows = false;
        printArgs.push_back(argv[i++]);
    }
    printArgs.push_back(nullptr);
    return !runsWindows;
}

// Until the window system is reached, Qt ends a run it cannot start (no display, or one that does
// not answer) with an abort and a page of advice. The user gets one line naming each display that
// was tried (a Wayland socket, an X display, both), and status 1. Qt's warnings of those moments are
// held back until the start succeeds, then passed on.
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
        if (type == QtFatalMsg) {
            // The names come from the environment and may hold anything, a terminal's commands too.
            std::fprintf(stderr, "cardtrainer: cannot open the display %s\n", ct::escapedForMessage(displaysTried().toStdString()).c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        static const QString Prefix = QStringLiteral("could not connect to display ");
        if (message.startsWith(Prefix))
            s_display = message.mid(Prefix.size()).trimmed();
        // Qt names each platform plug-in that it loaded and that could not start, in the order tried.
        static const QString Tried = QStringLiteral("Could not load the Qt platform plugin \"");
        if (message.startsWith(Tried))
            s_tried << message.mid(Tried.size()).section(QLatin1Char('"'), 0, 0);
        static const QString Missing = QStringLiteral("Could not find the Qt platform plugin \"");
        if (message.startsWith(Missing))
            s_missing << message.mid(Missing.size()).section(QLatin1Char('"'), 0, 0);
        s_held.push_back({type, context.category, message});
    }

    static QString xDisplayTried()
    {
        if (!s_display.isEmpty())
            return s_display;
        const QByteArray display = qgetenv("DISPLAY");
        return display.isEmpty() ? QStringLiteral("(DISPLAY is not set)") : QString::fromLocal8Bit(display);
    }

    static QString waylandDisplayTried()
    {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return display.isEmpty() ? QStringLiteral("wayland-0 (WAYLAND_DISPLAY is not set)") : QString::fromLocal8Bit(display);
    }

    // "Wayland wayland-0 (WAYLAND_DISPLAY is not set), X :0" where Qt tried both; the X display
    // alone where Qt said nothing of what it tried.
    static QString displaysTried()
    {
        QString missing;
        for (const QString &plugin : std::as_const(s_missing))
            missing += QStringLiteral("; Qt's platform plug-in %1 is not installed").arg(plugin);
        if (s_tried.isEmpty() || s_tried == QStringList {QStringLiteral("xcb")})
            return xDisplayTried() + missing;
        QStringList names;
        for (const QString &plugin : std::as_const(s_tried)) {
            if (plugin == QStringLiteral("xcb"))
                names << QStringLiteral("X ") + xDisplayTried();
            else if (plugin.startsWith(QStringLiteral("wayland")))
                names << QStringLiteral("Wayland ") + waylandDisplayTried();
            else
                names << QStringLiteral("of the platform ") + plugin;
        }
        return names.join(QStringLiteral(", ")) + missing;
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_starting = true;
    static inline QString s_display;
    static inline QStringList s_tried;
    static inline QStringList s_missing;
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

// What --help tells beyond the options, in the user's language; the man page is made from the
// English. A key longer than the English ones has a line of its own.
struct HelpKey {
    const char *keys;
    const char *does; // a caption of the window stays as it is
};
constexpr HelpKey HelpKeys[] = {
    {QT_TRANSLATE_NOOP("CommandLine", "Right arrow"),
        QT_TRANSLATE_NOOP("CommandLine", "NEXT WORD; in a practice list where NEXT WORD is disabled,\nthe list's Next Word")},
    {QT_TRANSLATE_NOOP("CommandLine", "Left arrow"), "BACK"},
    {QT_TRANSLATE_NOOP("CommandLine", "Down arrow, held"), QT_TRANSLATE_NOOP("CommandLine", "the translation, as holding the right mouse button on NEXT WORD")},
    {QT_TRANSLATE_NOOP("CommandLine", "Up arrow"),
        QT_TRANSLATE_NOOP("CommandLine", "says the word aloud (a click on the card does too); while the\ntranslation shows, the translation after it")},
    {QT_TRANSLATE_NOOP("CommandLine", "F1"), "HELP"},
    {QT_TRANSLATE_NOOP("CommandLine", "Space, Enter"),
        QT_TRANSLATE_NOOP("CommandLine", "presses the focused button; on TAB, holds it down while the\nkey is held")},
    {QT_TRANSLATE_NOOP("CommandLine", "Tab, Shift+Tab"), QT_TRANSLATE_NOOP("CommandLine", "moves the focus from control to control")},
    {QT_TRANSLATE_NOOP("CommandLine", "arrows, Page Up, Page Down"), QT_TRANSLATE_NOOP("CommandLine", "on the open help page: scroll it")},
    {QT_TRANSLATE_NOOP("CommandLine", "Esc"), QT_TRANSLATE_NOOP("CommandLine", "on the open help page: puts it away, as NEXT WORD does")},
};
// The widest keys that share their line with what they do.
constexpr qsizetype HelpKeyWidth = 16;

QString moreHelp()
{
    QString help = QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "The card window's keyboard:") + QLatin1Char('\n');
    for (const HelpKey &key : HelpKeys) {
        const QString keys = QCoreApplication::translate("CommandLine", key.keys);
        // What a key does may go on over further lines, which keep to its column.
        const QString does
            = QCoreApplication::translate("CommandLine", key.does).replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(HelpKeyWidth + 4, QLatin1Char(' ')));
        const QString column
            = keys.size() <= HelpKeyWidth ? keys.leftJustified(HelpKeyWidth + 2) : keys + QLatin1Char('\n') + QString(HelpKeyWidth + 4, QLatin1Char(' '));
        help += QStringLiteral("  ") + column + does + QLatin1Char('\n');
    }
    help += QCoreApplication::translate("CommandLine",
        "A key works only while its button is enabled and shown. While the speed slider\n"
        "or an open help page has the focus, the arrow keys move it instead; elsewhere\n"
        "they never move the focus. A help page\n"
        "that opens takes the focus; Esc puts it away.\n");
    help += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Hearing the words:") + QLatin1Char('\n');
    help += QCoreApplication::translate("CommandLine",
        "Each word is said in the voice of its language through the desktop's speech\n"
        "service (speech-dispatcher with espeak-ng): Russian from the picture's text,\n"
        "Cherokee by its syllable name. Morse Code is played as tones of 700 Hz at 20\n"
        "words a minute. With --speak every new card is said as it appears, also when\n"
        "the timer flips it; a new card stops the word before it. Where the speech\n"
        "service, a voice for the language or the sound server is missing, the program\n"
        "says so once and goes on without sound.\n");
    help += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Data folder:") + QLatin1Char('\n');
    help += QCoreApplication::translate("CommandLine",
        "The word pictures of Russian and Cherokee and the help pages are read from the\n"
        "folder data/ beside the program or, when installed, from ../share/cardtrainer\n"
        "beside its bin/ folder (/usr/share/cardtrainer for /usr/bin/cardtrainer).\n"
        "Without it the program still runs, and the cards show without pictures.\n"
        "The program writes no files and keeps nothing from one run to the next.\n");
    return help;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> printArgs;
    if (asksOnlyToPrint(argc, argv, printArgs)) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        argc = int(printArgs.size()) - 1;
        argv = printArgs.data();
    }
    StartupMessages startupMessages;
    QApplication app(argc, argv);
    startupMessages.started();
    // Before the command line is read, so that Qt's words in --help and in its errors come in the
    // user's language.
    ct::installTranslations();
    QApplication::setApplicationName(QStringLiteral("cardtrainer"));
    QApplication::setApplicationVersion(QStringLiteral(CT_VERSION));
    // Ties the windows to the installed desktop entry (its icon and name in docks and switchers).
    QGuiApplication::setDesktopFileName(QStringLiteral("cardtrainer"));

    // Qt has already taken its own options (-platform, -display, ...) out of the arguments.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Flash-card trainer for a small vocabulary in eight languages.\n\n"
        "Name the language you speak and the one you learn (English, German, Spanish,\n"
        "French, Italian, Russian, Cherokee, Morse Code); the program then shows one\n"
        "word at a time on an index card, with its translation on request. NEXT WORD,\n"
        "BACK and TAB step through the twelve words, SHUFFLE draws them in random\n"
        "order, MAKE LIST drills a short list, TIMER flips the cards by itself at the\n"
        "speed of the slider, and HELP opens the help pages."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption speakOption(QStringLiteral("speak"), QCoreApplication::translate("CommandLine", "Say every new card aloud as it appears."));
    parser.addOption(speakOption);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "cardtrainer: %s\n", ct::escapedForMessage(parser.errorText().toStdString()).c_str());
        return 2;
    }
    // An argument beside --help or --version is as wrong as one alone.
    if (!parser.positionalArguments().isEmpty()) {
        const QString argument = QString::fromStdString(ct::escapedForMessage(parser.positionalArguments().front().toStdString()));
        const QString message = QCoreApplication::translate("CommandLine", "unexpected argument '%1'; see --help").arg(argument);
        std::fprintf(stderr, "cardtrainer: %s\n", qPrintable(message));
        return 2;
    }
    // --help adds the keyboard and the data folder to the options; --help-all is Qt's own.
    if (parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(qPrintable(moreHelp()), stdout);
        return 0;
    }
    if (parser.isSet(versionOption) || parser.isSet(QStringLiteral("help-all")))
        parser.process(app);

    // The run ends by EXIT or a close box, which the program handles, not by a hidden window.
    QApplication::setQuitOnLastWindowClosed(false);

    ct::QtToolkit toolkit(ct::defaultDataDir());
    ct::FrontEnd frontEnd(toolkit);
    frontEnd.setSpeakEveryCard(parser.isSet(speakOption));
    IconAfterFirstPaint iconAfterFirstPaint;
    app.installEventFilter(&iconAfterFirstPaint);
    frontEnd.start();
    return QApplication::exec();
}
