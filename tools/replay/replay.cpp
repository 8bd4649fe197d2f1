// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay.h"

#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <ios>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ct
{

namespace
{

using Json = nlohmann::ordered_json;

// A longer line is a script error instead of a memory hog.
constexpr std::size_t MaxLineBytes = std::size_t {1} << 20;
// How much of a line a message repeats.
constexpr std::size_t EchoBytes = 240;

struct ScriptError {
    std::string reason;
};

template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

enum class Kind { Label, Button, Check, Combo, Picture, Image, Slider, Timer, RichText, Frame, Register };

Kind kindOf(const ControlRef &ref)
{
    return std::visit(Overloaded {
                          [](Label *) { return Kind::Label; },
                          [](CommandButton *) { return Kind::Button; },
                          [](CheckBox *) { return Kind::Check; },
                          [](PictureBox *) { return Kind::Picture; },
                          [](ImageBox *) { return Kind::Image; },
                          [](Slider *) { return Kind::Slider; },
                          [](Timer *) { return Kind::Timer; },
                          [](RichTextBox *) { return Kind::RichText; },
                          [](Frame *) { return Kind::Frame; },
                      },
        ref);
}

Control *controlOf(const ControlRef &ref)
{
    return std::visit([](auto *c) -> Control * { return c; }, ref);
}

std::optional<NamedControl> findControl(frmDUseFlash &card, std::string_view name)
{
    for (const NamedControl &c : card.controls())
        if (c.name == name)
            return c;
    return std::nullopt;
}

TextField *findRegister(frmDUseFlash &card, std::string_view name)
{
    for (TextField *reg : card.registers())
        if (reg->name == name)
            return reg;
    return nullptr;
}

Integer *findVariable(frmDUseFlash &card, std::string_view name)
{
    for (const NamedVariable &v : card.variables())
        if (v.name == name)
            return v.variable;
    return nullptr;
}

// A whole number written as digits with an optional sign, inside lo..hi.
std::optional<int> parseNumber(std::string_view text, int lo, int hi)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 1'000'000)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < lo || value > hi)
        return std::nullopt;
    return static_cast<int>(value);
}

// The length of the valid UTF-8 sequence at the start of text, 0 when there is none.
std::size_t utf8Length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || n > text.size())
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    return n;
}

// A line as messages repeat it: control bytes and broken UTF-8 escaped, long lines cut short.
std::string echo(std::string_view line)
{
    std::string out;
    std::size_t i = 0;
    while (i < line.size() && out.size() < EchoBytes) {
        const auto c = static_cast<unsigned char>(line[i]);
        const std::size_t n = utf8Length(line.substr(i));
        if (n == 0 || c < 0x20 || c == 0x7f) {
            constexpr std::string_view Hex = "0123456789abcdef";
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0xf];
            ++i;
        } else {
            out += line.substr(i, n);
            i += n;
        }
    }
    if (i < line.size())
        out += "...";
    return out;
}

enum class LineRead { Line, TooLong, Unreadable, End };

// Reads up to the next newline. A line that reaches the limit without one is not read on, for its
// rest may never come (/dev/zero). A stream that cannot be read (a folder named as the script or
// given on standard input) ends the script with the reason in problem.
LineRead readLine(std::istream &in, std::string &line, std::string &problem)
{
    line.clear();
    std::streambuf *buf = in.rdbuf();
    if (!buf)
        return LineRead::End;
    bool any = false;
    try {
        for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
            any = true;
            if (c == '\n')
                break;
            if (line.size() >= MaxLineBytes)
                return LineRead::TooLong;
            line += static_cast<char>(c);
        }
    } catch (const std::ios_base::failure &e) {
        problem = e.code().message();
        return LineRead::Unreadable;
    }
    if (!any)
        return LineRead::End;
    // A script saved with Windows line ends reads the same.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return LineRead::Line;
}

// Geometry and font sizes print as whole numbers when they are whole (8.25 stays 8.25).
Json number(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return static_cast<long long>(v);
    return v;
}

Json rgb(Rgb c)
{
    return Json::array({c.r, c.g, c.b});
}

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
    if (d.kind == DialogRecord::Kind::Input)
        return {{"kind", "input"}, {"prompt", d.prompt}, {"title", d.title}, {"reply", d.reply}};
    return {{"kind", "message"}, {"text", d.prompt}};
}

