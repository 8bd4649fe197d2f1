// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window reads a word picture from disk each time a card loads it, and its text
// alternative once for every card that shows it: a file rewritten, taken away or turned into a
// named pipe between two cards shows as such on the later card.

#include "qt/control_widgets.h"
#include "support/window_run.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// A data folder holding a copy of the shipped word pictures, which a test may change.
struct DataCopy {
    DataCopy() { fs::copy(fs::path(CT_DATA_DIR) / "QuillmarkDemo", fs::path(dir.path().toStdString()) / "QuillmarkDemo", fs::copy_options::recursive); }
    QString folder(const QString &pictures = QStringLiteral("RDemo")) const { return dir.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/") + pictures); }
    QString file(const QString &name) const { return folder() + QLatin1Char('/') + name; }
    QTemporaryDir dir;
};

QImage filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool writePicture(const QString &file, const QImage &image)
{
    QFile::remove(file);
    QImageWriter writer(file, "jpeg");
    writer.setQuality(100);
    return writer.write(image);
}

bool writeText(const QString &file, const QByteArray &text)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size();
}

// What the picture box shows: its picture's size and middle pixel, or its short line and tool
// tip; and the words a screen reader says for it.
QString shown(ct::PictureView &view)
{
    const QImage image = view.grab().toImage();
    const QString picture = view.pictureSize().isEmpty() ? view.shortLine() + QStringLiteral(": ") + view.problem()
                                                         : QStringLiteral("%1 x %2").arg(view.pictureSize().width()).arg(view.pictureSize().height());
    const QColor middle = view.pictureSize().isEmpty() ? QColor() : image.pixelColor(view.pictureSize().width() / 2, view.pictureSize().height() / 2);
    return picture + QStringLiteral(" ") + (middle.isValid() && middle.blue() > 150 && middle.red() < 60 ? QStringLiteral("blue ") : QString()) + view.text();
}

// The files of a folder opened since the watch began, by name.
class OpenedFiles
{
public:
    explicit OpenedFiles(const QString &folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Closes too: two opens of one file in a row, unread, would be told as one.
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenedFiles()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenedFiles(const OpenedFiles &) = delete;
    OpenedFiles &operator=(const OpenedFiles &) = delete;
    bool watching() const { return m_fd >= 0; }

    const std::map<std::string, int> &sofar()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && (event->mask & IN_OPEN))
                    ++m_opened[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_opened;
    }
    int count(const std::string &name)
    {
        const auto &opened = sofar();
        const auto found = opened.find(name);
        return found == opened.end() ? 0 : found->second;
    }

private:
    int m_fd;
    std::map<std::string, int> m_opened;
};

} // namespace

class PictureFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aLaterCardShowsTheFilesAsTheyAreThen_data();
    void aLaterCardShowsTheFilesAsTheyAreThen();
    void aPictureDecodedAheadShowsItsFileAsItIsThen();
    void everyEventReadsThePictureAfresh();
    void aCardReadsItsPictureOnEveryLoadAndItsTextOnce_data();
    void aCardReadsItsPictureOnEveryLoadAndItsTextOnce();
    void eachPictureIsDecodedOnce_data();
    void eachPictureIsDecodedOnce();
};

void PictureFilesTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void PictureFilesTest::aLaterCardShowsTheFilesAsTheyAreThen_data()
{
    QTest::addColumn<QString>("change"); // what happens to picture 1 while picture 2 is shown
    QTest::addColumn<QString>("expected"); // picture 1 shown again by BACK
    QTest::newRow("picture_rewritten") << QStringLiteral("picture") << QStringLiteral("70 x 20 blue КТО");
    QTest::newRow("text_rewritten") << QStringLiteral("text") << QStringLiteral("113 x 60 НОВОЕ");
    QTest::newRow("picture_removed") << QStringLiteral("removed") << QStringLiteral("Picture not shown: ");
    QTest::newRow("picture_made_a_pipe") << QStringLiteral("pipe") << QStringLiteral("Picture not shown: ");
}

