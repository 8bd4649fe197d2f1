// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"
#include "support/card_session.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

using ct::frmDUseFlash;

// The card window as OK leaves it for a German speaker learning Morse Code.
struct OpenedCardWindow : ct::test::CardSession {
    OpenedCardWindow() : CardSession("German", "Morse Code") { }
};

std::optional<ct::ControlRef> find(frmDUseFlash &card, std::string_view name)
{
    for (const ct::NamedControl &c : card.controls())
        if (c.name == name)
            return c.control;
    return std::nullopt;
}

// Position and size (inside a frame: relative to it), visibility and caption as the window opens.
struct Look {
    const char *name;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    const char *caption; // labels and buttons; nullptr for other kinds
};

// clang-format off
const Look Looks[] = {
    {"Image1",       500,  -840, 11610, 6480, true,  nullptr},
    {"Label1",       1680, 2040, 8895,  855,  true,  ""},
    {"Label7",       8895, 3800, 50,    50,   true,  ""},
    {"Picture1",     11160, 1200, 255,  255,  false, nullptr},
    {"Label8",       720,  5160, 615,   375,  false, ""},
    {"RichTextBox1", 720,  2160, 10455, 3495, false, nullptr},
    {"cmdListn",     240,  6840, 1575,  375,  true,  "MAKE LIST"},
    {"cmdXList",     240,  7320, 1575,  375,  true,  "EXIT LIST"},
    {"cmdBack1",     2160, 6840, 1335,  375,  true,  "BACK"},
    {"cmdTabber",    2160, 7320, 1335,  375,  true,  "TAB"},
    {"cmdNextL",     3840, 6840, 1815,  975,  true,  "NEXT WORD"},
    {"Frame1",       5880, 6600, 2055,  1335, true,  nullptr},
    {"Label2",       120,  240,  1215,  375,  true,  "SHOW TRANSLATION"},
    {"Check1",       1560, 360,  255,   255,  true,  nullptr},
    {"Labe9",        120,  840,  1215,  255,  true,  "SHUFFLE"},
    {"Check2",       1560, 840,  255,   255,  true,  nullptr},
    {"Frame3",       8040, 6600, 2175,  1335, true,  nullptr},
    {"Slider1",      120,  240,  1935,  255,  true,  nullptr},
    {"cmdTimer2",    120,  600,  1935,  255,  true,  "TIMER"},
    {"cmdPause",     120,  960,  1935,  255,  true,  "PAUSE"},
    {"Frame2",       10320, 6600, 1455, 1335, true,  nullptr},
    {"cmdOpenItem",  120,  240,  1215,  375,  true,  "HELP"},
    {"cmdExit",      120,  840,  1215,  375,  true,  "EXIT"},
    {"Frame4",       2040, 6600, 1575,  1335, true,  nullptr},
    {"Frame5",       3720, 6600, 2055,  1335, true,  nullptr},
    {"Frame6",       120,  6600, 1815,  1335, true,  nullptr},
};
// clang-format on

class OpeningLook : public testing::TestWithParam<Look>
{
};

TEST_P(OpeningLook, control_opens_in_its_design_look)
{
    OpenedCardWindow w;
    const Look &look = GetParam();
    const auto ref = find(w.w(), look.name);
    ASSERT_TRUE(ref);
    const ct::Control &c = *std::visit([](auto *model) -> const ct::Control * { return model; }, *ref);
    EXPECT_EQ((std::vector<int> {c.left, c.top, c.width, c.height}), (std::vector<int> {look.left, look.top, look.width, look.height}));
    EXPECT_EQ(c.visible, look.visible);
    EXPECT_TRUE(c.enabled);
    if (auto *label = std::get_if<ct::Label *>(&*ref)) {
        ASSERT_TRUE(look.caption);
        EXPECT_EQ((*label)->caption(), look.caption);
    } else if (auto *button = std::get_if<ct::CommandButton *>(&*ref)) {
        ASSERT_TRUE(look.caption);
        EXPECT_EQ((*button)->caption, look.caption);
    } else {
        EXPECT_FALSE(look.caption);
    }
}

INSTANTIATE_TEST_SUITE_P(CardWindow, OpeningLook, testing::ValuesIn(Looks), RowName());

