// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The card window. It is the program's state: its controls, its 22 registers Text1..Text22
// (hidden text fields holding decimal numbers as text) and its Integer form variables. Every
// handler is a member function, defined in the folder of its subsystem:
//   cardwindow/  opening look, EXIT, register access, catalogue and picture paths, event routing
//   present/     DoPrint, rDoPrint, cDoPrint
//   navigate/    NEXT WORD and its paths, BACK, TAB, the right button, shuffle
//   lists/       MAKE LIST, EXIT LIST
//   timing/      slider, TIMER, PAUSE, the tick
//   help/        HELP
// Handlers touch only the models below and ask the Toolkit what they need to know. After each
// event a front end copies the models onto the screen.

#include "cardwindow/card_geometry.h"
#include "cardwindow/vocabulary.h"
#include "platform/controls.h"
#include "platform/numbers.h"
#include "platform/toolkit.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ct
{

// The window that opened the card window, which EXIT unloads with it: the language window. The card
// window knows it only by this, so the card window does not depend on the window above it.
class OpeningWindow
{
public:
    virtual void unload() = 0;

protected:
    ~OpeningWindow() = default;
};

using ControlRef = std::variant<Label *, CommandButton *, CheckBox *, PictureBox *, ImageBox *, Slider *, Timer *, RichTextBox *, Frame *>;
using ConstControlRef = std::variant<const Label *, const CommandButton *, const CheckBox *, const PictureBox *, const ImageBox *, const Slider *,
    const Timer *, const RichTextBox *, const Frame *>;

struct NamedControl {
    std::string_view name;
    ControlRef control;
};

struct ConstNamedControl {
    std::string_view name;
    ConstControlRef control;
};

struct NamedVariable {
    std::string_view name;
    Integer *variable;
};

struct ConstNamedVariable {
    std::string_view name;
    const Integer *variable;
};

class frmDUseFlash
{
public:
    // form1 may be null (tests and tools that drive the card window alone).
    frmDUseFlash(Toolkit &toolkit, OpeningWindow *form1);
    frmDUseFlash(const frmDUseFlash &) = delete;
    frmDUseFlash &operator=(const frmDUseFlash &) = delete;

    // Event handlers, named after the control and the event.
    void cmdNextL_Click();
    void cmdNextL_MouseDown(int button);
    void cmdNextL_MouseUp(int button);
    void cmdBack1_Click();
    void cmdTabber_MouseDown(int button);
    void cmdTabber_MouseUp(int button);
    void cmdListn_Click();
    void cmdXList_Click();
    void Slider1_Change();
    void cmdTimer2_Click();
    void cmdPause_Click();
    void Timer1_Timer();
    void cmdOpenItem_Click();
    void cmdExit_Click();
    // The window's close box: ends the run exactly like EXIT.
    void closeBox();

    // The card routines.
    void DoPrint();
    void rDoPrint();
    void cDoPrint();

    // The stages of a NEXT WORD click after its prologue and dispatch. Each path ends the click:
    // the text and Cherokee paths and the shuffle path run nextWordEpilogue() themselves.
    void nextWordTextPath();
    void nextWordRussianPath();
    void nextWordCherokeePath();
    void nextWordShufflePath();
    void nextWordEpilogue();

    // Routing of user events on a button, by the control's model. Buttons without a handler for
    // the event ignore it.
    void mouseDown(const CommandButton &button, int mouseButton);
    void mouseUp(const CommandButton &button, int mouseButton);
    void click(const CommandButton &button);

    // Every control (in the order of the window's layout, cardwindow/card_layout.h), register
    // and form variable by its name (for the front ends and the tools).
    std::vector<NamedControl> controls();
    std::vector<ConstNamedControl> controls() const;
    std::vector<TextField *> registers();
    std::vector<const TextField *> registers() const;
    std::vector<NamedVariable> variables();
    std::vector<ConstNamedVariable> variables() const;

    // The same lists by member, known before any card window exists: a tool checks the names in
    // a script with them while there is no window yet. controls(), registers() and variables()
    // give their members in this order; the controls are those of the window's layout.
    struct ControlSlot {
        std::string_view name;
        std::variant<Label frmDUseFlash::*, CommandButton frmDUseFlash::*, CheckBox frmDUseFlash::*, PictureBox frmDUseFlash::*, ImageBox frmDUseFlash::*,
            Slider frmDUseFlash::*, Timer frmDUseFlash::*, RichTextBox frmDUseFlash::*, Frame frmDUseFlash::*>
            member;
    };
    struct RegisterSlot {
        std::string_view name;
        TextField frmDUseFlash::*member;
    };
    struct VariableSlot {
        std::string_view name;
        Integer frmDUseFlash::*member;
    };
    static std::span<const ControlSlot> controlSlots();
    static std::span<const RegisterSlot> registerSlots();
    static std::span<const VariableSlot> variableSlots();
    // The slot of a name; null for a name the window does not have.
    static const ControlSlot *controlSlot(std::string_view name);
    static const RegisterSlot *registerSlot(std::string_view name);
    static const VariableSlot *variableSlot(std::string_view name);
    // The frame that holds a control (a user reaches the control only while its frame is shown
    // too); null for a control that sits on the window itself.
    const Frame *frameOf(std::string_view control) const;

    // True once EXIT (or the close box) has ended the run.
    bool unloaded = false;

    Toolkit &toolkit;
    OpeningWindow *form1;

    Window window;

    // The controls; their names, places and captions come from the window's layout.
    ImageBox Image1;
    Label Label1 {toolkit};
    Label Label2 {toolkit};
    Label Label3 {toolkit};
    Label Label4 {toolkit};
    Label Label5 {toolkit};
    Label Label6 {toolkit};
    Label Label7 {toolkit};
    Label Label8 {toolkit};
    Label Labe9 {toolkit};
    PictureBox Picture1 {toolkit};
    RichTextBox RichTextBox1;
    CommandButton cmdListn;
    CommandButton cmdXList;
    CommandButton cmdBack1;
    CommandButton cmdTabber;
    CommandButton cmdNextL;
    CommandButton cmdTimer2;
    CommandButton cmdPause;
    CommandButton cmdOpenItem;
    CommandButton cmdExit;
    Frame Frame1;
    Frame Frame2;
    Frame Frame3;
    Frame Frame4;
    Frame Frame5;
    Frame Frame6;
    CheckBox Check1;
    CheckBox Check2;
    Slider Slider1;
    Timer Timer1;

    TextField Text1 {"Text1"}, Text2 {"Text2"}, Text3 {"Text3"}, Text4 {"Text4"}, Text5 {"Text5"}, Text6 {"Text6"}, Text7 {"Text7"}, Text8 {"Text8"},
        Text9 {"Text9"}, Text10 {"Text10"}, Text11 {"Text11"}, Text12 {"Text12"}, Text13 {"Text13"}, Text14 {"Text14"}, Text15 {"Text15"}, Text16 {"Text16"},
        Text17 {"Text17"}, Text18 {"Text18"}, Text19 {"Text19"}, Text20 {"Text20"}, Text21 {"Text21"}, Text22 {"Text22"};

    // Form variables shared by the handlers.
    Integer speakId, learnId, picNo, cherPicNo, cardPos, wordNo, stepNo, tickNo, nextSpeakId, listOffset, backRun, clickNo, ruShown, midX, halfW, picMidX,
        speakLangV, learnLangV, speakFirstV, learnFirstV;
    // BACK's own.
    Integer backCount, backStart, ruBackSteps, ruBackPos, chBackSteps, chBackPic;
    // The practice list's own.
    Integer listCount, listBaseId, listBaseSpeakId;

    // Register access: the one way handlers read and write a register.
    static double num(const TextField &reg) { return leadingNumber(reg.text); }
    static void put(TextField &reg, int value) { reg.text = decimalText(value); }
    static void put(TextField &reg, double value) { reg.text = decimalText(value); }

    // The catalogue text of a word id; the empty text for an id outside the catalogue.
    static std::string text(int id);
    // Shows card bitmap 100 + position in Image1; a position outside 1..6 changes nothing.
    void showCard(int position);
    // Shows the card of cardPos and puts the controls where the table places them on it.
    void showCardAt(const CardTable &table);
    // Puts the controls where the table places them on the card of cardPos, the card unchanged.
    void placeOnCard(const CardTable &table);

    // Picture paths as the program names them: Russian n.JPG, Cherokee n.JPG, and the timer's
    // lower-case spelling of the Russian folder.
    static std::string russianPicture(int n);
    static std::string cherokeePicture(int n);
    static std::string russianPictureOfTimer(int n);

private:
    void createControls();

    // BACK, TAB and the right button on NEXT WORD, one path per kind of card. The text paths
    // serve the text languages and Morse Code.
    void backTextPath();
    void backRussianPath();
    void backCherokeePath();
    void tabTextPath();
    void tabMorseCodeCycleEnd();
    void tabRussianPath();
    void tabCherokeePath();
    void rightButtonTextPath();
    void rightButtonMorseCodePath();
    void rightButtonRussianPath();
    void rightButtonCherokeePath();

    // NEXT WORD's parts: the controls and the working look of every click, the shuffled cards and
    // the Russian picture.
    void nextWordControls();
    void nextWordWorkingLook();
    void nextWordCherokeeShuffle();
    void nextWordTextShuffle();
    void nextWordRussianPicture();

    // The card routines' parts.
    void catchUpAfterPause();
    void followMorseCycle();
    void chooseTranslation();
    void keepPair();
    void showPairCentred();
    void stepToNextCard();
    void restartCherokeeCycle();
    void drawRussianPicture();

    // MAKE LIST: the first click of a list asks for its length; each step then shows one word.
    bool startList();
    void textListStep(bool listJustMade);
    void russianListStep(bool listJustMade);
    void cherokeeListStep(bool listJustMade);
    void markListStep();
    void listStepEnd();

    // The timer tick, by the kind of card.
    void tickTextCard();
    void tickRussianCard();
    void tickCherokeeCard();
};

} // namespace ct
