// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program on broken installations: a data folder that is missing, spelled in upper
// case or below a folder whose name is not UTF-8; pictures that are missing, empty, cut short,
// not JPEGs, claim a huge size, are a named pipe, a folder or unreadable; help pages that are
// missing, empty, garbage, a picture, a named pipe, a folder, unreadable or one endless list
// label. The program keeps running and its main thread answers within a second of every action,
// the card shows without its picture and says which one, the help viewer shows a short message,
// and memory stays bounded.

#include "qt/control_widgets.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include "support/locale_switch.h"
#include "support/window_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// More than any run of this program needs by far; a picture decoded at the size a damaged header
// claims (60000 x 60000 pixels) would need gigabytes.
#if defined(__SANITIZE_ADDRESS__)
#define CT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CT_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef CT_ADDRESS_SANITIZER
// AddressSanitizer keeps freed blocks in a quarantine of 256 MiB and adds its shadow memory, so
// the same run peaks higher; still far below a picture decoded at a damaged header's size.
constexpr long long MemoryLimitKiB = 1024 * 1024;
#else
constexpr long long MemoryLimitKiB = 500 * 1024;
#endif

const fs::path RussianFirst = "QuillmarkDemo/VOCA!-Demo/RDemo/1.JPG";
const fs::path CherokeeFirst = "QuillmarkDemo/VOCA!-Demo/CDemo/11.JPG";
const fs::path ProgramHelp = "QuillmarkDemo/HelpDemo/HelpFiles/Instructions/User.rtf";
const fs::path GermanHelp = "QuillmarkDemo/HelpDemo/HelpFiles/German/GermPro.rtf";

// A user action on the main thread must come back within this time. It is a watchdog, not a
// speed test: every action here takes milliseconds, and one that blocks (a named pipe opened for
// reading waits for a writer for ever) is caught instead of hanging the test run. Under
// AddressSanitizer the click that opens the 1 MB help page, which reads the page and paints it
// before it returns, took 1.0 s on a slow machine.
#ifdef CT_ADDRESS_SANITIZER
constexpr std::chrono::seconds AnswerLimit {5};
#else
constexpr std::chrono::seconds AnswerLimit {1};
#endif

