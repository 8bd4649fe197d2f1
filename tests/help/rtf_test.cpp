// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages' RTF reader: what it keeps, what it skips, and how it survives broken input.
#include "platform/rtf.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

namespace ct
{
namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

using namespace std::string_literals;

// One page given as a string and what the reader must make of it. The text is compared in broken
// rows too, so a row with ok false also fixes how much of a damaged page is kept: "{\rtf1 a}}b"
// must give "a" and an error.
struct ReadCase {
    const char *name;
    // A std::string rather than a C string, because the binary_garbage row holds zero bytes; its s
    // suffix keeps what follows the first of them.
    std::string rtf;
    // A closing newline belongs to each paragraph, also to a last one that no \par ends: "{\rtf1
    // a\par b}" gives "a\nb\n". A page from which nothing was read gives an empty string, not a
    // lone newline.
    std::string text; // every paragraph's text, one a line
    bool ok;
};

// Empty fixture: it ties the suite to its row type, so that GetParam() returns a ReadCase.
class RtfRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(RtfRead, KeepsTheTextItCanRead)
{
    const ReadCase &row = GetParam();
    const RtfDocument doc = parseRtf(row.rtf);
    // Both checks are EXPECTs, so a row that goes wrong shows the text that was read as well as
    // the reader's error message.
    EXPECT_EQ(doc.plainText(), row.text);
    EXPECT_EQ(doc.ok(), row.ok) << doc.error;
}

// clang-format off
const ReadCase ReadCases[] = {
    {"plain_text",               R"({\rtf1 Hello})",                                   "Hello\n",         true},
    {"paragraphs",               R"({\rtf1 a\par b\par})",                             "a\nb\n",          true},
    {"last_paragraph_unclosed",  R"({\rtf1 a\par b})",                                 "a\nb\n",          true},
    {"line_ends_ignored",        "{\\rtf1 a\r\nb}",                                    "ab\n",            true},
    {"escaped_newline_is_par",   "{\\rtf1 a\\\nb}",                                    "a\nb\n",          true},
    {"escaped_braces",           R"({\rtf1 \\\{\}})",                                  "\\{}\n",          true},
    {"line_and_tab",             R"({\rtf1 a\line b\tab c})",                          "a\nb\tc\n",       true},
    {"named_characters",         R"({\rtf1 a\emdash b\endash c\bullet d\~e})",         "a—b–c•d\u00A0e\n", true},
    {"quotes",                   R"({\rtf1 \lquote a\rquote \ldblquote b\rdblquote})", "‘a’“b”\n",        true},
    {"hex_e9_is_e_acute",        R"({\rtf1\ansi\ansicpg1252 caf\'e9})",                "café\n",          true},
    {"hex_upper_case_digits",    R"({\rtf1 \'C9\'80})",                                "É€\n",            true},
    {"hex_default_code_page",    R"({\rtf1 \'fc})",                                    "ü\n",             true},
    {"hex_cyrillic_code_page",   R"({\rtf1\ansi\ansicpg1251 \'ca\'d2\'ce})",           "КТО\n",           true},
    {"hex_bad_digits_dropped",   R"({\rtf1 a\'zzb})",                                  "azzb\n",          true},
    {"unicode_skips_one",        R"({\rtf1 \u1050?\u1058?})",                          "КТ\n",            true},
    {"unicode_skips_two",        R"({\rtf1\uc2 \u1050??x})",                           "Кx\n",            true},
    {"unicode_skips_none",       R"({\rtf1\uc0 \u1050 x})",                            "Кx\n",            true},
    {"unicode_skips_hex_byte",   R"({\rtf1 \u233\'e9x})",                              "éx\n",            true},
    {"unicode_skip_ends_at_group", R"({\rtf1\uc2 {\u1050?}x})",                        "Кx\n",            true},
    {"unicode_skip_count_scoped", R"({\rtf1 {\uc0 \u1050}\u1058?})",                   "КТ\n",            true},
    {"unicode_negative",         R"({\rtf1 \u-223?})",                                 "Ａ\n",            true},
    {"unicode_surrogate_pair",   R"({\rtf1 \u-10179?\u-8704?})",                       "😀\n",            true},
    {"unicode_lone_surrogate",   R"({\rtf1 \u-10179?x})",                              "\uFFFDx\n",       true},
    {"unicode_cherokee",         R"({\rtf1 \u5024?\u5030?})",                          "ᎠᎦ\n",            true},
    {"nested_groups",            R"({\rtf1 a{b{c}d}e})",                               "abcde\n",         true},
    {"font_table_skipped",       R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Symbol;}}Hi})", "Hi\n",        true},
    {"starred_skipped",          R"({\rtf1{\*\generator Riched20 10.0;}Hi})",          "Hi\n",            true},
    {"unknown_starred_skipped",  R"({\rtf1{\*\foo bar{baz}}Hi})",                      "Hi\n",            true},
    {"info_style_pict_skipped",  R"({\rtf1{\info{\title T}}{\stylesheet{\s0 Normal;}}{\pict\pngblip 89504e47}Hi})", "Hi\n", true},
    {"colour_table_not_text",    R"({\rtf1{\colortbl;\red255\green0\blue0;}Hi})",      "Hi\n",            true},
    {"bin_bytes_skipped",        "{\\rtf1{\\pict\\bin4 }{}x}y}",                       "y\n",             true},
    {"bin_past_end",             R"({\rtf1 a{\pict\bin999 xx})",                       "a\n",             false},
    {"bin_huge",                 R"({\rtf1 a\bin99999999999 xx})",                     "a\n",             false},
    {"bullet_list_label_dropped", R"({\rtf1{\pntext\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}item\par})", "item\n", true},
    {"number_label_kept",        R"({\rtf1{\pntext 1.\tab}{\*\pn\pnlvlbody}item\par})", "1.\titem\n",     true},
    {"extra_closing_brace",      R"({\rtf1 a}}b)",                                     "a\n",             false},
    {"missing_closing_brace",    R"({\rtf1 a{\b b})",                                  "ab\n",            false},
    {"truncated_in_word",        R"({\rtf1 abc\pa)",                                   "abc\n",           false},
    {"truncated_in_hex",         R"({\rtf1 abc\'e)",                                   "abc\n",           false},
    {"truncated_after_backslash", "{\\rtf1 abc\\",                                     "abc\n",           false},
    {"empty",                    "",                                                   "",                false},
    {"not_rtf",                  "Hello world",                                        "",                false},
    {"binary_garbage",           "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe{}}\\\\"s,      "",                false},
    {"only_open_brace",          "{",                                                  "",                false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fixtures, RtfRead, ::testing::ValuesIn(ReadCases), RowName());

