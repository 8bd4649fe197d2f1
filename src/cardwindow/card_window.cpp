// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "cardwindow/card_layout.h"
#include "resources/catalogue.h"

#include <array>
#include <span>

namespace ct
{

namespace
{

// The window's own background, a lighter yellow than CardColour (blue 192 against 149), so the
// card stands out from what surrounds it.
constexpr Rgb WindowColour {255, 255, 192};
// The background Label1 and Label7 have only while the window is in its opening look. It is not
// CardColour: the labels take that from the first NEXT WORD click on, so changing this value
// affects nothing after that click.
constexpr Rgb LabelDesignColour {255, 255, 128};

} // namespace

// The owner may be null: cmdExit_Click tests form1 before using it, and any new use of form1 here
// must do the same.
frmDUseFlash::frmDUseFlash(Toolkit &tk, OpeningWindow *owner) : toolkit(tk), form1(owner)
{
    // The models are set up before the slider's handler is attached, so setting the slider's
    // opening state cannot run Slider1_Change through this callback.
    createControls();
    // The lambda keeps this window's address. A copied or moved window would carry a slider that
    // still calls the old object, so the window has to stay where it was built.
    Slider1.onChange = [this] { Slider1_Change(); };
}

// Gives the window and its controls their opening state: first the window's own place and size,
// then the rows of CardLayout, then the few settings the rows have no column for.
void frmDUseFlash::createControls()
{
    window.caption = "Vocarta Demo!";
    window.backColor = WindowColour;
    window.left = 150;
    window.top = 195;
    // Opening size in twips. It differs from WorkingWindow, 12000 by 9000, which applies from the
    // first NEXT WORD click on, so a change to one does not carry over to the other.
    window.width = 12915;
    window.height = 7875;

    // Position, caption, visibility and tab order come from the table; change them there and not
    // with extra assignments below, or the table stops being the one place that tells how a
    // control opens.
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

// Ends the program's windows by state alone: this method frees nothing of its own, it unloads the
// owner if there is one, stops the timer, hides the window and raises the unloaded flag.
void frmDUseFlash::cmdExit_Click()
{
    if (form1)
        form1->unload();
    // The timer is switched off along with hiding the window, since hiding alone would leave it
    // enabled behind a window nobody sees.
    Timer1.enabled = false;
    window.visible = false;
    unloaded = true;
}

// Takes the same path as EXIT, so closing the window by its box or by the button leaves the same
// state behind.
void frmDUseFlash::closeBox()
{
    cmdExit_Click();
}

// Buttons are told apart by address, not by name or caption, so the argument must be a member of
// this very window; a copy, or another window's button, matches nothing and is silently ignored.
// Which mouse button was used is passed on untouched for the handlers to judge.
void frmDUseFlash::mouseDown(const CommandButton &button, int mouseButton)
{
    if (&button == &cmdNextL)
        cmdNextL_MouseDown(mouseButton);
    else if (&button == &cmdTabber)
        cmdTabber_MouseDown(mouseButton);
}

// Mirrors mouseDown. A button added to one of the two needs its branch in the other as well, or
// what its press starts is never ended by its release.
void frmDUseFlash::mouseUp(const CommandButton &button, int mouseButton)
{
    if (&button == &cmdNextL)
        cmdNextL_MouseUp(mouseButton);
    else if (&button == &cmdTabber)
        cmdTabber_MouseUp(mouseButton);
}

// TAB has no branch here because it works through press and release alone; a click on it falls
// through the chain and does nothing. NEXT WORD is the one button handled in all three methods, so
// its click handler and its press and release handlers have to get along.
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

// The controls in the order of the window's layout.
constexpr auto ControlSlots = [] {
    // Filled at compile time from CardLayout, so a control added to the layout gets its slot
    // without a second list to maintain. The array starts without values, and the loop assigns
    // every element before it is returned.
    std::array<frmDUseFlash::ControlSlot, CardLayout.size()> slots;
    for (std::size_t i = 0; i < CardLayout.size(); ++i)
        slots[i] = {CardLayout[i].name, CardLayout[i].model};
    return slots;
}();

// clang-format off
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

// All these members share one type, so a slot holds a plain member pointer. The size is written
// out: a row too many fails to compile, but a row too few compiles and leaves a last slot with an
// empty name and a null member, which variablesOf would then dereference. Change the count
// together with the rows.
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

// The controls, registers and variables of a card window, const or not as the window is.
template<class Named, class Window>
std::vector<Named> controlsOf(Window &w)
{
    std::vector<Named> all;
    all.reserve(ControlSlots.size());
    // Each kind of control has its own member pointer type, held in a variant. The visit calls the
    // generic lambda with the actual type, so Named must be constructible from a pointer to every
    // kind. For the first row it pairs "Image1" with the address of w.Image1.
    for (const frmDUseFlash::ControlSlot &slot : ControlSlots)
        std::visit([&all, &w, &slot](auto member) { all.push_back({slot.name, &(w.*member)}); }, slot.member);
    return all;
}

// Returns bare pointers without names, so position is the only key: index 0 is Text1 and index 21
// is Text22. Reordering RegisterSlots changes what a caller's index means.
template<class Register, class Window>
std::vector<Register *> registersOf(Window &w)
{
    std::vector<Register *> all;
    all.reserve(RegisterSlots.size());
    for (const frmDUseFlash::RegisterSlot &slot : RegisterSlots)
        all.push_back(&(w.*slot.member));
    return all;
}

template<class Named, class Window>
std::vector<Named> variablesOf(Window &w)
{
    std::vector<Named> all;
    all.reserve(VariableSlots.size());
    for (const frmDUseFlash::VariableSlot &slot : VariableSlots)
        all.push_back({slot.name, &(w.*slot.member)});
    return all;
}

// Looks for an exact, case-sensitive match from the front, so the first of two equal names would
// win, and returns null when there is none. Names count as the tables spell them: "Labe9" is found
// among the controls, "Label9" is not.
template<class Slot>
const Slot *slotNamed(std::span<const Slot> slots, std::string_view name)
{
    for (const Slot &slot : slots)
        if (slot.name == name)
            return &slot;
    return nullptr;
}

} // namespace

// The slots belong to the class, not to a window: they hold member pointers that need an object
// before they lead to a control. The table is static, so the span and pointers into it stay valid
// for the whole run.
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
    // Passing the accessor's span lets the template deduce Slot; it could not do so from the
    // std::array itself.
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

// Builds a new vector on each call, but its entries point at this window's own members: changes
// made through them reach the window, and they must not outlive it.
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

// Goes from a control's name to its layout row, then to the row its frame column names. "Check1"
// leads to "Frame1" and so to this window's Frame1; "Image1" has an empty frame column and gives
// null, as does a name that is not in the layout.
const Frame *frmDUseFlash::frameOf(std::string_view control) const
{
    const CardRow *row = findRow(CardLayout, control);
    const CardRow *frame = row && !row->frame.empty() ? findRow(CardLayout, row->frame) : nullptr;
    // The row's model can be any kind of control, so get_if yields null instead of a wrong type if
    // the frame column names something that is not a Frame.
    const auto *member = frame ? std::get_if<Frame frmDUseFlash::*>(&frame->model) : nullptr;
    // Two steps in one: the inner star reads the member pointer out of the variant, and the
    // arrow-star applies it to this window.
    return member ? &(this->**member) : nullptr;
}

std::string frmDUseFlash::text(int id)
{
    return std::string(catalogueText(id));
}

// Positions 1 to 6 select card bitmaps 101 to 106. Any other position leaves the card that is
// already showing.
void frmDUseFlash::showCard(int position)
{
    if (position >= 1 && position <= 6)
        Image1.bitmap = 100 + position;
}

// Uses the current cardPos for both steps, so it must be set before the call. Off the card,
// neither the bitmap nor a control changes.
void frmDUseFlash::showCardAt(const CardTable &table)
{
    showCard(cardPos);
    placeOnCard(table);
}

// Moves only what the operation's table names for the current place; a control left out keeps the
// position an earlier operation gave it.
void frmDUseFlash::placeOnCard(const CardTable &table)
{
    const CardPlaces *row = rowOf(table, cardPos);
    if (!row)
        return;
    if (row->word)
        Label1.move(row->word->left, row->word->top);
    // The test asks whether a width was given, not whether it is nonzero, so a width of 0 in a
    // table would be applied. Width and place are independent: a row may set either one alone.
    if (row->wordWidth)
        Label1.width = *row->wordWidth;
    if (row->picture)
        Picture1.move(row->picture->left, row->picture->top);
    if (row->translation)
        Label7.move(row->translation->left, row->translation->top);
}

// Only builds the path; neither the number's range nor the file's existence is checked here. The
// doubled backslashes are C++ escapes for single ones.
std::string frmDUseFlash::russianPicture(int n)
{
    return "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\" + decimalText(n) + ".JPG";
}

std::string frmDUseFlash::cherokeePicture(int n)
{
    return "C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\CDemo\\" + decimalText(n) + ".JPG";
}

// Names the same folder and number as russianPicture, but with a lower-case drive letter and
// extension. Windows treats the two paths as one file, yet as strings they differ, so comparing
// picture paths must allow for both spellings.
std::string frmDUseFlash::russianPictureOfTimer(int n)
{
    return "c:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\" + decimalText(n) + ".jpg";
}

} // namespace ct
