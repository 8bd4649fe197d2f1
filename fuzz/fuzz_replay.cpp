// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay driver on any script: it runs the program's handlers on whatever the script sets
// and does, and every dump it prints is one line of valid JSON.

#include "json_check.h"

#include "replay.h"

#include "platform/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::istringstream script(std::string(reinterpret_cast<const char *>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    const int status = ct::runReplay(script, out, err, CT_DATA_DIR);
    if (status != ct::ReplayOk && status != ct::ReplayScriptError) {
        std::fprintf(stderr, "fuzz_replay: exit status %d\n", status);
        std::abort();
    }
    std::istringstream dumps(out.str());
    for (std::string line; std::getline(dumps, line);) {
        if (!ct::isUtf8(line) || !ct::fuzz::isJson(line)) {
            std::fprintf(stderr, "fuzz_replay: a dump is not one line of JSON\n");
            std::abort();
        }
    }
    return 0;
}
