// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

namespace ct
{

namespace
{

QAccessibleInterface *notificationAccessible(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QStringLiteral("ct::Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    // Only a screen reader that listens hears it; for nobody, the show and hide would cost every
    // new card their time.
    if (QAccessible::isActive()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAnnouncementEvent event(parentWidget(), text);
        QAccessible::updateAccessibility(&event);
#else
        // A notification is read by its name as it is shown.
        hide();
        setAccessibleName(text);
        show();
        lower();
#endif
    }
    Q_EMIT announced(text);
}

} // namespace ct
