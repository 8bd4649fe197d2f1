// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wait-click: the waits a user sees after start-up, through real clicks (XTest) and the pixels
// the X server receives (XDamage), for a program and its floor side by side.
//
//   wait-click --first TITLE --card TITLE [--setup CMD] [--floor-first TITLE --floor-card TITLE]
//              [--ok X,Y] [--next X,Y] [--region X,Y,W,H] [--box X,Y,W,H] [--clicks N]
//              [--lead program|floor] [--gap MS] [--idle MS] [--settle MS]
//              -- PROGRAM [ARGS...] [-- FLOOR [ARGS...]]
//
// It starts PROGRAM, waits for its window TITLE to be mapped and settled, runs CMD through
// /bin/sh (with WIN set to that window; it may choose the languages), and clicks the point X,Y
// of that window (OK). It times the click to the MapNotify of the window named --card and to
// the end of that window's first paint: the first moment its damaged rectangles cover the whole
// window. With --next it then clicks X,Y of that window (NEXT WORD) once for the first card,
// timing the click to the first pixels drawn inside --region (window coordinates, the card) and
// to the moment the damaged rectangles cover --box (the card box where the first NEXT WORD puts
// it, window coordinates), and reading the CPU the program's threads use until they have used
// none for --idle milliseconds, and VmRSS then. N more clicks follow, each timed to the first
// pixels drawn inside --region, adding up what the program drew on the window until it has been
// quiet for --gap milliseconds. Clicks alternate between two points 16 pixels apart, so that
// none of them is taken for a double click.
//
// With a FLOOR, both programs run at once and every step is done for one and then the other:
// the OK clicks one after the other, the first NEXT WORD clicks one after the other, then the
// further NEXT WORD clicks in pairs, the program first in one pair and the floor first in the
// next. Each pair thus meets the same machine, which a slower moment or a busier neighbour would
// otherwise lend to one side only. --lead floor lets the floor go first in each step. The floor's
// figures carry the prefix floor_.
//
// The pixels timed are only the program's own when no other window lies over them: before the
// OK clicks, after them (once the window clicked on has closed, or the wait for that has run
// out) and after each first NEXT WORD, every mapped window named above must lie wholly on the
// screen and apart from every other. Otherwise nothing is timed: a message naming the windows
// and their places goes to stderr, and the exit status is 3.
//
// One line of key=value pairs goes to stdout:
//   ok_map_ms ok_paint_ms  click to map, and to the first paint's end
//   ok_run_ms              CPU the program's threads used from the click to the first paint
//   first_card_ms          the first NEXT WORD click to its first card pixels
//   first_card_whole_ms    the first NEXT WORD click to the whole card box drawn
//   first_card_idle_run_ms the program's CPU from that click until it was idle
//   first_card_rss_kb      VmRSS once idle after the first card
//   click_ms               the N clicks, comma-separated
//   click_run_ms           the program's CPU for each of them
//   click_px               the pixels drawn on the window after each click (a repaint of the
//                          whole window shows as its area)
//   window_px              the window's area when the clicks ended
// Exit status 0 on success, 1 when a window, a paint or a card change did not come in time, 2
// for a wrong command line, 3 when the windows overlap or lie partly off the screen.

#include "x_wait.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

using namespace xwait;

namespace
{

struct Options {
    std::string first;
    std::string card;
    std::string setup;
    std::string floorFirst;
    std::string floorCard;
    int okX = 0, okY = 0;
    int nextX = 0, nextY = 0;
    bool next = false;
    XRectangle region {0, 0, 0, 0};
    XRectangle box {0, 0, 0, 0};
    int clicks = 0;
    bool floorLeads = false;
    int gapMs = 80;
    int idleMs = 250;
    int settleMs = 300;
    int timeoutMs = 10000;
    std::vector<char *> command;
    std::vector<char *> floorCommand; // empty without a floor
};

bool rectangle(const char *v, XRectangle &r)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(v, "%d,%d,%d,%d", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0)
        return false;
    r = {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w), static_cast<unsigned short>(h)};
    return true;
}

