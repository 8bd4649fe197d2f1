// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wait-map: starts a program and times how long it takes until its first window is mapped.
//
//   wait-map [--title TEXT] [--timeout MS] [--settle MS] [--drive CMD] [--hold MS] -- PROGRAM [ARGS...]
//
// It watches the root window for new top-level windows (SubstructureNotify) and takes the first
// one that is mapped and whose WM_NAME or _NET_WM_NAME equals TEXT (any name without --title).
// Then it prints one line of key=value pairs:
//   map_ms       time from just before fork() to the MapNotify
//   rss_kb       the program's VmRSS at that moment
//   map_run_ms   the CPU its threads have used by then (schedstat), the program's own work
//                with the toolkit's, which other programs on the machine disturb far less
//   settled_kb   its VmRSS --settle milliseconds later (default 500), once the first paint is done
// With --drive, CMD runs through /bin/sh after the settle (with WIN and CHILD_PID in its
// environment) and must end before the hold starts. With --hold, it then waits that long and
// adds the CPU the program used meanwhile (all threads):
//   cpu_ms       utime + stime from /proc/PID/stat, in clock ticks turned into milliseconds
//   run_ms       the threads' run time from /proc/PID/task/*/schedstat, to the nanosecond
//   wakeups      voluntary plus involuntary context switches of all threads
// Finally the program is ended (SIGTERM, then SIGKILL). Exit status 0 on success, 1 when the
// program ended or the timeout passed before the window appeared, 2 for bad arguments.

#include "x_wait.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{

using namespace xwait;

struct Options {
    std::string title;
    bool anyTitle = true;
    int timeoutMs = 20000;
    int settleMs = 500;
    std::string drive;
    int holdMs = 0;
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
        if (a == "--title") {
            o.title = argv[++i];
            o.anyTitle = false;
        } else if (a == "--timeout") {
            o.timeoutMs = std::atoi(argv[++i]);
        } else if (a == "--settle") {
            o.settleMs = std::atoi(argv[++i]);
        } else if (a == "--drive") {
            o.drive = argv[++i];
        } else if (a == "--hold") {
            o.holdMs = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    for (++i; i < argc; ++i)
        o.command.push_back(argv[i]);
    o.command.push_back(nullptr);
    return o.command.size() > 1;
}

} // namespace

int main(int argc, char **argv)
{
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr, "usage: wait-map [--title TEXT] [--timeout MS] [--settle MS] [--drive CMD] [--hold MS] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wait-map: cannot open display\n");
        return 1;
    }
    ignoreXErrors(display);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = spawn(display, opt.command);
    if (child < 0)
        return 1;

    std::set<Window> mapped;
    Window found = None;
    double mapMs = 0;
    long rssAtMap = -1;
    double runAtMap = 0;
    const auto deadline = start + std::chrono::milliseconds(opt.timeoutMs);
    while (found == None) {
        while (XPending(display) && found == None) {
            XEvent ev;
            XNextEvent(display, &ev);
            Window candidate = None;
            if (ev.type == CreateNotify) {
                // A name set after the map arrives as a property change.
                XSelectInput(display, ev.xcreatewindow.window, PropertyChangeMask);
            } else if (ev.type == MapNotify && ev.xmap.event == root) {
                mapped.insert(ev.xmap.window);
                candidate = ev.xmap.window;
            } else if (ev.type == PropertyNotify && mapped.count(ev.xproperty.window)) {
                candidate = ev.xproperty.window;
            } else if (ev.type == UnmapNotify) {
                mapped.erase(ev.xunmap.window);
            }
            if (candidate != None && (opt.anyTitle || windowName(display, candidate) == opt.title)) {
                found = candidate;
                mapMs = msSince(start);
                rssAtMap = statusField(child, "VmRSS");
                runAtMap = cpuOf(child).runMs;
            }
        }
        if (found != None)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "wait-map: %s ended before its window appeared (status %d)\n", opt.command[0], status);
            return 1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            std::fprintf(stderr, "wait-map: no window%s%s within %d ms\n", opt.anyTitle ? "" : " named ", opt.title.c_str(), opt.timeoutMs);
            endChild(child);
            return 1;
        }
        pollfd pfd {ConnectionNumber(display), POLLIN, 0};
        poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 50)));
    }
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);

    std::this_thread::sleep_for(std::chrono::milliseconds(opt.settleMs));
    const long settled = statusField(child, "VmRSS");
    std::printf("map_ms=%.2f rss_kb=%ld settled_kb=%ld map_run_ms=%.3f", mapMs, rssAtMap, settled, runAtMap);

    int rc = 0;
    if (!opt.drive.empty()) {
        setenv("WIN", std::to_string(found).c_str(), 1);
        setenv("CHILD_PID", std::to_string(child).c_str(), 1);
        std::fflush(stdout);
        const int driven = std::system(opt.drive.c_str());
        if (driven != 0) {
            std::fprintf(stderr, "wait-map: drive command failed (%d)\n", driven);
            rc = 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(opt.settleMs));
    }
    if (opt.holdMs > 0) {
        const CpuSample before = cpuOf(child);
        std::this_thread::sleep_for(std::chrono::milliseconds(opt.holdMs));
        const CpuSample after = cpuOf(child);
        std::printf(" cpu_ms=%.0f run_ms=%.3f wakeups=%ld", after.cpuMs - before.cpuMs, after.runMs - before.runMs, after.switches - before.switches);
    }
    std::printf("\n");
    XCloseDisplay(display);
    endChild(child);
    return rc;
}
