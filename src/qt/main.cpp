// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cardtrainer"));
    // The run ends by EXIT or a close box, which the program handles, not by a hidden window.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path dataDir = ct::defaultDataDir();
    if (dataDir.empty())
        std::fprintf(stderr, "cardtrainer: data folder not found; pictures and help pages will be missing\n");

    ct::QtToolkit toolkit(dataDir);
    ct::FrontEnd frontEnd(toolkit);
    frontEnd.start();
    return QApplication::exec();
}
