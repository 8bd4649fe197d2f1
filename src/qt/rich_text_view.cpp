// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/rich_text_view.h"

#include <QTextEdit>

namespace ct
{

// Stands in until the RTF pages are rendered.
void showRtfFile(QTextEdit &viewer, const std::filesystem::path &)
{
    viewer.setPlainText(QStringLiteral("Help page"));
}

} // namespace ct
