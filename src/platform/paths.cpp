// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace ct
{

namespace
{

// Case is folded in ASCII only. The C library's folding follows the user's locale, and under a
// Turkish one 'I' and 'i' are no pair, so an upper-case copy of the data folder would be lost.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

constexpr std::string_view Prefix = "c:\\program files\\";

// The components after the prefix; nothing for a path outside it, or for one that would leave
// the data folder.
std::optional<std::vector<std::string_view>> installParts(const std::filesystem::path &dataDir, std::string_view installPath)
{
    // No data folder: nothing is mapped, rather than a path relative to the current folder.
    if (dataDir.empty())
        return std::nullopt;
    if (installPath.size() <= Prefix.size() || !equalsIgnoringCase(installPath.substr(0, Prefix.size()), Prefix))
        return std::nullopt;
    std::vector<std::string_view> parts;
    std::string_view rest = installPath.substr(Prefix.size());
    while (true) {
        const std::size_t cut = rest.find('\\');
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    for (std::string_view part : parts) {
        if (part.empty() || part == "." || part == ".." || part.find('/') != std::string_view::npos || part.find('\0') != std::string_view::npos)
            return std::nullopt;
    }
    return parts;
}

// The leading components that exist exactly as spelled, found from the full path down, one stat
// each (a path spelled as on disk costs one); mapped is left at the folder they reach.
std::size_t exactLeadingParts(const std::filesystem::path &dataDir, const std::vector<std::string_view> &parts, std::filesystem::path &mapped)
{
    for (std::size_t exact = parts.size();; --exact) {
        mapped = dataDir;
        for (std::size_t i = 0; i < exact; ++i)
            mapped /= std::string(parts[i]);
        std::error_code ec;
        if (exact == 0 || std::filesystem::exists(mapped, ec))
            return exact;
    }
}

// The entry of folder that is part in any case, preferring the exact spelling; part itself when
// no entry matches.
std::string entryIgnoringCase(const std::filesystem::path &folder, std::string_view part)
{
    std::string chosen(part);
    // Plain readdir: a directory_iterator builds a full path for every entry, which made
    // this scan the dearest step of a picture load.
    if (DIR *dir = opendir(folder.c_str())) {
        while (const dirent *e = readdir(dir)) {
            const std::string_view entry = e->d_name;
            if (entry == part) {
                chosen = entry;
                break;
            }
            if (equalsIgnoringCase(entry, part))
                chosen = entry;
        }
        closedir(dir);
    }
    return chosen;
}

// How one component is spelled in folder, the cheapest looks first.
std::string componentOnDisk(const std::filesystem::path &folder, std::string_view part, bool tryAsSpelled)
{
    std::error_code ec;
    if (tryAsSpelled && std::filesystem::exists(folder / std::string(part), ec))
        return std::string(part);
    // The shipped files are spelled in one case ("7.JPG") while the timer asks for "7.jpg":
    // try the all-upper and all-lower spellings before reading the whole folder.
    for (const auto convert : {asciiUpper, asciiLower}) {
        std::string variant(part);
        std::transform(variant.begin(), variant.end(), variant.begin(), convert);
        if (variant != part && std::filesystem::exists(folder / variant, ec))
            return variant;
    }
    return entryIgnoringCase(folder, part);
}

} // namespace

std::optional<std::filesystem::path> exactInstallPath(const std::filesystem::path &dataDir, std::string_view installPath)
{
    const auto parts = installParts(dataDir, installPath);
    if (!parts)
        return std::nullopt;
    std::string path = dataDir.native();
    for (std::string_view part : *parts) {
        path += '/';
        path += part;
    }
    return std::filesystem::path(std::move(path));
}

std::optional<std::filesystem::path> mapInstallPath(const std::filesystem::path &dataDir, std::string_view installPath)
{
    const auto checked = installParts(dataDir, installPath);
    if (!checked)
        return std::nullopt;
    const std::vector<std::string_view> &parts = *checked;
    // Every picture load comes here, so spare the file system: the leading components that exist
    // exactly as spelled are found first, and only the rest are matched one by one.
    std::filesystem::path mapped;
    const std::size_t exact = exactLeadingParts(dataDir, parts, mapped);
    for (std::size_t i = exact; i < parts.size(); ++i) {
        // The first component after the exact ones is already known to be missing as spelled.
        mapped /= componentOnDisk(mapped, parts[i], i != exact);
    }
    return mapped;
}

} // namespace ct

namespace ct
{

// Plain system calls: the first use of the C++ library's file-system code at start-up brings in
// about 200 kB of its pages, for a look-up done once.
std::vector<std::filesystem::path> dataDirCandidates()
{
    char exe[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof exe)
        return {};
    std::string dir(exe, static_cast<std::size_t>(length));
    dir.erase(std::min(dir.rfind('/'), dir.size()));
    const std::string prefix = dir.substr(0, std::min(dir.rfind('/'), dir.size()));
    return {dir + "/data", prefix + "/share/cardtrainer"};
}

std::filesystem::path defaultDataDir()
{
    for (const std::filesystem::path &candidate : dataDirCandidates()) {
        struct stat info {
        };
        if (stat(candidate.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            continue;
        char resolved[PATH_MAX];
        return realpath(candidate.c_str(), resolved) ? std::filesystem::path(resolved) : candidate;
    }
    return {};
}

} // namespace ct
