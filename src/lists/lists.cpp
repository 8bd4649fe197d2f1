// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardwindow/frmDUseFlash.h"

#include "resources/catalogue.h"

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

// Card positions of a list step, by cardPos 1..6: the word and its translation for the text
// languages and Morse Code, the picture and its translation for Russian and Cherokee.
// clang-format off
constexpr CardTable TextListCards = {{
    {.word = Place{4850, 2200}, .wordWidth = 8895, .translation = Place{5750, 3250}},
    {.word = Place{5450,  650}, .wordWidth = 7000, .translation = Place{5550, 1550}},
    {.word = Place{4300, 1000}, .wordWidth = 8895, .translation = Place{5350, 2000}},
    {.word = Place{4100, 2450}, .wordWidth = 8400, .translation = Place{4900, 3350}},
    {.word = Place{5350, 2700}, .wordWidth = 7000, .translation = Place{5400, 3650}},
    {.word = Place{5500, 3400}, .wordWidth = 7800, .translation = Place{5950, 4350}},
}};
constexpr CardTable RussianListCards = {{
    {.picture = Place{5750, 2200}, .translation = Place{5750, 3250}},
    {.picture = Place{5450,  650}, .translation = Place{5550, 1550}},
    {.picture = Place{5300, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{4900, 2450}, .translation = Place{4900, 3350}},
    {.picture = Place{5550, 2700}, .translation = Place{5400, 3650}},
    {.picture = Place{6100, 3400}, .translation = Place{5950, 4350}},
}};
constexpr CardTable CherokeeListCards = {{
    {.picture = Place{5850, 2200}, .translation = Place{5750, 3250}},
    {.picture = Place{5450,  650}, .translation = Place{5550, 1550}},
    {.picture = Place{5300, 1000}, .translation = Place{5350, 2000}},
    {.picture = Place{5100, 2450}, .translation = Place{4900, 3350}},
    {.picture = Place{5350, 2700}, .translation = Place{5400, 3650}},
    {.picture = Place{5500, 3400}, .translation = Place{5950, 4350}},
}};
// clang-format on

constexpr int RussianLastListPicture = 10; // a Russian list may reach picture 10
constexpr int CherokeeListLimit = CherokeeLastPicture + 1; // the length check lets a list reach this number

const char *const CountPrompt = "How Many Words for This List?";
const char *const CountTitle = "MAKE LIST";
const char *const TooLongMessage = "Listcount exceeds end of list. Please exit list and try again";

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

// Whether a list position is at its end. From the second click of a list on, a position at or
// past the end starts the list over, so an offset carried over from an earlier, longer list
// wraps instead of walking into the next language's words. The click that makes the list keeps
// the exact test: its first word lies listOffset places after the cycle word, however far the
// offset carried over from an earlier list takes it.
bool atListEnd(int position, int end, bool listJustMade)
{
    return listJustMade ? position == end : position >= end;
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
    if (num(Text16) != Text16::List)
        before = copyOfWindow(*this);

    cmdNextL.enabled = false;
    cmdBack1.enabled = false;
    cmdTabber.enabled = false;
    cmdTimer2.enabled = false;
    cmdPause.enabled = false;
    cmdXList.enabled = true;
    RichTextBox1.visible = false;
    put(Text6, Text6::List);

    cardPos = cardPos + 1;
    if (cardPos == 7)
        cardPos = 1;
    put(Text5, cardPos);

    listOffset = listOffset + 1;

    bool listJustMade = false;
    if ((listOffset == 1 || num(Text16) == Text16::Normal) && num(Text16) != Text16::List) {
        if (!startList()) {
            if (before)
                restoreWindow(*this, *before);
            return;
        }
        listJustMade = true;
    }

    put(Text16, Text16::List);
    put(Text20, Text20::List);
    cmdListn.toolTip = "Click Here for next List Word";

    const double learnCode = num(Text2);
    if (learnCode == Cherokee) {
        cherokeeListStep(listJustMade);
        listStepEnd();
    } else if (isDrawnAsText(learnCode)) {
        textListStep(listJustMade);
        listStepEnd();
    } else if (learnCode == Russian) {
        russianListStep(listJustMade);
        listStepEnd();
    }
}

// The first click of a list takes the card on show as the list's first word and asks for the
// length; false when the answer makes no list.
bool frmDUseFlash::startList()
{
    if (isDrawnAsText(learnLangV)) {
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
    put(Text16, Text16::List);

    const std::string answer = toolkit.inputBox(CountPrompt, CountTitle);
    Integer count;
    if (!readCount(answer, count))
        return false;
    listCount = count;
    put(Text4, listCount);
    cmdListn.caption = "Next Word";
    return true;
}

void frmDUseFlash::cmdXList_Click()
{
    cmdListn.enabled = false;
    cmdBack1.enabled = false;
    cmdNextL.enabled = true;
    cmdTimer2.enabled = true;
    Timer1.enabled = false;

    put(Text20, Text20::Stop);
    Picture1.enabled = true;
    learnId = num(Text13);
    // The tool tip stays the list's own.
    cmdListn.caption = "MAKE LIST";

    backRun = 0;
    listBaseId = 0;
    listBaseSpeakId = 0;
    put(Text16, Text16::List);

    if (Check1.value == 1)
        speakId = num(Text18);
    put(Text18, speakId);
}

// Every list step: the card number and the list mode into their registers, and the translation
// shown only with SHOW TRANSLATION ticked.
void frmDUseFlash::markListStep()
{
    put(Text5, cardPos);
    put(Text16, Text16::List);
    if (Check1.value == 1) {
        Label7.enabled = true;
        Label7.visible = true;
    } else {
        Label7.visible = false;
    }
}

// The text languages and Morse Code: the word listOffset places after the cycle word wordNo.
void frmDUseFlash::textListStep(bool listJustMade)
{
    put(Text21, Text21::ListStep);
    cardPos = num(Text5);
    showCardAt(TextListCards);

    nextSpeakId = listBaseSpeakId + listOffset;
    learnId = listBaseId + listOffset;

    if (num(Text8) + WordsPerList < listCount + listBaseId) {
        toolkit.messageBox(TooLongMessage);
        if (learnId == num(Text8) + WordsPerList) {
            learnId = num(Text8);
            speakId = num(Text3);
        }
        if (isTextLanguage(num(Text2)))
            cmdListn.enabled = false;
        wordNo = 1;
        stepNo = 1;
    }

    if (atListEnd(learnId, listBaseId + listCount, listJustMade)) {
        learnId = listBaseId;
        nextSpeakId = listBaseSpeakId;
        listOffset = 0;
    }

    markListStep();

    // A position past the twelfth word (a long Morse Code list, which keeps its button, or a
    // cycle position moved on by a catch-up) counts round the list, so word and translation stay
    // a pair of the two lists.
    const int position = withinList(wordNo + listOffset - 1);
    put(Text19, num(Text3) + position);
    put(Text22, num(Text8) + position);
    nextSpeakId = num(Text19);
    learnId = num(Text22);
    speakId = nextSpeakId;

    Label1.setCaption(text(learnId));
    Label7.setCaption(text(nextSpeakId));
    if (Check1.value == 1)
        Label7.visible = true;

    // DoPrint rebuilds a Morse Code card from nextSpeakId - 1; point it at the letter chosen here.
    if (learnLangV == MorseCode)
        nextSpeakId = speakId + 1;
    DoPrint();
}

void frmDUseFlash::russianListStep(bool listJustMade)
{
    showCardAt(RussianListCards);

    if (listCount + listBaseId > RussianLastListPicture) {
        toolkit.messageBox(TooLongMessage);
        cmdListn.enabled = false;
    }

    speakId = listBaseSpeakId + listOffset;
    picNo = listBaseId + listOffset;

    if (atListEnd(picNo, listBaseId + listCount + 1, listJustMade)) {
        listOffset = 1;
        picNo = listBaseId + 1;
        speakId = listBaseSpeakId + 1;
    }
    // A picture number past the twelve pictures counts round them.
    picNo = 1 + withinList(picNo - 1);

    markListStep();

    // The translation is the picture's own, whether it is shown or not: an id carried on from
    // the previous step would walk one word further on each click while SHOW TRANSLATION is
    // unticked, and after EXIT LIST NEXT WORD would go on from it.
    speakId = num(Text19);
    if (speakLangV == French && learnLangV == Russian)
        speakId = picNo + FrenchOffset;
    else if (learnLangV == Russian)
        speakId = num(Text3) + picNo - 1;

    Picture1.loadPicture(russianPicture(picNo));
    Label7.setCaption(text(speakId));

    put(Text18, speakId);
    put(Text19, speakId);
    put(Text22, picNo);
    if (Check1.value == 1)
        Label7.visible = true;

    rDoPrint();
}

void frmDUseFlash::cherokeeListStep(bool listJustMade)
{
    cardPos = num(Text5);
    showCardAt(CherokeeListCards);

    speakId = listBaseSpeakId + listOffset;
    cherPicNo = listBaseId + listOffset;

    if (listBaseId + listCount > CherokeeListLimit) {
        toolkit.messageBox(TooLongMessage);
        if (cherPicNo == CherokeeListLimit + 1) {
            cherPicNo = CherokeeFirstPicture;
            speakId = FirstNameId;
        }
        if (speakId == FirstNameId + 13)
            speakId = FirstNameId;
        cmdListn.enabled = false;
        wordNo = 1;
        stepNo = 1;
    }

    if (cherPicNo == CherokeeListLimit + 1) {
        // The list ran past the last picture: the cycle starts again at the first picture.
        speakId = FirstNameId;
        cherPicNo = CherokeeFirstPicture;
        wordNo = 0;
        listOffset = 0;
        put(Text17, 0);
    } else {
        // The list starts over at its end, and also where it would pass the last picture: the
        // length check lets a list reach 23, which names no picture.
        if (atListEnd(cherPicNo, listBaseId + listCount + 1, listJustMade) || cherPicNo > CherokeeLastPicture) {
            cherPicNo = listBaseId;
            speakId = listBaseSpeakId;
            listOffset = 0;
        }
        if (speakId == FirstNameId - 1)
            speakId = FirstNameId;
        markListStep();
        // The name of the picture shown. Counting it from wordNo and listOffset gives the same
        // name while the list's first picture is the cycle's word, and another picture's name
        // (or none) once the length check or the reset above has moved wordNo.
        speakId = cherPicNo + NameOffset;
    }

    put(Text18, speakId);
    put(Text19, speakId);
    put(Text22, cherPicNo);

    Picture1.loadPicture(cherokeePicture(cherPicNo));
    if (Check1.value == 1)
        Label7.visible = true;
    Label7.setCaption(text(speakId));

    halfW = wholeHalf(Label7.width);
    picMidX = wholeHalf(Picture1.width) + Picture1.left;
    Label7.left = picMidX - halfW;
    Label7.top = Picture1.top + 1500;
}

// Every list step ends here.
void frmDUseFlash::listStepEnd()
{
    put(Text19, num(Text19) + 1);
    if (num(Text19) == listCount + 1) {
        put(Text19, listBaseSpeakId);
        put(Text22, listBaseId);
        put(Text18, listBaseSpeakId);
        put(Text16, Text16::List);
    }
}

} // namespace ct
