// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey.h"

#include "answers.h"
#include "replay.h"

#include "platform/utf8.h"
#include "resources/catalogue.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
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

namespace ct::monkey
{

namespace
{

// The buttons of the card window a user clicks in practice; EXIT ends a session and is drawn
// apart, rarely.
constexpr std::array<std::string_view, 8> PracticeButtons
    = {"cmdListn", "cmdXList", "cmdBack1", "cmdTabber", "cmdNextL", "cmdTimer2", "cmdPause", "cmdOpenItem"};
// Matched to PracticeButtons by position, so both arrays must change together. The weights are
// relative, not percentages: with all eight buttons reachable they add up to 86, and cmdNextL is
// drawn 30 times in 86.
constexpr std::array<int, 8> PracticeWeights = {16, 5, 16, 6, 30, 5, 5, 3};
// The practice buttons and cmdExit, for mouse presses and releases, which may land on any button.
constexpr std::array<std::string_view, 9> CardButtons
    = {"cmdListn", "cmdXList", "cmdBack1", "cmdTabber", "cmdNextL", "cmdTimer2", "cmdPause", "cmdOpenItem", "cmdExit"};

// The order fixes which pair of languages a seed starts with, and languageEvents() counts on
// exactly eight names.
constexpr std::array<std::string_view, 8> LanguageNames = {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"};

// The prompts and the message are compared in full by checkState(), so a change of wording in the
// program has to be repeated here or every such dialog counts as a fault.
constexpr std::string_view MakeListPrompt = "How Many Words for This List?";
constexpr std::string_view HelpPrompt = "Would you like Program Help or Language Help? Type P for Program or L for Language";
constexpr std::string_view ListMessage = "Listcount exceeds end of list. Please exit list and try again";

// Exit status of a child whose run found a fault in the state (a crash ends it otherwise).
constexpr int FaultStatus = 10;

// The whole number a text is, written as digits after an optional minus sign; nothing for any
// other text.
std::optional<long long> wholeNumber(std::string_view text)
{
    long long value = 0;
    // from_chars takes neither leading blanks nor a plus sign and stops at the first character
    // that is no digit. Comparing end with the end of the text therefore turns down "3.5" and
    // "12abc", while "-12" passes. A number too large for long long comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

const std::unordered_set<std::string_view> &catalogueTexts()
{
    // The set holds views, not copies, so the catalogue's texts must stay in memory as long as the
    // set does, which is until the program ends.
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
    // A matching name alone is not enough: the picture must also have been read, or a missing file
    // would pass unnoticed.
    return shipped && card.Picture1.loaded();
}

// A text as a message shows it: control bytes escaped, long texts cut.
std::string shown(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < 80; ++i) {
        // Without the cast, bytes of UTF-8 characters could be negative where char is signed and
        // would be escaped as control bytes. Escaping also keeps a line break out of the fault
        // message, which outcomeOf() reads line by line; a tab comes out as \x09.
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

// The place 0..11 in the learned list of what the card shows as its word, or nothing: the word
// label's text for the text languages and Morse Code, the picture's number for Russian and
// Cherokee. A text language's word label shows only words of its own list.
struct CardWord {
    bool shown = false;
    std::optional<int> place;
    std::string what;
};

CardWord wordOnCard(const frmDUseFlash &card, int learnCode)
{
    CardWord word;
    const int learnFirst = Integer(frmDUseFlash::num(card.Text8));
    if (learnCode == Russian || learnCode == Cherokee) {
        if (!card.Picture1.visible)
            return word;
        word.shown = true;
        word.what = card.Picture1.file();
        for (int n = learnFirst; n < learnFirst + 12; ++n) {
            const bool named = learnCode == Russian ? word.what == frmDUseFlash::russianPicture(n) || word.what == frmDUseFlash::russianPictureOfTimer(n)
                                                    : word.what == frmDUseFlash::cherokeePicture(n);
            if (named)
                word.place = n - learnFirst;
        }
        return word;
    }
    if (!card.Label1.visible || card.Label1.caption().empty())
        return word;
    word.shown = true;
    word.what = card.Label1.caption();
    for (int k = 0; k < 12; ++k)
        if (catalogueText(learnFirst + k) == word.what)
            word.place = k;
    return word;
}

// A card that shows a word shows one of the learned language's twelve, and a translation shown
// is that word's own in the language the user speaks (with no word shown, a word of that list);
// the translation label of a card that shows a word is never shown empty (the window opens with
// both labels shown empty, before any word).
std::optional<Fault> checkPair(const frmDUseFlash &card)
{
    const int learnCode = Integer(frmDUseFlash::num(card.Text2));
    if (learnCode < English || learnCode > MorseCode)
        return std::nullopt;
    const CardWord word = wordOnCard(card, learnCode);
    if (word.shown && !word.place)
        return Fault {"pair", "the card shows " + shown(word.what) + ", not a word of the learned list"};
    // A picture card has no word label of its own.
    if ((learnCode == Russian || learnCode == Cherokee) && card.Label1.visible && !card.Label1.caption().empty())
        return Fault {"pair", "the picture card shows the word " + shown(card.Label1.caption())};
    if (!card.Label7.visible)
        return std::nullopt;
    const std::string &translation = card.Label7.caption();
    if (translation.empty()) {
        if (word.shown)
            return Fault {"pair", shown(word.what) + " has its translation shown empty"};
        return std::nullopt;
    }
    const int speakFirst = Integer(frmDUseFlash::num(card.Text3));
    if (word.place) {
        const std::string_view own = catalogueText(speakFirst + *word.place);
        if (translation != own)
            return Fault {"pair", shown(word.what) + " has the translation " + shown(translation) + ", not " + shown(own)};
        return std::nullopt;
    }
    for (int k = 0; k < 12; ++k)
        if (catalogueText(speakFirst + k) == translation)
            return std::nullopt;
    return Fault {"pair", "the translation " + shown(translation) + " is no word of the spoken list"};
}

// What the card shows as its word, as a user sees it: the word label's text, or the picture.
std::string cardWordShown(Session &session)
{
    const frmDUseFlash *card = session.card();
    if (!card || card->unloaded)
        return {};
    const int learnCode = Integer(frmDUseFlash::num(card->Text2));
    const CardWord word = wordOnCard(*card, learnCode);
    return word.shown ? word.what : std::string();
}

// Whether the right button on NEXT WORD meets the end of a list, where it starts the list again
// (Cherokee after thirteen steps, Morse Code at the twelfth code or one past the last letter).
bool rightButtonEndsList(Session &session)
{
    const frmDUseFlash *card = session.card();
    if (!card)
        return false;
    const double learnCode = frmDUseFlash::num(card->Text2);
    if (learnCode == Cherokee)
        return card->stepNo == 13;
    if (learnCode == MorseCode)
        return frmDUseFlash::num(card->Text17) == 12 || frmDUseFlash::num(card->Text19) == FirstMorseCodeId;
    return false;
}

// Runs one line and checks what it left. The right button on NEXT WORD shows the translation of
// the word on the card and leaves the word as it is, except where it starts a list again.
std::optional<Fault> runAndCheck(Session &session, const std::string &line)
{
    const bool rightPress = line == "press cmdNextL 2" && !rightButtonEndsList(session);
    const std::string before = rightPress ? cardWordShown(session) : std::string();
    const bool ran = runLine(session, line);
    if (rightPress && ran && !before.empty()) {
        const std::string after = cardWordShown(session);
        if (after != before)
            return Fault {"right button", "the right button changed the word " + shown(before) + " to " + shown(after)};
    }
    return checkState(session);
}

// ---------------------------------------------------------------------------------------------
// Drawing events.

template<class T>
const T &pick(std::mt19937_64 &random, const std::vector<T> &from)
{
    // The vector must not be empty: size() - 1 would wrap round to the largest index. Callers with
    // a changing list of targets test for that first.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

bool chance(std::mt19937_64 &random, double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p;
}

// Typed garbage: letters, digits and signs of several scripts, combining marks and emoji.
std::string garbage(std::mt19937_64 &random)
{
    // Each script is drawn with equal chance, however many characters it has. The ranges hold no
    // control characters and no surrogates, so the text encodes as UTF-8 and can never break a
    // script line in two.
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
    // Six texts in ten are real language names; the rest is split evenly between near misses and
    // garbage, two in ten each.
    if (chance(random, 0.6))
        return std::string(LanguageNames[std::uniform_int_distribution<std::size_t>(0, LanguageNames.size() - 1)(random)]);
    if (chance(random, 0.5))
        return pick(random, nearMisses);
    return garbage(random);
}

std::vector<std::string> languageEvents(Session &session, std::mt19937_64 &random, std::uint64_t seed, int sessionNo)
{
    const Form1 &form1 = session.form1();
    // True until a language is chosen in either box. The first lines of a session then nearly
    // always set both languages, and the calls after that mostly press OK.
    const bool untouched = form1.cboDUlang.text == "Language You Speak?" && form1.cboD2Lang.text == "Language To Learn?";
    if (untouched && chance(random, 0.95)) {
        // Seeds walk through all 64 pairs of the two lists, so every combination is chosen.
        const std::uint64_t pair = seed + static_cast<std::uint64_t>(sessionNo) * 37;
        std::vector<std::string> lines;
        // The pair is read as two digits in base 8, the higher for speak and the lower for learn.
        // Seed 10 in session 0 gives 10, so German and Spanish; session 1 gives 47, so Russian and
        // Morse Code. As 37 is odd, 64 sessions in a row of one seed reach all 64 pairs. Each line
        // is left out one time in twenty, to try a box nobody touched.
        if (!chance(random, 0.05))
            lines.push_back("speak " + std::string(LanguageNames[(pair / 8) % 8]));
        if (!chance(random, 0.05))
            lines.push_back("learn " + std::string(LanguageNames[pair % 8]));
        if (!lines.empty())
            return lines;
    }
    // One draw shared out by thresholds: OK 80 percent, a new text in either box 9 percent each,
    // closing the window 2 percent.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    if (r < 0.8)
        return {"ok"};
    if (r < 0.89)
        return {"speak " + languageText(random)};
    if (r < 0.98)
        return {"learn " + languageText(random)};
    return {"close Form1"};
}

std::vector<std::string> reachableOf(const Session &session, const auto &names)
{
    std::vector<std::string> out;
    for (std::string_view name : names)
        if (session.reachable(name))
            out.emplace_back(name);
    return out;
}

std::string drawAnswer(std::mt19937_64 &random)
{
    // Answers for both input boxes come from one pool, so MAKE LIST is also given answers meant
    // for HELP and the other way round.
    return answerLine(pick(random, answerTable()));
}

std::vector<std::string> cardEvents(Session &session, std::mt19937_64 &random)
{
    // A run can reach a state where no button moves on (a list made after PAUSE, then the
    // slider moved: only HELP and EXIT are left and the timer is off). A user would soon leave.
    bool stuck = !session.timerCanTick();
    // stuck survives only if the timer cannot tick and no practice button but cmdOpenItem can be
    // reached.
    for (std::string_view name : PracticeButtons)
        stuck = stuck && (name == "cmdOpenItem" || !session.reachable(name));

    // The end of a session: EXIT, or the card window's close box.
    if (chance(random, stuck ? 0.2 : 1.0 / 1500)) {
        // The close box is used three times in ten, and also whenever cmdExit cannot be reached,
        // so a session can end from any state.
        if (chance(random, 0.7) && session.reachable("cmdExit"))
            return {chance(random, 0.5) ? "click cmdExit" : "key cmdExit"};
        return {"close frmDUseFlash"};
    }

    // The order must match the weights below, whose positions are these values. With the timer
    // running the weights add up to 94 and a tick comes about once in four draws; with weight 0 it
    // is never drawn.
    enum Category { Click, Key, Press, Release, Check, Move, Tick };
    // Ticks come often while the timer runs, as they would between a user's clicks.
    const std::vector<int> weights = {30, 8, 10, 10, 6, 5, session.timerCanTick() ? 25 : 0};
    std::discrete_distribution<int> category(weights.begin(), weights.end());
    // A category without a reachable target is drawn again; continue inside the switch goes on
    // with this loop. The limit keeps a window with almost nothing to use from holding the run
    // here for ever.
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
            // Names and weights are collected side by side, so an index drawn from the weights
            // fits the names. If only cmdNextL and cmdOpenItem can be reached, their weights 30
            // and 3 send ten draws in eleven to cmdNextL.
            for (std::size_t i = 0; i < PracticeButtons.size(); ++i) {
                if (session.reachable(PracticeButtons[i])) {
                    targets.emplace_back(PracticeButtons[i]);
                    targetWeights.push_back(PracticeWeights[i]);
                }
            }
            // A distribution over no weights still returns 0, which would index an empty vector.
            if (targets.empty())
                continue;
            const std::string &target = targets[std::discrete_distribution<std::size_t>(targetWeights.begin(), targetWeights.end())(random)];
            const std::string line = (withMouse ? "click " : "key ") + target;
            // The input boxes of MAKE LIST and HELP read the answers queued before them.
            if ((target == "cmdListn" || target == "cmdOpenItem") && chance(random, 0.85))
                return {drawAnswer(random), line};
            return {line};
        }
        case Press:
        case Release: {
            static const std::vector<std::string> held = {"cmdNextL", "cmdTabber"};
            std::vector<std::string> targets = reachableOf(session, CardButtons);
            if (targets.empty())
                continue;
            // These two buttons get most presses and releases. Both kinds are drawn independently,
            // so a release may come without a press and a press may never be released.
            const std::vector<std::string> favourite = reachableOf(session, held);
            const std::string &target = !favourite.empty() && chance(random, 0.8) ? pick(random, favourite) : pick(random, targets);
            // Repeated entries act as weights: 2 is drawn half the time, 1 a third and 4 a sixth.
            static const std::vector<int> buttons = {2, 2, 2, 1, 1, 4};
            const int button = pick(random, buttons);
            return {std::string(chance(random, 0.5) ? "press " : "release ") + target + " " + std::to_string(button)};
        }
        case Check: {
            static const std::vector<std::string> boxes = {"Check1", "Check2"};
            const std::vector<std::string> targets = reachableOf(session, boxes);
            if (targets.empty())
                continue;
            return {"check " + pick(random, targets) + (chance(random, 0.5) ? " 1" : " 0")};
        }
        case Move:
            if (!session.reachable("Slider1"))
                continue;
            return {"slider " + std::to_string(std::uniform_int_distribution<int>(0, 10)(random))};
        case Tick:
            return {"tick"};
        }
    }
    // No attempt found anything to do. The empty result makes runSeed() end this session and start
    // another.
    return {};
}

// ---------------------------------------------------------------------------------------------
// Child processes.

void writeAll(int fd, std::string_view text)
{
    // write() may take only part of the text, so the rest is offered again until nothing is left.
    // An interrupted call is repeated; any other failure drops what remains, since the child has
    // no other way to report it.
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
    // Reads until the end of the stream, which comes only once every copy of the write end is
    // closed. The parent must therefore close its own copy before calling this, or it would wait
    // for ever.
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

// Both flags false means the child passed. how is filled in only for a crash or a hang.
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
    // Text still buffered at the fork would exist in both processes and be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        // Shrinking may crash the child thousands of times; without this limit each crash could
        // leave a core file behind.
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
            // An exception that leaves body is reported as a fault of kind "exception", so it can
            // be shrunk like any fault checkState() finds.
            writeAll(fds[1], std::string("F exception\t") + e.what() + "\n");
            status = FaultStatus;
        }
        ::close(fds[1]);
        // A normal exit, so the leak checker of a sanitizer build looks at the child too.
        std::exit(status);
    }
    ::close(fds[1]);
    // The pipe is emptied before the wait. In the other order a child with more messages than the
    // pipe holds would block in write() while the parent waited for it to end.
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
    // The alarm set in the child has no handler here, so its signal ends the process and tells a
    // hang from other crashes.
    if (WIFSIGNALED(status))
        end.how = WTERMSIG(status) == SIGALRM ? "hung" : "killed by signal " + std::to_string(WTERMSIG(status));
    else
        end.how = "exited with status " + std::to_string(WEXITSTATUS(status));
    return end;
}

// Runs lines on a fresh session, checking after each; reports a fault on fd.
int runLines(const std::vector<std::string> &lines, const std::filesystem::path &dataDir, int fd)
{
    Session session(dataDir);
    for (const std::string &line : lines) {
        if (const std::optional<Fault> fault = runAndCheck(session, line)) {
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
        // Any crash matches any other, whatever the signal, but a hang matches only a hang.
        return end.crashed && (end.how == "hung") == (failure.what == "hung");
    }
    if (!end.fault)
        return false;
    const std::size_t tab = messages.find('\t');
    // The kind lies between the two leading characters and the tab. In "F slider", a tab and the
    // detail, the tab is at 8, so six characters from position 2 give "slider". Only the kind has
    // to agree; the detail may differ.
    if (messages.size() < 2 || messages.substr(2, tab - 2) != failure.what)
        return false;
    detail = tab == std::string::npos ? std::string() : messages.substr(tab + 1, messages.find('\n', tab) - tab - 1);
    return true;
}

// What a child's messages tell of its run: the session it was in, the lines of that session,
// the fault it found, the events it ran.
Outcome outcomeOf(const std::string &messages)
{
    Outcome outcome;
    std::istringstream in(messages);
    std::string message;
    while (std::getline(in, message)) {
        // Each message is a letter, a blank and the body, so a shorter line holds nothing to read.
        if (message.size() < 2)
            continue;
        const std::string body = message.substr(2);
        switch (message[0]) {
        case 'S':
            outcome.session = std::stoi(body);
            // Only the last session's lines are kept, since each session starts afresh and the
            // earlier ones are not needed to repeat the failure. The action count runs on across
            // sessions.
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
            // Sent only by a run that reached its end. After a crash or a fault the count of L
            // lines stands instead.
            outcome.actions = std::stoll(body);
            break;
        default:
            break;
        }
    }
    return outcome;
}

} // namespace

// ---------------------------------------------------------------------------------------------

bool runLine(Session &session, std::string_view line)
{
    std::ostringstream dumps;
    try {
        // Whatever the command dumps is thrown away; only its return value is passed on.
        return runCommand(session, line, dumps);
    } catch (const ScriptError &e) {
        throw std::invalid_argument(e.reason + ": " + std::string(line));
    }
}

std::string answerLine(std::string_view text)
{
    // An empty answer is written without the trailing blank, as the bare command.
    return text.empty() ? std::string("answer") : "answer " + std::string(text);
}

// ---------------------------------------------------------------------------------------------

std::optional<Fault> checkState(Session &session, std::vector<DialogRecord> *seen)
{
    const std::vector<DialogRecord> dialogs = session.toolkit().takeDialogs();
    if (seen)
        seen->insert(seen->end(), dialogs.begin(), dialogs.end());
    for (const DialogRecord &d : dialogs) {
        const bool known = d.kind == DialogRecord::Kind::Input ? (d.prompt == MakeListPrompt || d.prompt == HelpPrompt) : d.prompt == ListMessage;
        if (!known)
            return Fault {"dialog", "unexpected dialog " + shown(d.prompt)};
    }
    if (!session.running())
        return std::nullopt;
    frmDUseFlash *card = session.card();
    if (!session.languageWindowShown() && !session.cardWindowShown())
        return Fault {"no window", "the run goes on with no window shown"};
    if (!card || card->unloaded)
        return std::nullopt;

    for (const TextField *reg : card->registers())
        if (!reg->text.empty() && !wholeNumber(reg->text))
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
        const std::optional<long long> shownNumber = wholeNumber(caption);
        if (!shownNumber || caption.size() > 3 || std::abs(*shownNumber) > 99)
            return Fault {"caption Label8", "Label8 shows " + shown(caption)};
    }
    // A picture card names one of the shipped pictures; a number past them shows no word at all.
    const double learnCode = frmDUseFlash::num(card->Text2);
    if ((learnCode == Russian || learnCode == Cherokee) && card->Picture1.visible && !showsShippedPicture(*card, static_cast<int>(learnCode)))
        return Fault {"picture", "Picture1 shows " + shown(card->Picture1.file()) + (card->Picture1.loaded() ? "" : ", not read")};
    if (std::optional<Fault> fault = checkPair(*card))
        return fault;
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
        std::vector<std::string> all;
        const auto add = [&all](const std::string &answer) {
            if (std::find(all.begin(), all.end(), answer) == all.end())
                all.push_back(answer);
        };
        for (const ListAnswer &c : makeListAnswers())
            add(c.answer);
        for (const HelpCase &c : helpAnswers())
            add(c.answer);
        return all;
    }();
    return table;
}

