// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of the core that the window program shows in the user's language: a screen
// reader's name or description of a control, a short reason in a message. The core keeps the
// English text as it is and needs no Qt for the mark; lupdate, told that this is Qt's
// QT_TRANSLATE_NOOP, collects the marked texts into the catalogues under their context, where the
// window program looks them up (qt/qt_translations.h). The context is one of the few names below.
#define CT_TRANSLATABLE(context, text) text

namespace ct
{

// The contexts of the core's marked texts, named once for the window program's look-ups.
inline constexpr const char *LayoutContext = "Layout";
inline constexpr const char *FileProblemContext = "FileProblem";

} // namespace ct
