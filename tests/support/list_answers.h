// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answers a user may type into MAKE LIST's input box, good and bad, each with what the box
// makes of it: the list tests, the input box tests and the random user all take them from here.

#include <string>
#include <vector>

namespace ct::test
{

enum class List { Made, Refused };

struct ListAnswer {
    const char *name;
    std::string answer;
    List list; // a count below 1 makes no list and leaves the window as it was
    int listCount; // the answer as a whole number: leading number, halves to even, saturated
    // Whether a German list of that count runs past the twelve words (and says so) when it is
    // made on the first word, and on the fourth.
    bool pastTheEndOnWord1;
    bool pastTheEndOnWord4;
};

const std::vector<ListAnswer> &makeListAnswers();

} // namespace ct::test
