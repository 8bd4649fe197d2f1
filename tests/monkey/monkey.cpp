// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey.h"
#include "platform/utf8.h"
#include "replay.h"

#include "resources/catalogue.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>
#include <variant>

namespace ct::monkey
{

namespace
{

// The buttons of the card window a user clicks in practice; EXIT ends a session and is drawn
// apart, rarely.
constexpr std::array<std::string_view, 8> PracticeButtons
    = {"cmdListn", "cmdXList", "cmdBack1", "cmdTabber", "cmdNextL", "cmdTimer2", "cmdPause", "cmdOpenItem"};
constexpr std::array<int, 8> PracticeWeights = {16, 5, 16, 6, 30, 5, 5, 3};
constexpr std::array<std::string_view, 9> CardButtons
    = {"cmdListn", "cmdXList", "cmdBack1", "cmdTabber", "cmdNextL", "cmdTimer2", "cmdPause", "cmdOpenItem", "cmdExit"};

constexpr std::array<std::string_view, 8> LanguageNames = {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"};

constexpr std::string_view MakeListPrompt = "How Many Words for This List?";
constexpr std::string_view HelpPrompt = "Would you like Program Help or Language Help? Type P for Program or L for Language";
constexpr std::string_view ListMessage = "Listcount exceeds end of list. Please exit list and try again";

// Exit status of a child whose run found a fault in the state (a crash ends it otherwise).
constexpr int FaultStatus = 10;

int parseInt(std::string_view text)
{
    int value = 0;
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i == text.size())
        throw std::invalid_argument("bad number " + std::string(text));
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || value > 100000)
            throw std::invalid_argument("bad number " + std::string(text));
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

Control *controlOf(const ControlRef &ref)
{
    return std::visit([](auto *c) -> Control * { return c; }, ref);
}

bool isDecimalInteger(std::string_view text)
{
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

const std::unordered_set<std::string_view> &catalogueTexts()
{
    static const std::unordered_set<std::string_view> texts = [] {
        std::unordered_set<std::string_view> all {""};
        for (int id = FirstWordId; id <= LastWordId; ++id)
            all.insert(catalogueText(id));
        return all;
    }();
    return texts;
}

// Whether a picture card shows one of the pictures the program ships: Russian 1..12 (under either
// spelling the program uses for that folder) or Cherokee 11..22, and that the file was read.
bool showsShippedPicture(const frmDUseFlash &card, int learnCode)
{
    const std::string &file = card.Picture1.file();
    bool shipped = false;
    if (learnCode == Russian) {
        for (int n = 1; n <= 12; ++n)
            shipped = shipped || file == frmDUseFlash::russianPicture(n) || file == frmDUseFlash::russianPictureOfTimer(n);
    } else {
        for (int n = 11; n <= 22; ++n)
            shipped = shipped || file == frmDUseFlash::cherokeePicture(n);
    }
    return shipped && card.Picture1.loaded();
}

// A text as a message shows it: control bytes escaped, long texts cut.
std::string shown(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < 80; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 80)
        out += "...";
    return out + "\"";
}

// ---------------------------------------------------------------------------------------------
// Drawing events.

template<class T>
const T &pick(std::mt19937_64 &random, const std::vector<T> &from)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

bool chance(std::mt19937_64 &random, double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p;
}

// Typed garbage: letters, digits and signs of several scripts, combining marks and emoji.
std::string garbage(std::mt19937_64 &random)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    // clang-format off
    static const std::vector<Range> ranges = {
        {0x20, 0x7E},       // ASCII
        {0x410, 0x44F},     // Cyrillic
        {0x13A0, 0x13F4},   // Cherokee
        {0x300, 0x36F},     // combining marks
        {0x600, 0x6FF},     // Arabic
        {0x4E00, 0x4FFF},   // CJK
        {0x1F600, 0x1F64F}, // emoji
    };
    // clang-format on
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 24)(random);
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        const Range &r = pick(random, ranges);
        appendUtf8(out, std::uniform_int_distribution<char32_t>(r.first, r.last)(random));
    }
    return out;
}

