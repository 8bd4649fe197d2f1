// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay.h"
#include "support/rows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// Feeds short command scripts to the replay driver and checks its status and what it prints when a
// line is faulty, cannot be carried out or holds a signed number. Two tables of rows drive two
// parameterised tests, and a third test loops over a few numbers; all three go through one helper
// that returns the status with both output texts. The tables split by outcome: a faulty line ends
// the run with a script error, while a well-formed command that the current state does not allow
// is only reported.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs one script from memory against the data folder. The streams are new for each call, so
// neither text can hold anything from an earlier row.
Outcome replay(const std::string &script)
{
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = ct::runReplay(in, out, err, CT_DATA_DIR);
    return {status, out.str(), err.str()};
}

// A faulty line stops the run: status 2, a message with its number and text, no later dump.
struct ErrorCase {
    const char *name;
    std::string script;
    std::string message; // the start of the message on standard error
};

// Some rows sit right at a limit: 32768 and -32769 are the first values outside the range -32768
// to 32767, and the long line holds 2 << 20 = 2097152 letters, twice the 1048576 bytes allowed.
// The row with a zero byte passes a length, because a string made from a plain literal would end
// at that byte. The broken UTF-8 literal is split before "bogus", since the b would otherwise be
// read as a further hex digit of \x82. Bytes that form valid UTF-8, such as \xc3\xa9, come back
// unescaped.
const ErrorCase ErrorCases[] = {
    {"unknown_command", "speak German\nfrobnicate 3\ndump\n", "line 2: unknown command: frobnicate 3\n"},
    {"command_glued_to_text", "speakGerman\ndump\n", "line 1: unknown command: speakGerman\n"},
    {"indented_comment", "  # note\ndump\n", "line 1: unknown command:   # note\n"},
    {"lines_counted_with_comments_and_blanks", "# a comment\n\n   \nok\nbogus\ndump\n", "line 5: unknown command: bogus\n"},
    {"unknown_control", "ok\nclick cmdNope\ndump\n", "line 2: unknown control cmdNope: click cmdNope\n"},
    {"click_on_a_label", "ok\nclick Label1\ndump\n", "line 2: Label1 is not a button: click Label1\n"},
    {"click_without_name", "click\ndump\n", "line 1: expected 1 argument: click\n"},
    {"ok_with_argument", "ok now\ndump\n", "line 1: expected 0 arguments: ok now\n"},
    {"press_unknown_control", "press Label99 1\ndump\n", "line 1: unknown control Label99: press Label99 1\n"},
    {"press_button_three", "ok\npress cmdNextL 3\ndump\n", "line 2: bad number 3: press cmdNextL 3\n"},
    {"press_button_not_a_number", "ok\npress cmdNextL right\ndump\n", "line 2: bad number right: press cmdNextL right\n"},
    {"check_value_two", "ok\ncheck Check1 2\ndump\n", "line 2: bad number 2: check Check1 2\n"},
    {"check_on_a_button", "ok\ncheck cmdExit 1\ndump\n", "line 2: cmdExit is not a check box: check cmdExit 1\n"},
    {"slider_above_ten", "ok\nslider 11\ndump\n", "line 2: bad number 11: slider 11\n"},
    {"slider_below_zero", "ok\nslider -1\ndump\n", "line 2: bad number -1: slider -1\n"},
    {"slider_fraction", "ok\nslider 2.5\ndump\n", "line 2: bad number 2.5: slider 2.5\n"},
    {"set_variable_above_range", "ok\nset wordNo 32768\ndump\n", "line 2: bad number 32768: set wordNo 32768\n"},
    {"set_variable_below_range", "ok\nset wordNo -32769\ndump\n", "line 2: bad number -32769: set wordNo -32769\n"},
    {"set_variable_many_digits", "ok\nset wordNo 99999999999999999999999999\ndump\n", "line 2: bad number 99999999999999999999999999: "},
    {"set_variable_empty", "ok\nset wordNo\ndump\n", "line 2: bad number : set wordNo\n"},
    {"set_variable_plus_then_minus", "ok\nset wordNo +-5\ndump\n", "line 2: bad number +-5: set wordNo +-5\n"},
    {"set_variable_two_plus_signs", "ok\nset wordNo ++5\ndump\n", "line 2: bad number ++5: set wordNo ++5\n"},
    {"set_variable_two_minus_signs", "ok\nset wordNo --5\ndump\n", "line 2: bad number --5: set wordNo --5\n"},
    {"set_variable_minus_then_plus", "ok\nset wordNo -+5\ndump\n", "line 2: bad number -+5: set wordNo -+5\n"},
    {"slider_plus_then_minus", "ok\nslider +-0\ndump\n", "line 2: bad number +-0: slider +-0\n"},
    {"set_unknown_register", "ok\nset Text23 5\ndump\n", "line 2: unknown register or variable Text23: set Text23 5\n"},
    {"set_before_ok_still_checked", "set nothing 5\ndump\n", "line 1: unknown register or variable nothing: set nothing 5\n"},
    {"call_unknown_routine", "ok\ncall Print\ndump\n", "line 2: unknown routine Print: call Print\n"},
    {"close_unknown_window", "close Form2\ndump\n", "line 1: unknown window Form2: close Form2\n"},
    {"error_after_exit_still_counts", "ok\nclick cmdExit\nbogus\ndump\n", "line 3: unknown command: bogus\n"},
    {"control_bytes_escaped", std::string("\x01\x7f\xc3\xa9x\0y\ndump\n", 10), "line 1: unknown command: \\x01\\x7f\xc3\xa9x\\x00y\n"},
    {"broken_utf8_escaped",
        "\xff\xfe\xe2\x82"
        "bogus \xc3\ndump\n",
        "line 1: unknown command: \\xff\\xfe\\xe2\\x82bogus \\xc3\n"},
    {"line_longer_than_a_mebibyte", "speak " + std::string(2 << 20, 'a') + "\ndump\n", "line 1: longer than 1048576 bytes: speak aaa"},
};

