// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/sound/voice_list.h"

#include <QList>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace ct
{

namespace
{

// A reply that long without a line's end is no list.
constexpr qsizetype LongestVoiceLine = 64 * 1024;

} // namespace

// False can leave part of the list in the set, so the set counts only on true.
bool readVoiceLanguages(int socket, QSet<QByteArray> &languages)
{
    static constexpr char ask[] = "LIST SYNTHESIS_VOICES\r\n";
    // Without MSG_NOSIGNAL, a service that had hung up would raise SIGPIPE, which by default ends
    // the program.
    if (::send(socket, ask, sizeof ask - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof ask - 1))
        return false;
    QByteArray reply;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(socket, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is also what the shutdown in endVoiceList brings about, which lets its join return.
        if (got <= 0)
            return false;
        reply.append(buffer, got);
        qsizetype start = 0;
        for (qsizetype end; (end = reply.indexOf('\n', start)) >= 0; start = end + 1) {
            const QByteArray line = reply.mid(start, end - start).trimmed();
            // A hyphen after the code means more lines follow; "249 " ends a whole list.
            if (line.size() < 4 || line[3] != '-')
                return line.startsWith("249 ");
            const QList<QByteArray> fields = line.mid(4).split('\t');
            // From "249-Anna\tde-AT\tnone" the second field gives "de".
            if (fields.size() >= 2)
                languages.insert(fields[1].split('-').front().toLower());
        }
        // The unfinished last line stays for the next read to complete.
        reply.remove(0, start);
        if (reply.size() > LongestVoiceLine)
            return false;
    }
}

} // namespace ct
