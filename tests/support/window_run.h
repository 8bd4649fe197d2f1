// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of the window program on a data folder, with its language window shown: shared by the
// tests of the window program. The languages are chosen as a user does, typed into the language
// window's boxes and OK clicked, or through the models' handlers, for a run that compares its
// models with another run on screen or watches only what the card window does.

#include "cardwindow/frmDUseFlash.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "start/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <utility>

struct WindowRun {
    enum class Way { Typed, ByModels };

    // The voice's sound comes from the factory; without one, from the sound module.
    explicit WindowRun(const std::filesystem::path &dataDir = CT_DATA_DIR, ct::Voice::Factory voice = {})
        : toolkit(dataDir), frontEnd(toolkit, std::move(voice))
    {
        frontEnd.start();
    }

    // The two languages set and OK: it fails the test unless the card window opens (and, typed,
    // shows).
    void chooseLanguages(const QString &speak, const QString &learn, Way way = Way::Typed)
    {
        if (way == Way::ByModels) {
            frontEnd.dispatch([this, speak, learn] {
                frontEnd.form1().cboDUlang.text = speak.toStdString();
                frontEnd.form1().cboD2Lang.text = learn.toStdString();
                frontEnd.form1().cmdDRip_Click();
            });
            QVERIFY(card());
            return;
        }
        QWidget *form1 = window(QStringLiteral("Form1"));
        QVERIFY(form1);
        QVERIFY(form1->isVisible());
        QCOMPARE(form1->windowTitle(), QStringLiteral("Select"));
        for (const auto &[name, text] : {std::pair {QStringLiteral("cboDUlang"), speak}, std::pair {QStringLiteral("cboD2Lang"), learn}}) {
            auto *combo = form1->findChild<QComboBox *>(name);
            QVERIFY(combo);
            QVERIFY(combo->lineEdit());
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), text);
            QCOMPARE(combo->currentText(), text);
        }
        auto *ok = form1->findChild<QPushButton *>(QStringLiteral("cmdDRip"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(card());
        QWidget *cardWindow = window(QStringLiteral("frmDUseFlash"));
        QVERIFY(cardWindow);
        QTRY_VERIFY(cardWindow->isVisible());
    }

    // The card window's models, once OK has opened it.
    ct::frmDUseFlash *card() { return frontEnd.form1().card.get(); }

    // The first top-level window of the given name.
    static QWidget *window(const QString &name)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (w->objectName() == name)
                return w;
        return nullptr;
    }

    ct::QtToolkit toolkit;
    ct::FrontEnd frontEnd;
};
