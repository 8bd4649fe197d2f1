// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up and memory: the least a Qt 6 Widgets program can show, one titled
// window, built with the same compiler and flags as the trainer. It takes the size of the
// language window so that both draw the same number of pixels.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(258, 237);
    window.show();
    return app.exec();
}
