// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program reads a word picture from disk on every load and shows what the file holds
// at that moment, although it decodes the same bytes only once: a file written over, put back,
// turned into a named pipe or taken away between two loads shows as such on the next load.

#include "qt/qt_toolkit.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

void appendBigEndian(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t crc32(const std::string &bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void appendChunk(std::string &png, const std::string &type, const std::string &data)
{
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    png += type + data;
    appendBigEndian(png, crc32(type + data));
}

// A PNG file of 8-bit RGBA pixels that says its size in its header, and a hundred bytes of
// pixels, which a large size cuts short.
std::string pngWithHeader(std::uint32_t width, std::uint32_t height)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    appendChunk(png, "IHDR", header);
    // zlib's stream of a hundred zero bytes: the pixels of 6 x 4, each row with its filter byte.
    appendChunk(png, "IDAT", std::string("\x78\x9c\x63\x60\xa0\x3d\x00\x00\x00\x64\x00\x01", 12));
    appendChunk(png, "IEND", {});
    return png;
}

// What Qt's reader warns while it runs.
QStringList s_warnings;
void keepWarning(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_warnings << message;
}

// What the code run writes to standard error.
template<class Run>
QString standardError(Run run)
{
    std::FILE *file = std::tmpfile();
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(file), STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::rewind(file);
    QByteArray bytes;
    for (int c = 0; (c = std::fgetc(file)) != EOF;)
        bytes += static_cast<char>(c);
    std::fclose(file);
    return QString::fromUtf8(bytes);
}

} // namespace

class PictureReadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLoadShowsTheFileAsItIsThen();
    void picturesOfOneFileSizeShowTheirOwnPixels();
    void aPictureLargerThanItsHeaderIsRefused();
    void picturesOverTheBoundAreTooLargeBeforeDecoding_data();
    void picturesOverTheBoundAreTooLargeBeforeDecoding();
    void aPictureTooLargeIsSaidOnce();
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

// The decoded pictures are kept by their bytes: two pictures whose files have the same size, but
// other pixels, are two pictures.
void PictureReadsTest::picturesOfOneFileSizeShowTheirOwnPixels()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = data.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/Written"));
    QVERIFY(QDir().mkpath(folder));
    const auto encoded = [](const QImage &image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(100);
        return writer.write(image) ? bytes : QByteArray();
    };
    QByteArray red = encoded(painted(40, 30, QColor(200, 0, 0)));
    QByteArray blue = encoded(painted(40, 30, QColor(0, 0, 200)));
    QVERIFY(!red.isEmpty() && !blue.isEmpty());
    // A comment segment just after the start marker pads each file to the same size.
    const qsizetype size = std::max(red.size(), blue.size()) + 8;
    for (QByteArray *bytes : {&red, &blue}) {
        const qsizetype length = size - bytes->size() - 2; // the segment's length counts its own two bytes
        QByteArray comment("\xFF\xFE", 2);
        comment.append(char(length >> 8)).append(char(length & 0xFF)).append(QByteArray(length - 2, 'x'));
        bytes->insert(2, comment);
    }
    QCOMPARE(red.size(), blue.size());
    for (const auto &[name, bytes] : {std::pair {"/1.JPG", &red}, std::pair {"/2.JPG", &blue}}) {
        QFile file(folder + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size());
    }

    ct::QtToolkit toolkit(data.path().toStdString());
    for (int round = 0; round < 2; ++round) {
        const QImage first = ct::qtImage(toolkit.readPicture(Folder + "1.JPG"));
        const QImage second = ct::qtImage(toolkit.readPicture(Folder + "2.JPG"));
        QVERIFY(!first.isNull() && !second.isNull());
        QVERIFY2(first.pixelColor(20, 15).red() > 150 && first.pixelColor(20, 15).blue() < 50, qPrintable(first.pixelColor(20, 15).name()));
        QVERIFY2(second.pixelColor(20, 15).blue() > 150 && second.pixelColor(20, 15).red() < 50, qPrintable(second.pixelColor(20, 15).name()));
    }
}