// Fonts and colours of the labels the card shows.
struct LabelLook {
    const char *name;
    ct::Rgb backColor;
    double fontSize;
    bool bold;
    ct::Alignment alignment;
};

const ct::Rgb DesignYellow {255, 255, 128};

const LabelLook LabelLooks[] = {
    {"Label1", DesignYellow, 36, true, ct::Alignment::Left},
    {"Label7", DesignYellow, 18, false, ct::Alignment::Center},
    {"Label8", ct::White, 8.25, false, ct::Alignment::Left},
    {"Label2", ct::SystemButtonFace, 8.25, false, ct::Alignment::Left},
    {"Labe9", ct::SystemButtonFace, 8.25, false, ct::Alignment::Left},
};

class OpeningLabelLook : public testing::TestWithParam<LabelLook>
{
};

TEST_P(OpeningLabelLook, label_has_its_font_and_colour)
{
    OpenedCardWindow w;
    const LabelLook &look = GetParam();
    const auto ref = find(w.w(), look.name);
    ASSERT_TRUE(ref);
    const ct::Label &label = *std::get<ct::Label *>(*ref);
    EXPECT_EQ(label.backColor, look.backColor);
    EXPECT_EQ(label.font(), (ct::Font {"Bitstream Vera Sans", look.fontSize, look.bold}));
    EXPECT_EQ(label.alignment, look.alignment);
    EXPECT_FALSE(label.autoSize());
}

INSTANTIATE_TEST_SUITE_P(CardWindow, OpeningLabelLook, testing::ValuesIn(LabelLooks), RowName());

TEST(OpeningLook, window_and_the_other_controls)
{
    OpenedCardWindow w;
    frmDUseFlash &card = w.w();
    EXPECT_EQ(card.window.caption, "Vocarta Demo!");
    EXPECT_TRUE(card.window.visible);
    EXPECT_EQ((std::vector<int> {card.window.left, card.window.top, card.window.width, card.window.height}), (std::vector<int> {150, 195, 12915, 7875}));
    EXPECT_EQ(card.window.backColor, (ct::Rgb {255, 255, 192}));
    EXPECT_EQ(card.window.font, (ct::Font {"Bitstream Vera Sans", 8.25, false}));

    EXPECT_EQ(card.Image1.bitmap, 0) << "no card before the first NEXT WORD";
    EXPECT_EQ(card.Picture1.file(), "");
    EXPECT_FALSE(card.Picture1.loaded());
    EXPECT_EQ(card.Picture1.backColor, ct::SystemWindow);
    EXPECT_EQ(card.Picture1.foreColor, ct::SystemWindowText);
    EXPECT_EQ(card.RichTextBox1.file(), "");
    EXPECT_EQ(card.Check1.value, 0);
    EXPECT_EQ(card.Check2.value, 0);
    EXPECT_EQ(card.Slider1.value(), 0);
    EXPECT_TRUE(card.Timer1.enabled);
    EXPECT_EQ(card.Timer1.interval, 0) << "does not tick until the slider sets an interval";
    for (const ct::Label *hidden : {&card.Label3, &card.Label4, &card.Label5, &card.Label6})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    for (const ct::TextField *reg : card.registers())
        EXPECT_FALSE(reg->visible) << reg->name;
    for (const ct::NamedVariable &v : card.variables())
        EXPECT_EQ(int(*v.variable), 0) << v.name;
}

TEST(OpeningLook, registers_hold_the_choice_and_nothing_else)
{
    OpenedCardWindow w;
    std::vector<std::string> texts;
    for (const ct::TextField *reg : w.w().registers())
        texts.push_back(reg->text);
    const std::vector<std::string> expected = {"7", "7", "161", "", "", "", "", "173", "", "370", "117", "12", "", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(texts, expected);
}

TEST(OpeningLook, every_control_has_a_unique_name)
{
    OpenedCardWindow w;
    std::vector<std::string> names;
    for (const ct::NamedControl &c : w.w().controls())
        names.emplace_back(c.name);
    for (const Look &look : Looks)
        EXPECT_NE(std::find(names.begin(), names.end(), look.name), names.end()) << look.name;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

} // namespace