std::string languageText(std::mt19937_64 &random)
{
    static const std::vector<std::string> nearMisses
        = {"english", "ENGLISH", "Morse code", " Russian", "Cherokee ", "Language You Speak?", "Language To Learn?", "", "Deutsch", "Русский", "ᏣᎳᎩ"};
    if (chance(random, 0.6))
        return std::string(LanguageNames[std::uniform_int_distribution<std::size_t>(0, LanguageNames.size() - 1)(random)]);
    if (chance(random, 0.5))
        return pick(random, nearMisses);
    return garbage(random);
}

std::vector<std::string> languageEvents(Driver &driver, std::mt19937_64 &random, std::uint64_t seed, int session)
{
    const Form1 &form1 = driver.form1();
    const bool untouched = form1.cboDUlang.text == "Language You Speak?" && form1.cboD2Lang.text == "Language To Learn?";
    if (untouched && chance(random, 0.95)) {
        // Seeds walk through all 64 pairs of the two lists, so every combination is chosen.
        const std::uint64_t pair = seed + static_cast<std::uint64_t>(session) * 37;
        std::vector<std::string> lines;
        if (!chance(random, 0.05))
            lines.push_back("speak " + std::string(LanguageNames[(pair / 8) % 8]));
        if (!chance(random, 0.05))
            lines.push_back("learn " + std::string(LanguageNames[pair % 8]));
        if (!lines.empty())
            return lines;
    }
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    if (r < 0.8)
        return {"ok"};
    if (r < 0.89)
        return {"speak " + languageText(random)};
    if (r < 0.98)
        return {"learn " + languageText(random)};
    return {"close Form1"};
}

std::vector<std::string> reachableOf(Driver &driver, const auto &names)
{
    std::vector<std::string> out;
    for (std::string_view name : names)
        if (driver.reachable(name))
            out.emplace_back(name);
    return out;
}

std::string answerLine(std::mt19937_64 &random)
{
    const std::string &text = pick(random, answerTable());
    return text.empty() ? std::string("answer") : "answer " + text;
}