class Replay
{
public:
    Replay(std::ostream &out, std::ostream &err, const std::filesystem::path &dataDir)
        : m_out(out), m_err(err), m_toolkit(dataDir), m_form1(m_toolkit), m_layout(m_layoutToolkit, nullptr)
    {
    }

    // Runs one command line; a faulty line throws ScriptError before it changes anything.
    void run(std::string_view line);

private:
    void ignored() { m_err << "ignored: " << echo(m_line) << '\n'; }
    // After every event: a card window that EXIT unloaded is dropped.
    void afterEvent() { m_form1.collect(); }

    void typeInto(ComboBox &combo, std::string_view text);
    void clickButton(std::string_view name, bool withMouse);
    void mouseEvent(std::string_view name, int button, bool down);
    void check(std::string_view name, int value);
    void slider(int value);
    void tick();
    void answer(std::string_view text);
    void close(std::string_view window);
    void set(std::string_view args);
    void call(std::string_view routine);
    void dump();

    Kind requireControl(std::string_view name);
    bool reachable(std::string_view name);
    CommandButton *form1Button(std::string_view name);
    ComboBox *form1Combo(std::string_view name);

    std::ostream &m_out;
    std::ostream &m_err;
    HeadlessToolkit m_toolkit;
    Form1 m_form1;
    // A card window that is never shown: it names the card window's controls before OK creates
    // the real one and after EXIT drops it, so a script's names are checked the same way always.
    HeadlessToolkit m_layoutToolkit;
    frmDUseFlash m_layout;
    std::string_view m_line;
};

void Replay::run(std::string_view line)
{
    m_line = line;
    const auto [command, rest] = splitScriptLine(line);
    const std::vector<std::string_view> args = scriptWords(rest);
    const auto expectArgs = [&args](std::size_t n) {
        if (args.size() != n)
            throw ScriptError {"expected " + std::to_string(n) + (n == 1 ? " argument" : " arguments")};
    };
    const auto mouseButton = [](std::string_view text) {
        const std::optional<int> b = parseNumber(text, 1, 4);
        if (!b || *b == 3)
            throw ScriptError {"bad number " + std::string(text)};
        return *b;
    };

    if (command == "speak") {
        typeInto(m_form1.cboDUlang, rest);
    } else if (command == "learn") {
        typeInto(m_form1.cboD2Lang, rest);
    } else if (command == "ok") {
        expectArgs(0);
        clickButton("cmdDRip", true);
    } else if (command == "click" || command == "key") {
        expectArgs(1);
        if (requireControl(args[0]) != Kind::Button)
            throw ScriptError {std::string(args[0]) + " is not a button"};
        clickButton(args[0], command == "click");
    } else if (command == "press" || command == "release") {
        expectArgs(2);
        requireControl(args[0]);
        mouseEvent(args[0], mouseButton(args[1]), command == "press");
    } else if (command == "check") {
        expectArgs(2);
        if (requireControl(args[0]) != Kind::Check)
            throw ScriptError {std::string(args[0]) + " is not a check box"};
        const std::optional<int> value = parseNumber(args[1], 0, 1);
        if (!value)
            throw ScriptError {"bad number " + std::string(args[1])};
        check(args[0], *value);
    } else if (command == "slider") {
        expectArgs(1);
        const std::optional<int> value = parseNumber(args[0], Slider::Minimum, Slider::Maximum);
        if (!value)
            throw ScriptError {"bad number " + std::string(args[0])};
        slider(*value);
    } else if (command == "tick") {
        expectArgs(0);
        tick();
    } else if (command == "answer") {
        answer(rest);
    } else if (command == "close") {
        expectArgs(1);
        if (args[0] != "Form1" && args[0] != "frmDUseFlash")
            throw ScriptError {"unknown window " + std::string(args[0])};
        close(args[0]);
    } else if (command == "set") {
        set(rest);
    } else if (command == "call") {
        expectArgs(1);
        if (args[0] != "DoPrint" && args[0] != "rDoPrint" && args[0] != "cDoPrint")
            throw ScriptError {"unknown routine " + std::string(args[0])};
        call(args[0]);
    } else if (command == "dump") {
        expectArgs(0);
        dump();
    } else {
        throw ScriptError {"unknown command"};
    }
}

