// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/key_times.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <algorithm>

namespace ct
{

namespace
{

// A copy can come seconds after its key: the screen reader may hold a whole burst of keys and
// answer for them at once. A time noted longer ago than this before the newest belongs to a key
// whose copy never came (no screen reader listened then).
constexpr quint64 KeptMilliseconds = 30000;
// Far more keys than a burst holds: a key held for seconds repeats 25 times a second.
constexpr std::size_t MostKeys = 1024;

} // namespace

KeyTimes::KeyTimes(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
}

KeyTimes::~KeyTimes()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(this);
        app->removeEventFilter(this);
    }
}

bool KeyTimes::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    const quint64 time = key->time;
    std::erase_if(m_keys, [time](const NativeKey &k) { return k.time + KeptMilliseconds < time; });
    if (m_keys.size() >= MostKeys)
        m_keys.pop_front();
    m_keys.push_back({type == XCB_KEY_PRESS, key->detail, time});
    return false;
}

// A key the window system delivers itself carries its time; a copy posted by the bridge has
// none, and gets the time of the oldest key of its code and kind not yet matched. The copies
// come in the order of their keys, so the keys before that one will bring no copy: the screen
// reader kept them, or they came while none listened.
bool KeyTimes::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) && !event->spontaneous()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const quint32 code = key->nativeScanCode();
        if (key->timestamp() == 0 && code != 0) {
            const auto noted = std::find_if(m_keys.begin(), m_keys.end(), [press, code](const NativeKey &k) { return k.press == press && k.code == code; });
            if (noted != m_keys.end()) {
                key->setTimestamp(noted->time);
                m_keys.erase(m_keys.begin(), noted + 1);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ct
