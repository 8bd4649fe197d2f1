// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window program asks of the sound behind its voice, and what the sound module (the
// speech and the tones, in a library of its own loaded on the first word) gives it.

#include <QString>

#include <functional>
#include <vector>

namespace ct
{

// One thing to be heard: a word in the voice of a language (a language code of
// resources/languages.h), or, for Morse Code, a code played as tones: "." a dot, "-" a dash,
// "/" the gap between two letters; spaces and anything else are left out.
struct Utterance {
    int language = 0;
    QString text;
    friend bool operator==(const Utterance &, const Utterance &) = default;
};

// The sound itself. Every call comes from the program's main thread and returns at once; the
// work is done elsewhere.
class VoiceBackend
{
public:
    // Something the user will not hear: the message, and the language it holds for, or
    // AllLanguages when nothing can be heard. Called on the main thread, any number of times.
    using Report = std::function<void(int language, const QString &message)>;
    static constexpr int AllLanguages = -1;

    virtual ~VoiceBackend() = default;
    // Stops what is being heard, then says the utterances one after the other.
    virtual void say(const std::vector<Utterance> &utterances) = 0;
    // Stops what is being heard and drops what was still to come.
    virtual void stop() = 0;
};

// The sound module's one entry: it makes the backend.
using CreateVoiceBackend = VoiceBackend *(const VoiceBackend::Report &report);
inline constexpr const char *CreateVoiceBackendSymbol = "ct_create_voice_backend";

} // namespace ct