std::vector<std::string> cardEvents(Driver &driver, std::mt19937_64 &random)
{
    // A run can reach a state where no button moves on (a list made after PAUSE, then the
    // slider moved: only HELP and EXIT are left and the timer is off). A user would soon leave.
    bool stuck = !driver.timerCanTick();
    for (std::string_view name : PracticeButtons)
        stuck = stuck && (name == "cmdOpenItem" || !driver.reachable(name));

    // The end of a session: EXIT, or the card window's close box.
    if (chance(random, stuck ? 0.2 : 1.0 / 1500)) {
        if (chance(random, 0.7) && driver.reachable("cmdExit"))
            return {chance(random, 0.5) ? "click cmdExit" : "key cmdExit"};
        return {"close frmDUseFlash"};
    }

    enum Category { Click, Key, Press, Release, Check, Move, Tick };
    // Ticks come often while the timer runs, as they would between a user's clicks.
    const std::vector<int> weights = {30, 8, 10, 10, 6, 5, driver.timerCanTick() ? 25 : 0};
    std::discrete_distribution<int> category(weights.begin(), weights.end());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int drawn = category(random);
        switch (drawn) {
        case Click:
        case Key: {
            const bool withMouse = drawn == Click;
            // Weighted towards the buttons that move through the words; the others are always
            // there to be clicked and would crowd them out.
            std::vector<std::string> targets;
            std::vector<int> targetWeights;
            for (std::size_t i = 0; i < PracticeButtons.size(); ++i) {
                if (driver.reachable(PracticeButtons[i])) {
                    targets.emplace_back(PracticeButtons[i]);
                    targetWeights.push_back(PracticeWeights[i]);
                }
            }
            if (targets.empty())
                continue;
            const std::string &target = targets[std::discrete_distribution<std::size_t>(targetWeights.begin(), targetWeights.end())(random)];
            const std::string line = (withMouse ? "click " : "key ") + target;
            // The input boxes of MAKE LIST and HELP read the answers queued before them.
            if ((target == "cmdListn" || target == "cmdOpenItem") && chance(random, 0.85))
                return {answerLine(random), line};
            return {line};
        }
        case Press:
        case Release: {
            static const std::vector<std::string> held = {"cmdNextL", "cmdTabber"};
            std::vector<std::string> targets = reachableOf(driver, CardButtons);
            if (targets.empty())
                continue;
            const std::vector<std::string> favourite = reachableOf(driver, held);
            const std::string &target = !favourite.empty() && chance(random, 0.8) ? pick(random, favourite) : pick(random, targets);
            static const std::vector<int> buttons = {2, 2, 2, 1, 1, 4};
            const int button = pick(random, buttons);
            return {std::string(chance(random, 0.5) ? "press " : "release ") + target + " " + std::to_string(button)};
        }
        case Check: {
            static const std::vector<std::string> boxes = {"Check1", "Check2"};
            const std::vector<std::string> targets = reachableOf(driver, boxes);
            if (targets.empty())
                continue;
            return {"check " + pick(random, targets) + (chance(random, 0.5) ? " 1" : " 0")};
        }
        case Move:
            if (!driver.reachable("Slider1"))
                continue;
            return {"slider " + std::to_string(std::uniform_int_distribution<int>(0, 10)(random))};
        case Tick:
            return {"tick"};
        }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Child processes.

void writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string readAll(int fd)
{
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

struct ChildEnd {
    bool crashed = false;
    bool fault = false;
    std::string how;
};

// Runs body in a child process whose messages come back through a pipe. The child's verdict is
// its exit status: 0 passed, FaultStatus a fault, anything else (a signal, a sanitizer's exit) a
// crash. A child that runs longer than seconds is stopped and counts as hung.
ChildEnd inChild(unsigned seconds, bool quiet, const std::function<int(int fd)> &body, std::string &messages)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        const rlimit noCore {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0)
                ::dup2(null, STDERR_FILENO);
        }
        ::alarm(seconds);
        int status = 0;
        try {
            status = body(fds[1]);
        } catch (const std::exception &e) {
            writeAll(fds[1], std::string("F exception\t") + e.what() + "\n");
            status = FaultStatus;
        }
        ::close(fds[1]);
        // A normal exit, so the leak checker of a sanitizer build looks at the child too.
        std::exit(status);
    }
    ::close(fds[1]);
    messages = readAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    ChildEnd end;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return end;
    if (WIFEXITED(status) && WEXITSTATUS(status) == FaultStatus) {
        end.fault = true;
        return end;
    }
    end.crashed = true;
    if (WIFSIGNALED(status))
        end.how = WTERMSIG(status) == SIGALRM ? "hung" : "killed by signal " + std::to_string(WTERMSIG(status));
    else
        end.how = "exited with status " + std::to_string(WEXITSTATUS(status));
    return end;
}

// Runs lines through a fresh driver, checking after each; reports a fault on fd.
int runLines(const std::vector<std::string> &lines, const std::filesystem::path &dataDir, int fd)
{
    Driver driver(dataDir);
    for (const std::string &line : lines) {
        driver.run(line);
        if (const std::optional<Fault> fault = checkState(driver)) {
            writeAll(fd, "F " + fault->kind + "\t" + fault->detail + "\n");
            return FaultStatus;
        }
    }
    return 0;
}

