// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace ct
{

// Tells a screen reader a short text once, such as the new word on the card. Orca speaks the
// name changes only of the object with the focus, and none of labels; what it does speak is an
// object of the notification role that becomes visible. So the announcer is such an object,
// hidden and shown again with each new text; it is one pixel behind the card and never seen.
// Built against Qt 6.8 or later, Qt's own announcement event says the text instead.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);
    // The last text announced.
    const QString &text() const { return m_text; }

Q_SIGNALS:
    void announced(const QString &text);

private:
    QString m_text;
};

} // namespace ct