bool parse(int argc, char **argv, Options &o)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--")
            break;
        if (i + 1 >= argc)
            return false;
        const char *v = argv[++i];
        int x = 0, y = 0;
        if (a == "--first") {
            o.first = v;
        } else if (a == "--card") {
            o.card = v;
        } else if (a == "--setup") {
            o.setup = v;
        } else if (a == "--floor-first") {
            o.floorFirst = v;
        } else if (a == "--floor-card") {
            o.floorCard = v;
        } else if (a == "--ok" && std::sscanf(v, "%d,%d", &x, &y) == 2) {
            o.okX = x;
            o.okY = y;
        } else if (a == "--next" && std::sscanf(v, "%d,%d", &x, &y) == 2) {
            o.nextX = x;
            o.nextY = y;
            o.next = true;
        } else if (a == "--region" && rectangle(v, o.region)) {
        } else if (a == "--box" && rectangle(v, o.box)) {
        } else if (a == "--clicks") {
            o.clicks = std::atoi(v);
        } else if (a == "--lead" && (std::string(v) == "program" || std::string(v) == "floor")) {
            o.floorLeads = std::string(v) == "floor";
        } else if (a == "--gap") {
            o.gapMs = std::atoi(v);
        } else if (a == "--idle") {
            o.idleMs = std::atoi(v);
        } else if (a == "--settle") {
            o.settleMs = std::atoi(v);
        } else {
            return false;
        }
    }
    for (++i; i < argc && std::string(argv[i]) != "--"; ++i)
        o.command.push_back(argv[i]);
    o.command.push_back(nullptr);
    for (++i; i < argc; ++i)
        o.floorCommand.push_back(argv[i]);
    if (!o.floorCommand.empty())
        o.floorCommand.push_back(nullptr);
    const bool floorNamed = !o.floorFirst.empty() && !o.floorCard.empty();
    const bool boxed = !o.next || (o.region.width > 0 && o.box.width > 0);
    return o.command.size() > 1 && !o.first.empty() && !o.card.empty() && floorNamed == !o.floorCommand.empty() && boxed;
}

bool overlaps(const XRectangle &a, const XRectangle &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Covers the area, counted on a grid of 8-pixel cells so that overlapping rectangles count once.
bool covers(const std::vector<XRectangle> &rects, const XRectangle &area)
{
    const int cols = (area.width + 7) / 8, rows = (area.height + 7) / 8;
    std::vector<char> cell(static_cast<std::size_t>(cols * rows), 0);
    for (const XRectangle &r : rects) {
        const int left = r.x - area.x, top = r.y - area.y;
        for (int y = std::max(0, top / 8); y < std::min(rows, (top + r.height + 7) / 8); ++y)
            for (int x = std::max(0, left / 8); x < std::min(cols, (left + r.width + 7) / 8); ++x)
                cell[static_cast<std::size_t>(y * cols + x)] = 1;
    }
    return std::count(cell.begin(), cell.end(), 1) == cols * rows;
}

bool within(const XRectangle &r, const XRectangle &area)
{
    return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width && r.y + r.height <= area.y + area.height;
}

// The program's windows as the X server sees them: which are mapped, their names, and the
// rectangles drawn into them since the last question.
class Watch
{
public:
    explicit Watch(Display *display) : m_display(display)
    {
        int error = 0;
        XDamageQueryExtension(display, &m_damageEvent, &error);
        m_screenWidth = DisplayWidth(display, DefaultScreen(display));
        m_screenHeight = DisplayHeight(display, DefaultScreen(display));
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }

    void addChild(pid_t child) { m_children.push_back(child); }

    // Handles the events that come within MS milliseconds (0: those already there); false
    // when a program ended.
    bool pump(int ms)
    {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        do {
            while (XPending(m_display))
                handle();
            if (anyEnded())
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                break;
            pollfd pfd {ConnectionNumber(m_display), POLLIN, 0};
            poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 20)));
        } while (true);
        return true;
    }

    // Waits until a mapped window has TITLE; None when it did not come within MS.
    Window waitMapped(const std::string &title, int ms)
    {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            for (Window w : m_mapped)
                if (windowName(m_display, w) == title)
                    return w;
            if (!waitEvent(until))
                return None;
        }
        return None;
    }

    // Waits until W is no longer mapped; false when it still was at UNTIL or a program ended.
    bool waitUnmapped(Window w, Clock::time_point until)
    {
        while (m_mapped.count(w))
            if (!waitEvent(until))
                return false;
        return true;
    }

    // Blocks for the next event; false at the deadline or when a program ended.
    bool waitEvent(Clock::time_point until)
    {
        while (!XPending(m_display)) {
            if (anyEnded())
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd pfd {ConnectionNumber(m_display), POLLIN, 0};
            poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 20)));
        }
        handle();
        return true;
    }

    std::vector<XRectangle> takeDamage(Window w) { return std::exchange(m_damage[w], {}); }

    // What the program drew on W since the last question; MOVED tells whether W was moved or
    // resized meanwhile. After a move only what was drawn since counts, and not the server's own
    // copy of the old pixels to the new place (see handle).
    std::vector<XRectangle> takeDrawn(Window w, bool &moved)
    {
        moved = m_configured.erase(w) > 0;
        return takeDamage(w);
    }

