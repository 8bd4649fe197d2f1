// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_check.h"

#include <nlohmann/json.hpp>

namespace ct::fuzz
{

bool isJson(std::string_view text)
{
    return nlohmann::json::accept(text);
}

} // namespace ct::fuzz