// A damaged GIF whose size, as Qt's reader first gives it, is within the bound, but whose pixels
// are 35 x 11352 (found by fuzz_jpeg): the picture box does not show it.
void PictureReadsTest::aPictureLargerThanItsHeaderIsRefused()
{
    const unsigned char damaged[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x23, 0x00, 0x58, 0x2c, 0x2c, 0x2c, 0x2c, 0x2c, 0x2c, 0x2c, 0x2c, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x23, 0x2c, 0x2c, 0x2c, 0xad, 0xda, 0xbb, 0x6b, 0x2c, 0x2c, 0x2c};
    const ct::DecodedBytes decoded = ct::decodePicture(std::string(reinterpret_cast<const char *>(damaged), sizeof damaged));
    QVERIFY(decoded.image.isNull());
    QCOMPARE(QString::fromUtf8(decoded.problem.data(), decoded.problem.size()), QStringLiteral("picture too large"));
}

void PictureReadsTest::picturesOverTheBoundAreTooLargeBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const auto png = [](std::uint32_t width, std::uint32_t height) { return QByteArray::fromStdString(pngWithHeader(width, height)); };
    // Each side within the bound, but 256 MB of pixels, twice what Qt's reader allocates.
    QTest::newRow("png_7999_square") << png(7999, 7999) << QStringLiteral("picture too large");
    QTest::newRow("png_just_over_the_readers_limit") << png(5793, 5793) << QStringLiteral("picture too large");
    QTest::newRow("png_one_side_over_the_bound") << png(8001, 10) << QStringLiteral("picture too large");
    // Within every bound: the reader goes on.
    QTest::newRow("png_small") << png(6, 4) << QString();
}

// A picture whose pixels would take more than the program or Qt's reader allows says "picture
// too large" from its header, and Qt has nothing to warn about.
void PictureReadsTest::picturesOverTheBoundAreTooLargeBeforeDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const ct::DecodedBytes decoded = ct::decodePicture(bytes.toStdString());
    qInstallMessageHandler(previous);
    QCOMPARE(decoded.image.isNull(), !problem.isEmpty());
    QCOMPARE(QString::fromUtf8(decoded.problem.data(), decoded.problem.size()), problem);
    QCOMPARE(decoded.decoded, problem.isEmpty());
    QCOMPARE(s_warnings, QStringList());
}

// However often the cards load it, a picture too large is said once on standard error, with its
// cause, and on the card each time.
void PictureReadsTest::aPictureTooLargeIsSaidOnce()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = data.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/Written"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/1.PNG"));
    const std::string png = pngWithHeader(7999, 7999);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png.data(), static_cast<qint64>(png.size())) == static_cast<qint64>(png.size()));
    file.close();
    ct::QtToolkit toolkit(data.path().toStdString());
    QStringList problems;
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const QString said = standardError([&] {
        for (int load = 0; load < 3; ++load)
            problems << QString::fromStdString(toolkit.readPicture(Folder + "1.PNG").problem);
    });
    qInstallMessageHandler(previous);
    QCOMPARE(s_warnings, QStringList());
    QCOMPARE(said.count(QLatin1Char('\n')), 1);
    QVERIFY2(
        said.startsWith(QStringLiteral("cardtrainer: cannot show picture ")) && said.endsWith(QStringLiteral("1.PNG: picture too large\n")), qPrintable(said));
    QCOMPARE(problems.size(), 3);
    for (const QString &problem : std::as_const(problems))
        QVERIFY2(
            problem.startsWith(QStringLiteral("Picture not shown: ")) && problem.endsWith(QStringLiteral("1.PNG (picture too large)")), qPrintable(problem));
    QCOMPARE(toolkit.decodeCount(), std::size_t(0));
}

QTEST_MAIN(PictureReadsTest)
#include "picture_reads_qttest.moc"