private:
    bool anyEnded() const
    {
        for (pid_t child : m_children)
            if (waitpid(child, nullptr, WNOHANG) == child)
                return true;
        return false;
    }

    void handle()
    {
        XEvent ev;
        XNextEvent(m_display, &ev);
        if (ev.type == CreateNotify) {
            // A name set after the map comes as a property change; a paint as damage.
            const XCreateWindowEvent &c = ev.xcreatewindow;
            XSelectInput(m_display, c.window, PropertyChangeMask);
            XDamageCreate(m_display, c.window, XDamageReportRawRectangles);
            m_place[c.window] = {static_cast<short>(c.x), static_cast<short>(c.y), static_cast<unsigned short>(c.width), static_cast<unsigned short>(c.height)};
        } else if (ev.type == MapNotify && ev.xmap.event == DefaultRootWindow(m_display)) {
            m_mapped.insert(ev.xmap.window);
        } else if (ev.type == ConfigureNotify && ev.xconfigure.event == DefaultRootWindow(m_display)) {
            configured(ev.xconfigure);
        } else if (ev.type == UnmapNotify) {
            m_mapped.erase(ev.xunmap.window);
        } else if (ev.type == m_damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(ev);
            damaged(damage.drawable, damage.area);
        }
    }

    // A window moved: what it showed lies elsewhere now. The server copies the pixels the window
    // showed on the screen to its new place in the move's own request, so the damage of that copy
    // comes right after the ConfigureNotify, before anything the program draws later, and
    // covers just those pixels (the window within its old and its new size, on the screen).
    // Waiting for a round trip instead would also swallow the program's drawing whenever a busy
    // machine lets it draw before this tool gets to run.
    void configured(const XConfigureEvent &c)
    {
        m_configured.insert(c.window);
        const XRectangle before = m_place[c.window];
        m_place[c.window] = {static_cast<short>(c.x), static_cast<short>(c.y), static_cast<unsigned short>(c.width), static_cast<unsigned short>(c.height)};
        if (before.x == c.x && before.y == c.y)
            return;
        m_damage[c.window].clear();
        const int left = std::max(0, -before.x), top = std::max(0, -before.y);
        const int right = std::min({int(before.width), m_screenWidth - before.x, c.width});
        const int bottom = std::min({int(before.height), m_screenHeight - before.y, c.height});
        if (right > left && bottom > top)
            m_copy[c.window] = {
                {static_cast<short>(left), static_cast<short>(top), static_cast<unsigned short>(right - left), static_cast<unsigned short>(bottom - top)}, {}};
        else
            m_copy.erase(c.window);
    }

    void damaged(Window w, const XRectangle &r)
    {
        const auto copy = m_copy.find(w);
        if (copy != m_copy.end()) {
            auto &[area, seen] = copy->second;
            if (within(r, area)) {
                seen.push_back(r);
                if (covers(seen, area))
                    m_copy.erase(copy);
                return;
            }
            m_copy.erase(copy);
        }
        m_damage[w].push_back(r);
    }

    Display *m_display;
    std::vector<pid_t> m_children;
    int m_damageEvent = 0;
    std::set<Window> m_mapped;
    std::set<Window> m_configured;
    std::map<Window, std::vector<XRectangle>> m_damage;
    std::map<Window, XRectangle> m_place; // on the root window, as last configured
    // The server's copy of a moved window's pixels still to come: its area, and what came of it.
    std::map<Window, std::pair<XRectangle, std::vector<XRectangle>>> m_copy;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};