CommandButton *Replay::form1Button(std::string_view name)
{
    return name == m_form1.cmdDRip.name ? &m_form1.cmdDRip : nullptr;
}

ComboBox *Replay::form1Combo(std::string_view name)
{
    if (name == m_form1.cboDUlang.name)
        return &m_form1.cboDUlang;
    if (name == m_form1.cboD2Lang.name)
        return &m_form1.cboD2Lang;
    return nullptr;
}

Kind Replay::requireControl(std::string_view name)
{
    if (form1Button(name))
        return Kind::Button;
    if (form1Combo(name))
        return Kind::Combo;
    if (const auto found = findControl(m_layout, name))
        return kindOf(found->control);
    if (findRegister(m_layout, name))
        return Kind::Register;
    throw ScriptError {"unknown control " + std::string(name)};
}

bool Replay::reachable(std::string_view name)
{
    if (!m_form1.running)
        return false;
    if (CommandButton *b = form1Button(name))
        return m_form1.window.visible && b->visible && b->enabled;
    if (ComboBox *c = form1Combo(name))
        return m_form1.window.visible && c->visible && c->enabled;
    frmDUseFlash *card = m_form1.card.get();
    if (!card || card->unloaded || !card->window.visible)
        return false;
    const auto found = findControl(*card, name);
    // Registers are never shown; the timer has nothing a user could press.
    if (!found || kindOf(found->control) == Kind::Timer)
        return false;
    const Control *control = controlOf(found->control);
    if (!control->visible || !control->enabled)
        return false;
    const Frame *frame = card->frameOf(name);
    return !frame || (frame->visible && frame->enabled);
}

void Replay::typeInto(ComboBox &combo, std::string_view text)
{
    if (!m_form1.running) {
        ignored();
        return;
    }
    combo.text = std::string(text);
}

// A user's click is MouseDown, MouseUp and Click; keyboard activation is Click alone. Each event
// may change what the user can reach, so the control is looked up again before the next one.
void Replay::clickButton(std::string_view name, bool withMouse)
{
    if (!reachable(name)) {
        ignored();
        return;
    }
    const auto button = [this, name]() -> CommandButton * {
        if (CommandButton *b = form1Button(name))
            return b;
        const auto found = findControl(*m_form1.card, name);
        return std::get<CommandButton *>(found->control);
    };
    if (withMouse) {
        if (!form1Button(name))
            m_form1.card->mouseDown(*button(), 1);
        afterEvent();
        if (!reachable(name))
            return;
        if (!form1Button(name))
            m_form1.card->mouseUp(*button(), 1);
        afterEvent();
        if (!reachable(name))
            return;
    }
    if (form1Button(name))
        m_form1.cmdDRip_Click();
    else
        m_form1.card->click(*button());
    afterEvent();
}

void Replay::mouseEvent(std::string_view name, int button, bool down)
{
    if (!reachable(name)) {
        ignored();
        return;
    }
    // Only the card window's buttons have press and release handlers.
    if (m_form1.card && !form1Button(name) && !form1Combo(name)) {
        const auto found = findControl(*m_form1.card, name);
        if (found && std::holds_alternative<CommandButton *>(found->control)) {
            CommandButton &b = *std::get<CommandButton *>(found->control);
            if (down)
                m_form1.card->mouseDown(b, button);
            else
                m_form1.card->mouseUp(b, button);
        }
    }
    afterEvent();
}

void Replay::check(std::string_view name, int value)
{
    if (!reachable(name)) {
        ignored();
        return;
    }
    std::get<CheckBox *>(findControl(*m_form1.card, name)->control)->value = value;
    afterEvent();
}

void Replay::slider(int value)
{
    if (!reachable("Slider1")) {
        ignored();
        return;
    }
    m_form1.card->Slider1.userMove(value);
    afterEvent();
}

void Replay::tick()
{
    frmDUseFlash *card = m_form1.card.get();
    if (!m_form1.running || !card || card->unloaded || !card->Timer1.enabled || card->Timer1.interval <= 0) {
        ignored();
        return;
    }
    card->Timer1_Timer();
    afterEvent();
}

void Replay::answer(std::string_view text)
{
    if (!m_form1.running) {
        ignored();
        return;
    }
    m_toolkit.queueAnswer(std::string(text));
}

