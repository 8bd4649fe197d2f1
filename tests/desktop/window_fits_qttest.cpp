// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card window on the screen it is on, under a window manager, at the screen size and scale
// window_fits_check.sh gives: its whole frame lies in the screen's available area and every
// control in the window, in the opening look, after NEXT WORD and with the help page open. Where
// the working size fits the screen, every control has its model's place exactly and NEXT WORD
// gives the frame its model's size; where it does not, the window and every control shrink by
// one scale and NEXT WORD still centres the window. The box that says the data folder is missing
// comes up over the language window.

#include "cardwindow/frmDUseFlash.h"
#include "qt/control_widgets.h"
#include "qt/qt_toolkit.h"
#include "support/window_run.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <variant>

namespace
{

enum class Stage { Opening, NextWord, HelpPage };

} // namespace

Q_DECLARE_METATYPE(Stage)

class WindowFitsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowAndControlsFit_data();
    void windowAndControlsFit();
    void missingDataBoxOpensOverTheLanguageWindow();
};

void WindowFitsTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"), "runs on an X server with a window manager");
}

void WindowFitsTest::windowAndControlsFit_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("opening") << Stage::Opening;
    QTest::newRow("after NEXT WORD") << Stage::NextWord;
    QTest::newRow("help page open") << Stage::HelpPage;
}

void WindowFitsTest::windowAndControlsFit()
{
    QFETCH(Stage, stage);
    WindowRun run;
    run.chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    ct::frmDUseFlash &card = *run.card();
    QWidget *window = WindowRun::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    const QSize working(ct::toPixels(ct::WorkingWindow.width), ct::toPixels(ct::WorkingWindow.height));
    const bool fits = working.width() <= available.width() && working.height() <= available.height();
    // The window manager frames the window before the user clicks in it.
    QTRY_VERIFY2_WITH_TIMEOUT(window->frameGeometry().size() != window->size(), "the window manager frames the window", 20000);
    if (stage != Stage::Opening)
        run.frontEnd.dispatch([&card] { card.click(card.cmdNextL); });
    if (stage == Stage::HelpPage) {
        // HELP asks which page: the program's.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                dialog->setTextValue(QStringLiteral("P"));
                dialog->accept();
            }
        });
        answer.start(50);
        run.frontEnd.dispatch([&card] { card.click(card.cmdOpenItem); });
        QVERIFY(card.RichTextBox1.visible);
    }

    // The window settles in its place.
    QTRY_VERIFY_WITH_TIMEOUT(available.contains(window->frameGeometry()), 20000);
    QTest::qWait(300);
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame),
        qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(available.width())
                       .arg(available.height())));
    if (stage != Stage::Opening) {
        // NEXT WORD centres the window on the screen.
        const QPoint off = frame.center() - window->screen()->geometry().center();
        QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2, qPrintable(QStringLiteral("frame centre off by %1, %2").arg(off.x()).arg(off.y())));
        // Within the pixel a fractional scale rounds the frame by.
        if (fits)
            QVERIFY2(std::abs(frame.width() - working.width()) <= 1 && std::abs(frame.height() - working.height()) <= 1,
                qPrintable(QStringLiteral("frame %1x%2").arg(frame.width()).arg(frame.height())));
        else
            QVERIFY(frame.width() < working.width() && frame.height() < working.height());
    }

    // Every control's place is its model's, all shrunk by one scale where the window shrinks:
    // the card image's. A control that lies in the window at full size lies in it shrunk (the
    // card image reaches above the window at any size).
    const double across = std::min(available.width() / double(working.width()), available.height() / double(working.height()));
    auto *image = window->findChild<QWidget *>(QStringLiteral("Image1"));
    QVERIFY(image);
    const int imageWidth = ct::pixelRect(card.Image1).width();
    const double scale = double(image->width()) / imageWidth;
    QVERIFY2(fits ? scale == 1 : scale < 1 && scale <= across + 1.0 / imageWidth, qPrintable(QStringLiteral("scale %1").arg(scale)));
    int controls = 0;
    for (const ct::ConstNamedControl &named : std::as_const(card).controls()) {
        const ct::Control &model = *std::visit([](const auto *c) -> const ct::Control * { return c; }, named.control);
        const QString name = QString::fromUtf8(named.name.data(), static_cast<qsizetype>(named.name.size()));
        auto *widget = window->findChild<QWidget *>(name);
        if (!widget || !widget->isVisible())
            continue;
        ++controls;
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QRect unscaled = ct::pixelRect(model);
        const QRect fullSize(QPoint(0, 0), QSizeF(QSizeF(window->size()) / scale).toSize());
        if (fullSize.adjusted(-1, -1, 1, 1).contains(unscaled))
            QVERIFY2(window->rect().contains(place), qPrintable(name + QStringLiteral(" runs out of the window")));
        if (fits) {
            QCOMPARE(widget->geometry(), unscaled);
            continue;
        }
        for (const auto &[shown, modelled] : {std::pair {widget->x(), unscaled.x()}, std::pair {widget->y(), unscaled.y()},
                 std::pair {widget->width(), unscaled.width()}, std::pair {widget->height(), unscaled.height()}})
            QVERIFY2(
                std::abs(shown - modelled * scale) <= 1.5, qPrintable(name + QStringLiteral(": %1 for %2 at scale %3").arg(shown).arg(modelled).arg(scale)));
        // Its caption is drawn at the same scale.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            QVERIFY2(
                std::abs(label->font().pointSizeF() - ct::qtFont(static_cast<const ct::Label &>(model).font()).pointSizeF() * scale) < 0.5, qPrintable(name));
    }
    QVERIFY(controls > 5);
}

// The box that says the data folder is missing comes up centred on the language window, where
// the window manager put that window.
void WindowFitsTest::missingDataBoxOpensOverTheLanguageWindow()
{
    WindowRun run {std::filesystem::path()};
    QWidget *form1 = WindowRun::window(QStringLiteral("Form1"));
    QVERIFY(form1);
    QWidget *box = nullptr;
    QTRY_VERIFY((box = QApplication::activeModalWidget()) != nullptr);
    QCOMPARE(box->objectName(), QStringLiteral("dataFolderMissing"));
    const auto offCentre = [&] {
        const QPoint off = box->frameGeometry().center() - form1->frameGeometry().center();
        return std::max(std::abs(off.x()), std::abs(off.y()));
    };
    QTRY_VERIFY_WITH_TIMEOUT(form1->frameGeometry().size() != form1->size() && offCentre() <= 2, 20000);
    QTest::qWait(300);
    QVERIFY2(offCentre() <= 2,
        qPrintable(QStringLiteral("box at %1,%2, language window at %3,%4")
                       .arg(box->frameGeometry().x())
                       .arg(box->frameGeometry().y())
                       .arg(form1->frameGeometry().x())
                       .arg(form1->frameGeometry().y())));
    box->close();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WindowFitsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_fits_qttest.moc"