// Watches one action on the main thread from a thread of its own. The main thread cannot report
// anything while it is stuck, so the watchdog ends the test program with a message.
class Watchdog
{
public:
    explicit Watchdog(std::string action) : m_action(std::move(action)), m_thread([this] { watch(); }) { }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, AnswerLimit, [this] { return m_done; }))
            return;
        std::fprintf(stderr, "FAIL!  : the main thread did not answer within %lld s of: %s\n", static_cast<long long>(AnswerLimit.count()), m_action.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::string m_action;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// A line of /proc/self/status in KiB (VmRSS now, VmHWM the peak).
long long statusKiB(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stoll(line.substr(key.size() + 1));
    return -1;
}

std::string readFile(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string noise(std::size_t size)
{
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Root reads a file without read permission all the same; the row read_error stands in for it.
bool readableAnyway(const QString &how)
{
    return how == QLatin1String("unreadable") && ::geteuid() == 0;
}

// Breaks a file of the copied data folder in one way.
void breakFile(const fs::path &data, const fs::path &relative, const QString &how)
{
    const fs::path file = data / relative;
    const std::string bytes = readFile(file);
    if (how == QLatin1String("missing")) {
        fs::remove(file);
    } else if (how == QLatin1String("empty")) {
        writeFile(file, {});
    } else if (how == QLatin1String("cut_in_header")) {
        writeFile(file, bytes.substr(0, 100));
    } else if (how == QLatin1String("cut_in_scan")) {
        writeFile(file, bytes.substr(0, bytes.size() * 2 / 3));
    } else if (how == QLatin1String("not_a_jpeg")) {
        writeFile(file, "\x89PNG\r\n\x1a\n this is not a picture at all");
    } else if (how == QLatin1String("huge_header") || how == QLatin1String("large_header")) {
        // The frame header (SOF0 or SOF2) holds height and width after the marker, length and
        // precision: 60000 pixels is beyond any picture the program takes, 8000 at its limit.
        const int pixels = how == QLatin1String("huge_header") ? 60000 : 8000;
        std::string patched = bytes;
        std::size_t sof = patched.find("\xFF\xC0");
        if (sof == std::string::npos)
            sof = patched.find("\xFF\xC2");
        QVERIFY(sof != std::string::npos && sof + 9 <= patched.size());
        for (std::size_t at : {sof + 5, sof + 7}) {
            patched[at] = static_cast<char>(pixels >> 8);
            patched[at + 1] = static_cast<char>(pixels & 0xFF);
        }
        writeFile(file, patched);
    } else if (how == QLatin1String("garbage")) {
        writeFile(file, noise(20000));
    } else if (how == QLatin1String("unclosed_groups")) {
        writeFile(file, std::string("{\\rtf1 ") + std::string(5000, '{') + "text");
    } else if (how == QLatin1String("a_picture")) {
        fs::copy_file(data / RussianFirst, file, fs::copy_options::overwrite_existing);
    } else if (how == QLatin1String("named_pipe")) {
        fs::remove(file);
        QCOMPARE(::mkfifo(file.c_str(), 0644), 0);
    } else if (how == QLatin1String("folder")) {
        fs::remove(file);
        fs::create_directory(file);
    } else if (how == QLatin1String("link_loop")) {
        fs::remove(file);
        fs::create_symlink(file.filename(), file);
    } else if (how == QLatin1String("unreadable")) {
        fs::permissions(file, fs::perms::none);
    } else if (how == QLatin1String("read_error")) {
        // Opens, is a regular file, and every read fails (EIO): the process's own memory at
        // address 0. Unlike a file without read permission, root cannot read it either.
        fs::remove(file);
        fs::create_symlink("/proc/self/mem", file);
    } else if (how == QLatin1String("long_list_label")) {
        // One list label as long as a page may be: shown whole, it kept the window from
        // answering for minutes.
        writeFile(file, "{\\rtf1 {\\pntext " + std::string(1024 * 1024 - 32, 'W') + "}\\par}");
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown breakage ") + how));
    }
}

// The cause a message names for a broken file, where one is certain.
QString causeOf(const QString &how)
{
    if (how == QLatin1String("missing"))
        return QStringLiteral("no such file");
    if (how == QLatin1String("link_loop"))
        return QStringLiteral("symbolic links in a loop");
    if (how == QLatin1String("named_pipe") || how == QLatin1String("folder"))
        return QStringLiteral("not a file");
    if (how == QLatin1String("huge_header"))
        return QStringLiteral("picture too large");
    return {};
}

// A copy of the data folder with every name in upper case, as copied from a CD or a FAT stick.
void copyUpperCase(const fs::path &from, const fs::path &to)
{
    fs::create_directories(to);
    for (const fs::directory_entry &entry : fs::directory_iterator(from)) {
        std::string name = entry.path().filename().string();
        for (char &c : name)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (entry.is_directory())
            copyUpperCase(entry.path(), to / name);
        else
            fs::copy_file(entry.path(), to / name);
    }
}

class FaultyInstallationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void brokenPicture_data();
    void brokenPicture();
    void brokenTextAlternative_data();
    void brokenTextAlternative();
    void brokenHelpPage_data();
    void brokenHelpPage();
    void missingDataFolder_data();
    void missingDataFolder();
    void upperCaseDataFolder_data();
    void upperCaseDataFolder();
    void prefixNotUtf8();

private:
    fs::path copyData();
    void start(const fs::path &dataDir);
    void click(const char *name);
    void askHelp(const QString &answer);
    void checkStillRunning();
    void checkMemory();
    void learnRussianAndAskHelp(const fs::path &data);
    QWidget *cardWindow() const;
    template<class W>
    W *cardControl(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowRun> m_run;
};

void FaultyInstallationTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void FaultyInstallationTest::cleanup()
{
    m_run.reset();
    m_dir.reset();
}

fs::path FaultyInstallationTest::copyData()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const fs::path data = fs::path(m_dir->path().toStdString()) / "data";
    fs::copy(CT_DATA_DIR, data, fs::copy_options::recursive);
    return data;
}

void FaultyInstallationTest::start(const fs::path &dataDir)
{
    m_run = std::make_unique<WindowRun>(dataDir);
}

QWidget *FaultyInstallationTest::cardWindow() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("frmDUseFlash"))
            return w;
    return nullptr;
}

