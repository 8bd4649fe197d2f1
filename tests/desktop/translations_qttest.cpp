// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a German session (run with LANG=de_DE.UTF-8) the stock buttons of MAKE LIST's input box are
// Qt's German ones, while the program's own prompt stays as the program has it. With
// CT_SCREENSHOT_DIR set, the input box is saved there as make-list-de.png.

#include "support/window_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stockButtonsSpeakTheUsersLanguage();
};

void TranslationsTest::stockButtonsSpeakTheUsersLanguage()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    QCOMPARE(QLocale().language(), QLocale::German);

    WindowRun run;
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash *opened = run.card();
    QVERIFY(opened);
    ct::frmDUseFlash &card = *opened;
    run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); });

    QStringList buttons;
    QString prompt;
    QTimer::singleShot(0, this, [&buttons, &prompt] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        prompt = dialog->labelText();
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        const QString dir = qEnvironmentVariable("CT_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            dialog->grab().save(QDir(dir).filePath(QStringLiteral("make-list-de.png")));
        dialog->reject();
    });
    QVERIFY(run.frontEnd.dispatch([&card] { card.click(card.cmdListn); }));
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
    QCOMPARE(prompt, QStringLiteral("How Many Words for This List?"));
}

QTEST_MAIN(TranslationsTest)
#include "translations_qttest.moc"