// Whether lines fail as failure did; detail then says how they failed.
bool failsTheSame(const Outcome &failure, const std::vector<std::string> &lines, const std::filesystem::path &dataDir, std::string &detail)
{
    std::string messages;
    const ChildEnd end = inChild(
        20, true, [&](int fd) { return runLines(lines, dataDir, fd); }, messages);
    if (failure.kind == Outcome::Kind::Crashed) {
        detail = end.how;
        return end.crashed && (end.how == "hung") == (failure.what == "hung");
    }
    if (!end.fault)
        return false;
    const std::size_t tab = messages.find('\t');
    if (messages.size() < 2 || messages.substr(2, tab - 2) != failure.what)
        return false;
    detail = tab == std::string::npos ? std::string() : messages.substr(tab + 1, messages.find('\n', tab) - tab - 1);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------

Driver::Driver(const std::filesystem::path &dataDir) : m_toolkit(dataDir), m_form1(m_toolkit) { }

bool Driver::cardShown() const
{
    const frmDUseFlash *card = m_form1.card.get();
    return m_form1.running && card && !card->unloaded && card->window.visible;
}

bool Driver::timerCanTick() const
{
    const frmDUseFlash *card = m_form1.card.get();
    return m_form1.running && card && !card->unloaded && card->Timer1.enabled && card->Timer1.interval > 0;
}

bool Driver::reachable(std::string_view name)
{
    if (!m_form1.running)
        return false;
    if (name == "cmdDRip")
        return m_form1.window.visible && m_form1.cmdDRip.visible && m_form1.cmdDRip.enabled;
    if (!cardShown())
        return false;
    const ControlRef *found = findCardControl(name);
    if (!found || std::holds_alternative<Timer *>(*found))
        return false;
    const Control *control = controlOf(*found);
    if (!control->visible || !control->enabled)
        return false;
    const Frame *frame = m_form1.card->frameOf(name);
    return !frame || (frame->visible && frame->enabled);
}

const ControlRef *Driver::findCardControl(std::string_view name)
{
    frmDUseFlash *card = m_form1.card.get();
    if (!card)
        return nullptr;
    if (card != m_listed) {
        m_controls = card->controls();
        m_listed = card;
    }
    for (const NamedControl &c : m_controls)
        if (c.name == name)
            return &c.control;
    return nullptr;
}

CommandButton *Driver::cardButton(std::string_view name)
{
    const ControlRef *found = findCardControl(name);
    if (!found || !std::holds_alternative<CommandButton *>(*found))
        throw std::invalid_argument("not a button: " + std::string(name));
    return std::get<CommandButton *>(*found);
}

// A click is MouseDown, MouseUp and Click, each only while the button can still be reached.
void Driver::clickButton(std::string_view name, bool withMouse)
{
    const bool languageWindow = name == "cmdDRip";
    if (withMouse && !languageWindow) {
        m_form1.card->mouseDown(*cardButton(name), 1);
        afterEvent();
        if (!reachable(name))
            return;
        m_form1.card->mouseUp(*cardButton(name), 1);
        afterEvent();
        if (!reachable(name))
            return;
    }
    if (languageWindow)
        m_form1.cmdDRip_Click();
    else
        m_form1.card->click(*cardButton(name));
    afterEvent();
}

bool Driver::run(std::string_view line)
{
    const auto [command, rest] = splitScriptLine(line);
    const std::vector<std::string_view> args = scriptWords(rest);
    const auto need = [&](std::size_t n) {
        if (args.size() != n)
            throw std::invalid_argument("wrong arguments: " + std::string(line));
    };

    if (command == "speak" || command == "learn") {
        if (!m_form1.running)
            return false;
        (command == "speak" ? m_form1.cboDUlang : m_form1.cboD2Lang).text = std::string(rest);
        return true;
    }
    if (command == "ok" || command == "click" || command == "key") {
        const std::string name = command == "ok" ? "cmdDRip" : (need(1), std::string(args[0]));
        if (!reachable(name))
            return false;
        clickButton(name, command != "key");
        return true;
    }
    if (command == "press" || command == "release") {
        need(2);
        const int button = parseInt(args[1]);
        if (!reachable(args[0]))
            return false;
        if (args[0] != "cmdDRip") {
            if (command == "press")
                m_form1.card->mouseDown(*cardButton(args[0]), button);
            else
                m_form1.card->mouseUp(*cardButton(args[0]), button);
        }
        afterEvent();
        return true;
    }
    if (command == "check") {
        need(2);
        if (!reachable(args[0]))
            return false;
        const ControlRef *found = findCardControl(args[0]);
        if (!std::holds_alternative<CheckBox *>(*found))
            throw std::invalid_argument("not a check box: " + std::string(line));
        std::get<CheckBox *>(*found)->value = parseInt(args[1]);
        afterEvent();
        return true;
    }
    if (command == "slider") {
        need(1);
        if (!reachable("Slider1"))
            return false;
        m_form1.card->Slider1.userMove(parseInt(args[0]));
        afterEvent();
        return true;
    }
    if (command == "tick") {
        if (!timerCanTick())
            return false;
        m_form1.card->Timer1_Timer();
        afterEvent();
        return true;
    }
    if (command == "answer") {
        if (!m_form1.running)
            return false;
        m_toolkit.queueAnswer(std::string(rest));
        return true;
    }
    if (command == "close") {
        need(1);
        if (!m_form1.running)
            return false;
        if (args[0] == "Form1") {
            if (!m_form1.window.visible)
                return false;
            m_form1.closeBox();
        } else {
            if (!cardShown())
                return false;
            m_form1.card->closeBox();
        }
        afterEvent();
        return true;
    }
    throw std::invalid_argument("unknown command: " + std::string(line));
}

// ---------------------------------------------------------------------------------------------

std::optional<Fault> checkState(Driver &driver, std::vector<DialogRecord> *seen)
{
    const std::vector<DialogRecord> dialogs = driver.toolkit().takeDialogs();
    if (seen)
        seen->insert(seen->end(), dialogs.begin(), dialogs.end());
    for (const DialogRecord &d : dialogs) {
        const bool known = d.kind == DialogRecord::Kind::Input ? (d.prompt == MakeListPrompt || d.prompt == HelpPrompt) : d.prompt == ListMessage;
        if (!known)
            return Fault {"dialog", "unexpected dialog " + shown(d.prompt)};
    }
    if (!driver.running())
        return std::nullopt;
    frmDUseFlash *card = driver.card();
    if (!driver.form1Shown() && !driver.cardShown())
        return Fault {"no window", "the run goes on with no window shown"};
    if (!card || card->unloaded)
        return std::nullopt;

    for (const TextField *reg : card->registers())
        if (!reg->text.empty() && !isDecimalInteger(reg->text))
            return Fault {"register " + reg->name, reg->name + " holds " + shown(reg->text)};
    for (const NamedVariable &v : card->variables()) {
        const int value = *v.variable;
        if (value < Integer::Min || value > Integer::Max)
            return Fault {"variable " + std::string(v.name), std::string(v.name) + " is " + std::to_string(value)};
    }
    for (const Label *label : {&card->Label1, &card->Label7})
        if (label->visible && !catalogueTexts().contains(label->caption()))
            return Fault {"caption " + label->name, label->name + " shows " + shown(label->caption())};
    if (card->Label8.visible) {
        const std::string &caption = card->Label8.caption();
        if (!isDecimalInteger(caption) || caption.size() > 3 || std::abs(std::stoi(caption)) > 99)
            return Fault {"caption Label8", "Label8 shows " + shown(caption)};
    }
    // A picture card names one of the shipped pictures; a number past them shows no word at all.
    const double learnCode = frmDUseFlash::num(card->Text2);
    if ((learnCode == Russian || learnCode == Cherokee) && card->Picture1.visible && !showsShippedPicture(*card, static_cast<int>(learnCode)))
        return Fault {"picture", "Picture1 shows " + shown(card->Picture1.file()) + (card->Picture1.loaded() ? "" : ", not read")};
    const int bitmap = card->Image1.bitmap;
    if (bitmap != 0 && (bitmap < FirstCardBitmap || bitmap > LastCardBitmap))
        return Fault {"card bitmap", "Image1 shows bitmap " + std::to_string(bitmap)};
    const int slider = card->Slider1.value();
    if (slider < Slider::Minimum || slider > Slider::Maximum)
        return Fault {"slider", "Slider1 is " + std::to_string(slider)};
    return std::nullopt;
}

const std::vector<std::string> &answerTable()
{
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t = {// Good: list lengths and the two kinds of help.
            "1", "2", "3", "4", "5", "8", "10", "12", "13", "P", "p", "Program", "L", "l", "Language",
            // Bad.
            "", "abc", "-3", "0", "2.5", "3.5", "99999", "1e9", "-1e9", "1e400", "32767", "32768", "-32768", "-32769", " P", " 7", "+4", "0x10", "inf", "nan",
            "12abc", "русский", "ᏣᎳᎩ", "日本語", "🙂", "١٢", "\t3"};
        t.push_back(std::string(10000, 'x'));
        t.push_back(std::string(10000, '9'));
        std::string cyrillic;
        for (int i = 0; i < 5000; ++i)
            cyrillic += "Ж";
        t.push_back(cyrillic);
        return t;
    }();
    return table;
}

