// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The same picture file gives the same size through the headless toolkit's JPEG header reader and
// through Qt's image reader, so replay scripts and the window program centre a picture alike.

#include "headless/headless_toolkit.h"
#include "qt/qt_toolkit.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

namespace
{

const std::string RussianFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\";
const std::string CherokeeFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\";
// Where the pictures written by the test lie, under the fixed installation paths.
const std::string WrittenFolder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\Written\\";

QString sizeText(const std::optional<ct::Size> &size)
{
    return size ? QStringLiteral("%1 x %2").arg(size->width).arg(size->height) : QStringLiteral("no picture");
}

} // namespace

class PictureSizesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shippedPictures_data();
    void shippedPictures();
    void writtenPictures_data();
    void writtenPictures();

private:
    void compare(const std::string &dataDir, const std::string &installPath);

    QTemporaryDir m_data;
};

void PictureSizesTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    const QString folder = m_data.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/Written"));
    QVERIFY(QDir().mkpath(folder));
    // JPEGs of sizes the shipped ones do not have: a single pixel, long and narrow both ways, and
    // a progressive one, whose header the readers find in another place.
    const struct {
        const char *name;
        int width;
        int height;
        bool progressive;
    } pictures[] = {{"dot", 1, 1, false}, {"wide", 333, 17, false}, {"tall", 17, 333, false}, {"progressive", 201, 149, true}};
    for (const auto &p : pictures) {
        QImage image(p.width, p.height, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        QImageWriter writer(folder + QLatin1Char('/') + QLatin1String(p.name) + QStringLiteral(".JPG"), "jpeg");
        writer.setProgressiveScanWrite(p.progressive);
        QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
    }
    // Files that are no picture: both readers must refuse them alike.
    QFile text(folder + QStringLiteral("/text.JPG"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all\n");
    text.close();
    QFile empty(folder + QStringLiteral("/empty.JPG"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
}

void PictureSizesTest::compare(const std::string &dataDir, const std::string &installPath)
{
    ct::HeadlessToolkit headless(dataDir);
    ct::QtToolkit qt(dataDir);
    const std::optional<ct::Size> fromHeader = headless.loadPicture(installPath);
    const std::optional<ct::Size> fromQt = qt.loadPicture(installPath);
    QCOMPARE(sizeText(fromHeader), sizeText(fromQt));
}

void PictureSizesTest::shippedPictures_data()
{
    QTest::addColumn<QString>("installPath");
    for (int n = 1; n <= 12; ++n)
        QTest::newRow(qPrintable(QStringLiteral("russian_%1").arg(n))) << QString::fromStdString(RussianFolder + std::to_string(n) + ".JPG");
    for (int n = 11; n <= 22; ++n)
        QTest::newRow(qPrintable(QStringLiteral("cherokee_%1").arg(n))) << QString::fromStdString(CherokeeFolder + std::to_string(n) + ".JPG");
}

void PictureSizesTest::shippedPictures()
{
    QFETCH(QString, installPath);
    compare(CT_DATA_DIR, installPath.toStdString());
}

void PictureSizesTest::writtenPictures_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"dot", "wide", "tall", "progressive", "text", "empty", "missing"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void PictureSizesTest::writtenPictures()
{
    QFETCH(QString, name);
    compare(m_data.path().toStdString(), WrittenFolder + name.toStdString() + ".JPG");
}

QTEST_MAIN(PictureSizesTest)
#include "picture_sizes_qttest.moc"
