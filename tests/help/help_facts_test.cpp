// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the help pages say the program does, each sentence beside a run that shows it. A run is
// a cardtrainer-replay script; a line "= ..." checks the state the line before it left:
//   "= WORD" or "= WORD/TRANSLATION"  the card (a picture by its file name, 7.JPG), and the
//                                      translation when it is shown;
//   "= message" / "= no message"       whether the line showed the message box;
//   "= caption NAME TEXT"              the caption of control NAME.
#include "replay.h"

#include "platform/paths.h"
#include "platform/rtf.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ct
{
namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// The sentence and the run are checked independently, so a row fails when the page is reworded as
// well as when the program behaves differently.
struct FactCase {
    const char *name;
    // Appended unchanged to a Windows path that already ends in a backslash, so it separates with
    // backslashes and starts without one, as in Instructions\User.rtf.
    const char *page; // folder and file under HelpFiles
    // Has to match one unbroken stretch of the page's plain text exactly, with the same case,
    // punctuation and blanks.
    const char *sentence; // as the page's text has it
    // The lines run in order against one session, so a check sees the effect of every command
    // above it. Several checks may follow one command, but none may come before the card window
    // exists, because the test stops there.
    std::vector<std::string> run;
};

// A path that cannot be mapped gives an empty text. No sentence of the table is found in that, so
// a lost page fails its rows instead of passing unnoticed.
std::string pageText(const std::string &page)
{
    // The page is named by its place in a Windows installation, and mapInstallPath finds the
    // matching file below CT_DATA_DIR.
    const auto file = mapInstallPath(CT_DATA_DIR, "C:\\Program Files\\QuillmarkDemo\\HelpDemo\\HelpFiles\\" + page);
    if (!file)
        return {};
    // The search runs on the plain text because RTF control words could otherwise split a sentence
    // in the middle.
    return readRtfFile(*file).plainText();
}

// The card as the user sees it.
std::string cardShown(const frmDUseFlash &card)
{
    std::string shown;
    // A visible label with text wins over the picture; a visible but empty one lets the picture
    // through. A picture path without a backslash is kept whole, since rfind then gives npos and
    // npos + 1 wraps to 0. With neither on the card the result stays empty.
    if (card.Label1.visible && !card.Label1.caption().empty())
        shown = card.Label1.caption();
    else if (card.Picture1.visible)
        shown = card.Picture1.file().substr(card.Picture1.file().rfind('\\') + 1);
    // A hidden or empty translation adds nothing, not even the slash. A check for WANN therefore
    // also proves that the translation is gone, as the card would otherwise read WANN/WHEN.
    if (card.Label7.visible && !card.Label7.caption().empty())
        shown += "/" + card.Label7.caption();
    return shown;
}

// Searches the card's controls by exact name and reads the caption of a label or a command button.
std::string captionOf(frmDUseFlash &card, const std::string &name)
{
    for (const NamedControl &c : card.controls()) {
        if (c.name != name)
            continue;
        // get_if returns a pointer to the stored Label pointer, hence the double dereference, and
        // null when the control is of another type.
        if (const auto *label = std::get_if<Label *>(&c.control))
            return (*label)->caption();
        if (const auto *button = std::get_if<CommandButton *>(&c.control))
            return (*button)->caption;
    }
    // Also reached when the name exists but belongs to neither type. The text shows up in the
    // failed comparison, so a misspelled name is not taken for an empty caption.
    return "(no such control)";
}

// Holds no state: each row builds its own session in the test body, so no card or language choice
// carries over through the fixture.
class HelpFact : public ::testing::TestWithParam<FactCase>
{
};

TEST_P(HelpFact, TheRunShowsWhatThePageSays)
{
    const FactCase &row = GetParam();
    // EXPECT lets the run go on after a mismatch, so one row can report both a reworded page and a
    // changed behaviour.
    EXPECT_NE(pageText(row.page).find(row.sentence), std::string::npos) << row.page << " no longer says: " << row.sentence;

    Session session(CT_DATA_DIR);
    // Belongs to the latest command line; checks leave it untouched.
    bool messageShown = false;
    // Takes what runCommand writes. Nothing reads it here, because the checks look at the card
    // itself.
    std::ostringstream dumps;
    for (const std::string &line : row.run) {
        // rfind with position 0 tests the prefix alone. The blank is part of it, so a line such as
        // =WHO would be run as a command.
        if (line.rfind("= ", 0) != 0) {
            runCommand(session, line, dumps);
            // Cleared for each command, so a message from an earlier line cannot satisfy a later
            // check. One message among several dialogs is enough, and dialogs of other kinds do
            // not count.
            messageShown = false;
            for (const DialogRecord &d : session.toolkit().takeDialogs())
                messageShown = messageShown || d.kind == DialogRecord::Kind::Message;
            continue;
        }
        // Names the script line in any failure below, as the same check can occur twice in a run.
        SCOPED_TRACE(line);
        // ASSERT leaves the test here, since the next line would dereference a null card.
        ASSERT_NE(session.card(), nullptr);
        // Looked up again for each check, so no reference is held across a command.
        frmDUseFlash &card = *session.card();
        const std::string check = line.substr(2);
        // The fixed words are tried before the card text, so a card reading exactly "message" in
        // lower case could not be checked.
        if (check == "message")
            EXPECT_TRUE(messageShown);
        else if (check == "no message")
            EXPECT_FALSE(messageShown);
        else if (check.rfind("caption ", 0) == 0) {
            const std::string rest = check.substr(8);
            // Only the first blank separates, so the caption may contain more: "cmdListn Next
            // Word" splits at 8 into cmdListn and "Next Word". Without a blank, both halves would
            // be the whole rest.
            const std::size_t blank = rest.find(' ');
            EXPECT_EQ(captionOf(card, rest.substr(0, blank)), rest.substr(blank + 1));
        } else
            EXPECT_EQ(cardShown(card), check);
    }
}

// clang-format off
const FactCase FactCases[] = {
    {"list_holds_the_words_after_the_card_then_the_card", "Instructions\\User.rtf",
        "A list of 3 made on the sixth word (German WIE) shows the seventh and the eighth word and then the sixth (WENN, DANN, WIE)",
        {"speak English", "learn German", "ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL",
         "= WIE", "answer 3", "click cmdListn", "= WENN", "click cmdListn", "= DANN", "click cmdListn", "= WIE", "click cmdListn", "= WENN"}},
    {"russian_list_holds_the_pictures_after_the_card", "Instructions\\User.rtf", "For Russian the list is the N pictures after the one on the card",
        {"learn Russian", "ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "= 4.JPG", "answer 3", "click cmdListn", "= 5.JPG",
         "click cmdListn", "= 6.JPG", "click cmdListn", "= 7.JPG", "click cmdListn", "= 5.JPG"}},
    {"cherokee_list_holds_the_syllables_after_the_card_then_the_card", "Instructions\\User.rtf",
        "for Cherokee it is the N syllables after the one on the card, and then that one",
        {"learn Cherokee", "ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "= 14.JPG", "answer 3", "click cmdListn",
         "= 15.JPG", "click cmdListn", "= 16.JPG", "click cmdListn", "= 17.JPG", "click cmdListn", "= 14.JPG"}},
    {"list_on_word_10_takes_3", "Instructions\\User.rtf", "on the k-th word you can ask for up to 13 - k words",
        {"ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL",
         "click cmdNextL", "click cmdNextL", "click cmdNextL", "= I", "answer 3", "click cmdListn", "= no message", "= YOU", "= caption cmdListn Next Word"}},
    {"list_on_word_10_refuses_4", "Instructions\\User.rtf", "For a longer list the program says Listcount exceeds end of list. Please exit list and try again",
        {"ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL",
         "click cmdNextL", "click cmdNextL", "click cmdNextL", "answer 4", "click cmdListn", "= message"}},
    {"russian_list_on_picture_7_takes_3", "Instructions\\User.rtf", "(Russian: on picture k up to 10 - k)",
        {"learn Russian", "ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL",
         "click cmdNextL", "answer 3", "click cmdListn", "= no message", "= 8.JPG", "click cmdNextL", "click cmdXList", "click cmdNextL", "= 9.JPG",
         "answer 2", "click cmdListn", "= message"}},
    {"answer_below_one_makes_no_list", "Instructions\\User.rtf", "An answer below 1 or without a number makes no list",
        {"ok", "click cmdNextL", "answer 0", "click cmdListn", "= caption cmdListn MAKE LIST", "= WHO", "answer many", "click cmdListn",
         "= caption cmdListn MAKE LIST", "answer 1", "click cmdListn", "= caption cmdListn Next Word"}},
    {"next_word_after_pause", "Instructions\\User.rtf", "English to German: the timer ends on WARUM, NEXT WORD then shows WAS",
        {"speak English", "learn German", "ok", "click cmdNextL", "slider 2", "tick", "tick", "tick", "tick", "= WARUM", "click cmdPause",
         "click cmdNextL", "= WAS"}},
    {"russian_next_word_after_pause", "Instructions\\User.rtf", "for Russian and Cherokee it carries on from the card the timer showed last",
        {"learn Russian", "ok", "click cmdNextL", "slider 2", "tick", "tick", "tick", "tick", "= 4.JPG", "click cmdPause", "click cmdNextL", "= 5.JPG"}},
    {"cherokee_next_word_after_pause", "Instructions\\User.rtf", "for Russian and Cherokee it carries on from the card the timer showed last",
        {"learn Cherokee", "ok", "click cmdNextL", "slider 2", "tick", "tick", "tick", "tick", "= 15.JPG", "click cmdPause", "click cmdNextL",
         "= 16.JPG"}},
    {"tab_after_pause", "Instructions\\User.rtf",
        "TAB and BACK start from the timer's last card and move on by one more word for every card the timer showed since it last went round the list",
        {"speak English", "learn German", "ok", "click cmdNextL", "slider 2", "tick", "tick", "tick", "tick", "= WARUM", "click cmdPause",
         "press cmdTabber 1", "= ER/HE"}},
    {"slider_after_pause_sets_the_speed", "Instructions\\User.rtf", "after a pause it only sets the speed",
        {"ok", "click cmdNextL", "slider 2", "tick", "= WHAT", "click cmdPause", "slider 5", "tick", "= WHAT", "click cmdTimer2", "tick", "= WHEN"}},
    {"back_only_looks_back", "Instructions\\User.rtf", "For the text languages, Morse Code and Cherokee BACK only looks back",
        {"ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdBack1", "= WHERE", "click cmdNextL",
         "= HOW"}},
    {"russian_next_word_after_back", "Instructions\\User.rtf", "For Russian, NEXT WORD carries on from the picture BACK showed",
        {"learn Russian", "ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdNextL", "click cmdBack1", "= 4.JPG",
         "click cmdNextL", "= 5.JPG"}},
    {"morse_tab_counts_three", "Instructions\\User.rtf", "for Morse Code the number goes up by three with every press",
        {"learn Morse Code", "ok", "click cmdNextL", "= . -", "press cmdTabber 1", "= - . - .", "= caption Label8 4"}},
    {"right_button_keeps_the_word", "Instructions\\User.rtf", "Let go and the translation disappears. The word does not change.",
        {"speak English", "learn German", "ok", "click cmdNextL", "click cmdNextL", "click cmdNextL", "= WANN", "press cmdNextL 2", "= WANN/WHEN",
         "release cmdNextL 2", "= WANN"}},
    {"russian_speaker_counts_as_english", "Instructions\\User.rtf", "chosen as the language you speak, it counts as English",
        {"speak Russian", "learn German", "ok", "check Check1 1", "click cmdNextL", "= WER/WHO"}},
    {"morse_code_before_cherokee", "Instructions\\User.rtf", "If you choose Cherokee on either side (and not Morse Code on the other)",
        {"speak Cherokee", "learn Morse Code", "ok", "check Check1 1", "click cmdNextL", "= . -/A"}},
    {"russian_translation_in_the_language_spoken", "Russian\\RussPro.rtf", "the translation is in the language you speak",
        {"speak German", "learn Russian", "ok", "check Check1 1", "click cmdNextL", "click cmdNextL", "= 2.JPG/WAS"}},
    {"russian_translations_for_a_spanish_speaker", "Instructions\\User.rtf", "The translations of the Russian words are shown in the language you speak",
        {"speak Spanish", "learn Russian", "ok", "click cmdNextL", "press cmdNextL 2", "= 1.JPG/QUIEN"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pages, HelpFact, ::testing::ValuesIn(FactCases), RowName());

} // namespace
} // namespace ct