std::vector<std::string> nextEvents(Driver &driver, std::mt19937_64 &random, std::uint64_t seed, int session)
{
    if (driver.form1Shown())
        return languageEvents(driver, random, seed, session);
    if (driver.cardShown())
        return cardEvents(driver, random);
    return {};
}

Outcome runSeed(std::uint64_t seed, long long actions, const std::filesystem::path &dataDir)
{
    std::string messages;
    const ChildEnd end = inChild(
        600, false,
        [&](int fd) {
            std::mt19937_64 random(seed);
            long long done = 0;
            for (int session = 0; done < actions; ++session) {
                writeAll(fd, "S " + std::to_string(session) + "\n");
                Driver driver(dataDir);
                long long sessionStart = done;
                while (done < actions) {
                    const std::vector<std::string> lines = nextEvents(driver, random, seed, session);
                    if (lines.empty())
                        break;
                    for (const std::string &line : lines) {
                        // Written before it runs, so a crash still names the line.
                        writeAll(fd, "L " + line + "\n");
                        driver.run(line);
                        ++done;
                        if (const std::optional<Fault> fault = checkState(driver)) {
                            writeAll(fd, "F " + fault->kind + "\t" + fault->detail + "\n");
                            return FaultStatus;
                        }
                    }
                }
                // A session that could not draw a single event would loop for ever.
                if (done == sessionStart)
                    break;
            }
            writeAll(fd, "D " + std::to_string(done) + "\n");
            return 0;
        },
        messages);

    Outcome outcome;
    outcome.seed = seed;
    std::istringstream in(messages);
    std::string message;
    while (std::getline(in, message)) {
        if (message.size() < 2)
            continue;
        const std::string body = message.substr(2);
        switch (message[0]) {
        case 'S':
            outcome.session = std::stoi(body);
            outcome.script.clear();
            break;
        case 'L':
            outcome.script.push_back(body);
            ++outcome.actions;
            break;
        case 'F': {
            const std::size_t tab = body.find('\t');
            outcome.what = body.substr(0, tab);
            outcome.detail = tab == std::string::npos ? std::string() : body.substr(tab + 1);
            break;
        }
        case 'D':
            outcome.actions = std::stoll(body);
            break;
        default:
            break;
        }
    }
    if (end.fault) {
        outcome.kind = Outcome::Kind::Fault;
    } else if (end.crashed) {
        outcome.kind = Outcome::Kind::Crashed;
        outcome.what = end.how == "hung" ? "hung" : "crash";
        outcome.detail = end.how;
    }
    return outcome;
}