void Replay::close(std::string_view window)
{
    if (!m_form1.running) {
        ignored();
        return;
    }
    if (window == "Form1") {
        if (!m_form1.window.visible) {
            ignored();
            return;
        }
        m_form1.closeBox();
    } else {
        if (!m_form1.card || m_form1.card->unloaded || !m_form1.card->window.visible) {
            ignored();
            return;
        }
        m_form1.card->closeBox();
    }
    afterEvent();
}

void Replay::set(std::string_view args)
{
    const auto [name, value] = splitScriptLine(args);
    const bool isRegister = findRegister(m_layout, name) != nullptr;
    if (!isRegister && !findVariable(m_layout, name))
        throw ScriptError {"unknown register or variable " + std::string(name)};
    std::optional<int> number;
    if (!isRegister) {
        const std::vector<std::string_view> parts = scriptWords(value);
        if (parts.size() == 1)
            number = parseNumber(parts.front(), Integer::Min, Integer::Max);
        if (!number)
            throw ScriptError {"bad number " + std::string(value)};
    }
    frmDUseFlash *card = m_form1.card.get();
    if (!m_form1.running || !card) {
        ignored();
        return;
    }
    if (isRegister)
        findRegister(*card, name)->text = std::string(value);
    else
        *findVariable(*card, name) = Integer(*number);
}

void Replay::call(std::string_view routine)
{
    frmDUseFlash *card = m_form1.card.get();
    if (!m_form1.running || !card || card->unloaded) {
        ignored();
        return;
    }
    if (routine == "DoPrint")
        card->DoPrint();
    else if (routine == "rDoPrint")
        card->rDoPrint();
    else
        card->cDoPrint();
    afterEvent();
}

void Replay::dump()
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

    if (frmDUseFlash *card = m_form1.card.get()) {
        Json window = {{"caption", card->window.caption}, {"visible", card->window.visible}, {"left", card->window.left}, {"top", card->window.top},
            {"width", card->window.width}, {"height", card->window.height}};
        Json registers = Json::object();
        for (const TextField *reg : card->registers())
            registers[reg->name] = reg->text;
        Json vars = Json::object();
        for (const NamedVariable &v : card->variables())
            vars[std::string(v.name)] = int(*v.variable);
        Json controls = Json::object();
        for (const NamedControl &c : card->controls())
            controls[std::string(c.name)] = std::visit([](const auto *model) { return describe(*model); }, c.control);
        state["frmDUseFlash"]
            = {{"window", std::move(window)}, {"registers", std::move(registers)}, {"vars", std::move(vars)}, {"controls", std::move(controls)}};
    } else {
        state["frmDUseFlash"] = nullptr;
    }

    Json dialogs = Json::array();
    for (const DialogRecord &d : m_toolkit.takeDialogs())
        dialogs.push_back(describe(d));
    state["dialogs"] = std::move(dialogs);

    // Typed texts may hold any bytes; invalid UTF-8 prints as U+FFFD instead of stopping the run.
    m_out << state.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace

int runReplay(std::istream &script, std::ostream &out, std::ostream &err, const std::filesystem::path &dataDir)
{
    Replay replay(out, err, dataDir);
    std::string line;
    std::string problem;
    for (long long number = 1;; ++number) {
        const LineRead read = readLine(script, line, problem);
        if (read == LineRead::End)
            break;
        if (read == LineRead::Unreadable) {
            err << "line " << number << ": cannot read the script: " << problem << '\n';
            return ReplayScriptError;
        }
        if (read == LineRead::TooLong) {
            err << "line " << number << ": longer than " << MaxLineBytes << " bytes: " << echo(line) << '\n';
            return ReplayScriptError;
        }
        if (scriptWords(line).empty() || line.front() == '#')
            continue;
        try {
            replay.run(line);
        } catch (const ScriptError &e) {
            err << "line " << number << ": " << e.reason << ": " << echo(line) << '\n';
            return ReplayScriptError;
        }
    }
    out.flush();
    return ReplayOk;
}

static bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> scriptWords(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::pair<std::string_view, std::string_view> splitScriptLine(std::string_view text)
{
    std::size_t cut = 0;
    while (cut < text.size() && !isBlank(text[cut]))
        ++cut;
    const std::string_view first = text.substr(0, cut);
    return {first, cut < text.size() ? text.substr(cut + 1) : std::string_view {}};
}

} // namespace ct
