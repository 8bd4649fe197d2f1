// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: turns the window icon's PNG into raw RGBA pixels, 64 x 64, for the program to
// build in. The program then shows its icon without decoding a picture at run time, which would
// load every image-format plug-in to ask whether it reads PNG.
//
//   icon_pixels INPUT.png OUTPUT.rgba
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels INPUT.png OUTPUT.rgba\n");
        return 2;
    }
    const QImage icon
        = QImage(QString::fromLocal8Bit(argv[1])).scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGBA8888);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (icon.isNull() || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    for (int y = 0; y < icon.height(); ++y)
        out.write(reinterpret_cast<const char *>(icon.constScanLine(y)), 64 * 4);
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
