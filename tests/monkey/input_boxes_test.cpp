// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The input boxes of MAKE LIST and HELP answered with good and bad texts: each answer gets the
// behaviour the handlers give it, and the list and the help page keep working afterwards.

#include "answers.h"
#include "monkey.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The help answers' rows print by their name, where GoogleTest looks for it.
namespace ct::monkey
{
using ct::test::PrintTo;
}

namespace
{

using ct::test::RowName;

using namespace ct;
using namespace ct::monkey;

constexpr std::string_view Languages[] = {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"};

// Runs lines, checking the state after each; the dialogs shown go to dialogs.
void runChecked(Session &session, const std::vector<std::string> &lines, std::vector<DialogRecord> *dialogs = nullptr)
{
    for (const std::string &line : lines) {
        runLine(session, line);
        const std::optional<Fault> fault = checkState(session, dialogs);
        ASSERT_FALSE(fault) << line << ": " << fault->detail;
    }
}

class MakeListAnswer : public ::testing::TestWithParam<ListAnswer>
{
};

TEST_P(MakeListAnswer, is_read_as_a_whole_number)
{
    const ListAnswer &c = GetParam();
    Session session(CT_DATA_DIR);
    runChecked(session, {"speak English", "learn German", "ok", "click cmdNextL"});
    const std::string wordBefore = session.card()->Label1.caption();
    std::vector<DialogRecord> dialogs;
    runChecked(session, {answerLine(c.answer), "click cmdListn"}, &dialogs);
    frmDUseFlash &card = *session.card();
    EXPECT_EQ(int(card.listCount), c.list == List::Made ? c.listCount : 0);
    EXPECT_EQ(card.cmdListn.caption, c.list == List::Made ? "Next Word" : "MAKE LIST");
    if (c.list == List::Refused) {
        EXPECT_EQ(card.Label1.caption(), wordBefore);
        EXPECT_TRUE(card.cmdNextL.enabled);
    }
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front().prompt, "How Many Words for This List?");
    EXPECT_EQ(dialogs.front().title, "MAKE LIST");
    EXPECT_EQ(dialogs.front().reply, c.answer);
    EXPECT_EQ(dialogs.size() == 2 && dialogs.back().kind == DialogRecord::Kind::Message, c.pastTheEndOnWord1);
}

TEST_P(MakeListAnswer, keeps_every_language_running)
{
    const ListAnswer &c = GetParam();
    for (std::string_view language : Languages) {
        SCOPED_TRACE(std::string(language));
        Session session(CT_DATA_DIR);
        const std::string speak = language == "Russian" ? "English" : std::string(language);
        runChecked(session, {"speak " + speak, "learn " + std::string(language), "ok", "click cmdNextL", "check Check1 1", answerLine(c.answer)});
        // The list's button as long as it can be clicked, past the end of any list.
        for (int i = 0; i < 40 && session.reachable("cmdListn"); ++i)
            runChecked(session, {"click cmdListn"});
        EXPECT_EQ(int(session.card()->listCount), c.list == List::Made ? c.listCount : 0);
        runChecked(session, {"click cmdXList", "click cmdNextL", "click cmdNextL"});
        EXPECT_TRUE(session.cardWindowShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MakeListAnswer, ::testing::ValuesIn(makeListAnswers()), RowName());

class HelpAnswer : public ::testing::TestWithParam<HelpCase>
{
};

TEST_P(HelpAnswer, opens_the_page_its_first_character_names)
{
    const HelpCase &c = GetParam();
    for (std::string_view language : Languages) {
        SCOPED_TRACE(std::string(language));
        Session session(CT_DATA_DIR);
        const std::string speak = language == "Russian" ? "English" : std::string(language);
        runChecked(session, {"speak " + speak, "learn " + std::string(language), "ok", "click cmdNextL", answerLine(c.answer), "click cmdOpenItem"});
        const RichTextBox &viewer = session.card()->RichTextBox1;
        switch (c.page) {
        case Page::None:
            EXPECT_FALSE(viewer.visible);
            EXPECT_EQ(viewer.file(), "");
            break;
        case Page::Program:
            EXPECT_TRUE(viewer.visible);
            EXPECT_EQ(viewer.file(), "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\Instructions\\User.rtf");
            break;
        case Page::Language:
            EXPECT_TRUE(viewer.visible);
            EXPECT_NE(viewer.file().find("Pro.rtf"), std::string::npos) << viewer.file();
            break;
        }
        // The page goes away with the next word, and help can be asked again.
        runChecked(session, {"click cmdNextL", "answer p", "click cmdOpenItem"});
        EXPECT_TRUE(session.card()->RichTextBox1.visible);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HelpAnswer, ::testing::ValuesIn(helpAnswers()), RowName());

} // namespace
