// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"
#include "start/form1.h"

#include <array>
#include <span>

namespace ct
{

namespace
{

constexpr Rgb WindowColour {255, 255, 192};
constexpr Rgb LabelDesignColour {255, 255, 128};

void setupButton(CommandButton &button, const char *caption, int left, int top, int width, int height)
{
    button.caption = caption;
    button.setGeometry(left, top, width, height);
}

} // namespace

frmDUseFlash::frmDUseFlash(Toolkit &tk, Form1 *owner)
    : toolkit(tk)
    , form1(owner)
    , Label1(tk, "Label1")
    , Label2(tk, "Label2")
    , Label3(tk, "Label3")
    , Label4(tk, "Label4")
    , Label5(tk, "Label5")
    , Label6(tk, "Label6")
    , Label7(tk, "Label7")
    , Label8(tk, "Label8")
    , Labe9(tk, "Labe9")
    , Picture1(tk, "Picture1")
{
    createControls();
    Slider1.onChange = [this] { Slider1_Change(); };
}

void frmDUseFlash::createControls()
{
    window.caption = "Vocarta Demo!";
    window.backColor = WindowColour;
    window.left = 150;
    window.top = 195;
    window.width = 12915;
    window.height = 7875;

    Image1.setGeometry(500, -840, 11610, 6480);

    Label1.setGeometry(1680, 2040, 8895, 855);
    Label1.backColor = LabelDesignColour;
    Label1.setFont(Font {"Bitstream Vera Sans", 36, true});

    Label7.setGeometry(8895, 3800, 50, 50);
    Label7.backColor = LabelDesignColour;
    Label7.alignment = Alignment::Center;
    Label7.setFont(Font {"Bitstream Vera Sans", 18, false});

    Picture1.setGeometry(11160, 1200, 255, 255);
    Picture1.visible = false;

    Label8.setGeometry(720, 5160, 615, 375);
    Label8.visible = false;
    Label8.backColor = White;

    RichTextBox1.setGeometry(720, 2160, 10455, 3495);
    RichTextBox1.visible = false;

    setupButton(cmdListn, "MAKE LIST", 240, 6840, 1575, 375);
    setupButton(cmdXList, "EXIT LIST", 240, 7320, 1575, 375);
    setupButton(cmdBack1, "BACK", 2160, 6840, 1335, 375);
    setupButton(cmdTabber, "TAB", 2160, 7320, 1335, 375);
    setupButton(cmdNextL, "NEXT WORD", 3840, 6840, 1815, 975);

    Frame1.setGeometry(5880, 6600, 2055, 1335);
    Label2.setGeometry(120, 240, 1215, 375);
    Label2.setCaption("SHOW TRANSLATION");
    Check1.setGeometry(1560, 360, 255, 255);
    Labe9.setGeometry(120, 840, 1215, 255);
    Labe9.setCaption("SHUFFLE");
    Check2.setGeometry(1560, 840, 255, 255);

    Frame3.setGeometry(8040, 6600, 2175, 1335);
    Slider1.setGeometry(120, 240, 1935, 255);
    setupButton(cmdTimer2, "TIMER", 120, 600, 1935, 255);
    setupButton(cmdPause, "PAUSE", 120, 960, 1935, 255);

    Frame2.setGeometry(10320, 6600, 1455, 1335);
    setupButton(cmdOpenItem, "HELP", 120, 240, 1215, 375);
    setupButton(cmdExit, "EXIT", 120, 840, 1215, 375);

    Frame4.setGeometry(2040, 6600, 1575, 1335);
    Frame5.setGeometry(3720, 6600, 2055, 1335);
    Frame6.setGeometry(120, 6600, 1815, 1335);

    // Never shown; they carry the one-letter language marks.
    for (Label *hidden : {&Label3, &Label4, &Label5, &Label6})
        hidden->visible = false;

    Timer1.enabled = true;
    Timer1.interval = 0;
}

void frmDUseFlash::cmdExit_Click()
{
    if (form1)
        form1->unload();
    Timer1.enabled = false;
    window.visible = false;
    unloaded = true;
}

void frmDUseFlash::closeBox()
{
    cmdExit_Click();
}

void frmDUseFlash::mouseDown(const CommandButton &button, int mouseButton)
{
    if (&button == &cmdNextL)
        cmdNextL_MouseDown(mouseButton);
    else if (&button == &cmdTabber)
        cmdTabber_MouseDown(mouseButton);
}

void frmDUseFlash::mouseUp(const CommandButton &button, int mouseButton)
{
    if (&button == &cmdNextL)
        cmdNextL_MouseUp(mouseButton);
    else if (&button == &cmdTabber)
        cmdTabber_MouseUp(mouseButton);
}

void frmDUseFlash::click(const CommandButton &button)
{
    if (&button == &cmdNextL)
        cmdNextL_Click();
    else if (&button == &cmdBack1)
        cmdBack1_Click();
    else if (&button == &cmdListn)
        cmdListn_Click();
    else if (&button == &cmdXList)
        cmdXList_Click();
    else if (&button == &cmdTimer2)
        cmdTimer2_Click();
    else if (&button == &cmdPause)
        cmdPause_Click();
    else if (&button == &cmdOpenItem)
        cmdOpenItem_Click();
    else if (&button == &cmdExit)
        cmdExit_Click();
}

namespace
{

// clang-format off
constexpr std::array<frmDUseFlash::ControlSlot, 31> ControlSlots = {{
    {"Image1", &frmDUseFlash::Image1},
    {"Label1", &frmDUseFlash::Label1},
    {"Label2", &frmDUseFlash::Label2},
    {"Label3", &frmDUseFlash::Label3},
    {"Label4", &frmDUseFlash::Label4},
    {"Label5", &frmDUseFlash::Label5},
    {"Label6", &frmDUseFlash::Label6},
    {"Label7", &frmDUseFlash::Label7},
    {"Label8", &frmDUseFlash::Label8},
    {"Labe9", &frmDUseFlash::Labe9},
    {"Picture1", &frmDUseFlash::Picture1},
    {"RichTextBox1", &frmDUseFlash::RichTextBox1},
    {"cmdListn", &frmDUseFlash::cmdListn},
    {"cmdXList", &frmDUseFlash::cmdXList},
    {"cmdBack1", &frmDUseFlash::cmdBack1},
    {"cmdTabber", &frmDUseFlash::cmdTabber},
    {"cmdNextL", &frmDUseFlash::cmdNextL},
    {"cmdTimer2", &frmDUseFlash::cmdTimer2},
    {"cmdPause", &frmDUseFlash::cmdPause},
    {"cmdOpenItem", &frmDUseFlash::cmdOpenItem},
    {"cmdExit", &frmDUseFlash::cmdExit},
    {"Frame1", &frmDUseFlash::Frame1},
    {"Frame2", &frmDUseFlash::Frame2},
    {"Frame3", &frmDUseFlash::Frame3},
    {"Frame4", &frmDUseFlash::Frame4},
    {"Frame5", &frmDUseFlash::Frame5},
    {"Frame6", &frmDUseFlash::Frame6},
    {"Check1", &frmDUseFlash::Check1},
    {"Check2", &frmDUseFlash::Check2},
    {"Slider1", &frmDUseFlash::Slider1},
    {"Timer1", &frmDUseFlash::Timer1},
}};

constexpr std::array<frmDUseFlash::RegisterSlot, 22> RegisterSlots = {{
    {"Text1", &frmDUseFlash::Text1},
    {"Text2", &frmDUseFlash::Text2},
    {"Text3", &frmDUseFlash::Text3},
    {"Text4", &frmDUseFlash::Text4},
    {"Text5", &frmDUseFlash::Text5},
    {"Text6", &frmDUseFlash::Text6},
    {"Text7", &frmDUseFlash::Text7},
    {"Text8", &frmDUseFlash::Text8},
    {"Text9", &frmDUseFlash::Text9},
    {"Text10", &frmDUseFlash::Text10},
    {"Text11", &frmDUseFlash::Text11},
    {"Text12", &frmDUseFlash::Text12},
    {"Text13", &frmDUseFlash::Text13},
    {"Text14", &frmDUseFlash::Text14},
    {"Text15", &frmDUseFlash::Text15},
    {"Text16", &frmDUseFlash::Text16},
    {"Text17", &frmDUseFlash::Text17},
    {"Text18", &frmDUseFlash::Text18},
    {"Text19", &frmDUseFlash::Text19},
    {"Text20", &frmDUseFlash::Text20},
    {"Text21", &frmDUseFlash::Text21},
    {"Text22", &frmDUseFlash::Text22},
}};

constexpr std::array<frmDUseFlash::VariableSlot, 29> VariableSlots = {{
    {"speakId", &frmDUseFlash::speakId},
    {"learnId", &frmDUseFlash::learnId},
    {"picNo", &frmDUseFlash::picNo},
    {"cherPicNo", &frmDUseFlash::cherPicNo},
    {"cardPos", &frmDUseFlash::cardPos},
    {"wordNo", &frmDUseFlash::wordNo},
    {"stepNo", &frmDUseFlash::stepNo},
    {"tickNo", &frmDUseFlash::tickNo},
    {"nextSpeakId", &frmDUseFlash::nextSpeakId},
    {"listOffset", &frmDUseFlash::listOffset},
    {"backRun", &frmDUseFlash::backRun},
    {"clickNo", &frmDUseFlash::clickNo},
    {"ruShown", &frmDUseFlash::ruShown},
    {"midX", &frmDUseFlash::midX},
    {"halfW", &frmDUseFlash::halfW},
    {"picMidX", &frmDUseFlash::picMidX},
    {"speakLangV", &frmDUseFlash::speakLangV},
    {"learnLangV", &frmDUseFlash::learnLangV},
    {"speakFirstV", &frmDUseFlash::speakFirstV},
    {"learnFirstV", &frmDUseFlash::learnFirstV},
    {"backCount", &frmDUseFlash::backCount},
    {"backStart", &frmDUseFlash::backStart},
    {"ruBackSteps", &frmDUseFlash::ruBackSteps},
    {"ruBackPos", &frmDUseFlash::ruBackPos},
    {"chBackSteps", &frmDUseFlash::chBackSteps},
    {"chBackPic", &frmDUseFlash::chBackPic},
    {"listCount", &frmDUseFlash::listCount},
    {"listBaseId", &frmDUseFlash::listBaseId},
    {"listBaseSpeakId", &frmDUseFlash::listBaseSpeakId},
}};
// clang-format on

template<class Slot>
const Slot *slotNamed(std::span<const Slot> slots, std::string_view name)
{
    for (const Slot &slot : slots)
        if (slot.name == name)
            return &slot;
    return nullptr;
}

} // namespace

std::span<const frmDUseFlash::ControlSlot> frmDUseFlash::controlSlots()
{
    return ControlSlots;
}

std::span<const frmDUseFlash::RegisterSlot> frmDUseFlash::registerSlots()
{
    return RegisterSlots;
}

std::span<const frmDUseFlash::VariableSlot> frmDUseFlash::variableSlots()
{
    return VariableSlots;
}

const frmDUseFlash::ControlSlot *frmDUseFlash::controlSlot(std::string_view name)
{
    return slotNamed(controlSlots(), name);
}

const frmDUseFlash::RegisterSlot *frmDUseFlash::registerSlot(std::string_view name)
{
    return slotNamed(registerSlots(), name);
}

const frmDUseFlash::VariableSlot *frmDUseFlash::variableSlot(std::string_view name)
{
    return slotNamed(variableSlots(), name);
}

std::vector<NamedControl> frmDUseFlash::controls()
{
    std::vector<NamedControl> all;
    all.reserve(ControlSlots.size());
    for (const ControlSlot &slot : ControlSlots)
        all.push_back({slot.name, std::visit([this](auto member) -> ControlRef { return &(this->*member); }, slot.member)});
    return all;
}

std::vector<TextField *> frmDUseFlash::registers()
{
    std::vector<TextField *> all;
    all.reserve(RegisterSlots.size());
    for (const RegisterSlot &slot : RegisterSlots)
        all.push_back(&(this->*slot.member));
    return all;
}

std::vector<NamedVariable> frmDUseFlash::variables()
{
    std::vector<NamedVariable> all;
    all.reserve(VariableSlots.size());
    for (const VariableSlot &slot : VariableSlots)
        all.push_back({slot.name, &(this->*slot.member)});
    return all;
}

const Frame *frmDUseFlash::frameOf(std::string_view control) const
{
    struct Placement {
        std::string_view control;
        const Frame frmDUseFlash::*frame;
    };
    // clang-format off
    static constexpr std::array<Placement, 9> FramedControls = {{
        {"Label2", &frmDUseFlash::Frame1},
        {"Check1", &frmDUseFlash::Frame1},
        {"Labe9", &frmDUseFlash::Frame1},
        {"Check2", &frmDUseFlash::Frame1},
        {"Slider1", &frmDUseFlash::Frame3},
        {"cmdTimer2", &frmDUseFlash::Frame3},
        {"cmdPause", &frmDUseFlash::Frame3},
        {"cmdOpenItem", &frmDUseFlash::Frame2},
        {"cmdExit", &frmDUseFlash::Frame2},
    }};
    // clang-format on
    for (const Placement &p : FramedControls)
        if (p.control == control)
            return &(this->*p.frame);
    return nullptr;
}

std::string frmDUseFlash::text(int id)
{
    return std::string(catalogueText(id));
}

void frmDUseFlash::showCard(int position)
{
    if (position >= 1 && position <= 6)
        Image1.bitmap = 100 + position;
}

void frmDUseFlash::showCardAt(const CardTable &table)
{
    showCard(cardPos);
    placeOnCard(table);
}

void frmDUseFlash::placeOnCard(const CardTable &table)
{
    const CardPlaces *row = rowOf(table, cardPos);
    if (!row)
        return;
    if (row->word)
        Label1.move(row->word->left, row->word->top);
    if (row->wordWidth)
        Label1.width = *row->wordWidth;
    if (row->picture)
        Picture1.move(row->picture->left, row->picture->top);
    if (row->translation)
        Label7.move(row->translation->left, row->translation->top);
}

std::string frmDUseFlash::russianPicture(int n)
{
    return "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\" + decimalText(n) + ".JPG";
}

std::string frmDUseFlash::cherokeePicture(int n)
{
    return "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\" + decimalText(n) + ".JPG";
}

std::string frmDUseFlash::russianPictureOfTimer(int n)
{
    return "c:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\" + decimalText(n) + ".jpg";
}

} // namespace ct
