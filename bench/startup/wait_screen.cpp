// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wait-screen: the waits a user sees, read from the screen's pixels, for a program and its floor,
// each on an X server of its own.
//
//   wait-screen --displays :A,:B [--setup CMD] [--rounds N] [--quiet MS] [--busy MS]
//               -- PROGRAM [ARGS...] -- FLOOR [ARGS...]
//
// PROGRAM runs on display A (windows "Select" and "Vocarta Demo!"), FLOOR on display B ("Floor"
// and "Floor card"). CMD runs through /bin/sh with DISPLAY set to A and WIN to the program's
// first window once it is mapped (it chooses the languages). Each input is made as a user makes
// it, through XTest: a click is the left button pressed, held 30 ms and let go, and is timed from
// the release; a key is timed from its press; TAB, which acts as the button goes down, is timed
// from the press and, held until the screen is still, again from the release. The wait ends with
// the last change of the screen's pixels, which are read back whole (MIT-SHM) one read after the
// other until they have not changed for --quiet milliseconds (default 100); a read takes 0.2 to
// 0.3 ms, and the change is taken to have come halfway between the end of the read that first
// showed the final picture and the end of the read before it. Meanwhile a second connection to each server
// reads the whole screen every --busy milliseconds (default 1), as a compositor keeps a desktop's
// server busy. An input after which the screen ends as it was is an error.
//
// The inputs, each made on the program and then on the floor (the floor first in every second
// round, so that each pair meets the same moment of the machine):
//   ok          OK on the first window, to the card window painted
//   first       the first NEXT WORD, to the first card settled
//   help        HELP, "P" typed into the input box, then Return: to the page painted
//   list_box    MAKE LIST, to its input box shown; then "3" typed
//   list        Return in that box, to the first list card; EXIT LIST ends the list
//   next        NEXT WORD, twice a round
//   back        BACK, once a round, between the two NEXT WORDs
//   tab_press, tab_release  TAB, once a round
// One line of key=value pairs goes to stdout: each key with its figures in milliseconds in the
// order made, comma-separated, and KEY_run with the CPU the program's threads used from the
// input until the screen had been still for the quiet time (work after the paint counts too),
// and KEY_px with the pixels in which the screen then differed
// from the screen before the input; the floor's keys carry the prefix floor_.
// Exit status 0 on success, 1 when a program, a window or a change of the screen did not come, 2
// for a wrong command line.

#include "x_wait.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

using namespace xwait;

namespace
{

struct Options {
    std::string displays[2];
    std::string setup;
    int rounds = 4;
    int quietMs = 100;
    int busyMs = 1;
    int timeoutMs = 10000;
    std::vector<char *> command[2];
};

bool parse(int argc, char **argv, Options &o)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--")
            break;
        if (i + 1 >= argc)
            return false;
        const std::string v = argv[++i];
        if (a == "--displays" && v.find(',') != std::string::npos) {
            o.displays[0] = v.substr(0, v.find(','));
            o.displays[1] = v.substr(v.find(',') + 1);
        } else if (a == "--setup") {
            o.setup = v;
        } else if (a == "--rounds") {
            o.rounds = std::atoi(v.c_str());
        } else if (a == "--quiet") {
            o.quietMs = std::atoi(v.c_str());
        } else if (a == "--busy") {
            o.busyMs = std::atoi(v.c_str());
        } else {
            return false;
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (++i; i < argc && std::string(argv[i]) != "--"; ++i)
            o.command[side].push_back(argv[i]);
        o.command[side].push_back(nullptr);
    }
    return !o.displays[0].empty() && !o.displays[1].empty() && o.command[0].size() > 1 && o.command[1].size() > 1 && o.rounds >= 0 && o.quietMs > 0
        && o.busyMs > 0;
}

