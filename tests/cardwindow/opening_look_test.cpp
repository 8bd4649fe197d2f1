// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/card_layout.h"
#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"
#include "start/language_layout.h"
#include "support/card_session.h"
#include "support/rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace
{

using ct::test::PrintTo;
using ct::test::RowName;

using ct::frmDUseFlash;

// The card window as OK leaves it for a German speaker learning Morse Code.
struct OpenedCardWindow : ct::test::CardSession {
    // OK does not keep this pair: learning Morse Code forces the spoken side to Morse Code too, so
    // German is replaced and both codes become 7.
    OpenedCardWindow() : CardSession("German", "Morse Code") { }
};

// A fold over ||: true if Kind is exactly one of Kinds, with no conversion or base class counted.
template<class Kind, class... Kinds>
constexpr bool isOneOf = (std::is_same_v<Kind, Kinds> || ...);

// The kinds of control a user works with the keyboard.
template<class Window, class Kind>
constexpr bool takesKeysFor(Kind Window::*)
{
    // The argument's value is not used; the call only lets the compiler deduce Kind from the
    // member pointer. A new control type worked by keys must be added here, or its rows fail the
    // Tab check.
    return isOneOf<Kind, ct::CommandButton, ct::CheckBox, ct::Slider, ct::ComboBox, ct::RichTextBox>;
}

template<class Window, class Kind>
constexpr bool isFrame(Kind Window::*)
{
    return std::is_same_v<Kind, ct::Frame>;
}

// Gives a copy of the typed pointer, which stays valid only as long as the card does. An unknown
// name gives nullopt, so callers must test the result first.
std::optional<ct::ControlRef> find(frmDUseFlash &card, std::string_view name)
{
    for (const ct::NamedControl &c : card.controls())
        if (c.name == name)
            return c.control;
    return std::nullopt;
}

// What must hold for any window's layout table, whatever its controls.
template<class Row, std::size_t N>
void expectSoundLayout(const std::array<Row, N> &layout)
{
    std::set<std::string_view> names;
    std::vector<int> tabs;
    for (std::size_t i = 0; i < N; ++i) {
        const Row &row = layout[i];
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second) << "two controls of one name";
        // Looking back only at earlier rows checks each pair once. Two models are equal only if
        // both the control type and the member pointer match.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(layout[j].model == row.model) << "one model in two rows: " << layout[j].name;
        // A user operates a control by keys only if Tab reaches it; nothing else is in the chain.
        const bool takesKeys = std::visit([](auto member) { return takesKeysFor(member); }, row.model);
        // Works in both directions: a button without a Tab place fails, and so does a label that
        // has one.
        EXPECT_EQ(row.tab != ct::NoTab, takesKeys) << "tab " << row.tab;
        if (row.tab != ct::NoTab)
            tabs.push_back(row.tab);
        // The checks below concern framed rows only; a row placed directly on the window is done
        // here.
        if (row.frame.empty())
            continue;
        // A frame is made before what it holds, and holds all of it.
        const Row *frame = ct::findRow(layout, row.frame);
        // A failed assertion returns from the whole function, so the rows after this one and the
        // Tab sequence go unchecked in that run.
        ASSERT_TRUE(frame) << "no frame " << row.frame;
        // Both pointers refer to rows of one table, so the lower address is the earlier row.
        EXPECT_LT(frame, &row) << "the frame comes after what it holds";
        EXPECT_TRUE(frame->frame.empty()) << "frames do not nest";
        EXPECT_TRUE(std::visit([](auto member) { return isFrame(member); }, frame->model)) << "held by a control that is no frame";
        // A framed control's place counts from its frame's corner, not the window's. So the far
        // edge is compared with the frame's size alone: left 200 and width 300 need a frame at
        // least 500 wide.
        EXPECT_GE(row.box.left, 0);
        EXPECT_GE(row.box.top, 0);
        EXPECT_LE(row.box.left + row.box.width, frame->box.width);
        EXPECT_LE(row.box.top + row.box.height, frame->box.height);
    }
    // Once sorted, each place must equal its index. Places 0, 1, 1, 3 fail at index 2 (a twin),
    // and 0, 2 fail at index 1 (a gap).
    std::sort(tabs.begin(), tabs.end());
    for (std::size_t i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(tabs[i], int(i)) << "the Tab places run from 0 without gaps or twins";
}

TEST(OpeningLook, card_window_layout_is_sound)
{
    expectSoundLayout(ct::CardLayout);
}

TEST(OpeningLook, language_window_layout_is_sound)
{
    // All three rows take keys and none has a frame, so here the Tab checks count and the frame
    // checks are skipped.
    expectSoundLayout(ct::LanguageLayout);
}

// The Tab chain goes through the card window's buttons, slider and boxes as the window was
// designed; an open help page follows the HELP button that opened it.
TEST(OpeningLook, tab_chain_of_the_card_window)
{
    // Holds pointers into the table, so sorting the chain leaves the row order, which the frame
    // checks depend on, as it is.
    std::vector<const ct::CardRow *> chain;
    for (const ct::CardRow &row : ct::CardLayout)
        if (row.tab != ct::NoTab)
            chain.push_back(&row);
    // std::sort may leave equal places in either order; the result is fixed only because the
    // layout test above rules out twins.
    std::sort(chain.begin(), chain.end(), [](const auto *a, const auto *b) { return a->tab < b->tab; });
    std::vector<std::string_view> names;
    for (const ct::CardRow *row : chain)
        names.push_back(row->name);
    const std::vector<std::string_view> expected = {"cmdListn", "cmdXList", "cmdBack1", "cmdTabber", "cmdNextL", "cmdOpenItem", "RichTextBox1", "cmdExit",
        "Slider1", "cmdTimer2", "cmdPause", "Check1", "Check2"};
    EXPECT_EQ(names, expected);
}

// Every model is named, placed, captioned and shown or hidden as its row says, and the lists of
// controls and frames the tools use are the table's.
TEST(OpeningLook, card_window_models_open_as_their_rows_say)
{
    OpenedCardWindow w;
    const frmDUseFlash &card = w.w();
    const std::vector<ct::ConstNamedControl> controls = card.controls();
    // The loop uses one index for both lists, so unequal lengths must stop the test before it
    // reads past the shorter one.
    ASSERT_EQ(controls.size(), ct::CardLayout.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ct::CardRow &row = ct::CardLayout[i];
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(controls[i].name, row.name);
        const ct::Control &c = *std::visit([](const auto *model) -> const ct::Control * { return model; }, controls[i].control);
        EXPECT_EQ(c.name, row.name);
        EXPECT_EQ((std::vector<int> {c.left, c.top, c.width, c.height}), (std::vector<int> {row.box.left, row.box.top, row.box.width, row.box.height}));
        EXPECT_EQ(c.visible, row.opens == ct::Opens::Shown);
        EXPECT_TRUE(c.enabled);
        // Only labels and buttons have their caption compared. A row of any other kind must leave
        // its caption empty, so text that would not be checked cannot slip into the table.
        if (const auto *label = std::get_if<const ct::Label *>(&controls[i].control))
            EXPECT_EQ((*label)->caption(), row.caption);
        else if (const auto *button = std::get_if<const ct::CommandButton *>(&controls[i].control))
            EXPECT_EQ((*button)->caption, row.caption);
        else
            EXPECT_EQ(row.caption, "");
        const ct::CardRow *frame = row.frame.empty() ? nullptr : ct::findRow(ct::CardLayout, row.frame);
        const ct::Control *expectedFrame = nullptr;
        // Finds the frame through the list of controls instead of frameOf(), so the expected
        // pointer does not come from the method under test. It stays null for a row without a
        // frame.
        for (const ct::ConstNamedControl &other : controls)
            if (frame && other.name == frame->name)
                expectedFrame = std::visit([](const auto *model) -> const ct::Control * { return model; }, other.control);
        EXPECT_EQ(static_cast<const ct::Control *>(card.frameOf(row.name)), expectedFrame);
    }
    // Registers and unknown names are no rows of the table; both must give null, the same answer
    // as for an unframed control.
    EXPECT_EQ(card.frameOf("Text5"), nullptr);
    EXPECT_EQ(card.frameOf("no such control"), nullptr);
}

// OK is never clicked here, so the combo boxes still show their prompts as text.
TEST(OpeningLook, language_window_models_open_as_their_rows_say)
{
    ct::HeadlessToolkit toolkit;
    const ct::Form1 form1(toolkit);
    for (const ct::LanguageRow &row : ct::LanguageLayout) {
        SCOPED_TRACE(std::string(row.name));
        std::visit(
            [&form1, &row](auto member) {
                const auto &c = form1.*member;
                EXPECT_EQ(c.name, row.name);
                EXPECT_EQ((std::vector<int> {c.left, c.top, c.width, c.height}), (std::vector<int> {row.box.left, row.box.top, row.box.width, row.box.height}));
                EXPECT_EQ(c.visible, row.opens == ct::Opens::Shown);
                // The lambda is compiled once per control type; the compile-time branch picks the
                // field that holds the row's caption, which for a combo box is its editable text.
                if constexpr (std::is_same_v<std::decay_t<decltype(c)>, ct::ComboBox>)
                    EXPECT_EQ(c.text, row.caption);
                else
                    EXPECT_EQ(c.caption, row.caption);
            },
            row.model);
    }
}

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
    // std::get throws if the named control is not a label, so the table above may list labels
    // only.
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
    // Slider1_Change turns 0 into 1, so this value lasts only until the first change event.
    EXPECT_EQ(card.Slider1.value(), 0);
    // The timer is enabled from the start, so the zero interval is all that holds it back; setting
    // an interval is enough to start the ticks.
    EXPECT_TRUE(card.Timer1.enabled);
    EXPECT_EQ(card.Timer1.interval, 0) << "does not tick until the slider sets an interval";
    for (const ct::Label *hidden : {&card.Label3, &card.Label4, &card.Label5, &card.Label6})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    for (const ct::TextField *reg : card.registers())
        EXPECT_FALSE(reg->visible) << reg->name;
    // Zero has a meaning for the handlers: Timer1_Timer takes a learnFirstV of 0 to mean that no
    // NEXT WORD click has run, and returns without showing a card.
    for (const ct::NamedVariable &v : card.variables())
        EXPECT_EQ(int(*v.variable), 0) << v.name;
}

TEST(OpeningLook, registers_hold_the_choice_and_nothing_else)
{
    OpenedCardWindow w;
    std::vector<std::string> texts;
    for (const ct::TextField *reg : w.w().registers())
        texts.push_back(reg->text);
    // In order Text1 to Text22. Both codes are 7, so Text3 takes the known side's first id 161 and
    // Text8 the learned side's 173. Text10 and Text11 take that language's block, 370 and 117, and
    // Text12 the 12 words per list. OK writes no other register, so the rest stay empty.
    const std::vector<std::string> expected = {"7", "7", "161", "", "", "", "", "173", "", "370", "117", "12", "", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(texts, expected);
}

} // namespace
