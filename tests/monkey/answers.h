// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answers a user may type into the input boxes of MAKE LIST and HELP, good and bad, each with
// what the box makes of it. The input box tests check every row; the random user types them.

#include <string>
#include <vector>

namespace ct::monkey
{

enum class List { Made, Refused };

struct ListCase {
    const char *name;
    std::string answer;
    List list; // a count below 1 makes no list and leaves the window as it was
    int listCount; // the answer as a whole number: leading number, halves to even, saturated
    bool message; // a German list made on the first word runs past the twelve words
};

enum class Page { None, Program, Language };

struct HelpCase {
    const char *name;
    std::string answer;
    Page page;
};

const std::vector<ListCase> &makeListAnswers();
const std::vector<HelpCase> &helpAnswers();

} // namespace ct::monkey
