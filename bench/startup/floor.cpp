// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up and memory: the least a Qt 6 Widgets program can show, one titled
// window, built with the same compiler and flags as the trainer. It takes the size of the
// language window so that both draw the same number of pixels.
//
// Two further floors split the trainer's start-up into its parts:
//   cardtrainer-floor text     the same window with one line of text: the cost of the fonts
//   cardtrainer-floor widgets  the language window's widgets alone (two editable combo boxes
//                              with the eight names, an OK button) without the program
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(258, 237);
    const char *variant = argc > 1 ? argv[1] : "";
    if (std::strcmp(variant, "text") == 0) {
        auto *label = new QLabel(QStringLiteral("Language You Speak?"), &window);
        label->move(16, 24);
    } else if (std::strcmp(variant, "widgets") == 0) {
        window.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
        for (int top : {24, 104}) {
            auto *combo = new QComboBox(&window);
            combo->setEditable(true);
            for (const char *name : {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"})
                combo->addItem(QString::fromLatin1(name));
            combo->setEditText(QStringLiteral("Language You Speak?"));
            combo->setGeometry(16, top, 225, 21);
        }
        auto *ok = new QPushButton(QStringLiteral("OK"), &window);
        ok->setGeometry(104, 184, 65, 33);
    }
    window.show();
    return app.exec();
}
