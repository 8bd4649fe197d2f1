// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_wait.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace xwait
{

// Gives the window timers what they need from the system: a process to run, its window's name, its
// memory and CPU figures, and its end. Callers install the error handler first, then spawn the
// program, then ask windowName, statusField and cpuOf while it runs, and last call endChild, which
// also collects its exit status. The readers take the process id anew on each call and keep no
// state about the process.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ignoreXErrors(Display *)
{
    // Xlib's default handler ends the process on a protocol error. The replacement holds for the
    // whole process, not just for one display.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
}

std::string windowName(Display *display, Window window)
{
    // Looked up once and kept, so later calls save the round trips. The atoms belong to the server
    // of the first display passed in.
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string name;
    // The length counts 32-bit units, so at most 4096 bytes of the name are read. Data can come
    // back even when the type does not match, so it is freed outside the type check.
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
    // The colon must follow the key at once, so a key that is only the start of a longer field
    // name does not match. strtol skips the blanks and stops before a unit such as kB.
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

CpuSample cpuOf(pid_t pid)
{
    CpuSample s;
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Fields after the command name, which sits in parentheses and may hold blanks.
        const auto close = all.rfind(')');
        if (close != std::string::npos) {
            // Skips the parenthesis and the blank after it, so f[0] is the state. With 100 ticks a
            // second, utime 30 and stime 12 give 420 ms.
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
        // Sums the threads listed now. One that has ended no longer adds its run time or switches,
        // while cpuMs above covers the whole process.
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
            // Matches both the voluntary and the nonvoluntary line, so the two are added up.
            while (std::getline(status, line))
                if (line.find("ctxt_switches:") != std::string::npos)
                    s.switches += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
        }
        closedir(dir);
    }
    return s;
}

// Only a failed fork shows in the return value. A program that cannot be run shows later, as a
// child that ended with status 127.
pid_t spawn(Display *display, std::vector<char *> &command)
{
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return child;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(command[0], command.data());
        std::fprintf(stderr, "cannot run %s: %s\n", command[0], std::strerror(errno));
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise be run or written twice.
        _exit(127);
    }
    return child;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    // 200 rounds of 10 ms make the two seconds of grace. waitpid also reaps the child, so no
    // zombie stays behind.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace xwait
