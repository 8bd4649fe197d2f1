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
//   settled_kb   its VmRSS --settle milliseconds later (default 500), once the first paint is done
// With --drive, CMD runs through /bin/sh after the settle (with WIN and CHILD_PID in its
// environment) and must end before the hold starts. With --hold, it then waits that long and
// adds the CPU the program used meanwhile (all threads):
//   cpu_ms       utime + stime from /proc/PID/stat, in clock ticks turned into milliseconds
//   run_ms       the threads' run time from /proc/PID/task/*/schedstat, to the nanosecond
//   wakeups      voluntary plus involuntary context switches of all threads
// Finally the program is ended (SIGTERM, then SIGKILL). Exit status 0 on success, 1 when the
// program ended or the timeout passed before the window appeared, 2 for bad arguments.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Options {
    std::string title;
    bool anyTitle = true;
    int timeoutMs = 20000;
    int settleMs = 500;
    std::string drive;
    int holdMs = 0;
    std::vector<char *> command;
};

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish between its event and our question about it
}

std::string windowName(Display *display, Window window)
{
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success && data) {
        if (type == utf8 && format == 8)
            name.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    if (name.empty()) {
        char *old = nullptr;
        if (XFetchName(display, window, &old) && old) {
            name = old;
            XFree(old);
        }
    }
    return name;
}

long statusField(pid_t pid, const char *key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

struct CpuSample {
    double cpuMs = 0;
    double runMs = 0;
    long switches = 0;
};

CpuSample cpuOf(pid_t pid)
{
    CpuSample s;
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Fields after the command name, which sits in parentheses and may hold blanks.
        const auto close = all.rfind(')');
        if (close != std::string::npos) {
            std::istringstream rest(all.substr(close + 2));
            std::string field;
            std::vector<std::string> f;
            while (rest >> field)
                f.push_back(field);
            // f[0] is field 3 (state); utime and stime are fields 14 and 15.
            if (f.size() > 12)
                s.cpuMs = (std::stod(f[11]) + std::stod(f[12])) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(taskDir.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string task = taskDir + "/" + entry->d_name;
            std::ifstream sched(task + "/schedstat");
            double ns = 0;
            if (sched >> ns)
                s.runMs += ns / 1e6;
            std::ifstream status(task + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.find("ctxt_switches:") != std::string::npos)
                    s.switches += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        }
        closedir(dir);
    }
    return s;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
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
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("wait-map: fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(opt.command[0], opt.command.data());
        std::fprintf(stderr, "wait-map: cannot run %s: %s\n", opt.command[0], std::strerror(errno));
        _exit(127);
    }

    std::set<Window> mapped;
    Window found = None;
    double mapMs = 0;
    long rssAtMap = -1;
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
                mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                rssAtMap = statusField(child, "VmRSS");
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
    std::printf("map_ms=%.2f rss_kb=%ld settled_kb=%ld", mapMs, rssAtMap, settled);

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
