// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "cardwindow/card_layout.h"
#include "resources/catalogue.h"
#include "start/form1.h"

#include <array>

namespace ct
{

namespace
{

constexpr Rgb WindowColour {255, 255, 192};
constexpr Rgb LabelDesignColour {255, 255, 128};

} // namespace

frmDUseFlash::frmDUseFlash(Toolkit &tk, Form1 *owner) : toolkit(tk), form1(owner)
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

    createModels(*this, CardLayout);

    Label1.backColor = LabelDesignColour;
    Label1.setFont(Font {"Bitstream Vera Sans", 36, true});
    Label7.backColor = LabelDesignColour;
    Label7.alignment = Alignment::Center;
    Label7.setFont(Font {"Bitstream Vera Sans", 18, false});
    Label8.backColor = White;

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
constexpr std::array<TextField frmDUseFlash::*, 22> Registers = {
    &frmDUseFlash::Text1, &frmDUseFlash::Text2, &frmDUseFlash::Text3, &frmDUseFlash::Text4, &frmDUseFlash::Text5, &frmDUseFlash::Text6,
    &frmDUseFlash::Text7, &frmDUseFlash::Text8, &frmDUseFlash::Text9, &frmDUseFlash::Text10, &frmDUseFlash::Text11, &frmDUseFlash::Text12,
    &frmDUseFlash::Text13, &frmDUseFlash::Text14, &frmDUseFlash::Text15, &frmDUseFlash::Text16, &frmDUseFlash::Text17, &frmDUseFlash::Text18,
    &frmDUseFlash::Text19, &frmDUseFlash::Text20, &frmDUseFlash::Text21, &frmDUseFlash::Text22,
};

struct VariableRow {
    std::string_view name;
    Integer frmDUseFlash::*variable;
};

constexpr std::array<VariableRow, 29> Variables = {{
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

// The controls, registers and variables of a card window, const or not as the window is.
template<class Named, class Window>
std::vector<Named> controlsOf(Window &w)
{
    std::vector<Named> all;
    for (const CardRow &row : CardLayout)
        std::visit([&all, &w, &row](auto member) { all.push_back({row.name, &(w.*member)}); }, row.model);
    return all;
}

template<class Register, class Window>
std::vector<Register *> registersOf(Window &w)
{
    std::vector<Register *> all;
    for (TextField frmDUseFlash::*reg : Registers)
        all.push_back(&(w.*reg));
    return all;
}

template<class Named, class Window>
std::vector<Named> variablesOf(Window &w)
{
    std::vector<Named> all;
    for (const VariableRow &v : Variables)
        all.push_back({v.name, &(w.*v.variable)});
    return all;
}

} // namespace

std::vector<NamedControl> frmDUseFlash::controls()
{
    return controlsOf<NamedControl>(*this);
}

std::vector<ConstNamedControl> frmDUseFlash::controls() const
{
    return controlsOf<ConstNamedControl>(*this);
}

std::vector<TextField *> frmDUseFlash::registers()
{
    return registersOf<TextField>(*this);
}

std::vector<const TextField *> frmDUseFlash::registers() const
{
    return registersOf<const TextField>(*this);
}

std::vector<NamedVariable> frmDUseFlash::variables()
{
    return variablesOf<NamedVariable>(*this);
}

std::vector<ConstNamedVariable> frmDUseFlash::variables() const
{
    return variablesOf<ConstNamedVariable>(*this);
}

const Frame *frmDUseFlash::frameOf(std::string_view control) const
{
    const CardRow *row = findRow(CardLayout, control);
    const CardRow *frame = row && !row->frame.empty() ? findRow(CardLayout, row->frame) : nullptr;
    const auto *member = frame ? std::get_if<Frame frmDUseFlash::*>(&frame->model) : nullptr;
    return member ? &(this->**member) : nullptr;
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