// The whole screen of one display, read into shared memory.
class ScreenImage
{
public:
    bool open(Display *display)
    {
        m_display = display;
        const int screen = DefaultScreen(display);
        m_image = XShmCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr, &m_shm,
            static_cast<unsigned>(DisplayWidth(display, screen)), static_cast<unsigned>(DisplayHeight(display, screen)));
        if (!m_image)
            return false;
        m_bytes = static_cast<std::size_t>(m_image->bytes_per_line) * static_cast<std::size_t>(m_image->height);
        m_shm.shmid = shmget(IPC_PRIVATE, m_bytes, IPC_CREAT | 0600);
        if (m_shm.shmid < 0)
            return false;
        m_shm.shmaddr = m_image->data = static_cast<char *>(shmat(m_shm.shmid, nullptr, 0));
        shmctl(m_shm.shmid, IPC_RMID, nullptr); // freed once both sides have let go
        m_shm.readOnly = False;
        return m_image->data != reinterpret_cast<char *>(-1) && XShmAttach(display, &m_shm);
    }

    ScreenImage() = default;
    ScreenImage(const ScreenImage &) = delete;
    ScreenImage &operator=(const ScreenImage &) = delete;
    ~ScreenImage() { close(); }

    void close()
    {
        if (m_image) {
            XShmDetach(m_display, &m_shm);
            if (m_shm.shmaddr && m_shm.shmaddr != reinterpret_cast<char *>(-1))
                shmdt(m_shm.shmaddr);
            m_image->data = nullptr;
            XDestroyImage(m_image);
            m_image = nullptr;
        }
    }

    bool read() { return XShmGetImage(m_display, DefaultRootWindow(m_display), m_image, 0, 0, AllPlanes); }
    const char *data() const { return m_image->data; }
    std::size_t bytes() const { return m_bytes; }

private:
    Display *m_display = nullptr;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_shm {};
    std::size_t m_bytes = 0;
};

// A second client of the server that reads the whole screen every few milliseconds.
class BusyReader
{
public:
    bool start(const std::string &name, int ms)
    {
        m_display = XOpenDisplay(name.c_str());
        if (!m_display || !m_screen.open(m_display))
            return false;
        m_thread = std::thread([this, ms] {
            while (!m_stop) {
                m_screen.read();
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            }
        });
        return true;
    }

    ~BusyReader()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_display) {
            m_screen.close();
            XCloseDisplay(m_display);
        }
    }

private:
    Display *m_display = nullptr;
    ScreenImage m_screen;
    std::thread m_thread;
    std::atomic<bool> m_stop {false};
};

// One program under test on its own display, and its figures.
struct Side {
    std::string name; // of its display
    std::string first, card; // its windows' titles
    std::string prefix;
    std::vector<char *> command;
    Display *display = nullptr;
    ScreenImage screen;
    std::vector<char> last; // the screen as last read
    Clock::time_point lastRead; // the end of that read
    BusyReader busy;
    pid_t child = -1;
    std::map<std::string, std::string> figures;

    void add(const std::string &key, double ms, double runMs, long pixels)
    {
        for (const auto &[k, v] : {std::pair {key, ms}, std::pair {key + "_run", runMs}, std::pair {key + "_px", static_cast<double>(pixels)}}) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, k.ends_with("_px") ? "%.0f" : "%.3f", v);
            std::string &list = figures[k];
            list += (list.empty() ? "" : ",") + std::string(buffer);
        }
    }
};

bool ended(const Side &side)
{
    return waitpid(side.child, nullptr, WNOHANG) == side.child;
}

// Reads the screen once; true when it changed since the last read. The change came between the
// two reads' copies of the screen: CHANGED gets the moment halfway between their ends.
bool readChanged(Side &side, Clock::time_point &changed)
{
    side.screen.read();
    const auto now = Clock::now();
    const auto before = std::exchange(side.lastRead, now);
    if (side.last.size() == side.screen.bytes() && std::memcmp(side.last.data(), side.screen.data(), side.last.size()) == 0)
        return false;
    side.last.assign(side.screen.data(), side.screen.data() + side.screen.bytes());
    changed = before + (now - before) / 2;
    return true;
}

// Reads the screen until it has not changed for QUIET ms since the later of its last change and
// the input; the moment the final picture came, or nothing when the program ended or the screen
// never settled.
std::optional<Clock::time_point> settle(Side &side, int quietMs, int timeoutMs, Clock::time_point lastChange, Clock::time_point input)
{
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until) {
        if (!readChanged(side, lastChange) && msSince(std::max(lastChange, input)) >= quietMs)
            return lastChange;
        if (ended(side))
            return std::nullopt;
    }
    return std::nullopt;
}

// The pixels in which two reads of the screen differ.
long changedPixels(const std::vector<char> &a, const std::vector<char> &b)
{
    long count = 0;
    for (std::size_t i = 0; i + 4 <= std::min(a.size(), b.size()); i += 4)
        count += std::memcmp(a.data() + i, b.data() + i, 4) != 0;
    return count;
}

// Reads the screen for MS milliseconds, keeping the time of its last change.
void readFor(Side &side, int ms, Clock::time_point &lastChange)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until)
        readChanged(side, lastChange);
}

// A viewable top-level window with TITLE, the topmost; None when there is none.
Window findWindow(Display *display, const std::string &title)
{
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return None;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a {};
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && (title.empty() || windowName(display, children[i]) == title))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