void PictureFilesTest::aLaterCardShowsTheFilesAsTheyAreThen()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);
    DataCopy data;
    WindowRun run(data.dir.path().toStdString());
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"));
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNextL"));
    auto *back = window->findChild<QPushButton *>(QStringLiteral("cmdBack1"));
    auto *view = window->findChild<ct::PictureView *>(QStringLiteral("Picture1"));
    QVERIFY(next && back && view);
    const ct::PictureBox &model = run.card()->Picture1;

    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY2(model.file().ends_with("\\1.JPG"), model.file().c_str());
    QCOMPARE(shown(*view), QStringLiteral("113 x 60 КТО"));
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY2(model.file().ends_with("\\2.JPG"), model.file().c_str());

    const QString picture = data.file(QStringLiteral("1.JPG"));
    if (change == QStringLiteral("picture"))
        QVERIFY(writePicture(picture, filled(70, 20, QColor(0, 0, 220))));
    else if (change == QStringLiteral("text"))
        QVERIFY(writeText(data.file(QStringLiteral("1.txt")), QByteArrayLiteral("НОВОЕ\n")));
    else if (change == QStringLiteral("removed"))
        QVERIFY(QFile::remove(picture));
    else
        QVERIFY(QFile::remove(picture) && mkfifo(QFile::encodeName(picture).constData(), 0600) == 0);

    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY2(model.file().ends_with("\\1.JPG"), model.file().c_str());
    QVERIFY2(shown(*view).startsWith(expected), qPrintable(shown(*view)));
    if (change == QStringLiteral("pipe"))
        QVERIFY2(view->problem().endsWith(QStringLiteral("(not a file)")), qPrintable(view->problem()));
}

// While the first card is shown, the program reads and decodes the picture NEXT WORD shows after
// it; rewritten after that, the picture still shows as its file is when its card comes.
void PictureFilesTest::aPictureDecodedAheadShowsItsFileAsItIsThen()
{
    DataCopy data;
    WindowRun run(data.dir.path().toStdString());
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"));
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNextL"));
    auto *view = window->findChild<ct::PictureView *>(QStringLiteral("Picture1"));
    QVERIFY(next && view);
    OpenedFiles opened(data.folder());
    QVERIFY(opened.watching());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(shown(*view), QStringLiteral("113 x 60 КТО"));
    QTRY_COMPARE(opened.count("2.JPG"), 1);
    QVERIFY(writePicture(data.file(QStringLiteral("2.JPG")), filled(70, 20, QColor(0, 0, 220))));
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY2(run.card()->Picture1.file().ends_with("\\2.JPG"), run.card()->Picture1.file().c_str());
    QCOMPARE(shown(*view), QStringLiteral("70 x 20 blue ЧТО"));
}

