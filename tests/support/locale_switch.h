// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a stretch of a test under another character classification (LC_CTYPE), as a user's
// locale sets it. A locale that is not installed is built with localedef into a temporary
// folder, which LOCPATH then names.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace ct::test
{

class LocaleSwitch
{
public:
    // name is "tr_TR.UTF-8" or the like: source "tr_TR", character map "UTF-8".
    explicit LocaleSwitch(const std::string &name)
    {
        if (const char *now = std::setlocale(LC_CTYPE, nullptr))
            m_previous = now;
        if (std::setlocale(LC_CTYPE, name.c_str())) {
            m_active = true;
            return;
        }
        const std::size_t dot = name.find('.');
        if (dot == std::string::npos)
            return;
        std::random_device seed;
        m_built = std::filesystem::temp_directory_path() / ("cardtrainer-locale-" + std::to_string(seed()));
        std::error_code ec;
        std::filesystem::create_directories(m_built, ec);
        const std::string command
            = "localedef -i " + name.substr(0, dot) + " -f " + name.substr(dot + 1) + " '" + (m_built / name).string() + "' >/dev/null 2>&1";
        // localedef warns, and may exit non-zero, over trifles in the locale's sources; whether
        // the locale can be set is what counts.
        [[maybe_unused]] const int status = std::system(command.c_str());
        if (const char *path = std::getenv("LOCPATH"))
            m_locPath = path;
        m_locPathSet = std::getenv("LOCPATH") != nullptr;
        ::setenv("LOCPATH", m_built.c_str(), 1);
        m_active = std::setlocale(LC_CTYPE, name.c_str()) != nullptr;
    }
    ~LocaleSwitch()
    {
        std::setlocale(LC_CTYPE, m_previous.c_str());
        if (m_built.empty())
            return;
        if (m_locPathSet)
            ::setenv("LOCPATH", m_locPath.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        std::error_code ec;
        std::filesystem::remove_all(m_built, ec);
    }
    LocaleSwitch(const LocaleSwitch &) = delete;
    LocaleSwitch &operator=(const LocaleSwitch &) = delete;

    // Whether the locale is in force; false when it neither was installed nor could be built.
    bool active() const { return m_active; }

private:
    std::string m_previous = "C";
    std::filesystem::path m_built;
    std::string m_locPath;
    bool m_locPathSet = false;
    bool m_active = false;
};

} // namespace ct::test