template<class W>
W *FaultyInstallationTest::cardControl(const char *name) const
{
    QWidget *card = cardWindow();
    return card ? card->findChild<W *>(QLatin1String(name)) : nullptr;
}

void FaultyInstallationTest::click(const char *name)
{
    auto *button = cardControl<QPushButton>(name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    const Watchdog watchdog(std::string("a click on ") + name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// HELP asks in a modal input box; the answer is typed once the box is up.
void FaultyInstallationTest::askHelp(const QString &answer)
{
    bool answered = false;
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, answer, &answered] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->setTextValue(answer);
        box->accept();
        answered = true;
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
    click("cmdOpenItem");
    QVERIFY(answered);
}

void FaultyInstallationTest::checkStillRunning()
{
    QVERIFY(!m_run->frontEnd.ended());
    QWidget *card = cardWindow();
    QVERIFY(card && card->isVisible());
    // Painting the whole window draws every control, the picture box without a picture too.
    QVERIFY(!card->grab().isNull());
}

void FaultyInstallationTest::checkMemory()
{
    const long long now = statusKiB("VmRSS");
    const long long peak = statusKiB("VmHWM");
    QVERIFY(now > 0 && peak > 0);
    QVERIFY2(peak < MemoryLimitKiB, qPrintable(QStringLiteral("peak resident memory %1 KiB").arg(peak)));
}

void FaultyInstallationTest::brokenPicture_data()
{
    QTest::addColumn<QString>("learn");
    QTest::addColumn<QString>("how");
    // A file cut in its scan data, or one whose header claims more pixels than its data holds,
    // may show the part Qt's JPEG reader could decode, which is as good an answer as none.
    QTest::addColumn<bool>("partShown");
    for (const char *how : {"missing", "empty", "cut_in_header", "cut_in_scan", "not_a_jpeg", "huge_header", "large_header", "named_pipe", "folder",
             "link_loop", "unreadable", "read_error"}) {
        const bool partShown = std::string_view(how) == "cut_in_scan" || std::string_view(how) == "large_header";
        QTest::addRow("russian_%s", how) << QStringLiteral("Russian") << QString::fromLatin1(how) << partShown;
        QTest::addRow("cherokee_%s", how) << QStringLiteral("Cherokee") << QString::fromLatin1(how) << partShown;
    }
}

void FaultyInstallationTest::brokenPicture()
{
    QFETCH(QString, learn);
    QFETCH(QString, how);
    QFETCH(bool, partShown);
    if (readableAnyway(how))
        QSKIP("root reads a file without read permission all the same");
    const bool russian = learn == QLatin1String("Russian");
    const fs::path data = copyData();
    breakFile(data, russian ? RussianFirst : CherokeeFirst, how);
    start(data);
    m_run->chooseLanguages(QStringLiteral("English"), learn);

    // The first word's picture is the broken one: the card shows without it.
    click("cmdNextL");
    checkStillRunning();
    const ct::frmDUseFlash &card = *m_run->frontEnd.form1().card;
    QCOMPARE(card.Picture1.file().substr(card.Picture1.file().rfind('\\') + 1), russian ? std::string("1.JPG") : std::string("11.JPG"));
    auto *box = cardControl<ct::PictureView>("Picture1");
    QVERIFY(box);
    if (partShown) {
        QCOMPARE(card.Picture1.loaded(), !box->pictureSize().isEmpty());
    } else {
        QVERIFY(!card.Picture1.loaded());
        QVERIFY(box->pictureSize().isEmpty());
        // The picture box says which picture it could not show, and why.
        QVERIFY(box->isVisible());
        const QString fileName = russian ? QStringLiteral("1.JPG") : QStringLiteral("11.JPG");
        QVERIFY2(box->problem().contains(QLatin1Char('/') + fileName + QStringLiteral(" (")), qPrintable(box->problem()));
        if (const QString cause = causeOf(how); !cause.isEmpty())
            QVERIFY2(box->problem().endsWith(QStringLiteral(" (") + cause + QLatin1Char(')')), qPrintable(box->problem()));
        QCOMPARE(box->toolTip(), box->problem());
    }
    QCOMPARE(cardControl<QWidget>("Image1")->isVisible(), true);
    QVERIFY(card.Image1.bitmap >= 101 && card.Image1.bitmap <= 106);

    // The next word's picture is sound and shows; so does the broken one again after BACK.
    click("cmdNextL");
    checkStillRunning();
    QVERIFY(card.Picture1.loaded());
    QVERIFY(!box->pictureSize().isEmpty());
    QVERIFY(box->problem().isEmpty());
    click("cmdBack1");
    click("cmdBack1");
    click("cmdNextL");
    checkStillRunning();
    checkMemory();
}

// The text a screen reader says for a word picture lives beside it; a broken one must not stall
// the window either, and the picture is then named by its number.
void FaultyInstallationTest::brokenTextAlternative_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"missing", "named_pipe", "folder", "read_error"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void FaultyInstallationTest::brokenTextAlternative()
{
    QFETCH(QString, how);
    const fs::path data = copyData();
    breakFile(data, fs::path(RussianFirst).replace_extension(".txt"), how);
    start(data);
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"));
    click("cmdNextL");
    checkStillRunning();
    auto *box = cardControl<ct::PictureView>("Picture1");
    QVERIFY(box && box->isVisible());
    QVERIFY(m_run->frontEnd.form1().card->Picture1.loaded());
    QVERIFY2(box->accessibleName().contains(QStringLiteral("Word picture 1")), qPrintable(box->accessibleName()));
    click("cmdNextL");
    // The next picture brings its own text again.
    QVERIFY2(box->accessibleName().contains(QString::fromUtf8(readFile(data / "QuillmarkDemo/VOCA!-Demo/RDemo/2.txt")).trimmed()),
        qPrintable(box->accessibleName()));
}

void FaultyInstallationTest::brokenHelpPage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("how");
    for (const char *how :
        {"missing", "empty", "garbage", "unclosed_groups", "a_picture", "named_pipe", "folder", "link_loop", "unreadable", "read_error", "long_list_label"}) {
        QTest::addRow("program_help_%s", how) << QStringLiteral("p") << QString::fromLatin1(how);
        QTest::addRow("language_help_%s", how) << QStringLiteral("L") << QString::fromLatin1(how);
    }
}

void FaultyInstallationTest::brokenHelpPage()
{
    QFETCH(QString, answer);
    QFETCH(QString, how);
    if (readableAnyway(how))
        QSKIP("root reads a file without read permission all the same");
    const fs::path data = copyData();
    const bool program = answer == QLatin1String("p");
    breakFile(data, program ? ProgramHelp : GermanHelp, how);
    start(data);
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    click("cmdNextL");

    askHelp(answer);
    checkStillRunning();
    auto *viewer = cardControl<QTextEdit>("RichTextBox1");
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    const QString shown = viewer->toPlainText();
    QVERIFY2(!shown.trimmed().isEmpty(), "the viewer says why there is no page");
    if (how == QLatin1String("long_list_label")) {
        // The beginning of the label shows, no more than a paragraph can hold, and a note that
        // the rest could not be read.
        QVERIFY2(shown.size() <= 4096 + 200, qPrintable(QStringLiteral("the viewer shows %1 characters").arg(shown.size())));
        QVERIFY(shown.contains(QStringLiteral("could not be read")));
    } else {
        QVERIFY2(shown.size() < 2000, qPrintable(QStringLiteral("the viewer shows %1 characters").arg(shown.size())));
        const QString file = QString::fromStdString((program ? ProgramHelp : GermanHelp).filename().string());
        QVERIFY2(shown.startsWith(QStringLiteral("Help page ")) && shown.contains(file), qPrintable(shown));
        // Only a page that is not there is "not found"; any other names its cause.
        QCOMPARE(shown.startsWith(QStringLiteral("Help page not found")), how == QLatin1String("missing"));
        if (const QString cause = causeOf(how); !cause.isEmpty())
            QVERIFY2(shown.endsWith(how == QLatin1String("missing") ? file : QStringLiteral(" (") + cause + QLatin1Char(')')), qPrintable(shown));
    }

    // The run goes on: the next word hides the viewer, and the other page still opens.
    click("cmdNextL");
    QVERIFY(!viewer->isVisible());
    askHelp(program ? QStringLiteral("L") : QStringLiteral("p"));
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->toPlainText().trimmed().isEmpty());
    checkStillRunning();
    checkMemory();
}

