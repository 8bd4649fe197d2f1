// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wait-click: the waits a user sees after start-up, through real clicks (XTest) and the pixels
// the X server receives (XDamage).
//
//   wait-click --first TITLE --card TITLE [--setup CMD] [--ok X,Y] [--next X,Y]
//              [--region X,Y,W,H] [--clicks N] [--gap MS] [--settle MS] -- PROGRAM [ARGS...]
//
// It starts PROGRAM, waits for its window TITLE to be mapped and settled, runs CMD through
// /bin/sh (with WIN set to that window; it may choose the languages), and clicks the point X,Y
// of that window (OK). It times the click to the MapNotify of the window named --card and to
// the end of that window's first paint: the first moment its damaged rectangles cover the whole
// window. Then it clicks X,Y of --next (NEXT WORD) once for the first card, and N more times,
// each time timing the click to the first pixels drawn inside --region (window coordinates,
// the card), and adding up what the program drew on the window until it has been quiet for
// --gap milliseconds. Clicks alternate between two points 16 pixels apart, so that none of
// them is taken for a double click. One line of key=value pairs goes to stdout:
//   ok_map_ms ok_paint_ms  click to map, and to the first paint's end
//   ok_run_ms              CPU the program's threads used from the click to the first paint
//   first_card_ms          the first NEXT WORD click to its first card pixels
//   first_card_run_ms      the program's CPU for that click, until it was quiet
//   click_ms               the N clicks, comma-separated
//   click_run_ms           the program's CPU for each of them
//   click_px               the pixels drawn on the window after each click (a repaint of the
//                          whole window shows as its area)
//   window_px              the window's area when the clicks ended
// Exit status 0 on success, 1 when a window, a paint or a card change did not come in time.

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
    int okX = 0, okY = 0;
    int nextX = 0, nextY = 0;
    XRectangle region {0, 0, 0, 0};
    int clicks = 0;
    int gapMs = 80;
    int settleMs = 300;
    int timeoutMs = 10000;
    std::vector<char *> command;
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
        const char *v = argv[++i];
        int x = 0, y = 0, w = 0, h = 0;
        if (a == "--first") {
            o.first = v;
        } else if (a == "--card") {
            o.card = v;
        } else if (a == "--setup") {
            o.setup = v;
        } else if (a == "--ok" && std::sscanf(v, "%d,%d", &x, &y) == 2) {
            o.okX = x;
            o.okY = y;
        } else if (a == "--next" && std::sscanf(v, "%d,%d", &x, &y) == 2) {
            o.nextX = x;
            o.nextY = y;
        } else if (a == "--region" && std::sscanf(v, "%d,%d,%d,%d", &x, &y, &w, &h) == 4) {
            o.region = {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w), static_cast<unsigned short>(h)};
        } else if (a == "--clicks") {
            o.clicks = std::atoi(v);
        } else if (a == "--gap") {
            o.gapMs = std::atoi(v);
        } else if (a == "--settle") {
            o.settleMs = std::atoi(v);
        } else {
            return false;
        }
    }
    for (++i; i < argc; ++i)
        o.command.push_back(argv[i]);
    o.command.push_back(nullptr);
    return o.command.size() > 1 && !o.first.empty() && !o.card.empty();
}

