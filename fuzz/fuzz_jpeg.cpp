// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word picture's bytes, whatever the file holds, as both toolkits take them: the headless
// toolkit reads the size in the JPEG's header, the window program decodes the picture with Qt's
// image reader from memory. A size either gives is a real size, and where both read the picture
// they agree on it.
//
// The decoders themselves (libjpeg-turbo, Qt's image plug-ins) are not built for coverage, so
// besides the program's own edges the fuzzer is told what each input did to them: the format
// Qt's reader took it for, how far the reader got into the bytes, the pixel format and size it
// gave and the colour space and subsampling of the header. An input that moves one of those on
// reaches a new part of a decoder.

#include "headless/headless_toolkit.h"
#include "qt/qt_toolkit.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>

#include <turbojpeg.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace
{

// Counters that libFuzzer reads as features of the input, beside the edges of the program.
constexpr std::size_t FeatureCount = 1 << 14;
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t features[FeatureCount];

void feature(std::uint32_t kind, std::uint32_t value)
{
    std::uint32_t h = kind * 0x9E3779B1u ^ value * 0x85EBCA77u;
    h ^= h >> 15;
    ++features[h % FeatureCount];
}

[[noreturn]] void fail(const char *what, int width, int height)
{
    std::fprintf(stderr, "fuzz_jpeg: %s: %d x %d\n", what, width, height);
    std::abort();
}

// A power-of-two bucket, so that a count moving on by a little is no new feature.
std::uint32_t bucket(std::uint64_t n)
{
    std::uint32_t b = 0;
    while (n > 0) {
        n >>= 1;
        ++b;
    }
    return b;
}

// A decoder's message with its numbers left out ("Corrupt JPEG data: 12 extraneous bytes before
// marker 0xd9"), so that each kind of message is one feature, not one per count.
std::string withoutNumbers(const char *message)
{
    std::string kind;
    for (const char *c = message; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            kind += *c;
    return kind;
}

// What libjpeg-turbo's header reader says beyond the size.
void headerFeatures(const std::uint8_t *data, std::size_t size)
{
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return;
    int width = 0, height = 0, subsampling = -1, colourspace = -1;
    const int rc = tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling, &colourspace);
    feature(1, static_cast<std::uint32_t>(rc + 2));
    if (rc == 0)
        feature(2, static_cast<std::uint32_t>((subsampling + 1) * 16 + colourspace + 1));
    else
        feature(3, static_cast<std::uint32_t>(std::hash<std::string> {}(withoutNumbers(tjGetErrorStr2(handle)))));
    tjDestroy(handle);
}

// What Qt's reader did with the bytes, read the way the window program reads them.
void readerFeatures(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    feature(4, static_cast<std::uint32_t>(qHash(format)));
    const QSize header = reader.size();
    feature(5, bucket(static_cast<std::uint64_t>(std::max(header.width(), 0))) * 64 + bucket(static_cast<std::uint64_t>(std::max(header.height(), 0))));
    feature(6, static_cast<std::uint32_t>(qHash(format)) ^ bucket(static_cast<std::uint64_t>(buffer.pos())));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's image plug-ins need no display; loading them once here keeps the first input's run
    // from counting as a leak. Their warnings on every damaged input would only slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QImageReader::supportedImageFormats();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A JPEG frame holds at most 65535 x 65535 pixels.
    const std::optional<ct::Size> pixels = ct::jpegPixelSize(data, size);
    if (pixels && (pixels->width <= 0 || pixels->height <= 0 || pixels->width > 65535 || pixels->height > 65535))
        fail("the header gave an impossible size", pixels->width, pixels->height);
    headerFeatures(data, size);

    const ct::DecodedBytes decoded = ct::decodePicture(std::string(reinterpret_cast<const char *>(data), size));
    readerFeatures(data, size);
    const QImage &image = decoded.image;
    if (image.isNull()) {
        feature(7, static_cast<std::uint32_t>(decoded.problem.size()));
        return 0;
    }
    if (image.width() > ct::QtToolkit::MaxPicturePixels || image.height() > ct::QtToolkit::MaxPicturePixels)
        fail("a picture larger than the window program allows", image.width(), image.height());
    feature(8,
        static_cast<std::uint32_t>(image.format()) * 4096 + bucket(static_cast<std::uint64_t>(image.width())) * 64
            + bucket(static_cast<std::uint64_t>(image.height())));
    // Both toolkits size the picture box by the same pixels.
    if (pixels && (pixels->width != image.width() || pixels->height != image.height()))
        fail("the two toolkits disagree on the size", image.width(), image.height());
    return 0;
}
