// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program reads a word picture from disk on every load and shows what the file holds
// at that moment, although it decodes the same bytes only once: a file written over, put back,
// turned into a named pipe or taken away between two loads shows as such on the next load.

#include "qt/qt_toolkit.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <sys/stat.h>

namespace
{

const std::string Folder = "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\Written\\";

QImage painted(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What a load shows: the picture's size and one pixel, or why there is none.
QString shown(ct::QtToolkit &toolkit, const std::string &installPath)
{
    const ct::Picture picture = toolkit.readPicture(installPath);
    const QImage image = ct::qtImage(picture);
    if (image.isNull() || !picture.size)
        return QString::fromStdString(picture.problem);
    return QStringLiteral("%1 x %2 %3").arg(image.width()).arg(image.height()).arg(image.pixelColor(0, 0).name());
}

} // namespace

class PictureReadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLoadShowsTheFileAsItIsThen();
};

void PictureReadsTest::everyLoadShowsTheFileAsItIsThen()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = data.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/Written"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/1.JPG");
    const auto write = [&file](const QImage &image) {
        QFile::remove(file);
        QImageWriter writer(file, "jpeg");
        writer.setQuality(100);
        return writer.write(image);
    };
    const QImage red = painted(40, 30, QColor(200, 0, 0));
    const QImage blue = painted(70, 20, QColor(0, 0, 200));
    ct::QtToolkit toolkit(data.path().toStdString());
    const std::string path = Folder + "1.JPG";

    QVERIFY(write(red));
    const QString redShown = shown(toolkit, path);
    QVERIFY2(redShown.startsWith(QStringLiteral("40 x 30 #")), qPrintable(redShown));
    QCOMPARE(shown(toolkit, path), redShown);

    QVERIFY(write(blue));
    const QString blueShown = shown(toolkit, path);
    QVERIFY2(blueShown.startsWith(QStringLiteral("70 x 20 #")), qPrintable(blueShown));

    QVERIFY(write(red));
    QCOMPARE(shown(toolkit, path), redShown);

    QVERIFY(QFile::remove(file));
    QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    QVERIFY2(shown(toolkit, path).endsWith(QStringLiteral("(not a file)")), qPrintable(shown(toolkit, path)));

    QVERIFY(QFile::remove(file));
    QVERIFY2(shown(toolkit, path).startsWith(QStringLiteral("Picture not shown: ")), qPrintable(shown(toolkit, path)));

    // The same bytes under another name are the same picture.
    QVERIFY(write(blue));
    QVERIFY(QFile::copy(file, folder + QStringLiteral("/2.JPG")));
    QCOMPARE(shown(toolkit, Folder + "2.JPG"), blueShown);
}

QTEST_MAIN(PictureReadsTest)
#include "picture_reads_qttest.moc"