XWindowAttributes attributes(Display *display, Window w)
{
    XWindowAttributes a {};
    XGetWindowAttributes(display, w, &a);
    return a;
}

void pointAt(Display *display, Window w, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window unused = None;
    XTranslateCoordinates(display, w, DefaultRootWindow(display), x, y, &rootX, &rootY, &unused);
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    XSync(display, False);
}

void press(Display *display)
{
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

long area(const std::vector<XRectangle> &rects)
{
    long sum = 0;
    for (const XRectangle &r : rects)
        sum += static_cast<long>(r.width) * r.height;
    return sum;
}

// One program under test, the trainer or its floor, and what was measured of it.
struct Side {
    std::string first;
    std::string card;
    std::string setup;
    std::vector<char *> command;
    std::string prefix; // before each key of its figures
    pid_t child = -1;
    Window firstWindow = None;
    Window cardWindow = None;
    std::string figures;
    std::string times, runs, areas;

    void add(const char *key, double value)
    {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%s%s%s=%.3f", figures.empty() ? "" : " ", prefix.c_str(), key, value);
        figures += buffer;
    }
    void addList(const char *key, const std::string &values) { figures += " " + prefix + key + "=" + values; }
};

constexpr int Refused = 3;
constexpr const char *NotApart = "the windows timed must lie apart and on the screen";

int fail(std::vector<Side> &sides, const char *what, int status = 1)
{
    std::fprintf(stderr, "wait-click: %s\n", what);
    for (Side &side : sides)
        if (side.child > 0)
            endChild(side.child);
    return status;
}

// A window's place on the screen: its size, and its origin translated to the root window.
XRectangle onRoot(Display *display, Window w, const XWindowAttributes &a)
{
    int x = 0, y = 0;
    Window unused = None;
    XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, &x, &y, &unused);
    return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(a.width), static_cast<unsigned short>(a.height)};
}

struct Placed {
    std::string name;
    XRectangle place;
};

std::string describe(const Placed &p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " %dx%d%+d%+d", p.place.width, p.place.height, p.place.x, p.place.y);
    return "\"" + p.name + "\"" + buffer;
}

// Every mapped window of the sides that is timed, with its place.
std::vector<Placed> timedWindows(Display *display, const std::vector<Side> &sides)
{
    std::vector<Placed> found;
    for (const Side &side : sides)
        for (const auto &[w, name] : {std::pair {side.firstWindow, side.first}, std::pair {side.cardWindow, side.card}}) {
            if (w == None)
                continue;
            const XWindowAttributes a = attributes(display, w);
            if (a.map_state == IsViewable)
                found.push_back({name, onRoot(display, w, a)});
        }
    return found;
}

