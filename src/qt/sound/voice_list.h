// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The speech service's list of voices, read straight from its socket: the speech library's own
// reading of it takes a second and more for the ten thousand voices espeak-ng has.

#include <QByteArray>
#include <QSet>

namespace ct
{

// Asks speech-dispatcher, on a connected socket, for its voices and reads the languages that
// have one: its reply is a line "249-<name>\t<language>\t<variant>" per voice and a last line
// "249 OK VOICE LIST SENT". Only the language itself counts, not its country or variant ("fr"
// for "fr-FR", "chr" for "chr-US-Qaaa-x-west"), in lower case. False for any other last line, a
// reply that ends before it, or a line too long to be a voice's.
bool readVoiceLanguages(int socket, QSet<QByteArray> &languages);

} // namespace ct