// One sign, plus or minus, may stand before the digits.
TEST(ReplayNumber, takes_one_sign_before_the_digits)
{
    for (const auto &[written, value] : {std::pair {"+5", 5}, std::pair {"-5", -5}, std::pair {"5", 5}}) {
        // The ok must come first: a set before it is ignored, and wordNo would not take the value.
        const Outcome run = replay(std::string("ok\nset wordNo ") + written + "\ndump\n");
        EXPECT_EQ(run.status, ct::ReplayOk) << written << ": " << run.err;
        // The script dumps once, so the whole output parses as a single JSON document. A key
        // missing from it reads as null here, which fails the comparison.
        EXPECT_EQ(nlohmann::json::parse(run.out)["frmDUseFlash"]["vars"]["wordNo"], value) << written;
    }
}

class ReplayError : public testing::TestWithParam<ErrorCase>
{
};

TEST_P(ReplayError, stops_with_a_message_naming_the_line)
{
    const Outcome run = replay(GetParam().script);
    EXPECT_EQ(run.status, ct::ReplayScriptError);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. That lets a row leave off the end of a long message, as the rows with many digits and
    // with the overlong line do.
    EXPECT_EQ(run.err.rfind(GetParam().message, 0), 0u) << run.err;
    // The bound matters for the row of two mebibytes, where the prefix above would match even if
    // the message went on with the whole line.
    EXPECT_LT(run.err.size(), 1000u) << "a long line is not repeated whole";
    EXPECT_EQ(run.out, "") << "nothing after the faulty line runs";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayError, testing::ValuesIn(ErrorCases), RowName());

// Commands a user could not carry out are reported on standard error; the run goes on.
struct IgnoredCase {
    const char *name;
    std::string script;
    std::string err; // all of standard error
};

// Each row brings the run into a state where its command has no effect. The names and numbers must
// be valid, because those are checked first: "set wordNo 5" before ok is ignored, but "set nothing
// 5" there is an error. The same holds after cmdExit, where "tick" is ignored and "bogus" still
// stops the run. The last row is the counterpart, with commands that are carried out and so leave
// standard error empty; its trailing spaces after learn, answer and set Text9 pass an empty text.
const IgnoredCase IgnoredCases[] = {
    {"click_card_button_before_ok", "click cmdNextL\n", "ignored: click cmdNextL\n"},
    {"ok_twice", "ok\nok\n", "ignored: ok\n"},
    {"key_ok_after_ok", "ok\nkey cmdDRip\n", "ignored: key cmdDRip\n"},
    {"tick_with_interval_zero", "ok\ntick\n", "ignored: tick\n"},
    {"tick_before_ok", "tick\n", "ignored: tick\n"},
    {"press_hidden_picture", "ok\npress Picture1 1\n", "ignored: press Picture1 1\n"},
    {"press_register", "ok\npress Text1 2\n", "ignored: press Text1 2\n"},
    {"press_timer", "ok\npress Timer1 1\n", "ignored: press Timer1 1\n"},
    {"press_combo_after_ok", "ok\npress cboDUlang 1\n", "ignored: press cboDUlang 1\n"},
    {"check_before_ok", "check Check1 1\n", "ignored: check Check1 1\n"},
    {"slider_before_ok", "slider 3\n", "ignored: slider 3\n"},
    {"set_before_ok", "set Text1 5\nset wordNo 5\n", "ignored: set Text1 5\nignored: set wordNo 5\n"},
    {"call_before_ok", "call DoPrint\n", "ignored: call DoPrint\n"},
    {"close_card_before_ok", "close frmDUseFlash\n", "ignored: close frmDUseFlash\n"},
    {"close_hidden_language_window", "ok\nclose Form1\n", "ignored: close Form1\n"},
    {"everything_after_exit", "ok\nclick cmdExit\nspeak German\nanswer 3\nclick cmdNextL\nslider 2\ntick\nclose frmDUseFlash\nset Text1 1\ncall DoPrint\n",
        "ignored: speak German\nignored: answer 3\nignored: click cmdNextL\nignored: slider 2\nignored: tick\nignored: close frmDUseFlash\n"
        "ignored: set Text1 1\nignored: call DoPrint\n"},
    {"everything_after_closing_the_language_window", "close Form1\nok\nlearn German\n", "ignored: ok\nignored: learn German\n"},
    {"reachable_commands_report_nothing", "speak German\nlearn \nanswer \nok\npress Label1 2\ncheck Check2 1\nset Text9 \nkey cmdExit\n", ""},
};

class ReplayIgnored : public testing::TestWithParam<IgnoredCase>
{
};

TEST_P(ReplayIgnored, reports_each_ignored_command)
{
    const Outcome run = replay(GetParam().script);
    // Ignored commands leave the status at success, so only standard error tells that something
    // was skipped.
    EXPECT_EQ(run.status, ct::ReplayOk);
    // The full text is compared, so a message that is missing, extra or out of order fails the
    // row.
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayIgnored, testing::ValuesIn(IgnoredCases), RowName());

} // namespace