// The timed windows lie wholly on the screen and apart; otherwise says which do not, and where.
bool apart(Display *display, const std::vector<Side> &sides, const char *when)
{
    const XWindowAttributes root = attributes(display, DefaultRootWindow(display));
    const std::vector<Placed> windows = timedWindows(display, sides);
    std::string wrong;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const XRectangle &r = windows[i].place;
        if (r.x < 0 || r.y < 0 || r.x + r.width > root.width || r.y + r.height > root.height)
            wrong += "\n  " + describe(windows[i]) + " lies partly off the " + std::to_string(root.width) + "x" + std::to_string(root.height) + " screen";
        for (std::size_t k = i + 1; k < windows.size(); ++k)
            if (overlaps(r, windows[k].place))
                wrong += "\n  " + describe(windows[i]) + " and " + describe(windows[k]) + " overlap";
    }
    if (wrong.empty())
        return true;
    std::fprintf(stderr, "wait-click: refusing to time %s:%s\n", when, wrong.c_str());
    return false;
}

// Waits until the program's threads have used no CPU for MS milliseconds; the run time they had
// used by then, or -1 when they were not idle before UNTIL or the program ended.
double idleRun(Watch &watch, pid_t child, int ms, Clock::time_point until)
{
    double last = cpuOf(child).runMs;
    auto since = Clock::now();
    while (Clock::now() < until) {
        if (!watch.pump(5))
            return -1;
        const double now = cpuOf(child).runMs;
        if (now != last) {
            last = now;
            since = Clock::now();
        } else if (msSince(since) >= ms) {
            return last;
        }
    }
    return -1;
}

// One NEXT WORD click: the time to the first card pixels, and the pixels drawn until quiet.
struct Click {
    double ms = -1; // to the first card pixels
    long pixels = 0; // drawn until quiet
    double runMs = 0; // the program's CPU meanwhile
};

// A NEXT WORD click as it was made: when, and the program's CPU by then.
struct Press {
    bool alive = false; // the program ran until the click
    Clock::time_point start;
    double runBefore = 0;
};

// Points at X of the NEXT WORD button, lets the program settle (the button lights up under the
// pointer), and clicks.
Press clickNext(Display *display, Watch &watch, pid_t child, Window card, const Options &opt, int x)
{
    pointAt(display, card, x, opt.nextY);
    Press p;
    p.alive = watch.pump(opt.gapMs);
    bool moved = false;
    watch.takeDrawn(card, moved);
    p.runBefore = cpuOf(child).runMs;
    p.start = Clock::now();
    press(display);
    return p;
}

bool nextWord(Display *display, Watch &watch, pid_t child, Window card, const Options &opt, int x, Click &result)
{
    const Press p = clickNext(display, watch, child, card, opt, x);
    const auto until = p.start + std::chrono::milliseconds(opt.timeoutMs);
    std::vector<XRectangle> drawn;
    result.ms = -1;
    while (p.alive && result.ms < 0) {
        if (!watch.waitEvent(until))
            return false;
        bool moved = false;
        for (const XRectangle &r : watch.takeDrawn(card, moved)) {
            drawn.push_back(r);
            if (result.ms < 0 && overlaps(r, opt.region))
                result.ms = msSince(p.start);
        }
    }
    if (!p.alive || !watch.pump(opt.gapMs))
        return false;
    for (const XRectangle &r : watch.takeDamage(card))
        drawn.push_back(r);
    result.pixels = area(drawn);
    result.runMs = cpuOf(child).runMs - p.runBefore;
    return true;
}