Outcome shrink(const Outcome &failure, const std::filesystem::path &dataDir)
{
    Outcome shortest = failure;
    std::vector<std::string> &lines = shortest.script;
    // Enough tries for a 2,000-line script to come down to a handful of lines.
    int budget = 6000;
    std::size_t chunk = std::max<std::size_t>(1, lines.size() / 2);
    for (;;) {
        bool changed = false;
        for (std::size_t start = 0; start < lines.size() && budget > 0;) {
            std::vector<std::string> candidate;
            candidate.reserve(lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (i < start || i >= start + chunk)
                    candidate.push_back(lines[i]);
            --budget;
            if (failsTheSame(failure, candidate, dataDir, shortest.detail)) {
                lines = std::move(candidate);
                changed = true;
            } else {
                start += chunk;
            }
        }
        if (budget <= 0 || (chunk == 1 && !changed))
            break;
        if (chunk > 1)
            chunk /= 2;
    }
    return shortest;
}

std::string report(const Outcome &failure, const Outcome &shortest)
{
    const std::vector<std::string> &script = shortest.script;
    std::ostringstream out;
    out << "seed " << failure.seed << ", session " << failure.session << ": " << failure.what;
    if (!failure.detail.empty())
        out << " (" << failure.detail << ")";
    out << "\nshortest script that still fails (" << script.size() << " of " << failure.script.size() << " lines";
    if (!shortest.detail.empty() && shortest.detail != failure.detail)
        out << "; there: " << shortest.detail;
    out << "); save it and run `cardtrainer-replay SCRIPT`:\n";
    for (const std::string &line : script)
        out << (line.size() > 300 ? line.substr(0, 300) + "... (" + std::to_string(line.size()) + " bytes)" : line) << '\n';
    const std::string file = "monkey-seed-" + std::to_string(failure.seed) + ".replay";
    std::ofstream saved(file);
    for (const std::string &line : script)
        saved << line << '\n';
    if (saved)
        out << "(the whole script is saved in " << std::filesystem::absolute(file).string() << ")\n";
    return out.str();
}

} // namespace ct::monkey
