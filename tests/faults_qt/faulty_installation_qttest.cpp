// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program on broken installations: a data folder that is missing, pictures that are
// missing, empty, cut short, not JPEGs or claim a huge size, help pages that are missing, empty,
// garbage or a picture. The program keeps running, the card shows without its picture, the help
// viewer shows a short message, and memory stays bounded.

#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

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

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace
{

namespace fs = std::filesystem;

// More than any run of this program needs by far; a picture decoded at the size a damaged header
// claims (60000 x 60000 pixels) would need gigabytes.
constexpr long long MemoryLimitKiB = 500 * 1024;

const fs::path RussianFirst = "QuillmarkDemo/VOCA!-Demo/RDemo/1.JPG";
const fs::path CherokeeFirst = "QuillmarkDemo/VOCA!-Demo/CDemo/11.JPG";
const fs::path ProgramHelp = "QuillmarkDemo/HelpDemo/HelpFiles/Instructions/User.rtf";
const fs::path GermanHelp = "QuillmarkDemo/HelpDemo/HelpFiles/German/GermPro.rtf";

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
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown breakage ") + how));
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
    void brokenHelpPage_data();
    void brokenHelpPage();
    void missingDataFolder_data();
    void missingDataFolder();

private:
    fs::path copyData();
    void start(const fs::path &dataDir);
    void chooseLanguages(const QString &speak, const QString &learn);
    void click(const char *name);
    void askHelp(const QString &answer);
    void checkStillRunning();
    void checkMemory();
    QWidget *cardWindow() const;
    template<class W>
    W *cardControl(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ct::QtToolkit> m_toolkit;
    std::unique_ptr<ct::FrontEnd> m_frontEnd;
};

void FaultyInstallationTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void FaultyInstallationTest::cleanup()
{
    m_frontEnd.reset();
    m_toolkit.reset();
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
    m_toolkit = std::make_unique<ct::QtToolkit>(dataDir);
    m_frontEnd = std::make_unique<ct::FrontEnd>(*m_toolkit);
    m_frontEnd->start();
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

void FaultyInstallationTest::chooseLanguages(const QString &speak, const QString &learn)
{
    QWidget *form1 = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == QLatin1String("Form1"))
            form1 = w;
    QVERIFY(form1 && form1->isVisible());
    for (const auto &[name, text] : {std::pair {QStringLiteral("cboDUlang"), speak}, std::pair {QStringLiteral("cboD2Lang"), learn}}) {
        auto *combo = form1->findChild<QComboBox *>(name);
        QVERIFY(combo && combo->lineEdit());
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
    }
    auto *ok = form1->findChild<QPushButton *>(QStringLiteral("cmdDRip"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(cardWindow());
    QTRY_VERIFY(cardWindow()->isVisible());
}

void FaultyInstallationTest::click(const char *name)
{
    auto *button = cardControl<QPushButton>(name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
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
    QVERIFY(!m_frontEnd->ended());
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
    for (const char *how : {"missing", "empty", "cut_in_header", "cut_in_scan", "not_a_jpeg", "huge_header", "large_header"}) {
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
    const bool russian = learn == QLatin1String("Russian");
    const fs::path data = copyData();
    breakFile(data, russian ? RussianFirst : CherokeeFirst, how);
    start(data);
    chooseLanguages(QStringLiteral("English"), learn);

    // The first word's picture is the broken one: the card shows without it.
    click("cmdNextL");
    checkStillRunning();
    const ct::frmDUseFlash &card = *m_frontEnd->form1().card;
    QCOMPARE(card.Picture1.file().substr(card.Picture1.file().rfind('\\') + 1), russian ? std::string("1.JPG") : std::string("11.JPG"));
    if (partShown) {
        QCOMPARE(card.Picture1.loaded(), !m_toolkit->lastPicture().isNull());
    } else {
        QVERIFY(!card.Picture1.loaded());
        QVERIFY(m_toolkit->lastPicture().isNull());
    }
    QCOMPARE(cardControl<QWidget>("Image1")->isVisible(), true);
    QVERIFY(card.Image1.bitmap >= 101 && card.Image1.bitmap <= 106);

    // The next word's picture is sound and shows; so does the broken one again after BACK.
    click("cmdNextL");
    checkStillRunning();
    QVERIFY(card.Picture1.loaded());
    QVERIFY(!m_toolkit->lastPicture().isNull());
    click("cmdBack1");
    click("cmdBack1");
    click("cmdNextL");
    checkStillRunning();
    checkMemory();
}

void FaultyInstallationTest::brokenHelpPage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("how");
    for (const char *how : {"missing", "empty", "garbage", "unclosed_groups", "a_picture"}) {
        QTest::addRow("program_help_%s", how) << QStringLiteral("p") << QString::fromLatin1(how);
        QTest::addRow("language_help_%s", how) << QStringLiteral("L") << QString::fromLatin1(how);
    }
}

void FaultyInstallationTest::brokenHelpPage()
{
    QFETCH(QString, answer);
    QFETCH(QString, how);
    const fs::path data = copyData();
    const bool program = answer == QLatin1String("p");
    breakFile(data, program ? ProgramHelp : GermanHelp, how);
    start(data);
    chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    click("cmdNextL");

    askHelp(answer);
    checkStillRunning();
    auto *viewer = cardControl<QTextEdit>("RichTextBox1");
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    const QString shown = viewer->toPlainText();
    QVERIFY2(!shown.trimmed().isEmpty(), "the viewer says why there is no page");
    QVERIFY2(shown.size() < 2000, qPrintable(QStringLiteral("the viewer shows %1 characters").arg(shown.size())));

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
    chooseLanguages(QStringLiteral("English"), learn);
    for (int i = 0; i < 3; ++i)
        click("cmdNextL");
    checkStillRunning();
    QVERIFY(!m_frontEnd->form1().card->Picture1.loaded());
    askHelp(QStringLiteral("p"));
    auto *viewer = cardControl<QTextEdit>("RichTextBox1");
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!viewer->toPlainText().trimmed().isEmpty());
    QVERIFY(viewer->toPlainText().size() < 2000);
    checkStillRunning();
    checkMemory();
}

} // namespace

QTEST_MAIN(FaultyInstallationTest)
#include "faulty_installation_qttest.moc"
