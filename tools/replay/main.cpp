// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay.h"

#include "platform/paths.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace
{

// Turns the command line into a data folder and an input stream for runReplay, whose result
// becomes the exit code. Arguments are read left to right and the first bad one ends the program,
// before any script line runs. Usage errors and a script that cannot be opened return the same
// code as a faulty script.
constexpr std::string_view Usage = "usage: cardtrainer-replay [--data DIR] [SCRIPT]\n"
                                   "Runs the script of user events (standard input without SCRIPT or with -) and prints the\n"
                                   "state as one JSON line per dump.\n";

int usageError(std::string_view message)
{
    std::cerr << "cardtrainer-replay: " << message << '\n' << Usage;
    return ct::ReplayScriptError;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the first input or output on the standard streams.
    std::ios::sync_with_stdio(false);
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return ct::ReplayOk;
        }
        if (arg == "--data") {
            if (i + 1 >= argc)
                return usageError("--data needs a folder");
            // Takes the next word whatever it looks like, even one starting with a dash; a
            // repeated option replaces the earlier folder.
            dataDir = argv[++i];
        } else if (arg.starts_with("--data=")) {
            // Skips the 7 characters of "--data=", so "--data=/tmp/d" gives "/tmp/d".
            dataDir = std::string(arg.substr(7));
        } else if (arg.size() > 1 && arg.front() == '-') {
            // A lone "-" fails the size test above and is kept as the script name, meaning
            // standard input.
            return usageError("unknown option " + std::string(arg));
        } else if (script) {
            return usageError("only one script");
        } else {
            script = std::string(arg);
        }
    }
    const std::filesystem::path data = dataDir ? *dataDir : ct::defaultDataDir();

    if (!script || *script == "-")
        return ct::runReplay(std::cin, std::cout, std::cerr, data);
    std::ifstream in(*script, std::ios::binary);
    if (!in) {
        std::cerr << "cardtrainer-replay: cannot open script " << *script << '\n';
        return ct::ReplayScriptError;
    }
    return ct::runReplay(in, std::cout, std::cerr, data);
}