void FaultyInstallationTest::missingDataFolder_data()
{
    QTest::addColumn<QString>("learn");
    QTest::newRow("russian") << QStringLiteral("Russian");
    QTest::newRow("cherokee") << QStringLiteral("Cherokee");
    QTest::newRow("german") << QStringLiteral("German");
}

void FaultyInstallationTest::missingDataFolder()
{
    QFETCH(QString, learn);
    m_dir = std::make_unique<QTemporaryDir>();
    start(fs::path(m_dir->path().toStdString()) / "no-such-folder");
    m_run->chooseLanguages(QStringLiteral("English"), learn);
    for (int i = 0; i < 3; ++i)
        click("cmdNextL");
    checkStillRunning();
    QVERIFY(!m_run->frontEnd.form1().card->Picture1.loaded());
    askHelp(QStringLiteral("p"));
    auto *viewer = cardControl<QTextEdit>("RichTextBox1");
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!viewer->toPlainText().trimmed().isEmpty());
    QVERIFY(viewer->toPlainText().size() < 2000);
    checkStillRunning();
    checkMemory();
}

// A sound installation, however its folder is spelled: the first Russian picture shows, and so
// does the program help.
void FaultyInstallationTest::learnRussianAndAskHelp(const fs::path &data)
{
    start(data);
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"));
    click("cmdNextL");
    checkStillRunning();
    const ct::frmDUseFlash &card = *m_run->frontEnd.form1().card;
    const QString problem = cardControl<ct::PictureView>("Picture1")->problem();
    QVERIFY2(card.Picture1.loaded() && problem.isEmpty(), qPrintable(problem));
    QVERIFY(!cardControl<ct::PictureView>("Picture1")->pictureSize().isEmpty());

    askHelp(QStringLiteral("p"));
    auto *viewer = cardControl<QTextEdit>("RichTextBox1");
    QVERIFY(viewer && viewer->isVisible());
    const QString shown = viewer->toPlainText();
    QVERIFY2(!shown.startsWith(QStringLiteral("Help page ")) && shown.size() > 200, qPrintable(shown.left(300)));
    checkStillRunning();
    checkMemory();
}

