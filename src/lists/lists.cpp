// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "present/card_geometry.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ct
{

namespace
{

struct ListCardRow {
    int bitmap;
    Place word; // Label1, text languages
    int wordWidth;
    Place russianPicture;
    Place cherokeePicture;
    Place translation; // Label7, all three behaviours
};

// Card positions of a list step, by cardPos 1..6.
// clang-format off
constexpr std::array<ListCardRow, 6> ListCards = {{
    {101, {4850, 2200}, 8895, {5750, 2200}, {5850, 2200}, {5750, 3250}},
    {102, {5450, 650},  7000, {5450, 650},  {5450, 650},  {5550, 1550}},
    {103, {4300, 1000}, 8895, {5300, 1000}, {5300, 1000}, {5350, 2000}},
    {104, {4100, 2450}, 8400, {4900, 2450}, {5100, 2450}, {4900, 3350}},
    {105, {5350, 2700}, 7000, {5550, 2700}, {5350, 2700}, {5400, 3650}},
    {106, {5500, 3400}, 7800, {6100, 3400}, {5500, 3400}, {5950, 4350}},
}};
// clang-format on

constexpr int Russian = 5;
constexpr int Cherokee = 6;
constexpr int MorseCode = 7;

constexpr int ListMode = 5; // Text16 while a list runs and after EXIT LIST
constexpr int NormalMode = 1; // Text16 after NEXT WORD
constexpr int ListUnderway = 20; // Text20
constexpr int ListLeft = 14; // Text20
constexpr int ListStepCaller = 21; // Text21, for DoPrint
constexpr int ListBackTag = 4; // Text6

constexpr int WordsPerList = 12;
constexpr int RussianLastListPicture = 10; // a Russian list may reach picture 10
constexpr int CherokeeFirstPicture = 11;
constexpr int CherokeeLastPicture = 22;
constexpr int CherokeeListLimit = 23; // the length check lets a list reach this number
constexpr int CherokeeFirstName = 185;
constexpr int CherokeeNameOffset = 174; // the name of picture n is id n + 174

const char *const CountPrompt = "How Many Words for This List?";
const char *const CountTitle = "MAKE LIST";
const char *const TooLongMessage = "Listcount exceeds end of list. Please exit list and try again";

const ListCardRow *rowOf(int cardPos)
{
    return onCard(cardPos) ? &ListCards[static_cast<std::size_t>(cardPos - 1)] : nullptr;
}

// Counts round the twelve words of a list: position 12 is the first word again, -1 the last.
int withinTwelve(int position)
{
    return ((position % WordsPerList) + WordsPerList) % WordsPerList;
}

// NEXT WORD copies the learned list's first id into learnFirstV on every click, and that first
// id (Text8) is never 0; nothing else writes learnFirstV. So 0 there means no NEXT WORD click has
// run in this card window yet, whatever other buttons have done.
bool nextWordHasRun(const frmDUseFlash &w)
{
    return w.learnFirstV != 0;
}

// The count as the input box gives it: the leading number of the answer, rounded half to even.
// Only a whole number of at least 1 makes a list; a count too large for the Integer holds at its
// largest value, which the length check then reports.
bool readCount(const std::string &answer, Integer &count)
{
    const double value = roundHalfEven(leadingNumber(answer));
    if (!(value >= 1))
        return false;
    count = value;
    return true;
}

// Everything of the card window a MAKE LIST click may change before the count is known, so that
// an answer that makes no list leaves the window exactly as it was before the click.
using ControlCopy = std::variant<Label, CommandButton, CheckBox, PictureBox, ImageBox, Slider, Timer, RichTextBox, Frame>;

struct CardWindowCopy {
    Window window;
    std::vector<ControlCopy> controls;
    std::vector<std::string> registers;
    std::vector<Integer> variables;
};

CardWindowCopy copyOfWindow(frmDUseFlash &w)
{
    CardWindowCopy copy;
    copy.window = w.window;
    for (const NamedControl &c : w.controls())
        copy.controls.push_back(std::visit([](auto *control) -> ControlCopy { return *control; }, c.control));
    for (const TextField *reg : w.registers())
        copy.registers.push_back(reg->text);
    for (const NamedVariable &v : w.variables())
        copy.variables.push_back(*v.variable);
    return copy;
}

void restoreWindow(frmDUseFlash &w, const CardWindowCopy &copy)
{
    w.window = copy.window;
    std::size_t i = 0;
    for (const NamedControl &c : w.controls()) {
        std::visit(
            [&copy, i](auto *control) {
                using Kind = std::remove_pointer_t<decltype(control)>;
                *control = std::get<Kind>(copy.controls[i]);
            },
            c.control);
        ++i;
    }
    i = 0;
    for (TextField *reg : w.registers())
        reg->text = copy.registers[i++];
    i = 0;
    for (const NamedVariable &v : w.variables())
        *v.variable = copy.variables[i++];
}

// Every list step: the card number and the list mode into their registers, and the translation
// shown only with SHOW TRANSLATION ticked.
void markListStep(frmDUseFlash &w)
{
    using F = frmDUseFlash;
    F::put(w.Text5, w.cardPos);
    F::put(w.Text16, ListMode);
    if (w.Check1.value == 1) {
        w.Label7.enabled = true;
        w.Label7.visible = true;
    } else {
        w.Label7.visible = false;
    }
}

// Whether a list position is at its end. From the second click of a list on, a position at or
// past the end starts the list over, so an offset carried over from an earlier, longer list
// wraps instead of walking into the next language's words. The click that makes the list keeps
// the exact test: its first word lies listOffset places after the cycle word, however far the
// offset carried over from an earlier list takes it.
bool atListEnd(int position, int end, bool listJustMade)
{
    return listJustMade ? position == end : position >= end;
}

// The text languages and Morse Code: the word listOffset places after the cycle word wordNo.
void textListStep(frmDUseFlash &w, bool listJustMade)
{
    using F = frmDUseFlash;
    F::put(w.Text21, ListStepCaller);
    w.cardPos = F::num(w.Text5);
    if (const ListCardRow *row = rowOf(w.cardPos)) {
        w.showCard(w.cardPos);
        w.Label1.move(row->word.left, row->word.top);
        w.Label1.width = row->wordWidth;
        w.Label7.move(row->translation.left, row->translation.top);
    }

    w.nextSpeakId = w.listBaseSpeakId + w.listOffset;
    w.learnId = w.listBaseId + w.listOffset;

    if (F::num(w.Text8) + 12 < w.listCount + w.listBaseId) {
        w.toolkit.messageBox(TooLongMessage);
        if (w.learnId == F::num(w.Text8) + 12) {
            w.learnId = F::num(w.Text8);
            w.speakId = F::num(w.Text3);
        }
        if (F::num(w.Text2) < Russian)
            w.cmdListn.enabled = false;
        w.wordNo = 1;
        w.stepNo = 1;
    }

    if (atListEnd(w.learnId, w.listBaseId + w.listCount, listJustMade)) {
        w.learnId = w.listBaseId;
        w.nextSpeakId = w.listBaseSpeakId;
        w.listOffset = 0;
    }

    markListStep(w);

    // A position past the twelfth word (a long Morse Code list, which keeps its button, or a
    // cycle position moved on by a catch-up) counts round the list, so word and translation stay
    // a pair of the two lists.
    const int position = withinTwelve(w.wordNo + w.listOffset - 1);
    F::put(w.Text19, F::num(w.Text3) + position);
    F::put(w.Text22, F::num(w.Text8) + position);
    w.nextSpeakId = F::num(w.Text19);
    w.learnId = F::num(w.Text22);
    w.speakId = w.nextSpeakId;

    w.Label1.setCaption(F::text(w.learnId));
    w.Label7.setCaption(F::text(w.nextSpeakId));
    if (w.Check1.value == 1)
        w.Label7.visible = true;

    // DoPrint rebuilds a Morse Code card from nextSpeakId - 1; point it at the letter chosen here.
    if (w.learnLangV == MorseCode)
        w.nextSpeakId = w.speakId + 1;
    w.DoPrint();
}

void russianListStep(frmDUseFlash &w, bool listJustMade)
{
    using F = frmDUseFlash;
    if (const ListCardRow *row = rowOf(w.cardPos)) {
        w.showCard(w.cardPos);
        w.Picture1.move(row->russianPicture.left, row->russianPicture.top);
        w.Label7.move(row->translation.left, row->translation.top);
    }

    if (w.listCount + w.listBaseId > RussianLastListPicture) {
        w.toolkit.messageBox(TooLongMessage);
        w.cmdListn.enabled = false;
    }

    w.speakId = w.listBaseSpeakId + w.listOffset;
    w.picNo = w.listBaseId + w.listOffset;

    if (atListEnd(w.picNo, w.listBaseId + w.listCount + 1, listJustMade)) {
        w.listOffset = 1;
        w.picNo = w.listBaseId + 1;
        w.speakId = w.listBaseSpeakId + 1;
    }
    // A picture number past the twelve pictures counts round them.
    w.picNo = 1 + withinTwelve(w.picNo - 1);

    markListStep(w);

    w.speakId = F::num(w.Text19);
    if (w.speakLangV == 3 && w.learnLangV == Russian)
        w.speakId = w.picNo + 136;

    w.Picture1.loadPicture(F::russianPicture(w.picNo));
    w.Label7.setCaption(F::text(w.speakId));

    F::put(w.Text18, w.speakId);
    F::put(w.Text19, w.speakId);
    F::put(w.Text22, w.picNo);
    if (w.Check1.value == 1)
        w.Label7.visible = true;

    w.rDoPrint();
}

void cherokeeListStep(frmDUseFlash &w, bool listJustMade)
{
    using F = frmDUseFlash;
    w.cardPos = F::num(w.Text5);
    if (const ListCardRow *row = rowOf(w.cardPos)) {
        w.showCard(w.cardPos);
        w.Picture1.move(row->cherokeePicture.left, row->cherokeePicture.top);
        w.Label7.move(row->translation.left, row->translation.top);
    }

    w.speakId = w.listBaseSpeakId + w.listOffset;
    w.cherPicNo = w.listBaseId + w.listOffset;

    if (w.listBaseId + w.listCount > CherokeeListLimit) {
        w.toolkit.messageBox(TooLongMessage);
        if (w.cherPicNo == CherokeeListLimit + 1) {
            w.cherPicNo = CherokeeFirstPicture;
            w.speakId = CherokeeFirstName;
        }
        if (w.speakId == 198)
            w.speakId = CherokeeFirstName;
        w.cmdListn.enabled = false;
        w.wordNo = 1;
        w.stepNo = 1;
    }

    if (w.cherPicNo == CherokeeListLimit + 1) {
        // The list ran past the last picture: the cycle starts again at the first picture.
        w.speakId = CherokeeFirstName;
        w.cherPicNo = CherokeeFirstPicture;
        w.wordNo = 0;
        w.listOffset = 0;
        F::put(w.Text17, 0);
    } else {
        // The list starts over at its end, and also where it would pass the last picture: the
        // length check lets a list reach 23, which names no picture.
        if (atListEnd(w.cherPicNo, w.listBaseId + w.listCount + 1, listJustMade) || w.cherPicNo > CherokeeLastPicture) {
            w.cherPicNo = w.listBaseId;
            w.speakId = w.listBaseSpeakId;
            w.listOffset = 0;
        }
        if (w.speakId == 184)
            w.speakId = CherokeeFirstName;
        markListStep(w);
        // The name of the picture shown. Counting it from wordNo and listOffset gives the same
        // name while the list's first picture is the cycle's word, and another picture's name
        // (or none) once the length check or the reset above has moved wordNo.
        w.speakId = w.cherPicNo + CherokeeNameOffset;
    }

    F::put(w.Text18, w.speakId);
    F::put(w.Text19, w.speakId);
    F::put(w.Text22, w.cherPicNo);

    w.Picture1.loadPicture(F::cherokeePicture(w.cherPicNo));
    if (w.Check1.value == 1)
        w.Label7.visible = true;
    w.Label7.setCaption(F::text(w.speakId));

    w.halfW = wholeHalf(w.Label7.width);
    w.picMidX = wholeHalf(w.Picture1.width) + w.Picture1.left;
    w.Label7.left = w.picMidX - w.halfW;
    w.Label7.top = w.Picture1.top + 1500;
}

// Every list step ends here.
void listStepEnd(frmDUseFlash &w)
{
    using F = frmDUseFlash;
    F::put(w.Text19, F::num(w.Text19) + 1);
    if (F::num(w.Text19) == w.listCount + 1) {
        F::put(w.Text19, w.listBaseSpeakId);
        F::put(w.Text22, w.listBaseId);
        F::put(w.Text18, w.listBaseSpeakId);
        F::put(w.Text16, ListMode);
    }
}

} // namespace

void frmDUseFlash::cmdListn_Click()
{
    // Before the first NEXT WORD there is no card and no list to take words from.
    if (!nextWordHasRun(*this))
        return;

    // Only the first click of a list can ask for the count; if the answer makes no list, the
    // click is undone as a whole.
    std::optional<CardWindowCopy> before;
    if (num(Text16) != ListMode)
        before = copyOfWindow(*this);

    cmdNextL.enabled = false;
    cmdBack1.enabled = false;
    cmdTabber.enabled = false;
    cmdTimer2.enabled = false;
    cmdPause.enabled = false;
    cmdXList.enabled = true;
    RichTextBox1.visible = false;
    put(Text6, ListBackTag);

    cardPos = cardPos + 1;
    if (cardPos == 7)
        cardPos = 1;
    put(Text5, cardPos);

    listOffset = listOffset + 1;

    bool listJustMade = false;
    if ((listOffset == 1 || num(Text16) == NormalMode) && num(Text16) != ListMode) {
        if (learnLangV < Russian || learnLangV == MorseCode) {
            learnId = num(Text22);
            listBaseId = learnId;
            listBaseSpeakId = num(Text19);
        } else if (learnLangV == Russian) {
            learnId = num(Text22);
            listBaseId = learnId;
            speakId = num(Text19);
            listBaseSpeakId = speakId;
        } else if (learnLangV == Cherokee) {
            cherPicNo = num(Text22);
            listBaseId = cherPicNo;
            speakId = num(Text19);
            listBaseSpeakId = speakId;
        }
        nextSpeakId = speakId;
        picNo = learnId;
        put(Text16, ListMode);

        const std::string answer = toolkit.inputBox(CountPrompt, CountTitle);
        Integer count;
        if (!readCount(answer, count)) {
            if (before)
                restoreWindow(*this, *before);
            return;
        }
        listCount = count;
        put(Text4, listCount);
        cmdListn.caption = "Next Word";
        listJustMade = true;
    }

    put(Text16, ListMode);
    put(Text20, ListUnderway);
    cmdListn.toolTip = "Click Here for next List Word";

    const double learnCode = num(Text2);
    if (learnCode == Cherokee) {
        cherokeeListStep(*this, listJustMade);
        listStepEnd(*this);
    } else if (learnCode < Russian || learnCode == MorseCode) {
        textListStep(*this, listJustMade);
        listStepEnd(*this);
    } else if (learnCode == Russian) {
        russianListStep(*this, listJustMade);
        listStepEnd(*this);
    }
}

void frmDUseFlash::cmdXList_Click()
{
    cmdListn.enabled = false;
    cmdBack1.enabled = false;
    cmdNextL.enabled = true;
    cmdTimer2.enabled = true;
    Timer1.enabled = false;

    put(Text20, ListLeft);
    Picture1.enabled = true;
    learnId = num(Text13);
    // The tool tip stays the list's own.
    cmdListn.caption = "MAKE LIST";

    backRun = 0;
    listBaseId = 0;
    listBaseSpeakId = 0;
    put(Text16, ListMode);

    if (Check1.value == 1)
        speakId = num(Text18);
    put(Text18, speakId);
}

} // namespace ct
