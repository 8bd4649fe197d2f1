// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <deque>

namespace ct
{

// Gives back the window system's time to the keys a screen reader passes on. While an assistive
// technology listens to the keys, Qt's accessibility bridge holds each key back, asks the screen
// reader about it and then posts a copy to the window, and the copy has lost the X server's time
// of the key (it keeps the key code). Without it, a repeat of a held key cannot be told from a
// second keystroke by time. This object notes the time of each X key event as it comes in and
// writes it into the copy of the same key code and kind, before any widget sees the copy. The
// copies come in the order of their keys; a key the screen reader keeps for itself never comes,
// and its time is passed over. On Wayland nothing is noted and the copies keep no time; there
// Qt makes a held key's repeats itself and marks each as a repeat, and the copies keep the mark.
class KeyTimes : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit KeyTimes(QObject *parent);
    ~KeyTimes() override;
    KeyTimes(const KeyTimes &) = delete;
    KeyTimes &operator=(const KeyTimes &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct NativeKey {
        bool press;
        quint32 code;
        quint64 time;
    };
    std::deque<NativeKey> m_keys; // oldest first
};

} // namespace ct
