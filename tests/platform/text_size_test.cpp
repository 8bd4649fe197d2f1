// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/headless_toolkit.h"
#include "platform/controls.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

// Headless text size: width = round(characters x points x 12), height = round(points x 24).
struct Measure {
    const char *name;
    double points;
    std::string text;
    int width;
    int height;
};

const Measure Measures[] = {
    {"empty_caption_has_a_line_height", 8.25, "", 0, 198},
    {"design_font", 8.25, "SHOW TRANSLATION", 1584, 198},
    {"word_label_font", 36, "WANN", 1728, 864},
    {"translation_font", 18, "WHEN", 864, 432},
    {"accented_capital_is_one_character", 18, "CHÉ COSA", 1728, 432},
    {"cyrillic_counts_characters_not_bytes", 18, "КТО", 648, 432},
    {"cherokee_counts_characters_not_bytes", 36, "Ꭰ", 432, 864},
    {"fractional_width_rounds", 8.25, "A", 99, 198},
    {"blanks_count", 18, ". - . .", 1512, 432},
};

class TextSize : public testing::TestWithParam<Measure>
{
};

TEST_P(TextSize, follows_the_fixed_rule)
{
    ct::HeadlessToolkit toolkit;
    const Measure &m = GetParam();
    const ct::Font font {"Bitstream Vera Sans", m.points, false};
    EXPECT_EQ(toolkit.textSize(font, m.text), (ct::Size {m.width, m.height}));
}

INSTANTIATE_TEST_SUITE_P(Headless, TextSize, testing::ValuesIn(Measures), RowName());

// A label with automatic sizing takes its caption's size at each of these statements, even when
// nothing changed; a size set in between holds until then.
struct Resize {
    const char *name;
    // A plain function pointer, so the lambdas in the rows cannot capture anything.
    void (*statement)(ct::Label &);
    int width;
    int height;
};

// WHEN at 18 points measures 4 x 18 x 12 = 864 by 18 x 24 = 432, and at 36 points twice that. The
// rows ending at 50 by 60 are the statements that must leave the size alone.
const Resize Resizes[] = {
    {"caption_set", [](ct::Label &l) { l.setCaption("WANN"); }, 864, 432},
    {"same_caption_set_again", [](ct::Label &l) { l.setCaption("WHEN"); }, 864, 432},
    {"font_size_set", [](ct::Label &l) { l.setFontSize(36); }, 1728, 864},
    {"automatic_sizing_set_on_again", [](ct::Label &l) { l.setAutoSize(true); }, 864, 432},
    {"automatic_sizing_set_off", [](ct::Label &l) { l.setAutoSize(false); }, 50, 60},
    {"position_moved", [](ct::Label &l) { l.move(7, 8); }, 50, 60},
};

class LabelAutoSize : public testing::TestWithParam<Resize>
{
};

TEST_P(LabelAutoSize, takes_the_caption_size_when_told)
{
    ct::HeadlessToolkit toolkit;
    ct::Label label(toolkit, "Label7");
    label.setFont(ct::Font {"Bitstream Vera Sans", 18, false});
    label.setCaption("WHEN");
    label.setAutoSize(true);
    // Written straight into the fields, and unlike the caption's 864 by 432, so the checks can
    // tell a size that was taken again from one that was kept.
    label.width = 50; // set by a handler
    label.height = 60;
    GetParam().statement(label);
    EXPECT_EQ(label.width, GetParam().width);
    EXPECT_EQ(label.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Headless, LabelAutoSize, testing::ValuesIn(Resizes), RowName());

} // namespace
