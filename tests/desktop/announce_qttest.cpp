// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader hears of every new word and translation on the card: the card labels' names
// change with what they show, and each change is sent on as one name-change event. Needs a
// running accessibility bus (with_accessibility_bus.sh), since Qt sends events only while an
// assistive technology can listen.

#include "support/window_run.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include <utility>
#include <vector>

namespace
{

std::vector<std::pair<QString, QAccessible::Event>> announced;

void recordAnnouncement(QAccessibleEvent *event)
{
    if (event->object())
        announced.emplace_back(event->object()->objectName(), event->type());
}

int nameChanges(const char *control)
{
    int n = 0;
    for (const auto &[name, type] : announced)
        n += name == QString::fromUtf8(control) && type == QAccessible::NameChanged ? 1 : 0;
    return n;
}

int shows(const char *control)
{
    int n = 0;
    for (const auto &[name, type] : announced)
        n += name == QString::fromUtf8(control) && type == QAccessible::ObjectShow ? 1 : 0;
    return n;
}

// What a screen reader reads of the notification that carries the news: its role and name.
QString notification()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmDUseFlash"))
            if (auto *announcer = w->findChild<QWidget *>(QStringLiteral("announcer"))) {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(announcer);
                return accessible->role() == QAccessible::Notification ? accessible->text(QAccessible::Name) : QStringLiteral("not a notification");
            }
    return {};
}

QString accessibleName(const char *control)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmDUseFlash"))
            if (auto *label = w->findChild<QLabel *>(QString::fromUtf8(control)))
                return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    return {};
}

} // namespace

class AnnounceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cardChangesAreAnnounced();
};

void AnnounceTest::cardChangesAreAnnounced()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    // The bridge to the accessibility bus comes up once the event loop has run a little; on a
    // busy machine, under the sanitizers, that took more than 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60000);

    WindowRun run;
    ct::FrontEnd &frontEnd = run.frontEnd;
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash *opened = run.card();
    QVERIFY(opened);
    ct::frmDUseFlash &card = *opened;
    QAccessible::installUpdateHandler(recordAnnouncement);

    frontEnd.dispatch([&card] { card.click(card.cmdNextL); });
    QCOMPARE(nameChanges("Label1"), 1);
    QCOMPARE(accessibleName("Label1"), QStringLiteral("Word: WER"));
    // Each new card is shown as a notification named with its text, which Orca 43 speaks.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(shows("announcer"), 1);
    QCOMPARE(notification(), QStringLiteral("WER"));
#endif
    QCOMPARE(nameChanges("Label7"), 0); // the translation stays hidden

    frontEnd.dispatch([&card] { card.mouseDown(card.cmdNextL, 2); });
    QCOMPARE(nameChanges("Label7"), 1);
    QCOMPARE(accessibleName("Label7"), QStringLiteral("Translation: WHO"));
    frontEnd.dispatch([&card] { card.mouseUp(card.cmdNextL, 2); });
    QCOMPARE(nameChanges("Label7"), 2);
    QCOMPARE(accessibleName("Label7"), QStringLiteral("Translation"));

    frontEnd.dispatch([&card] { card.click(card.cmdNextL); });
    QCOMPARE(nameChanges("Label1"), 2);
    QCOMPARE(accessibleName("Label1"), QStringLiteral("Word: WAS"));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(shows("announcer"), 3);
    QCOMPARE(notification(), QStringLiteral("WAS"));
#endif
    QAccessible::installUpdateHandler(nullptr);
}

QTEST_MAIN(AnnounceTest)
#include "announce_qttest.moc"