void FaultyInstallationTest::upperCaseDataFolder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("c_utf8") << QStringLiteral("C.UTF-8");
    // Under a Turkish locale the C library folds I to a dotless i, and i to a dotted I.
    QTest::newRow("tr_tr_utf8") << QStringLiteral("tr_TR.UTF-8");
}

void FaultyInstallationTest::upperCaseDataFolder()
{
    QFETCH(QString, locale);
    m_dir = std::make_unique<QTemporaryDir>();
    const fs::path data = fs::path(m_dir->path().toStdString()) / "data";
    copyUpperCase(CT_DATA_DIR, data);
    QVERIFY(fs::exists(data / "QUILLMARKDEMO" / "VOCA!-DEMO" / "RDEMO" / "1.JPG"));
    const ct::test::LocaleSwitch inForce(locale.toStdString());
    QVERIFY2(inForce.active(), qPrintable(locale + QStringLiteral(" is neither installed nor can be built with localedef")));
    learnRussianAndAskHelp(data);
}

// An installation below a folder whose name is not UTF-8 ("caf" and the Latin-1 e acute).
void FaultyInstallationTest::prefixNotUtf8()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const fs::path data = fs::path(m_dir->path().toStdString()) / "caf\xe9" / "share" / "cardtrainer";
    fs::create_directories(data.parent_path());
    fs::copy(CT_DATA_DIR, data, fs::copy_options::recursive);
    learnRussianAndAskHelp(data);
}

} // namespace

QTEST_MAIN(FaultyInstallationTest)
#include "faulty_installation_qttest.moc"
