// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the sound module the program finds from where this probe runs (put beside an installed
// cardtrainer, it stands where the program stands), and fails unless it loads and makes a voice.

#include "qt/voice.h"

#include <QLibrary>

#include <cstdio>

int main()
{
    const QString path = ct::Voice::modulePath();
    std::printf("%s\n", qPrintable(path));
    QLibrary module(path);
    if (!module.resolve(ct::CreateVoiceBackendSymbol)) {
        std::fprintf(stderr, "%s\n", qPrintable(module.errorString()));
        return 1;
    }
    return 0;
}