Window waitWindow(Side &side, const std::string &title, int timeoutMs)
{
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until && !ended(side)) {
        if (Window w = findWindow(side.display, title))
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return None;
}

// What an input does, and how it is timed.
enum class Input { Click, ButtonDown, ButtonUp, Key, ShiftKey };

struct Step {
    Input input;
    int x = 0, y = 0; // in the card window (the first window for "ok")
    KeySym key = NoSymbol;
    const char *figure = nullptr; // none: made, not timed
};

constexpr int HoldMs = 30;

// Makes the input on SIDE once the screen is still, and waits until it is still again; false
// with a message when something did not come.
bool make(Side &side, const Options &opt, const Step &step, bool firstWindow)
{
    Display *d = side.display;
    if (step.input == Input::Click || step.input == Input::ButtonDown) {
        const Window w = findWindow(d, firstWindow ? side.first : side.card);
        if (w == None) {
            std::fprintf(stderr, "wait-screen: no window \"%s\" on %s\n", (firstWindow ? side.first : side.card).c_str(), side.name.c_str());
            return false;
        }
        int x = 0, y = 0;
        Window unused = None;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), step.x, step.y, &x, &y, &unused);
        XTestFakeMotionEvent(d, -1, x, y, 0);
        XSync(d, False);
    } else if (step.input == Input::Key || step.input == Input::ShiftKey) {
        // Without a window manager nothing gives the newest window the keyboard: the topmost.
        if (Window w = findWindow(d, {}))
            XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
        XSync(d, False);
    }
    // The pointer's arrival lights the button up, a focus change draws a frame: settle first.
    const auto moved = Clock::now();
    if (!settle(side, opt.quietMs, opt.timeoutMs, moved, moved)) {
        std::fprintf(stderr, "wait-screen: the screen of %s did not settle before %s\n", side.name.c_str(), step.figure ? step.figure : "an input");
        return false;
    }
    const std::vector<char> before = side.last;
    auto lastChange = Clock::now() - std::chrono::hours(1);
    const double runBefore = cpuOf(side.child).runMs;
    Clock::time_point start;
    switch (step.input) {
    case Input::Click:
        XTestFakeButtonEvent(d, 1, True, 0);
        XFlush(d);
        readFor(side, HoldMs, lastChange);
        start = Clock::now();
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
        break;
    case Input::ButtonDown:
        start = Clock::now();
        XTestFakeButtonEvent(d, 1, True, 0);
        XFlush(d);
        break;
    case Input::ButtonUp:
        start = Clock::now();
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
        break;
    case Input::Key:
    case Input::ShiftKey: {
        const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L), key = XKeysymToKeycode(d, step.key);
        if (step.input == Input::ShiftKey)
            XTestFakeKeyEvent(d, shift, True, 0);
        start = Clock::now();
        XTestFakeKeyEvent(d, key, True, 0);
        XFlush(d);
        readFor(side, HoldMs, lastChange);
        XTestFakeKeyEvent(d, key, False, 0);
        if (step.input == Input::ShiftKey)
            XTestFakeKeyEvent(d, shift, False, 0);
        XFlush(d);
        break;
    }
    }
    const auto settled = settle(side, opt.quietMs, opt.timeoutMs, lastChange, start);
    if (!settled) {
        std::fprintf(stderr, "wait-screen: the screen of %s did not settle after %s\n", side.name.c_str(), step.figure ? step.figure : "an input");
        return false;
    }
    if (side.last == before) {
        std::fprintf(stderr, "wait-screen: %s changed nothing on the screen of %s\n", step.figure ? step.figure : "an input", side.name.c_str());
        return false;
    }
    if (step.figure) {
        const double ms = std::chrono::duration<double, std::milli>(*settled - start).count();
        side.add(step.figure, ms > 0 ? ms : 0, cpuOf(side.child).runMs - runBefore, changedPixels(before, side.last));
    }
    return true;
}

// Each step on both sides, the floor first in every second round.
bool both(std::vector<Side> &sides, const Options &opt, const std::vector<Step> &steps, int round, bool firstWindow = false)
{
    for (int k = 0; k < 2; ++k) {
        Side &side = sides[static_cast<std::size_t>(round % 2 ? 1 - k : k)];
        for (const Step &step : steps)
            if (!make(side, opt, step, firstWindow))
                return false;
    }
    return true;
}

