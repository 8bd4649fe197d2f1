// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wait-sound: a key pressed as a user presses it (XTest) to the first audible sample at the sound
// server's sink, read from the sink's recording as it grows.
//
//   wait-sound --recording FILE --rate HZ [--key NAME] [--rounds N] [--quiet MS] [--hold MS]
//
// FILE is the raw 16-bit mono recording of the sink (with_sound_server.sh's CT_SOUND_RECORDING),
// which parec writes as the server hands it the samples. Each round waits until the recording has
// been silent for --quiet milliseconds (default 700), presses the key (default Up) into the
// focused window, lets it go --hold milliseconds later (default 30) and looks at the recording
// every half millisecond. The first sample above 1 % of full scale after the press is placed in
// time from the moment its piece of the recording arrived: that piece's last sample is taken to
// have been played then, and each sample before it one sample period earlier. The time it gets
// is thus never before the sink played it; the recorder's own delay (parec asked for 10 ms)
// counts against the program.
//
// One line goes to stdout: up_ms=the rounds' times, comma-separated.
// Exit status 0 on success, 1 when no sound came within five seconds of a press or the recording
// never went quiet, 2 for a wrong command line.

#include "support/sound_analysis.h"
#include "x_wait.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace xwait;
using ct::test::sound::firstAudible;
using ct::test::sound::Recording;

namespace
{

struct Options {
    std::string recording;
    int rate = 0;
    std::string key = "Up";
    int rounds = 1;
    int quietMs = 700;
    int holdMs = 30;
};

bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char *value = argv[i + 1];
        if (name == "--recording")
            options.recording = value;
        else if (name == "--rate")
            options.rate = std::atoi(value);
        else if (name == "--key")
            options.key = value;
        else if (name == "--rounds")
            options.rounds = std::atoi(value);
        else if (name == "--quiet")
            options.quietMs = std::atoi(value);
        else if (name == "--hold")
            options.holdMs = std::atoi(value);
        else
            return false;
    }
    return argc % 2 == 1 && !options.recording.empty() && options.rate > 0 && options.rounds > 0;
}

// Waits until the last quiet milliseconds of the recording hold no audible sample.
bool waitQuiet(const Recording &recording, int quietMs)
{
    const std::size_t quiet = recording.samples(quietMs / 1000.0);
    const auto start = Clock::now();
    while (msSince(start) < 60000) {
        const std::size_t end = recording.size();
        if (end >= quiet && !firstAudible(recording.read(end - quiet, quiet)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: wait-sound --recording FILE --rate HZ [--key NAME] [--rounds N] [--quiet MS] [--hold MS]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wait-sound: no X display\n");
        return 1;
    }
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(options.key.c_str()));
    if (!key) {
        std::fprintf(stderr, "wait-sound: no key %s\n", options.key.c_str());
        return 2;
    }
    const Recording recording(options.recording, options.rate);
    std::vector<double> times;
    for (int round = 0; round < options.rounds; ++round) {
        if (!waitQuiet(recording, options.quietMs)) {
            std::fprintf(stderr, "wait-sound: the recording did not go quiet for %d ms within a minute\n", options.quietMs);
            return 1;
        }
        std::size_t from = recording.size();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        const auto pressed = Clock::now();
        bool released = false;
        double heardMs = -1;
        while (heardMs < 0 && msSince(pressed) < 5000) {
            if (!released && msSince(pressed) >= options.holdMs) {
                XTestFakeKeyEvent(display, key, False, CurrentTime);
                XFlush(display);
                released = true;
            }
            const std::size_t end = recording.size();
            if (end > from) {
                const double arrivedMs = msSince(pressed);
                const auto piece = recording.read(from, end - from);
                if (const auto first = firstAudible(piece))
                    heardMs = arrivedMs - 1000.0 * double(piece.size() - *first) / options.rate;
                from += piece.size();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        if (!released) {
            XTestFakeKeyEvent(display, key, False, CurrentTime);
            XFlush(display);
        }
        if (heardMs < 0) {
            std::fprintf(stderr, "wait-sound: nothing heard within 5 s of %s (round %d)\n", options.key.c_str(), round + 1);
            return 1;
        }
        times.push_back(std::max(0.0, heardMs));
    }
    std::printf("up_ms=");
    for (std::size_t i = 0; i < times.size(); ++i)
        std::printf("%s%.2f", i ? "," : "", times[i]);
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}