std::vector<std::string> nextEvents(Session &session, std::mt19937_64 &random, std::uint64_t seed, int sessionNo)
{
    if (session.languageWindowShown())
        return languageEvents(session, random, seed, sessionNo);
    if (session.cardWindowShown())
        return cardEvents(session, random);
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
            for (int sessionNo = 0; done < actions; ++sessionNo) {
                writeAll(fd, "S " + std::to_string(sessionNo) + "\n");
                Session session(dataDir);
                long long sessionStart = done;
                while (done < actions) {
                    const std::vector<std::string> lines = nextEvents(session, random, seed, sessionNo);
                    if (lines.empty())
                        break;
                    for (const std::string &line : lines) {
                        // Written before it runs, so a crash still names the line.
                        writeAll(fd, "L " + line + "\n");
                        const std::optional<Fault> fault = runAndCheck(session, line);
                        ++done;
                        if (fault) {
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

    Outcome outcome = outcomeOf(messages);
    outcome.seed = seed;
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
    // The original failure stays unchanged as the measure for every try, so the script cannot
    // drift from one kind of fault to another.
    Outcome shortest = failure;
    std::vector<std::string> &lines = shortest.script;
    // Enough tries for a 2,000-line script to come down to a handful of lines.
    int budget = 6000;
    std::size_t chunk = std::max<std::size_t>(1, lines.size() / 2);
    for (;;) {
        bool changed = false;
        // After a successful cut start stays put, because the lines behind the cut have moved up
        // to it. With 8 lines and chunk 4, dropping the first half leaves 4 lines at start 0; if
        // dropping those too no longer fails, start moves to 4 and the pass ends.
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
        // Single lines are tried again until a whole pass removes none, since one removal can make
        // an earlier line unnecessary.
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
    // Only the printed script is cut, for example at an answer of ten thousand letters. The file
    // below gets the full lines, so it is the copy to replay.
    for (const std::string &line : script)
        out << (line.size() > 300 ? line.substr(0, 300) + "... (" + std::to_string(line.size()) + " bytes)" : line) << '\n';
    const std::string file = "monkey-seed-" + std::to_string(failure.seed) + ".replay";
    std::ofstream saved(file);
    for (const std::string &line : script)
        saved << line << '\n';
    // The file is mentioned only if it could be opened and written. It lies in the current
    // directory, and another failure of the same seed replaces it.
    if (saved)
        out << "(the whole script is saved in " << std::filesystem::absolute(file).string() << ")\n";
    return out.str();
}

} // namespace ct::monkey