// The card window's buttons, at their centres; a click alternates between two points 16 pixels
// apart so that two clicks on one button are not taken for a double click.
constexpr int NextX = 316, NextY = 488, BackX = 188, BackY = 468, TabX = 188, TabY = 500;
constexpr int ListX = 68, ListY = 468, ExitListX = 68, ExitListY = 500, HelpX = 736, HelpY = 468;

bool session(std::vector<Side> &sides, const Options &opt)
{
    for (Side &side : sides) {
        setenv("DISPLAY", side.name.c_str(), 1);
        side.child = spawn(side.display, side.command);
        const Window w = side.child > 0 ? waitWindow(side, side.first, opt.timeoutMs) : None;
        if (w == None) {
            std::fprintf(stderr, "wait-screen: the window \"%s\" did not appear on %s\n", side.first.c_str(), side.name.c_str());
            return false;
        }
        if (&side == &sides[0] && !opt.setup.empty()) {
            if (!settle(side, opt.quietMs, opt.timeoutMs, Clock::now(), Clock::now()))
                return false;
            setenv("WIN", std::to_string(w).c_str(), 1);
            if (std::system(opt.setup.c_str()) != 0) {
                std::fprintf(stderr, "wait-screen: the set-up command failed\n");
                return false;
            }
        }
    }
    int round = 0;
    if (!both(sides, opt, {{Input::Click, 136, 200, NoSymbol, "ok"}}, round++, true))
        return false;
    if (!both(sides, opt, {{Input::Click, NextX, NextY, NoSymbol, "first"}}, round++))
        return false;
    const std::vector<Step> help {
        {Input::Click, HelpX, HelpY, NoSymbol, nullptr}, {Input::ShiftKey, 0, 0, XK_p, nullptr}, {Input::Key, 0, 0, XK_Return, "help"}};
    if (!both(sides, opt, help, round++))
        return false;
    const std::vector<Step> list {{Input::Click, ListX, ListY, NoSymbol, "list_box"}, {Input::Key, 0, 0, XK_3, nullptr}, {Input::Key, 0, 0, XK_Return, "list"},
        {Input::Click, ExitListX, ExitListY, NoSymbol, nullptr}};
    if (!both(sides, opt, list, round++))
        return false;
    for (int i = 0; i < opt.rounds; ++i) {
        const int shift = i % 2 ? 8 : -8;
        const std::vector<Step> steps {{Input::Click, NextX + shift, NextY, NoSymbol, "next"}, {Input::Click, BackX + shift, BackY, NoSymbol, "back"},
            {Input::Click, NextX - shift, NextY, NoSymbol, "next"}, {Input::ButtonDown, TabX, TabY, NoSymbol, "tab_press"},
            {Input::ButtonUp, TabX, TabY, NoSymbol, "tab_release"}};
        if (!both(sides, opt, steps, round++))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(
            stderr, "usage: wait-screen --displays :A,:B [--setup CMD] [--rounds N] [--quiet MS] [--busy MS] -- PROGRAM [ARGS...] -- FLOOR [ARGS...]\n");
        return 2;
    }
    // The busy readers are threads of their own, each with its own connection.
    XInitThreads();
    std::vector<Side> sides(2);
    sides[0].first = "Select";
    sides[0].card = "Vocarta Demo!";
    sides[1].first = "Floor";
    sides[1].card = "Floor card";
    sides[1].prefix = "floor_";
    for (int k = 0; k < 2; ++k) {
        Side &side = sides[static_cast<std::size_t>(k)];
        side.name = opt.displays[k];
        side.command = opt.command[k];
        side.display = XOpenDisplay(side.name.c_str());
        int unused = 0;
        if (!side.display || !XTestQueryExtension(side.display, &unused, &unused, &unused, &unused) || !XShmQueryExtension(side.display)
            || !side.screen.open(side.display) || !side.busy.start(side.name, opt.busyMs)) {
            std::fprintf(stderr, "wait-screen: no display %s with XTest and MIT-SHM\n", side.name.c_str());
            return 1;
        }
        ignoreXErrors(side.display);
        // The pointer starts away from every window, in the screen's bottom right corner.
        XTestFakeMotionEvent(side.display, -1, DisplayWidth(side.display, 0) - 20, DisplayHeight(side.display, 0) - 20, 0);
        XSync(side.display, False);
    }
    const bool ok = session(sides, opt);
    for (Side &side : sides)
        if (side.child > 0)
            endChild(side.child);
    if (!ok)
        return 1;
    std::string line;
    for (const Side &side : sides)
        for (const auto &[key, values] : side.figures)
            line += (line.empty() ? "" : " ") + side.prefix + key + "=" + values;
    std::printf("%s\n", line.c_str());
    return 0;
}
