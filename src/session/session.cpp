// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>
#include <variant>

namespace ct
{

namespace
{

using Json = nlohmann::ordered_json;

// Merges the call operators of several lambdas into one overload set, so that kindOf() can hand
// std::visit one lambda per control type. std::visit must accept each alternative, so a control
// type added to the slot variant without its own lambda there does not compile.
template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Deduces the bases from the lambdas in the braces, whose types have no name to write out.
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A slot holds a pointer to member and no address, so one slot serves whichever card window is
// passed in. The pointer that comes back is good only as long as that window lives.
ControlRef controlOf(frmDUseFlash &card, const frmDUseFlash::ControlSlot &slot)
{
    return std::visit([&card](auto member) -> ControlRef { return &(card.*member); }, slot.member);
}

// Geometry and font sizes print as whole numbers when they are whole (8.25 stays 8.25).
Json number(double v)
{
    // The bound keeps the cast exact: below 1e15 a whole double fits a long long without loss.
    // 12.0 prints as 12, while NaN and the infinities fail the first test, are never cast, and are
    // printed by the JSON library as null.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return static_cast<long long>(v);
    return v;
}

Json rgb(Rgb c)
{
    return Json::array({c.r, c.g, c.b});
}

// The keys print in the order written here, because Json is the ordered kind; moving one changes
// the text of the dump. The same holds for the other describe() overloads.
Json describe(const Label &c)
{
    return {{"caption", c.caption()}, {"visible", c.visible}, {"enabled", c.enabled}, {"left", c.left}, {"top", c.top}, {"width", c.width},
        {"height", c.height}, {"backColor", rgb(c.backColor)}, {"fontSize", number(c.font().size)}, {"autoSize", c.autoSize()}};
}

Json describe(const CommandButton &c)
{
    return {{"caption", c.caption}, {"visible", c.visible}, {"enabled", c.enabled}, {"toolTip", c.toolTip}};
}

Json describe(const CheckBox &c)
{
    return {{"value", c.value}, {"enabled", c.enabled}, {"visible", c.visible}};
}

Json describe(const ComboBox &c)
{
    return {{"text", c.text}, {"items", c.items}};
}

Json describe(const PictureBox &c)
{
    return {{"visible", c.visible}, {"enabled", c.enabled}, {"left", c.left}, {"top", c.top}, {"width", c.width}, {"height", c.height}, {"file", c.file()},
        {"loaded", c.loaded()}, {"backColor", rgb(c.backColor)}, {"foreColor", rgb(c.foreColor)}, {"autoSize", c.autoSize()}};
}

Json describe(const ImageBox &c)
{
    return {{"bitmap", c.bitmap}, {"left", c.left}, {"top", c.top}, {"width", c.width}, {"height", c.height}};
}

Json describe(const Slider &c)
{
    return {{"value", c.value()}, {"enabled", c.enabled}};
}

Json describe(const Timer &c)
{
    return {{"enabled", c.enabled}, {"interval", c.interval}};
}

Json describe(const RichTextBox &c)
{
    return {{"visible", c.visible}, {"file", c.file()}};
}

Json describe(const Frame &c)
{
    return {{"visible", c.visible}};
}

Json describe(const DialogRecord &d)
{
    // Only an input box has a title and a reply to show; a message's text is kept in the same
    // prompt field.
    if (d.kind == DialogRecord::Kind::Input)
        return {{"kind", "input"}, {"prompt", d.prompt}, {"title", d.title}, {"reply", d.reply}};
    return {{"kind", "message"}, {"text", d.prompt}};
}

// Builds the card window's part of snapshot(). Registers, variables and controls come from the
// form's own lists, so an entry added to one of them shows up here by itself.
Json describe(frmDUseFlash &card)
{
    const Window &w = card.window;
    Json window = {{"caption", w.caption}, {"visible", w.visible}, {"left", w.left}, {"top", w.top}, {"width", w.width}, {"height", w.height}};
    Json registers = Json::object();
    for (const TextField *reg : card.registers())
        registers[reg->name] = reg->text;
    Json vars = Json::object();
    for (const NamedVariable &v : card.variables())
        vars[std::string(v.name)] = int(*v.variable);
    Json controls = Json::object();
    // The generic lambda picks the describe() overload by the control's type, so each type in the
    // variant needs one.
    for (const NamedControl &c : card.controls())
        controls[std::string(c.name)] = std::visit([](const auto *model) { return describe(*model); }, c.control);
    return {{"window", std::move(window)}, {"registers", std::move(registers)}, {"vars", std::move(vars)}, {"controls", std::move(controls)}};
}

} // namespace

// The form is built on the toolkit, so m_toolkit has to stay declared before m_form1: members are
// initialised in the order of declaration and destroyed in reverse.
Session::Session(std::filesystem::path dataDir) : m_toolkit(std::move(dataDir)), m_form1(m_toolkit) { }

// Works from names and types alone, without a Session. The language window's three names are
// therefore spelled out, and the card window's come from its static slot tables, controls before
// registers.
std::optional<Session::Kind> Session::kindOf(std::string_view name)
{
    if (name == "cmdDRip")
        return Kind::Button;
    if (name == "cboDUlang" || name == "cboD2Lang")
        return Kind::Combo;
    // The visitor looks only at the type of the pointer to member; nothing is dereferenced, so no
    // card window is needed.
    if (const frmDUseFlash::ControlSlot *slot = frmDUseFlash::controlSlot(name))
        return std::visit(Overloaded {
                              [](Label frmDUseFlash::*) { return Kind::Label; },
                              [](CommandButton frmDUseFlash::*) { return Kind::Button; },
                              [](CheckBox frmDUseFlash::*) { return Kind::Check; },
                              [](PictureBox frmDUseFlash::*) { return Kind::Picture; },
                              [](ImageBox frmDUseFlash::*) { return Kind::Image; },
                              [](Slider frmDUseFlash::*) { return Kind::Slider; },
                              [](Timer frmDUseFlash::*) { return Kind::Timer; },
                              [](RichTextBox frmDUseFlash::*) { return Kind::RichText; },
                              [](Frame frmDUseFlash::*) { return Kind::Frame; },
                          },
            slot->member);
    if (frmDUseFlash::registerSlot(name))
        return Kind::Register;
    return std::nullopt;
}

bool Session::cardWindowShown() const
{
    const frmDUseFlash *w = card();
    return m_form1.running && w && !w->unloaded && w->window.visible;
}

// Visibility is left out on purpose of the rule, unlike in cardWindowShown(): a card window that
// is hidden but not unloaded can still tick.
bool Session::timerCanTick() const
{
    const frmDUseFlash *w = card();
    return m_form1.running && w && !w->unloaded && w->Timer1.enabled && w->Timer1.interval > 0;
}

// The language window's controls are compared by name first; anything else must be a control slot
// of the card window. An unknown name finds no slot and is not reachable.
bool Session::reachable(std::string_view name) const
{
    if (name == m_form1.cmdDRip.name)
        return languageWindowShown() && m_form1.cmdDRip.visible && m_form1.cmdDRip.enabled;
    for (const ComboBox *combo : {&m_form1.cboDUlang, &m_form1.cboD2Lang})
        if (name == combo->name)
            return languageWindowShown() && combo->visible && combo->enabled;
    const frmDUseFlash::ControlSlot *slot = frmDUseFlash::controlSlot(name);
    return slot && reachable(*slot);
}

bool Session::reachable(const frmDUseFlash::ControlSlot &slot) const
{
    // The timer has nothing a user could press.
    if (!cardWindowShown() || std::holds_alternative<Timer frmDUseFlash::*>(slot.member))
        return false;
    // cardWindowShown() above has already established that card() is not null. The fixed return
    // type brings the different control pointers down to their common base, which holds the two
    // flags.
    const Control *control = std::visit([](auto *c) -> const Control * { return c; }, controlOf(*card(), slot));
    if (!control->visible || !control->enabled)
        return false;
    // A control may be visible and enabled itself and still be cut off by its frame. Null means it
    // sits in no frame.
    const Frame *frame = card()->frameOf(slot.name);
    return !frame || (frame->visible && frame->enabled);
}

// Takes a null slot, so the result of controlSlot() can be passed on unchecked.
CommandButton *Session::cardButton(const frmDUseFlash::ControlSlot *slot) const
{
    const auto member = slot ? std::get_if<CommandButton frmDUseFlash::*>(&slot->member) : nullptr;
    return member && card() ? &(card()->**member) : nullptr;
}

// The text is stored as given, without a look at whether it is among the combo's items.
bool Session::speak(std::string_view text)
{
    if (!m_form1.running)
        return false;
    m_form1.cboDUlang.text = std::string(text);
    return true;
}

bool Session::learn(std::string_view text)
{
    if (!m_form1.running)
        return false;
    m_form1.cboD2Lang.text = std::string(text);
    return true;
}

bool Session::ok()
{
    // OK has no press or release handler.
    if (!reachable(m_form1.cmdDRip.name))
        return false;
    m_form1.cmdDRip_Click();
    afterEvent();
    return true;
}

// Gives true as soon as the press has reached the program, even if the rest of the click is cut
// short. If MouseDown disables the button, for example, MouseUp and Click are left out and the
// result is still true.
bool Session::click(std::string_view name)
{
    if (name == m_form1.cmdDRip.name)
        return ok();
    const frmDUseFlash::ControlSlot *slot = frmDUseFlash::controlSlot(name);
    // cardButton() has to be asked first: it is null for an unknown name, which stops the test
    // before the null slot is dereferenced.
    if (!cardButton(slot) || !reachable(*slot))
        return false;
    // Each event may change what the user can reach (EXIT even drops the window), so the button
    // is looked up again before the next one.
    card()->mouseDown(*cardButton(slot), 1);
    afterEvent();
    if (!reachable(*slot))
        return true;
    card()->mouseUp(*cardButton(slot), 1);
    afterEvent();
    // key() tests reachability again, so a MouseUp that hides the button suppresses the Click. Its
    // result is dropped because the press has already counted.
    key(name);
    return true;
}

bool Session::key(std::string_view name)
{
    if (name == m_form1.cmdDRip.name)
        return ok();
    const frmDUseFlash::ControlSlot *slot = frmDUseFlash::controlSlot(name);
    if (!cardButton(slot) || !reachable(*slot))
        return false;
    card()->click(*cardButton(slot));
    afterEvent();
    return true;
}

// True means the control could be reached, not that a handler ran.
bool Session::mouse(std::string_view control, int mouseButton, bool down)
{
    if (!reachable(control))
        return false;
    // Only the card window's buttons have press and release handlers; elsewhere the press lands
    // on a control that ignores it.
    if (CommandButton *b = cardButton(frmDUseFlash::controlSlot(control))) {
        if (down)
            card()->mouseDown(*b, mouseButton);
        else
            card()->mouseUp(*b, mouseButton);
    }
    afterEvent();
    return true;
}

bool Session::press(std::string_view control, int mouseButton)
{
    return mouse(control, mouseButton, true);
}

bool Session::release(std::string_view control, int mouseButton)
{
    return mouse(control, mouseButton, false);
}

bool Session::check(std::string_view name, int value)
{
    const frmDUseFlash::ControlSlot *slot = frmDUseFlash::controlSlot(name);
    const auto member = slot ? std::get_if<CheckBox frmDUseFlash::*>(&slot->member) : nullptr;
    // reachable() also vouches for the card window that the assignment below dereferences.
    if (!member || !reachable(name))
        return false;
    (card()->**member).value = value;
    afterEvent();
    return true;
}

bool Session::slider(int value)
{
    if (!reachable("Slider1"))
        return false;
    card()->Slider1.userMove(value);
    afterEvent();
    return true;
}

// Calls the handler directly and waits for nothing: the interval decides whether a tick is
// possible, not when it comes.
bool Session::tick()
{
    if (!timerCanTick())
        return false;
    card()->Timer1_Timer();
    afterEvent();
    return true;
}

// The reply has to be queued before the event whose handler asks for it, since that handler runs
// to its end inside the event's call.
bool Session::answer(std::string_view text)
{
    if (!m_form1.running)
        return false;
    m_toolkit.queueAnswer(std::string(text));
    return true;
}

bool Session::close(std::string_view window)
{
    if (window == "Form1" && languageWindowShown())
        m_form1.closeBox();
    else if (window == "frmDUseFlash" && cardWindowShown())
        card()->closeBox();
    else
        return false;
    afterEvent();
    return true;
}

// Needs a card window to exist but not to be shown, so a test can prepare state that no user could
// reach.
bool Session::setRegister(std::string_view name, std::string_view text)
{
    const frmDUseFlash::RegisterSlot *slot = frmDUseFlash::registerSlot(name);
    if (!slot || !m_form1.running || !card())
        return false;
    (card()->*slot->member).text = std::string(text);
    return true;
}

bool Session::setVariable(std::string_view name, int value)
{
    const frmDUseFlash::VariableSlot *slot = frmDUseFlash::variableSlot(name);
    if (!slot || !m_form1.running || !card())
        return false;
    card()->*slot->member = Integer(value);
    return true;
}

// The window pointer must not be used after afterEvent(), which may drop an unloaded window.
bool Session::call(std::string_view routine)
{
    frmDUseFlash *w = card();
    if (!m_form1.running || !w || w->unloaded)
        return false;
    if (routine == "DoPrint")
        w->DoPrint();
    else if (routine == "rDoPrint")
        w->rDoPrint();
    else if (routine == "cDoPrint")
        w->cDoPrint();
    else
        return false;
    afterEvent();
    return true;
}

// Works after the run has ended too. It is not const because it takes the recorded dialogs out of
// the toolkit: of two calls in a row, the second has an empty dialogs array.
std::string Session::snapshot()
{
    Json state;
    state["running"] = m_form1.running;
    Json form1;
    form1["visible"] = m_form1.window.visible;
    form1["speakCode"] = int(m_form1.speakCode);
    form1["learnCode"] = int(m_form1.learnCode);
    form1["controls"] = {
        {m_form1.cboDUlang.name, describe(m_form1.cboDUlang)},
        {m_form1.cboD2Lang.name, describe(m_form1.cboD2Lang)},
        {m_form1.cmdDRip.name, describe(m_form1.cmdDRip)},
    };
    state["Form1"] = std::move(form1);
    // Without a card window the key stays in the output with the value null, so a reader can rely
    // on finding it.
    state["frmDUseFlash"] = card() ? describe(*card()) : Json(nullptr);
    Json dialogs = Json::array();
    for (const DialogRecord &d : m_toolkit.takeDialogs())
        dialogs.push_back(describe(d));
    state["dialogs"] = std::move(dialogs);
    // Typed texts may hold any bytes; invalid UTF-8 prints as U+FFFD instead of stopping the run.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ct
