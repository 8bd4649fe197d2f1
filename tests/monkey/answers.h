// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answers a user may type into the input boxes of MAKE LIST and HELP, good and bad, each with
// what the box makes of it. The input box tests check every row; the random user types them.

#include "support/list_answers.h"

#include <string>
#include <vector>

namespace ct::monkey
{

using ct::test::List;
using ct::test::ListAnswer;
using ct::test::makeListAnswers;

enum class Page { None, Program, Language };

struct HelpCase {
    const char *name;
    std::string answer;
    Page page;
};

const std::vector<HelpCase> &helpAnswers();

} // namespace ct::monkey