bool overlaps(const XRectangle &a, const XRectangle &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The program's windows as the X server sees them: which are mapped, their names, and the
// rectangles drawn into them since the last question.
class Watch
{
public:
    Watch(Display *display, pid_t child) : m_display(display), m_child(child)
    {
        int error = 0;
        XDamageQueryExtension(display, &m_damageEvent, &error);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }

    // Handles the events that come within MS milliseconds (0: those already there); false
    // when the program ended.
    bool pump(int ms)
    {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        do {
            while (XPending(m_display))
                handle();
            if (waitpid(m_child, nullptr, WNOHANG) == m_child)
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

    // Blocks for the next event; false at the deadline or when the program ended.
    bool waitEvent(Clock::time_point until)
    {
        while (!XPending(m_display)) {
            if (waitpid(m_child, nullptr, WNOHANG) == m_child)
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

private:
    void handle()
    {
        XEvent ev;
        XNextEvent(m_display, &ev);
        if (ev.type == CreateNotify) {
            // A name set after the map comes as a property change; a paint as damage.
            XSelectInput(m_display, ev.xcreatewindow.window, PropertyChangeMask);
            XDamageCreate(m_display, ev.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (ev.type == MapNotify && ev.xmap.event == DefaultRootWindow(m_display)) {
            m_mapped.insert(ev.xmap.window);
        } else if (ev.type == UnmapNotify) {
            m_mapped.erase(ev.xunmap.window);
        } else if (ev.type == m_damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(ev);
            m_damage[damage.drawable].push_back(damage.area);
        }
    }

    Display *m_display;
    pid_t m_child;
    int m_damageEvent = 0;
    std::set<Window> m_mapped;
    std::map<Window, std::vector<XRectangle>> m_damage;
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

// Covers the window, counted on a grid of 8-pixel cells so that overlapping rectangles count once.
bool covers(const std::vector<XRectangle> &rects, int width, int height)
{
    const int cols = (width + 7) / 8, rows = (height + 7) / 8;
    std::vector<char> cell(static_cast<std::size_t>(cols * rows), 0);
    for (const XRectangle &r : rects)
        for (int y = std::max(0, r.y / 8); y < std::min(rows, (r.y + r.height + 7) / 8); ++y)
            for (int x = std::max(0, r.x / 8); x < std::min(cols, (r.x + r.width + 7) / 8); ++x)
                cell[static_cast<std::size_t>(y * cols + x)] = 1;
    return std::count(cell.begin(), cell.end(), 1) == cols * rows;
}

long area(const std::vector<XRectangle> &rects)
{
    long sum = 0;
    for (const XRectangle &r : rects)
        sum += static_cast<long>(r.width) * r.height;
    return sum;
}

int fail(pid_t child, const char *what)
{
    std::fprintf(stderr, "wait-click: %s\n", what);
    endChild(child);
    return 1;
}

// One NEXT WORD click: the time to the first card pixels, and the pixels drawn until quiet.
struct Click {
    double ms = -1; // to the first card pixels
    long pixels = 0; // drawn until quiet
    double runMs = 0; // the program's CPU meanwhile
};

bool nextWord(Display *display, Watch &watch, pid_t child, Window card, const Options &opt, int x, Click &result)
{
    pointAt(display, card, x, opt.nextY);
    if (!watch.pump(opt.gapMs))
        return false;
    watch.takeDamage(card);
    const double runBefore = cpuOf(child).runMs;
    const auto start = Clock::now();
    press(display);
    const auto until = start + std::chrono::milliseconds(opt.timeoutMs);
    std::vector<XRectangle> drawn;
    result.ms = -1;
    while (result.ms < 0) {
        if (!watch.waitEvent(until))
            return false;
        for (const XRectangle &r : watch.takeDamage(card)) {
            drawn.push_back(r);
            if (result.ms < 0 && overlaps(r, opt.region))
                result.ms = msSince(start);
        }
    }
    if (!watch.pump(opt.gapMs))
        return false;
    for (const XRectangle &r : watch.takeDamage(card))
        drawn.push_back(r);
    result.pixels = area(drawn);
    result.runMs = cpuOf(child).runMs - runBefore;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
            "usage: wait-click --first TITLE --card TITLE [--setup CMD] [--ok X,Y] [--next X,Y] [--region X,Y,W,H] "
            "[--clicks N] [--gap MS] [--settle MS] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int unused = 0;
    if (!display || !XTestQueryExtension(display, &unused, &unused, &unused, &unused) || !XDamageQueryExtension(display, &unused, &unused)) {
        std::fprintf(stderr, "wait-click: no display with XTest and XDamage\n");
        return 1;
    }
    ignoreXErrors(display);
    // The pointer starts away from every window, as a user's comes from elsewhere.
    XTestFakeMotionEvent(display, -1, 1900, 1060, 0);
    XSync(display, False);
    const pid_t child = spawn(display, opt.command);
    if (child < 0)
        return 1;
    Watch watch(display, child);

    const Window first = watch.waitMapped(opt.first, opt.timeoutMs);
    if (first == None)
        return fail(child, "the first window did not appear");
    if (!watch.pump(opt.settleMs))
        return fail(child, "the program ended");
    if (!opt.setup.empty()) {
        setenv("WIN", std::to_string(first).c_str(), 1);
        if (std::system(opt.setup.c_str()) != 0)
            return fail(child, "the set-up command failed");
    }
    pointAt(display, first, opt.okX, opt.okY);
    if (!watch.pump(opt.settleMs))
        return fail(child, "the program ended");

    const double runBefore = cpuOf(child).runMs;
    const auto start = Clock::now();
    press(display);
    const Window card = watch.waitMapped(opt.card, opt.timeoutMs);
    if (card == None)
        return fail(child, "the card window did not appear");
    const double mapMs = msSince(start);
    const XWindowAttributes look = attributes(display, card);
    std::vector<XRectangle> painted = watch.takeDamage(card);
    const auto until = start + std::chrono::milliseconds(opt.timeoutMs);
    while (!covers(painted, look.width, look.height)) {
        if (!watch.waitEvent(until))
            return fail(child, "the card window was not painted");
        for (const XRectangle &r : watch.takeDamage(card))
            painted.push_back(r);
    }
    const double paintMs = msSince(start);
    const double runMs = cpuOf(child).runMs - runBefore;
    std::printf("ok_map_ms=%.3f ok_paint_ms=%.3f ok_run_ms=%.3f", mapMs, paintMs, runMs);
    if (!watch.pump(opt.settleMs))
        return fail(child, "the program ended");

    if (opt.clicks > 0) {
        Click c;
        if (!nextWord(display, watch, child, card, opt, opt.nextX, c))
            return fail(child, "the first card did not appear");
        std::printf(" first_card_ms=%.3f first_card_run_ms=%.3f", c.ms, c.runMs);
        if (!watch.pump(opt.settleMs))
            return fail(child, "the program ended");
        std::string times, areas, runs;
        for (int i = 0; i < opt.clicks; ++i) {
            if (!nextWord(display, watch, child, card, opt, opt.nextX + (i % 2 ? 8 : -8), c))
                return fail(child, "a click did not change the card");
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? "," : "", c.ms);
            times += buffer;
            std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? "," : "", c.runMs);
            runs += buffer;
            areas += (i ? "," : "") + std::to_string(c.pixels);
        }
        const XWindowAttributes now = attributes(display, card);
        std::printf(" click_ms=%s click_run_ms=%s click_px=%s window_px=%d", times.c_str(), runs.c_str(), areas.c_str(), now.width * now.height);
    }
    std::printf("\n");
    endChild(child);
    XCloseDisplay(display);
    return 0;
}
