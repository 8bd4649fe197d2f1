// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark desktop palette every text stays readable: each label, check box and help page
// heading is drawn at a contrast of at least 4.5:1 to its background (WCAG AA), measured on the
// widget's own pixels. With CT_SCREENSHOT_DIR set, the windows and the help page are saved there
// as PNG files (docs/ holds the ones the README shows).

#include "support/window_run.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QPalette>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{

// Adwaita's dark colours, as a GTK desktop in its dark style hands them to Qt.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2d, 0x2d, 0x2d), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1b, 0x1b, 0x1b));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    return p;
}

double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast between a picture's most frequent colour (its background) and the colour that
// stands out most from it (the ink of its text, or a check box's box).
double drawnContrast(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(back, it.key()));
    return best;
}

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
            return w;
    return nullptr;
}

void saveScreenshot(QWidget &widget, const char *file)
{
    const QString dir = qEnvironmentVariable("CT_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(widget.grab().save(QDir(dir).filePath(QString::fromUtf8(file))));
}

} // namespace

class DarkThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextReadsOnItsBackground();
};

void DarkThemeTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setPalette(darkPalette());
}

void DarkThemeTest::everyTextReadsOnItsBackground()
{
    WindowRun run;
    ct::FrontEnd &frontEnd = run.frontEnd;
    QWidget *form1 = window("Form1");
    QVERIFY(form1);
    saveScreenshot(*form1, "language-window-dark.png");

    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"), WindowRun::Way::ByModels);
    ct::frmDUseFlash *opened = run.card();
    QVERIFY(opened);
    ct::frmDUseFlash &card = *opened;
    QWidget *cards = window("frmDUseFlash");
    QVERIFY(cards);
    // The opening look, a card with its translation shown, and TAB's count while it is held.
    QStringList unreadable;
    const auto checkLabels = [&unreadable, cards](const char *when) {
        for (QLabel *label : cards->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const double ratio = drawnContrast(label->grab().toImage());
            if (ratio < 4.5)
                unreadable << QStringLiteral("%1 %2 (%3): %4:1").arg(QString::fromUtf8(when), label->objectName(), label->text()).arg(ratio, 0, 'f', 2);
        }
    };
    checkLabels("opening");
    frontEnd.dispatch([&card] { card.Check1.value = 1; });
    frontEnd.dispatch([&card] { card.click(card.cmdNextL); });
    QVERIFY(cards->findChild<QLabel *>(QStringLiteral("Label7"))->isVisible());
    checkLabels("card");
    saveScreenshot(*cards, "card-window-dark.png");
    frontEnd.dispatch([&card] { card.mouseDown(card.cmdTabber, 1); });
    QVERIFY(cards->findChild<QLabel *>(QStringLiteral("Label8"))->isVisible());
    checkLabels("tab held");
    frontEnd.dispatch([&card] { card.mouseUp(card.cmdTabber, 1); });
    for (QCheckBox *box : cards->findChildren<QCheckBox *>()) {
        const double ratio = drawnContrast(box->grab().toImage());
        if (ratio < 4.5)
            unreadable << QStringLiteral("%1: %2:1").arg(box->objectName()).arg(ratio, 0, 'f', 2);
    }

    // The help page's headings, in the colours the page gives them.
    QTimer::singleShot(0, this, [] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(QStringLiteral("P"));
            dialog->accept();
        }
    });
    QVERIFY(frontEnd.dispatch([&card] { card.click(card.cmdOpenItem); }));
    auto *viewer = cards->findChild<QTextEdit *>(QStringLiteral("RichTextBox1"));
    QVERIFY(viewer && viewer->isVisible());
    saveScreenshot(*cards, "help-page-dark.png");
    const QImage page = viewer->viewport()->grab().toImage();
    int headings = 0;
    for (QTextBlock block = viewer->document()->begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat format = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
        if (format.fontWeight() < QFont::Bold || block.text().trimmed().isEmpty())
            continue;
        const QRect rect = viewer->document()->documentLayout()->blockBoundingRect(block).toAlignedRect() & page.rect();
        if (rect.height() < 4)
            continue; // below the visible part of the page
        ++headings;
        const double ratio = drawnContrast(page.copy(rect));
        if (ratio < 4.5)
            unreadable << QStringLiteral("heading %1: %2:1").arg(block.text()).arg(ratio, 0, 'f', 2);
    }
    QVERIFY(headings >= 2);
    QCOMPARE(unreadable, QStringList());
}

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_qttest.moc"
