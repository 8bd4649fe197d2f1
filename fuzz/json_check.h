// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace ct::fuzz
{

// Whether text is one valid JSON value. Built without coverage feedback, so the fuzzer looks for
// new paths in the program, not in the checker.
bool isJson(std::string_view text);

} // namespace ct::fuzz
