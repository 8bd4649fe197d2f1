// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace ct
{

// The program's own words in the user's language, with Qt's: the program's catalogue
// (cardtrainer_de.qm, ..., built in from translations/) gives what a screen reader says of the
// controls, the messages and --help; Qt's (qtbase_*.qm, installed by Debian's
// qt6-translations-l10n) its stock buttons ("Abbrechen" for Cancel). The captions and prompts
// of the program's design stay as the program has them. Both follow the user's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); without a catalogue for them, the English words stay.
// Once per run.
void installTranslations();

// A text that the core marked with CT_TRANSLATABLE under the context, in the user's language.
QString translated(const char *context, std::string_view text);

} // namespace ct