// Each event reads the file again, also when the event before loaded the same picture, and so
// does a handler after its dialog, while which the user may have changed the file.
void PictureFilesTest::everyEventReadsThePictureAfresh()
{
    DataCopy data;
    WindowRun run(data.dir.path().toStdString());
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("Russian"));
    ct::frmDUseFlash &card = *run.card();
    const std::string path = ct::frmDUseFlash::russianPicture(1);
    const QString file = data.file(QStringLiteral("1.JPG"));
    const auto width = [&card] { return ct::qtImage(card.Picture1.picture()).width(); };

    QVERIFY(run.frontEnd.dispatch([&card, &path] { card.Picture1.loadPicture(path); }));
    QCOMPARE(width(), 113);
    QVERIFY(writePicture(file, filled(70, 20, QColor(0, 0, 220))));
    QVERIFY(run.frontEnd.dispatch([&card, &path] { card.Picture1.loadPicture(path); }));
    QCOMPARE(width(), 70);

    QTimer::singleShot(50, QApplication::instance(), [&] {
        QVERIFY(writePicture(file, filled(40, 30, QColor(0, 0, 220))));
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    int before = 0;
    QVERIFY(run.frontEnd.dispatch([&] {
        card.Picture1.loadPicture(path);
        before = width();
        run.frontEnd.toolkit().inputBox("Type a word", "MAKE LIST");
        card.Picture1.loadPicture(path);
    }));
    QCOMPARE(before, 70);
    QCOMPARE(width(), 40);
}

void PictureFilesTest::aCardReadsItsPictureOnEveryLoadAndItsTextOnce_data()
{
    QTest::addColumn<QString>("learn");
    QTest::addColumn<QString>("pictures"); // the language's folder of pictures
    QTest::addColumn<QString>("button");
    QTest::newRow("russian_next_word") << QStringLiteral("Russian") << QStringLiteral("RDemo") << QStringLiteral("cmdNextL");
    QTest::newRow("russian_back") << QStringLiteral("Russian") << QStringLiteral("RDemo") << QStringLiteral("cmdBack1");
    QTest::newRow("cherokee_next_word") << QStringLiteral("Cherokee") << QStringLiteral("CDemo") << QStringLiteral("cmdNextL");
    QTest::newRow("cherokee_back") << QStringLiteral("Cherokee") << QStringLiteral("CDemo") << QStringLiteral("cmdBack1");
}

// Each load of the click opens the picture file, however often the click loads it, and the card
// reads its text alternative once.
void PictureFilesTest::aCardReadsItsPictureOnEveryLoadAndItsTextOnce()
{
    QFETCH(QString, learn);
    QFETCH(QString, pictures);
    QFETCH(QString, button);
    DataCopy data;
    WindowRun run(data.dir.path().toStdString());
    run.chooseLanguages(QStringLiteral("English"), learn);
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNextL"));
    auto *pressed = window->findChild<QPushButton *>(button);
    QVERIFY(next && pressed);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(next, Qt::LeftButton);
    // The picture after the last card is read ahead meanwhile.
    QTest::qWait(50);
    const ct::PictureBox &model = run.card()->Picture1;
    OpenedFiles opened(data.folder(pictures));
    QVERIFY(opened.watching());
    const unsigned loads = model.loadCount();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QVERIFY(model.loadCount() > loads);
    const std::string name = model.file().substr(model.file().rfind('\\') + 1);
    const std::string text = name.substr(0, name.find('.')) + ".txt";
    const std::map<std::string, int> expected {{name, static_cast<int>(model.loadCount() - loads)}, {text, 1}};
    std::map<std::string, int> seen = opened.sofar();
    // The picture after this card may be read ahead already.
    std::erase_if(seen, [&](const auto &entry) { return entry.first != name && entry.first != text; });
    QString list;
    for (const auto &[file, count] : seen)
        list += QStringLiteral("%1 x%2 ").arg(QString::fromStdString(file)).arg(count);
    QVERIFY2(seen == expected, qPrintable(list));
}

void PictureFilesTest::eachPictureIsDecodedOnce_data()
{
    QTest::addColumn<QString>("learn");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<int>("first"); // the number of the first card's picture
    QTest::newRow("russian") << QStringLiteral("Russian") << QStringLiteral("RDemo") << 1;
    QTest::newRow("cherokee") << QStringLiteral("Cherokee") << QStringLiteral("CDemo") << 11;
}

// The picture after the shown one is decoded while the program waits, and its click uses it; one
// too large to be kept beside the others (9 MB of pixels) is not decoded ahead, for nothing, but
// once on its click, however often the click loads it.
void PictureFilesTest::eachPictureIsDecodedOnce()
{
    QFETCH(QString, learn);
    QFETCH(QString, pictures);
    QFETCH(int, first);
    DataCopy data;
    const auto name = [first](int card) { return QStringLiteral("%1.JPG").arg(first + card); };
    const QString folder = data.folder(pictures);
    QVERIFY(writePicture(folder + QLatin1Char('/') + name(1), filled(1500, 1500, QColor(0, 0, 220))));
    WindowRun run(data.dir.path().toStdString());
    run.chooseLanguages(QStringLiteral("English"), learn);
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    auto *next = window->findChild<QPushButton *>(QStringLiteral("cmdNextL"));
    auto *view = window->findChild<ct::PictureView *>(QStringLiteral("Picture1"));
    QVERIFY(next && view);
    const ct::QtToolkit &toolkit = run.toolkit;
    OpenedFiles opened(folder);
    QVERIFY(opened.watching());

    // The first card, and the large picture after it read ahead but not decoded.
    std::size_t decodes = toolkit.decodeCount();
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY2(run.card()->Picture1.file().ends_with("\\" + name(0).toStdString()), run.card()->Picture1.file().c_str());
    QTRY_COMPARE(opened.count(name(1).toStdString()), 1);
    QCOMPARE(toolkit.decodeCount() - decodes, std::size_t(1));

    decodes = toolkit.decodeCount();
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(view->pictureSize(), QSize(1500, 1500));
    QCOMPARE(toolkit.decodeCount() - decodes, std::size_t(1));

    // The picture after it, small, is decoded ahead, and its card shows it without decoding.
    decodes = toolkit.decodeCount();
    QTRY_COMPARE(opened.count(name(2).toStdString()), 1);
    QCOMPARE(toolkit.decodeCount() - decodes, std::size_t(1));
    decodes = toolkit.decodeCount();
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY2(run.card()->Picture1.file().ends_with("\\" + name(2).toStdString()), run.card()->Picture1.file().c_str());
    QVERIFY(!view->pictureSize().isEmpty());
    QCOMPARE(toolkit.decodeCount() - decodes, std::size_t(0));
}

QTEST_MAIN(PictureFilesTest)
#include "picture_files_qttest.moc"
