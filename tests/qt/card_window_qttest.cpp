// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's binding: real widgets, found by the names of their controls, driven with
// real key and mouse events.

#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

class CardWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void okOpensTheCardWindow();
    void nextWordShowsTheWordOnTheCard();
    void rightButtonHeldShowsTheTranslation();

private:
    static QWidget *window(const QString &name);
    template<class W>
    static W *control(const QString &windowName, const QString &name);
    void chooseLanguages(const QString &speak, const QString &learn);

    std::unique_ptr<ct::QtToolkit> m_toolkit;
    std::unique_ptr<ct::FrontEnd> m_frontEnd;
};

void CardWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void CardWindowTest::init()
{
    m_toolkit = std::make_unique<ct::QtToolkit>(CT_DATA_DIR);
    m_frontEnd = std::make_unique<ct::FrontEnd>(*m_toolkit);
    m_frontEnd->start();
}

void CardWindowTest::cleanup()
{
    m_frontEnd.reset();
    m_toolkit.reset();
}

QWidget *CardWindowTest::window(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->objectName() == name)
            return w;
    return nullptr;
}

template<class W>
W *CardWindowTest::control(const QString &windowName, const QString &name)
{
    QWidget *w = window(windowName);
    return w ? w->findChild<W *>(name) : nullptr;
}

void CardWindowTest::chooseLanguages(const QString &speak, const QString &learn)
{
    QWidget *form1 = window(QStringLiteral("Form1"));
    QVERIFY(form1);
    QVERIFY(form1->isVisible());
    QCOMPARE(form1->windowTitle(), QStringLiteral("Select"));
    for (const auto &[name, text] : {std::pair {QStringLiteral("cboDUlang"), speak}, std::pair {QStringLiteral("cboD2Lang"), learn}}) {
        auto *combo = control<QComboBox>(QStringLiteral("Form1"), name);
        QVERIFY(combo);
        QVERIFY(combo->lineEdit());
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
        QCOMPARE(combo->currentText(), text);
    }
    auto *ok = control<QPushButton>(QStringLiteral("Form1"), QStringLiteral("cmdDRip"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
}

void CardWindowTest::okOpensTheCardWindow()
{
    chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    QWidget *card = window(QStringLiteral("frmDUseFlash"));
    QVERIFY(card);
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(card->windowTitle(), QStringLiteral("Vocarta Demo!"));
    QVERIFY(!window(QStringLiteral("Form1"))->isVisible());
    QCOMPARE(m_frontEnd->form1().card->Text1.text, std::string("0"));
    QCOMPARE(m_frontEnd->form1().card->Text2.text, std::string("1"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    QVERIFY(next);
    QCOMPARE(next->text(), QStringLiteral("NEXT WORD"));
}

void CardWindowTest::nextWordShowsTheWordOnTheCard()
{
    chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *word = control<QLabel>(QStringLiteral("frmDUseFlash"), QStringLiteral("Label1"));
    QVERIFY(next && word);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(word->text(), QStringLiteral("WER"));
    QVERIFY(word->isVisible());
    QVERIFY(word->autoFillBackground());
    QCOMPARE(word->palette().color(QPalette::Window), QColor(255, 255, 149));
    // The card window took its working look: 12000 x 9000 twips.
    QCOMPARE(window(QStringLiteral("frmDUseFlash"))->frameGeometry().size(), QSize(800, 600));
}

void CardWindowTest::rightButtonHeldShowsTheTranslation()
{
    chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *word = control<QLabel>(QStringLiteral("frmDUseFlash"), QStringLiteral("Label1"));
    auto *translation = control<QLabel>(QStringLiteral("frmDUseFlash"), QStringLiteral("Label7"));
    QVERIFY(next && word && translation);
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(!translation->isVisible());

    QTest::mousePress(next, Qt::RightButton);
    QVERIFY(translation->isVisible());
    QCOMPARE(translation->text(), QStringLiteral("WHO"));
    QTest::mouseRelease(next, Qt::RightButton);
    QVERIFY(!translation->isVisible());
    QCOMPARE(word->text(), QStringLiteral("WER"));
}

QTEST_MAIN(CardWindowTest)
#include "card_window_qttest.moc"
