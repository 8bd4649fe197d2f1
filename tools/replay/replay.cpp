// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay.h"

#include "platform/numbers.h"
#include "platform/utf8.h"
#include "session/session.h"

#include <charconv>
#include <ios>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ct
{

namespace
{

// A longer line is a script error instead of a memory hog.
constexpr std::size_t MaxLineBytes = std::size_t {1} << 20;
// How much of a line a message repeats.
constexpr std::size_t EchoBytes = 240;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words of a script line, split at blanks and tabs.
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

// The command word of a script line and its TEXT: the rest after one blank, verbatim.
std::pair<std::string_view, std::string_view> splitScriptLine(std::string_view text)
{
    std::size_t cut = 0;
    while (cut < text.size() && !isBlank(text[cut]))
        ++cut;
    const std::string_view first = text.substr(0, cut);
    return {first, cut < text.size() ? text.substr(cut + 1) : std::string_view {}};
}

// A whole number written as digits with an optional sign, inside lo..hi.
std::optional<int> parseNumber(std::string_view text, int lo, int hi)
{
    // from_chars takes a minus sign but no plus sign; a plus sign may not come before a minus.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

int parsedNumber(std::string_view text, int lo, int hi)
{
    const std::optional<int> value = parseNumber(text, lo, hi);
    if (!value)
        throw ScriptError {"bad number " + std::string(text)};
    return *value;
}

// A line as messages repeat it: control bytes and broken UTF-8 escaped, long lines cut short.
std::string echo(std::string_view line)
{
    std::string out;
    std::size_t i = 0;
    while (i < line.size() && out.size() < EchoBytes) {
        const auto c = static_cast<unsigned char>(line[i]);
        const std::size_t n = utf8SequenceLength(line.substr(i));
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

// What a name must be for a command that needs a control of one kind.
void requireKind(std::string_view name, Session::Kind kind, const char *kindName)
{
    const std::optional<Session::Kind> found = Session::kindOf(name);
    if (!found)
        throw ScriptError {"unknown control " + std::string(name)};
    if (*found != kind)
        throw ScriptError {std::string(name) + " is " + kindName};
}

// set NAME VALUE: a register takes VALUE as text, a form variable as an Integer.
bool set(Session &session, std::string_view args)
{
    const auto [name, value] = splitScriptLine(args);
    if (frmDUseFlash::registerSlot(name))
        return session.setRegister(name, value);
    if (!frmDUseFlash::variableSlot(name))
        throw ScriptError {"unknown register or variable " + std::string(name)};
    const std::vector<std::string_view> parts = scriptWords(value);
    const std::optional<int> number = parts.size() == 1 ? parseNumber(parts.front(), Integer::Min, Integer::Max) : std::nullopt;
    if (!number)
        throw ScriptError {"bad number " + std::string(value)};
    return session.setVariable(name, *number);
}

// A command takes a fixed number of arguments.
void expectArgs(const std::vector<std::string_view> &args, std::size_t n)
{
    if (args.size() != n)
        throw ScriptError {"expected " + std::to_string(n) + (n == 1 ? " argument" : " arguments")};
}

// The commands that work a control of the card window by its name; nothing for any other command.
std::optional<bool> controlCommand(Session &session, std::string_view command, const std::vector<std::string_view> &args)
{
    if (command == "click" || command == "key") {
        expectArgs(args, 1);
        requireKind(args[0], Session::Kind::Button, "not a button");
        return command == "click" ? session.click(args[0]) : session.key(args[0]);
    }
    if (command == "press" || command == "release") {
        expectArgs(args, 2);
        if (!Session::kindOf(args[0]))
            throw ScriptError {"unknown control " + std::string(args[0])};
        // Mouse buttons 1 left, 2 right, 4 middle.
        const int button = parsedNumber(args[1], 1, 4);
        if (button == 3)
            throw ScriptError {"bad number " + std::string(args[1])};
        return command == "press" ? session.press(args[0], button) : session.release(args[0], button);
    }
    if (command == "check") {
        expectArgs(args, 2);
        requireKind(args[0], Session::Kind::Check, "not a check box");
        return session.check(args[0], parsedNumber(args[1], 0, 1));
    }
    if (command == "slider") {
        expectArgs(args, 1);
        return session.slider(parsedNumber(args[0], Slider::Minimum, Slider::Maximum));
    }
    return std::nullopt;
}

} // namespace

bool runCommand(Session &session, std::string_view line, std::ostream &out)
{
    const auto [command, rest] = splitScriptLine(line);
    const std::vector<std::string_view> args = scriptWords(rest);

    if (command == "speak")
        return session.speak(rest);
    if (command == "learn")
        return session.learn(rest);
    if (command == "ok") {
        expectArgs(args, 0);
        return session.ok();
    }
    if (const std::optional<bool> done = controlCommand(session, command, args))
        return *done;
    if (command == "tick") {
        expectArgs(args, 0);
        return session.tick();
    }
    if (command == "answer")
        return session.answer(rest);
    if (command == "close") {
        expectArgs(args, 1);
        if (args[0] != "Form1" && args[0] != "frmDUseFlash")
            throw ScriptError {"unknown window " + std::string(args[0])};
        return session.close(args[0]);
    }
    if (command == "set")
        return set(session, rest);
    if (command == "call") {
        expectArgs(args, 1);
        if (args[0] != "DoPrint" && args[0] != "rDoPrint" && args[0] != "cDoPrint")
            throw ScriptError {"unknown routine " + std::string(args[0])};
        return session.call(args[0]);
    }
    if (command == "dump") {
        expectArgs(args, 0);
        out << session.snapshot() << '\n';
        return true;
    }
    throw ScriptError {"unknown command"};
}

int runReplay(std::istream &script, std::ostream &out, std::ostream &err, const std::filesystem::path &dataDir)
{
    Session session(dataDir);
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
            if (!runCommand(session, line, out))
                err << "ignored: " << echo(line) << '\n';
        } catch (const ScriptError &e) {
            err << "line " << number << ": " << e.reason << ": " << echo(line) << '\n';
            return ReplayScriptError;
        }
    }
    out.flush();
    return ReplayOk;
}

} // namespace ct