// The first NEXT WORD: to the first card pixels, to the whole card box, the CPU until idle, and
// the memory then. The windows' places are checked again as soon as the card window has moved.
int firstCard(Display *display, Watch &watch, std::vector<Side> &sides, Side &side, const Options &opt)
{
    const Press p = clickNext(display, watch, side.child, side.cardWindow, opt, opt.nextX);
    const auto until = p.start + std::chrono::milliseconds(opt.timeoutMs);
    std::vector<XRectangle> drawn;
    double firstMs = -1, wholeMs = -1;
    while (p.alive && wholeMs < 0) {
        if (!watch.waitEvent(until))
            return fail(sides, "the first card did not appear");
        bool moved = false;
        std::vector<XRectangle> now = watch.takeDrawn(side.cardWindow, moved);
        if (moved && !apart(display, sides, "the first card"))
            return fail(sides, NotApart, Refused);
        // What was drawn before the move lies elsewhere: the box is whole at its new place.
        if (moved)
            drawn.clear();
        for (const XRectangle &r : now) {
            drawn.push_back(r);
            if (firstMs < 0 && overlaps(r, opt.region))
                firstMs = msSince(p.start);
        }
        if (firstMs >= 0 && covers(drawn, opt.box))
            wholeMs = msSince(p.start);
    }
    const double idle = p.alive ? idleRun(watch, side.child, opt.idleMs, until) : -1;
    if (idle < 0)
        return fail(sides, "the program did not go idle after the first card");
    side.add("first_card_ms", firstMs);
    side.add("first_card_whole_ms", wholeMs);
    side.add("first_card_idle_run_ms", idle - p.runBefore);
    side.addList("first_card_rss_kb", std::to_string(statusField(side.child, "VmRSS")));
    return 0;
}

// Starts each program and waits for its first window, one after the other so that neither
// start-up slows the other; then runs the set-up commands.
int startSides(Display *display, Watch &watch, std::vector<Side> &sides, const Options &opt)
{
    for (Side &side : sides) {
        side.child = spawn(display, side.command);
        if (side.child < 0)
            return fail(sides, "a program could not be started");
        watch.addChild(side.child);
        side.firstWindow = watch.waitMapped(side.first, opt.timeoutMs);
        if (side.firstWindow == None)
            return fail(sides, "the first window did not appear");
        if (!watch.pump(opt.settleMs))
            return fail(sides, "a program ended");
    }
    for (Side &side : sides) {
        if (side.setup.empty())
            continue;
        setenv("WIN", std::to_string(side.firstWindow).c_str(), 1);
        if (std::system(side.setup.c_str()) != 0)
            return fail(sides, "the set-up command failed");
    }
    return 0;
}

// OK: the click to the card window mapped and to its first paint's end.
int okClick(Display *display, Watch &watch, std::vector<Side> &sides, Side &side, const Options &opt)
{
    pointAt(display, side.firstWindow, opt.okX, opt.okY);
    if (!watch.pump(opt.settleMs))
        return fail(sides, "a program ended");
    const double runBefore = cpuOf(side.child).runMs;
    const auto start = Clock::now();
    press(display);
    side.cardWindow = watch.waitMapped(side.card, opt.timeoutMs);
    if (side.cardWindow == None)
        return fail(sides, "the card window did not appear");
    const double mapMs = msSince(start);
    // The program closes its first window as the card window opens, in requests of its own that a
    // busy machine may bring in later: the places are checked once it has gone. One that stays
    // is checked when the wait runs out.
    const auto until = start + std::chrono::milliseconds(opt.timeoutMs);
    watch.waitUnmapped(side.firstWindow, until);
    if (!apart(display, sides, "the card window's first paint"))
        return fail(sides, NotApart, Refused);
    const XWindowAttributes look = attributes(display, side.cardWindow);
    const XRectangle whole {0, 0, static_cast<unsigned short>(look.width), static_cast<unsigned short>(look.height)};
    std::vector<XRectangle> painted = watch.takeDamage(side.cardWindow);
    while (!covers(painted, whole)) {
        if (!watch.waitEvent(until))
            return fail(sides, "the card window was not painted");
        for (const XRectangle &r : watch.takeDamage(side.cardWindow))
            painted.push_back(r);
    }
    side.add("ok_map_ms", mapMs);
    side.add("ok_paint_ms", msSince(start));
    side.add("ok_run_ms", cpuOf(side.child).runMs - runBefore);
    if (!watch.pump(opt.settleMs))
        return fail(sides, "a program ended");
    return 0;
}