// One page walks through the formatting words in order, and each paragraph depends on what the one
// before it left set. Reordering or dropping a word in the source changes what the later checks
// should see.
TEST(RtfFormat, KeepsParagraphAndCharacterFormatting)
{
    const RtfDocument doc = parseRtf(R"({\rtf1\ansi{\colortbl;\red200\green0\blue10;})"
                                     R"(\pard\qc\b\fs36 Title\b0\par)"
                                     R"(\pard\li720\fi-360\sb120\sa60\i x\i0\ul y\ulnone\cf1 z\cf0 v\plain w\par)"
                                     R"(\qr r\par\qj j\par\pard l\par})");
    ASSERT_TRUE(doc.ok()) << doc.error;
    // Fatal, because the lines below index the paragraphs directly; the run counts further down
    // are asserted for the same reason.
    ASSERT_EQ(doc.paragraphs.size(), 5U);

    const RtfParagraph &title = doc.paragraphs[0];
    EXPECT_EQ(title.alignment, RtfAlignment::Center);
    ASSERT_EQ(title.runs.size(), 1U);
    EXPECT_TRUE(title.runs[0].format.bold);
    // \fs counts half points, so \fs36 is 18 points.
    EXPECT_EQ(title.runs[0].format.points, 18);

    const RtfParagraph &body = doc.paragraphs[1];
    EXPECT_EQ(body.alignment, RtfAlignment::Left);
    // Indents and spacing keep the numbers of the file, which RTF gives in twips, 1440 to the
    // inch: 720 indents by half an inch, and -360 pulls the first line back by a quarter.
    EXPECT_EQ(body.leftIndent, 720);
    EXPECT_EQ(body.firstLineIndent, -360);
    EXPECT_EQ(body.spaceBefore, 120);
    EXPECT_EQ(body.spaceAfter, 60);
    // Each change of format starts a new run, so x, y, z, v and w come out as five. The space that
    // ends a control word is part of the word, which is why the first run is "x" and not " x".
    ASSERT_EQ(body.runs.size(), 5U);
    EXPECT_EQ(body.runs[0].text, "x");
    EXPECT_TRUE(body.runs[0].format.italic);
    EXPECT_FALSE(body.runs[0].format.bold);
    EXPECT_EQ(body.runs[0].format.points, 18); // \pard keeps the character format
    EXPECT_TRUE(body.runs[1].format.underline);
    EXPECT_FALSE(body.runs[1].format.italic);
    // The colour table opens with a bare semicolon, which makes entry 0 empty; \cf1 is therefore
    // the red 200, green 0, blue 10 that follows it.
    EXPECT_EQ(body.runs[2].format.colour, (Rgb {200, 0, 10}));
    EXPECT_FALSE(body.runs[3].format.colour.has_value()); // entry 0 is the viewer's own colour
    EXPECT_EQ(body.runs[4].text, "w");
    // \plain clears the character format whole, including the 18 points carried over from the
    // title, so the run equals a default one.
    EXPECT_EQ(body.runs[4].format, RtfCharFormat {});

    EXPECT_EQ(doc.paragraphs[2].alignment, RtfAlignment::Right);
    EXPECT_EQ(doc.paragraphs[2].leftIndent, 720); // paragraph properties last until \pard
    EXPECT_EQ(doc.paragraphs[3].alignment, RtfAlignment::Justify);
    EXPECT_EQ(doc.paragraphs[4].alignment, RtfAlignment::Left);
    EXPECT_EQ(doc.paragraphs[4].leftIndent, 0);
}

