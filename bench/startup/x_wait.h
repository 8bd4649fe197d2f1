// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the X waiters share: starting the program under test, naming its windows, reading its
// memory and CPU from /proc, and ending it.

#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace xwait
{

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);

// Ignores the errors of a window that vanished between its event and a question about it.
void ignoreXErrors(Display *display);

// The window's _NET_WM_NAME, or its WM_NAME when that is not set.
std::string windowName(Display *display, Window window);

// A number field of /proc/PID/status ("VmRSS"), or -1.
long statusField(pid_t pid, const char *key);

struct CpuSample {
    double cpuMs = 0; // utime + stime, in clock ticks turned into milliseconds
    double runMs = 0; // the threads' run time from schedstat, to the nanosecond
    long switches = 0; // voluntary plus involuntary context switches of all threads
};
CpuSample cpuOf(pid_t pid);

// Forks and runs COMMAND (null-terminated) with the display's connection closed in the child.
pid_t spawn(Display *display, std::vector<char *> &command);

// SIGTERM, then SIGKILL after two seconds.
void endChild(pid_t pid);

} // namespace xwait