// The NEXT WORD clicks after the first, in pairs, the side that leads changing with each pair.
int laterClicks(Display *display, Watch &watch, std::vector<Side> &sides, const std::vector<std::size_t> &order, const Options &opt)
{
    for (int i = 0; i < opt.clicks; ++i) {
        for (std::size_t k = 0; k < order.size(); ++k) {
            Side &side = sides[order[i % 2 ? order.size() - 1 - k : k]];
            Click c;
            if (!nextWord(display, watch, side.child, side.cardWindow, opt, opt.nextX + (i % 2 ? 8 : -8), c))
                return fail(sides, "a click did not change the card");
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? "," : "", c.ms);
            side.times += buffer;
            std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? "," : "", c.runMs);
            side.runs += buffer;
            side.areas += (i ? "," : "") + std::to_string(c.pixels);
        }
    }
    for (Side &side : sides) {
        const XWindowAttributes now = attributes(display, side.cardWindow);
        side.addList("click_ms", side.times);
        side.addList("click_run_ms", side.runs);
        side.addList("click_px", side.areas);
        side.addList("window_px", std::to_string(now.width * now.height));
    }
    return 0;
}

// Every step for each side in ORDER, the windows' places checked before each is timed.
int measure(Display *display, Watch &watch, std::vector<Side> &sides, const Options &opt)
{
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < sides.size(); ++k)
        order.push_back(opt.floorLeads ? sides.size() - 1 - k : k);
    if (int status = startSides(display, watch, sides, opt))
        return status;
    if (!apart(display, sides, "the OK clicks"))
        return fail(sides, NotApart, Refused);
    for (std::size_t k : order)
        if (int status = okClick(display, watch, sides, sides[k], opt))
            return status;
    if (!opt.next)
        return 0;
    if (!apart(display, sides, "the first NEXT WORD clicks"))
        return fail(sides, NotApart, Refused);
    for (std::size_t k : order) {
        if (int status = firstCard(display, watch, sides, sides[k], opt))
            return status;
        if (!apart(display, sides, "the NEXT WORD clicks after the first card"))
            return fail(sides, NotApart, Refused);
    }
    return laterClicks(display, watch, sides, order, opt);
}

} // namespace

int main(int argc, char **argv)
{
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
            "usage: wait-click --first TITLE --card TITLE [--setup CMD] [--floor-first TITLE --floor-card TITLE] [--ok X,Y] [--next X,Y] "
            "[--region X,Y,W,H] [--box X,Y,W,H] [--clicks N] [--lead program|floor] [--gap MS] [--idle MS] [--settle MS] "
            "-- PROGRAM [ARGS...] [-- FLOOR [ARGS...]]\n"
            "  --next needs --region and --box\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int unused = 0;
    if (!display || !XTestQueryExtension(display, &unused, &unused, &unused, &unused) || !XDamageQueryExtension(display, &unused, &unused)) {
        std::fprintf(stderr, "wait-click: no display with XTest and XDamage\n");
        return 1;
    }
    ignoreXErrors(display);
    std::vector<Side> sides;
    sides.push_back({opt.first, opt.card, opt.setup, opt.command, "", -1, None, None, {}, {}, {}, {}});
    if (!opt.floorCommand.empty())
        sides.push_back({opt.floorFirst, opt.floorCard, {}, opt.floorCommand, "floor_", -1, None, None, {}, {}, {}, {}});

    // The pointer starts away from every window, as a user's comes from elsewhere: in the
    // screen's bottom right corner.
    const XWindowAttributes root = attributes(display, DefaultRootWindow(display));
    XTestFakeMotionEvent(display, -1, root.width - 20, root.height - 20, 0);
    XSync(display, False);
    Watch watch(display);
    if (int status = measure(display, watch, sides, opt)) {
        XCloseDisplay(display);
        return status;
    }
    for (std::size_t k = 0; k < sides.size(); ++k)
        std::printf("%s%s", k ? " " : "", sides[k].figures.c_str());
    std::printf("\n");
    for (Side &side : sides)
        endChild(side.child);
    XCloseDisplay(display);
    return 0;
}
