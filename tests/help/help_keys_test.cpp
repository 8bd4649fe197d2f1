// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window's keys are written down in three places besides their table: the program help
// page's Keyboard section, the README's Keyboard table and the descriptions screen readers give
// the buttons. Each names exactly the keys of the table.
#include "cardwindow/card_keys.h"
#include "cardwindow/card_layout.h"
#include "platform/paths.h"
#include "platform/rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ct
{
namespace
{

using KeySet = std::set<std::string>;

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The rows of the table, each as its set of key names (compared without regard to case: the
// README writes "arrows" in the middle of a row).
std::vector<KeySet> tableRows()
{
    std::vector<KeySet> rows;
    for (const CardKey &key : CardKeys) {
        KeySet names;
        for (std::string_view name : key.keys)
            if (!name.empty())
                names.insert(lowered(std::string(name)));
        rows.push_back(names);
    }
    return rows;
}

// Each bullet of the help page's Keyboard section that names keys, as the set of its bold words.
std::vector<KeySet> helpPageRows()
{
    const auto file = mapInstallPath(CT_DATA_DIR, "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf");
    EXPECT_TRUE(file.has_value());
    if (!file)
        return {};
    const RtfDocument doc = readRtfFile(*file);
    EXPECT_TRUE(doc.ok()) << doc.error;
    std::vector<KeySet> rows;
    bool inSection = false;
    for (const RtfParagraph &paragraph : doc.paragraphs) {
        const std::string text = trimmed(paragraph.text());
        if (!paragraph.bullet && !text.empty() && !paragraph.runs.empty() && paragraph.runs.front().format.bold) {
            // A heading: the section runs from "Keyboard" to the next one.
            inSection = text == "Keyboard";
            continue;
        }
        if (!inSection || !paragraph.bullet)
            continue;
        KeySet names;
        for (const RtfRun &run : paragraph.runs)
            if (run.format.bold && !trimmed(run.text).empty())
                names.insert(lowered(trimmed(run.text)));
        if (!names.empty())
            rows.push_back(names);
    }
    return rows;
}

// The first column of the README's table headed "| key | does |", split at its commas; "held"
// says how a key is used, it is no key of its own.
std::vector<KeySet> readmeRows()
{
    std::ifstream in(std::string(CT_SOURCE_DIR) + "/README.md");
    EXPECT_TRUE(in.good());
    std::vector<KeySet> rows;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| key | does |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (line.empty() || line[0] != '|')
            break;
        if (line.rfind("|---", 0) == 0)
            continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        KeySet names;
        std::istringstream parts(cell);
        for (std::string part; std::getline(parts, part, ',');)
            if (const std::string name = lowered(trimmed(part)); !name.empty() && name != "held")
                names.insert(name);
        rows.push_back(names);
    }
    return rows;
}

std::string shownRows(std::vector<KeySet> rows)
{
    std::sort(rows.begin(), rows.end());
    std::string out;
    for (const KeySet &row : rows) {
        out += "[";
        for (const std::string &name : row)
            out += name + ";";
        out += "] ";
    }
    return out;
}

TEST(CardKeys, HelpPageKeyboardSectionNamesTheKeysOfTheTable)
{
    EXPECT_EQ(shownRows(helpPageRows()), shownRows(tableRows()));
}

TEST(CardKeys, ReadmeKeyboardTableNamesTheKeysOfTheTable)
{
    EXPECT_EQ(shownRows(readmeRows()), shownRows(tableRows()));
}

// A button with a key names it in what a screen reader says it is for: "(F1 key)", "... the
// Down arrow key ...".
TEST(CardKeys, ButtonDescriptionsNameTheirKeys)
{
    for (const CardKey &key : CardKeys) {
        if (key.control.empty() || key.control == "RichTextBox1")
            continue;
        const auto row = std::find_if(CardLayout.begin(), CardLayout.end(), [&key](const CardRow &r) { return r.name == key.control; });
        ASSERT_NE(row, CardLayout.end()) << key.control;
        const std::string named = lowered(std::string(key.keys[0])) + " key";
        EXPECT_NE(lowered(std::string(row->description)).find(named), std::string::npos) << key.control << " does not name the " << named;
    }
}

} // namespace
} // namespace ct