// A closing brace brings back the format in force before its group. In a{\b b{\i c}d}e the d loses
// the italic of the inner group but keeps the bold of the outer one, and e has neither.
TEST(RtfFormat, GroupsRestoreTheFormatAround)
{
    const RtfDocument doc = parseRtf(R"({\rtf1 a{\b b{\i c}d}e})");
    ASSERT_TRUE(doc.ok()) << doc.error;
    ASSERT_EQ(doc.paragraphs.size(), 1U);
    // A reference into doc, so doc has to stay a named object for as long as runs is used.
    const auto &runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_FALSE(runs[0].format.bold);
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_TRUE(runs[2].format.bold && runs[2].format.italic);
    EXPECT_TRUE(runs[3].format.bold && !runs[3].format.italic);
    EXPECT_FALSE(runs[4].format.bold);
}

// The second item has just its \pntext label and no \pn group of its own, and still has to count
// as a bullet. The \pard before "after" ends the list. The label's sign is left out of text(),
// since the bullet flag stands for it.
TEST(RtfFormat, BulletMarksItsParagraphOnly)
{
    const RtfDocument doc = parseRtf(R"({\rtf1{\pntext\'b7\tab}{\*\pn\pnlvlblt\pnindent0{\pntxtb\'b7}}\fi-360\li720 one\par)"
                                     R"({\pntext\'b7\tab}two\par\pard after\par})");
    ASSERT_TRUE(doc.ok()) << doc.error;
    ASSERT_EQ(doc.paragraphs.size(), 3U);
    EXPECT_TRUE(doc.paragraphs[0].bullet);
    EXPECT_EQ(doc.paragraphs[0].text(), "one");
    EXPECT_TRUE(doc.paragraphs[1].bullet);
    EXPECT_EQ(doc.paragraphs[1].text(), "two");
    EXPECT_FALSE(doc.paragraphs[2].bullet);
}

