// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ct
{

// Qt's own words in the user's language: the stock buttons of the input and message boxes
// ("Abbrechen" for Cancel), from Qt's translations (qtbase_*.qm, installed by Debian's
// qt6-translations-l10n). The program's own captions and prompts stay as the program has them.
// Without a translation for the language, Qt's English words stay. Once per run.
void installQtTranslations();

} // namespace ct
