// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every script NAME.replay in this folder runs against the data folder; each line it prints must
// equal the line of the same number in NAME.expected, compared as JSON.

#include "replay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using nlohmann::json;

// Finds the replay scripts in the source tree and makes each one a row of a parameterised test
// suite. One test compares a script's dumps with the recorded ones and names the first difference
// by key path; the other runs the script twice, with LF and with CRLF line ends, and needs no
// recorded file. A new script is picked up from the folder without a change here, but needs its
// .expected file beside it.
fs::path scriptFolder()
{
    return fs::path(CT_SOURCE_DIR) / "tests" / "replay";
}

// Errors go to an error code instead of an exception, so a folder that cannot be opened gives an
// empty list.
std::vector<fs::path> scripts()
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(scriptFolder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".replay")
            found.push_back(it->path());
    // Directory order is unspecified; sorting keeps the order of the rows the same on every
    // machine.
    std::sort(found.begin(), found.end());
    return found;
}

// GoogleTest takes only letters, digits and underscores in a row name, so "a-b.replay" becomes
// "a_b". Names must also be unique: two scripts may not differ only in replaced characters.
std::string rowName(const testing::TestParamInfo<fs::path> &row)
{
    std::string name = row.param.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name.empty() ? "unnamed" : name;
}

// Dumps are paired by their place among the lines kept here, so blank lines may separate them
// freely in the recorded file.
std::vector<std::string> nonBlankLines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            out.push_back(line);
    return out;
}

// A key can exist on one side only, and at() would throw for it, hence the check first.
std::string valueAt(const json &doc, const json::json_pointer &at)
{
    return doc.contains(at) ? doc.at(at).dump() : "(missing)";
}

// The first place where two dumps differ, as a key path with both values; empty when equal.
std::string firstDifference(const json &expected, const json &actual)
{
    // The patch lists the steps that turn expected into actual. Only its first step is reported;
    // if the two differ as whole values, its path is empty and is shown as "/".
    const json patch = json::diff(expected, actual);
    if (patch.empty())
        return {};
    const std::string path = patch.front().at("path").get<std::string>();
    const json::json_pointer at(path);
    return (path.empty() ? "/" : path) + ": expected " + valueAt(expected, at) + ", got " + valueAt(actual, at);
}

class ReplayScript : public testing::TestWithParam<fs::path>
{
};

TEST_P(ReplayScript, prints_the_expected_dumps)
{
    std::ifstream script(GetParam(), std::ios::binary);
    ASSERT_TRUE(script) << "cannot read " << GetParam();
    fs::path expectedPath = GetParam();
    expectedPath.replace_extension(".expected");
    std::ifstream expectedFile(expectedPath, std::ios::binary);
    ASSERT_TRUE(expectedFile) << "missing " << expectedPath;
    const std::string expectedText {std::istreambuf_iterator<char>(expectedFile), std::istreambuf_iterator<char>()};

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ct::runReplay(script, out, err, CT_DATA_DIR), ct::ReplayOk) << err.str();

    const std::vector<std::string> expected = nonBlankLines(expectedText);
    const std::vector<std::string> actual = nonBlankLines(out.str());
    // This does not end the test, so the dumps both sides have are still compared and the first
    // one that differs is shown.
    EXPECT_EQ(actual.size(), expected.size()) << "number of dumps";
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        SCOPED_TRACE("dump " + std::to_string(i + 1));
        // With exceptions off, a line that is not JSON gives a discarded value, and the two lines
        // are then compared as plain text.
        const json want = json::parse(expected[i], nullptr, false);
        const json got = json::parse(actual[i], nullptr, false);
        if (want.is_discarded() || got.is_discarded()) {
            EXPECT_EQ(actual[i], expected[i]) << "not JSON";
            continue;
        }
        const std::string difference = firstDifference(want, got);
        EXPECT_TRUE(difference.empty()) << difference;
    }
}

// A script saved with CRLF line ends (as a Windows editor saves it) runs as it does with LF: the
// same dumps and the same messages, and "speak English" does not become "English\r".
TEST_P(ReplayScript, runs_alike_with_crlf_line_ends)
{
    std::ifstream script(GetParam(), std::ios::binary);
    ASSERT_TRUE(script) << "cannot read " << GetParam();
    const std::string lf {std::istreambuf_iterator<char>(script), std::istreambuf_iterator<char>()};
    // A CR already in the script would turn into "\r\r\n" below, and the LF run would no longer be
    // a plain LF run.
    ASSERT_EQ(lf.find('\r'), std::string::npos) << "the script itself has CR line ends";
    std::string crlf;
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    // Status, dumps and messages are joined into one string, so a single comparison covers all
    // three.
    const auto run = [](const std::string &text) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream err;
        const int status = ct::runReplay(in, out, err, CT_DATA_DIR);
        return std::to_string(status) + "\n" + out.str() + err.str();
    };
    EXPECT_EQ(run(crlf), run(lf));
}

// Without this, GoogleTest reports a failure when the list of scripts is empty and the suite gets
// no rows.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReplayScript);
INSTANTIATE_TEST_SUITE_P(Scripts, ReplayScript, testing::ValuesIn(scripts()), rowName);

} // namespace