// Hostile shapes: each must end, keep what it could and say what went wrong.
TEST(RtfBounds, DeepNestingIsCutOff)
{
    const std::string open(100000, '{');
    const std::string close(100000, '}');
    struct Row {
        const char *name;
        std::string rtf;
        std::string text;
    };
    // In the balanced row the text inside the deep groups is lost, but the b after them is kept,
    // so the reader has to go on matching braces beyond the depth it reads. The last row has no
    // \rtf word and gives no text at all.
    const Row rows[] = {
        {"balanced", "{\\rtf1 a" + open + "deep" + close + "b}", "ab\n"},
        {"never_closed", "{\\rtf1 a" + open + "deep", "a\n"},
        {"only_braces", open + close, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RtfDocument doc = parseRtf(row.rtf);
        EXPECT_EQ(doc.plainText(), row.text);
        EXPECT_FALSE(doc.ok());
    }
}

TEST(RtfBounds, GroupsUpToTheLimitAreRead)
{
    const int inner = RtfMaxGroupDepth - 1; // the page's own group is the first
    // The outer brace and the inner ones together make exactly RtfMaxGroupDepth. With a limit of 3
    // the page would be {\rtf1 {{x}}}. One brace more belongs to the test above, where the page is
    // reported as cut.
    const std::string rtf = "{\\rtf1 " + std::string(static_cast<std::size_t>(inner), '{') + "x" + std::string(static_cast<std::size_t>(inner), '}') + "}";
    const RtfDocument doc = parseRtf(rtf);
    EXPECT_TRUE(doc.ok()) << doc.error;
    EXPECT_EQ(doc.plainText(), "x\n");
}

TEST(RtfBounds, OversizedInputIsCut)
{
    std::string rtf = "{\\rtf1 ";
    // The letters alone fill the input limit; the 7 bytes before them and the closing brace put
    // the page 8 bytes over it.
    rtf.append(RtfMaxInputBytes, 'a');
    rtf += "}";
    const RtfDocument doc = parseRtf(rtf);
    EXPECT_FALSE(doc.ok());
    EXPECT_LT(doc.plainText().size(), RtfMaxInputBytes);
}

// The viewer lays out what it gets: a page of one endless line arrives as short paragraphs and
// only as much text as a page can hold.
TEST(RtfBounds, LongTextIsHeldToWhatTheViewerLaysOutAtOnce)
{
    std::string rtf = "{\\rtf1 ";
    // 300000 letters are well below the 1 MB input limit, so it is the cap on text that cuts this
    // page, not the cap on input.
    rtf.append(300000, 'a');
    rtf += "}";
    const RtfDocument doc = parseRtf(rtf);
    EXPECT_FALSE(doc.ok());
    std::size_t text = 0;
    for (const auto &paragraph : doc.paragraphs) {
        EXPECT_LE(paragraph.text().size(), RtfMaxParagraphBytes);
        text += paragraph.text().size();
    }
    // An exact match is possible because each letter is one byte and text() holds no paragraph
    // break, so the pieces fill the cap to the last byte. Characters of several bytes may stop
    // short of it, which is why expectWithinCaps asks for no more than the cap.
    EXPECT_EQ(text, RtfMaxTextBytes);
}

// The caps a page is held to, whatever its text sits in: paragraph text, list labels, the last
// paragraph that no \par closes.
void expectWithinCaps(const RtfDocument &doc)
{
    EXPECT_LE(doc.paragraphs.size(), RtfMaxParagraphs);
    std::size_t text = 0;
    for (const auto &paragraph : doc.paragraphs) {
        EXPECT_LE(paragraph.text().size(), RtfMaxParagraphBytes);
        text += paragraph.text().size();
    }
    // The total needs its own check, as paragraphs that are short one by one can still add up: the
    // many_long_labels row has 100 of 3001 bytes, 300100 together.
    EXPECT_LE(text, RtfMaxTextBytes);
}

// Repeats a piece of several characters, which the std::string constructor can't do, as it repeats
// a single one. Zero times gives an empty string.
std::string repeated(const std::string &piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct CapCase {
    const char *name;
    std::string rtf;
    // The default lets a row leave this out; a page that fits its caps has to say false.
    bool cut = true; // the page is too long, and says so
};

class RtfCaps : public ::testing::TestWithParam<CapCase>
{
};

TEST_P(RtfCaps, LongPagesAreCutToTheCaps)
{
    const RtfDocument doc = parseRtf(GetParam().rtf);
    // The flag is the reverse of ok(): a page that lost text must carry an error, and one that
    // lost none must not.
    EXPECT_EQ(doc.ok(), !GetParam().cut) << doc.error;
    expectWithinCaps(doc);
    EXPECT_FALSE(doc.paragraphs.empty()) << "the beginning is kept";
}

const CapCase CapCases[] = {
    {"many_paragraphs", "{\\rtf1 " + repeated("\\par ", RtfMaxParagraphs + 10) + "}"},
    {"text_after_the_last_par", "{\\rtf1 " + repeated("\\par ", RtfMaxParagraphs) + "x}"},
    {"unclosed_after_the_last_par", "{\\rtf1 " + repeated("\\par ", RtfMaxParagraphs) + "x"},
    {"one_long_list_label", "{\\rtf1 {\\pntext " + std::string(RtfMaxInputBytes - 64, 'W') + "}\\par}"},
    {"one_long_list_text", "{\\rtf1 {\\listtext " + std::string(200000, 'W') + "}x\\par}"},
    {"label_then_long_text", "{\\rtf1 {\\pntext " + std::string(3000, 'W') + "}" + std::string(70000, 'x') + "\\par}"},
    {"many_long_labels", "{\\rtf1 " + repeated("{\\pntext " + std::string(3000, 'W') + "}x\\par ", 100) + "}"},
    {"long_unicode_text", "{\\rtf1 " + repeated("\\u1050?", 100000) + "}"},
    // The high surrogate without its pair is written out when the paragraph ends, and counts.
    {"lone_surrogate_ends_full_paragraph", "{\\rtf1 " + std::string(RtfMaxParagraphBytes - 1, 'a') + "\\u-10179?\\par}", false},
};

// The prefix makes names such as RtfBounds/RtfCaps, so a filter of RtfBounds* runs this table
// along with the plain RtfBounds tests.
INSTANTIATE_TEST_SUITE_P(RtfBounds, RtfCaps, ::testing::ValuesIn(CapCases), RowName());

// Each run is laid out on its own: a page whose bold goes on and off with every letter shows
// every letter, but only so many changes of format; the rest keeps the format it then has.
TEST(RtfFormatChanges, PastTheCapTheTextKeepsItsFormat)
{
    std::string rtf = "{\\rtf1 ";
    std::string letters;
    // Three times the cap, so that about two thirds of the letters come after it. The count has to
    // be a multiple of 1000: letters then ends in a newline, as plainText() does.
    for (std::size_t i = 0; i < 3 * RtfMaxFormatChanges; ++i) {
        const char letter = static_cast<char>('a' + i % 26);
        // Even letters are bold and odd ones are not: the page starts "\b a\b0 b\b c".
        rtf += (i % 2 ? "\\b0 " : "\\b ") + std::string(1, letter);
        letters += letter;
        // Breaks the page into paragraphs of 1000 letters. Without this the reader would split the
        // long line itself, and its breaks would not be those in letters.
        if ((i + 1) % 1000 == 0) {
            rtf += "\\par ";
            letters += '\n';
        }
    }
    const RtfDocument doc = parseRtf(rtf + "}");
    // Reaching this cap is no error, unlike the caps on text, because every letter is still shown.
    EXPECT_TRUE(doc.ok()) << doc.error;
    EXPECT_EQ(doc.plainText(), letters);
    std::size_t runs = 0;
    for (const RtfParagraph &paragraph : doc.paragraphs)
        runs += paragraph.runs.size();
    // A paragraph has one run to begin with, and each change of format inside it adds one: 1000
    // alternating letters are 1 + 999. Summed over the page, that is the number of paragraphs plus
    // the changes allowed.
    EXPECT_EQ(runs, doc.paragraphs.size() + RtfMaxFormatChanges);
    ASSERT_GE(doc.paragraphs.front().runs.size(), 2u);
    EXPECT_TRUE(doc.paragraphs.front().runs[0].format.bold);
    EXPECT_FALSE(doc.paragraphs.front().runs[1].format.bold);
    EXPECT_EQ(doc.paragraphs.back().runs.size(), 1u) << "the last paragraph comes after the cap";
}

// A path that gives no page at all. Unlike an overlong page, which keeps its beginning, these must
// leave the document without paragraphs.
struct UnreadableCase {
    const char *name;
    std::filesystem::path file;
    std::string why; // the page's message
};

class RtfFile : public ::testing::TestWithParam<UnreadableCase>
{
};

TEST_P(RtfFile, UnreadableFilesSayWhy)
{
    const RtfDocument doc = readRtfFile(GetParam().file);
    EXPECT_EQ(doc.error, GetParam().why);
    EXPECT_TRUE(doc.paragraphs.empty());
}

// The table is built before main runs, and temp_directory_path() throws if there is no temporary
// folder, so the test program needs one to start. The read_fails row relies on Linux's /proc.
const UnreadableCase UnreadableCases[] = {
    {"no_path", {}, "no such file"},
    {"missing_file", std::filesystem::temp_directory_path() / "no-such-help-page.rtf", "no such file"},
    {"a_folder", std::filesystem::temp_directory_path(), "not a file"},
    // Opens as a file, but reading its first bytes fails.
    {"read_fails", "/proc/self/mem", "cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(RtfBounds, RtfFile, ::testing::ValuesIn(UnreadableCases), RowName());

TEST(RtfLargeFile, ShowsItsBeginningAndSaysWhyNoMore)
{
    // The process id keeps test runs going on at the same time from writing to or removing each
    // other's file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("ct-large-page-" + std::to_string(::getpid()) + ".rtf");
    {
        // The inner block closes the stream, which writes out what is still buffered; without it
        // readRtfFile could meet a shorter file.
        std::ofstream out(file, std::ios::binary);
        // The spaces alone are as long as the input limit, so "End" lies beyond what is read,
        // while "Beginning" is closed by its own \par well before it.
        out << "{\\rtf1 Beginning\\par " << std::string(RtfMaxInputBytes, ' ') << "End\\par}";
    }
    const RtfDocument doc = readRtfFile(file);
    // Removed before the checks, because a failing ASSERT leaves the test at once and the file
    // would stay behind.
    std::filesystem::remove(file);
    EXPECT_EQ(doc.error, "the page is larger than 1 MB; only its beginning is shown");
    ASSERT_FALSE(doc.paragraphs.empty());
    EXPECT_EQ(doc.paragraphs.front().text(), "Beginning");
}

} // namespace
} // namespace ct
