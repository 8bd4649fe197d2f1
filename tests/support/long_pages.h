// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help pages that cost the viewer's layout the most within every cap of the reader, shared by
// the help viewer's tests and the benchmarks.

#include <string>

namespace ct::test
{

// A page whose 42,000 letters alternate between Latin and another script (code points from the
// given one on), 63 KB of text in 21 paragraphs: each letter is a script run of its own for the
// viewer's layout, which took a quarter of a second laid out at once.
inline std::string alternatingScriptsPage(int otherScript)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 21000; ++i) {
        rtf += static_cast<char>('a' + i % 26);
        rtf += "\\u" + std::to_string(otherScript + i % 22) + "?";
        if (i % 1000 == 999)
            rtf += "\\par ";
    }
    rtf += "\\par}";
    return rtf;
}

} // namespace ct::test
