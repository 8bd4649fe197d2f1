// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's binding: real widgets, found by the names of their controls, driven with
// real key and mouse events.

#include "cardwindow/card_layout.h"
#include "platform/paths.h"
#include "qt/announcer.h"
#include "qt/card_palette.h"
#include "qt/control_widgets.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "start/language_layout.h"
#include "support/window_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Qt Test calls the private slots by itself. For each test, and for each row its _data slot gives,
// it runs init, the test and cleanup, so every row starts with a program of its own. Some tests
// drive that program through its widgets or through frontEnd.dispatch; others build a single
// widget and leave m_run alone. The helpers window and control find widgets by the names of their
// controls.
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
    void buttonReportsItsEvents_data();
    void buttonReportsItsEvents();
    void tabOrderFollowsTheControls();
    void widgetsFollowTheLayout();
    void cardShowsItsBitmap();
    void pictureShowsItsFile_data();
    void pictureShowsItsFile();
    void windowMovedByTheUserIsReadBack();
    void userChangesReachTheModels();
    void timerRunsOnlyWithAnInterval_data();
    void timerRunsOnlyWithAnInterval();
    void noEventRunsWhileADialogIsOpen();
    void closeBoxesEndTheRun_data();
    void closeBoxesEndTheRun();
    void escapeKeepsTheCardWindow();
    void picturesAreReadWithinBounds_data();
    void picturesAreReadWithinBounds();
    void aNewCardOnScreenMatchesAWholePaint();
    void cardChangesOnScreenMatchAWholePaint_data();
    void cardChangesOnScreenMatchAWholePaint();
    void aCardShowsItsBitmapStretchedWhole_data();
    void aCardShowsItsBitmapStretchedWhole();
    void aCardPaintedInPiecesEqualsItsWholePaint();
    void theCardAfterTheShownOneIsMadeReady();
    void theSecondCardRepaintsOnlyWhatChanged();
    void aClickIsPaintedWithTheButtonLetGo();
    void widgetsShowTheirModelsAfterEveryEvent_data();
    void widgetsShowTheirModelsAfterEveryEvent();
    void aScreenReaderHearsWhatTheCardShows();

private:
    static QWidget *window(const QString &name);
    template<class W>
    static W *control(const QString &windowName, const QString &name);

    // Holds the running program between init and cleanup. Pointers taken from window or control
    // are good only for the test that took them.
    std::unique_ptr<WindowRun> m_run;
};

// Runs once, before the first test. Test mode sends the standard folders to places of their own,
// away from the user's settings. The tests close windows again and again in one application, which
// must not quit when the last of them goes.
void CardWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

// Runs before every test and every data row, so ticked boxes, counters and window places do not
// carry over.
void CardWindowTest::init()
{
    m_run = std::make_unique<WindowRun>();
}

// Also runs after a failed test. The old program must go here: if init replaced it, the new one
// would be built first, and for a moment two sets of windows would bear the same names.
void CardWindowTest::cleanup()
{
    m_run.reset();
}

// Searches hidden windows too, which lets a test ask for Form1 after it has been put away. Gives
// null when no window has the name.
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
    // The search goes down through frames as well. It gives null when the window is missing, the
    // name is unknown, or the widget is not a W, so tests check the pointer before using it.
    QWidget *w = window(windowName);
    return w ? w->findChild<W *>(name) : nullptr;
}

void CardWindowTest::okOpensTheCardWindow()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    QWidget *card = window(QStringLiteral("frmDUseFlash"));
    QVERIFY(card);
    // Showing a window may take a few turns of the event loop, so this waits instead of looking
    // once.
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(card->windowTitle(), QStringLiteral("Vocarta Demo!"));
    QVERIFY(!window(QStringLiteral("Form1"))->isVisible());
    // The chosen languages reach the card as numbers counted from zero: English is 0 and German is
    // 1.
    QCOMPARE(m_run->frontEnd.form1().card->Text1.text, std::string("0"));
    QCOMPARE(m_run->frontEnd.form1().card->Text2.text, std::string("1"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    QVERIFY(next);
    QCOMPARE(next->text(), QStringLiteral("NEXT WORD"));
}

void CardWindowTest::nextWordShowsTheWordOnTheCard()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *word = control<QLabel>(QStringLiteral("frmDUseFlash"), QStringLiteral("Label1"));
    QVERIFY(next && word);
    QTest::mouseClick(next, Qt::LeftButton);
    // Label1 shows the word of the language being learned, so the first German word is expected,
    // not the English WHO.
    QCOMPARE(word->text(), QStringLiteral("WER"));
    QVERIFY(word->isVisible());
    // A label paints its palette's window colour only when it fills its own background. Without
    // this flag the colour checked next could be right and still not be seen.
    QVERIFY(word->autoFillBackground());
    QCOMPARE(word->palette().color(QPalette::Window), QColor(255, 255, 149));
    // The card window took its working look: 12000 x 9000 twips.
    QCOMPARE(window(QStringLiteral("frmDUseFlash"))->frameGeometry().size(), QSize(800, 600));
}

void CardWindowTest::rightButtonHeldShowsTheTranslation()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *word = control<QLabel>(QStringLiteral("frmDUseFlash"), QStringLiteral("Label1"));
    auto *translation = control<QLabel>(QStringLiteral("frmDUseFlash"), QStringLiteral("Label7"));
    QVERIFY(next && word && translation);
    // The first card is made with the left button; only then is there a word to translate.
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(!translation->isVisible());

    // Press and release are sent apart, because the translation is to be seen just between them. A
    // whole click would be over before anything could be checked.
    QTest::mousePress(next, Qt::RightButton);
    QVERIFY(translation->isVisible());
    QCOMPARE(translation->text(), QStringLiteral("WHO"));
    QTest::mouseRelease(next, Qt::RightButton);
    QVERIFY(!translation->isVisible());
    // Looking at the translation must not move on to another word.
    QCOMPARE(word->text(), QStringLiteral("WER"));
}

void CardWindowTest::buttonReportsItsEvents_data()
{
    QTest::addColumn<int>("input"); // a mouse button, or 0 for the Space key
    QTest::addColumn<QStringList>("events");
    // The numbers are Qt's own button values: left 1, right 2, middle 4. Only the left button also
    // makes a click, and it comes after the release.
    QTest::newRow("left_click") << int(Qt::LeftButton) << QStringList {QStringLiteral("down 1"), QStringLiteral("up 1"), QStringLiteral("click")};
    QTest::newRow("right_click") << int(Qt::RightButton) << QStringList {QStringLiteral("down 2"), QStringLiteral("up 2")};
    QTest::newRow("middle_click") << int(Qt::MiddleButton) << QStringList {QStringLiteral("down 4"), QStringLiteral("up 4")};
    // The keyboard works the button without any mouse, so a click must come with no down or up
    // before it.
    QTest::newRow("space_key") << 0 << QStringList {QStringLiteral("click")};
}

void CardWindowTest::buttonReportsItsEvents()
{
    QFETCH(int, input);
    QFETCH(QStringList, events);
    // The button is tested on its own, outside the card window, so nothing but its signals is
    // involved.
    ct::EventButton button(QStringLiteral("NEXT WORD"));
    button.resize(120, 60);
    button.show();
    QStringList seen;
    // The three connections write to one list, so the comparison at the end checks the order of
    // the signals as well as their number.
    connect(&button, &ct::EventButton::mouseDown, &button, [&seen](int n) { seen << QStringLiteral("down %1").arg(n); });
    connect(&button, &ct::EventButton::mouseUp, &button, [&seen](int n) { seen << QStringLiteral("up %1").arg(n); });
    connect(&button, &QPushButton::clicked, &button, [&seen] { seen << QStringLiteral("click"); });
    if (input == 0) {
        // Focus is given before the key, as for a user who has reached the button with Tab.
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
    } else {
        QTest::mouseClick(&button, static_cast<Qt::MouseButton>(input));
    }
    QCOMPARE(seen, events);
}

namespace
{

QString nameOf(std::string_view name)
{
    // A string_view need not end in a zero byte, so its length is passed along with its data.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Every row of a window's layout has its widget: named after the control, a child of its frame's
// widget, stacked over the rows before it, in the Tab chain exactly when its row puts it there,
// and described to a screen reader as the row says.
template<class Row, std::size_t N>
void checkWidgetsOf(QWidget &window, const std::array<Row, N> &layout)
{
    // Collects the widgets in row order for the stacking check below. A failed check in this
    // helper leaves the helper, not the test that called it; the test is still marked as failed.
    std::vector<QWidget *> made;
    for (const Row &row : layout) {
        auto *widget = window.findChild<QWidget *>(nameOf(row.name));
        // A timer is no QWidget, so the first search finds nothing for its row. The row must then
        // have a QTimer of that name, and the checks on parent, description and focus do not
        // apply.
        if (!widget) {
            QVERIFY2(window.findChild<QTimer *>(nameOf(row.name)), qPrintable(nameOf(row.name)));
            continue;
        }
        // A row without a frame belongs to the window itself. The frame is looked up by name, so
        // it must have been made before its children can be checked.
        QWidget *parent = row.frame.empty() ? &window : window.findChild<QWidget *>(nameOf(row.frame));
        QVERIFY2(parent && widget->parentWidget() == parent, qPrintable(nameOf(row.name)));
        QCOMPARE(widget->accessibleDescription(), nameOf(row.description));
        // The row and the widget must agree both ways: a control with a Tab place takes Tab focus,
        // and one marked NoTab does not.
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), row.tab != ct::NoTab);
        made.push_back(widget);
    }
    // A parent lists its children bottom first.
    for (std::size_t i = 1; i < made.size(); ++i) {
        // Each widget is compared with all before it, but only those with the same parent, since
        // stacking order has a meaning among siblings alone.
        for (std::size_t j = 0; j < i; ++j) {
            if (made[i]->parentWidget() != made[j]->parentWidget())
                continue;
            const QObjectList &siblings = made[i]->parentWidget()->children();
            QVERIFY2(
                siblings.indexOf(made[j]) < siblings.indexOf(made[i]), qPrintable(made[j]->objectName() + QStringLiteral(" over ") + made[i]->objectName()));
        }
    }
}

// The names of a layout's controls in the order of their Tab places.
template<class Row, std::size_t N>
QStringList tabChainOf(const std::array<Row, N> &layout)
{
    // Pointers into the layout are sorted, so no row is copied and the layout itself keeps its
    // order. Tab places have to differ, as std::sort promises no order between equal ones.
    std::vector<const Row *> chain;
    for (const Row &row : layout)
        if (row.tab != ct::NoTab)
            chain.push_back(&row);
    std::sort(chain.begin(), chain.end(), [](const Row *a, const Row *b) { return a->tab < b->tab; });
    QStringList names;
    for (const Row *row : chain)
        names << nameOf(row->name);
    return names;
}

// How far two pictures of one size lie apart: the mean difference of their colour channels.
double distance(const QImage &a, const QImage &b)
{
    // In this format each pixel is one QRgb, which the row pointers below rely on. The loops run
    // over the first picture's size, so the second must be at least as large, and neither may be
    // empty.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    // Three channels per pixel make this a mean from 0 to 255: equal pictures give 0, and all
    // black against all white gives 765 / 3 = 255.
    return sum / (3.0 * x.width() * x.height());
}

// A card bitmap painted smoothly over a whole box of the given size.
QImage stretchedWhole(int id, QSize size)
{
    QImage stretched(size, QImage::Format_RGB32);
    stretched.fill(Qt::black);
    QPainter painter(&stretched);
    // Without this hint the painter would pick the nearest pixel instead of blending neighbours,
    // and the exact comparison with the card's own stretching would not hold.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(stretched.rect(), QImage(QStringLiteral(":/cards/%1.bmp").arg(id)));
    // Painting must be finished before the picture is returned and read.
    painter.end();
    return stretched;
}

// The card bitmap a picture of the card image looks most like.
int nearestCard(const QImage &shown)
{
    int nearest = 0;
    // Starts far above the largest possible distance of 255, so the first card is taken at once.
    // On a tie the lower id stays, because a later card must be strictly nearer.
    double best = 1e9;
    for (int id = 101; id <= 106; ++id) {
        const double d = distance(shown, stretchedWhole(id, shown.size()));
        if (d < best) {
            best = d;
            nearest = id;
        }
    }
    return nearest;
}

} // namespace

void CardWindowTest::tabOrderFollowsTheControls()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    // The help page follows HELP; Tab passes over it while it is closed.
    const QStringList expected = tabChainOf(ct::CardLayout);
    // Fixes the number of stops as well, so a control that loses its Tab place in the layout is
    // noticed even though the widgets would follow the layout.
    QCOMPARE(expected.size(), 13);
    QWidget *card = window(QStringLiteral("frmDUseFlash"));
    QWidget *w = card->findChild<QWidget *>(expected.front());
    QVERIFY(w);
    QStringList chain;
    // The focus chain is a ring through all the window's widgets. The inner loop passes over those
    // Tab would skip and halts at the window itself, so a chain with too few stops puts the
    // window's own name in the list and fails, instead of going round without end.
    for (int i = 0; i < expected.size(); ++i) {
        chain << w->objectName();
        do
            w = w->nextInFocusChain();
        while (w != card && !(w->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(chain, expected);
}

void CardWindowTest::widgetsFollowTheLayout()
{
    QWidget *form1 = window(QStringLiteral("Form1"));
    QVERIFY(form1);
    // The language window is checked as it first opens, before a choice has been made in it.
    checkWidgetsOf(*form1, ct::LanguageLayout);
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    QWidget *card = window(QStringLiteral("frmDUseFlash"));
    QVERIFY(card);
    checkWidgetsOf(*card, ct::CardLayout);
    // Before the first card, every widget stands where its model opens.
    for (const ct::NamedControl &c : m_run->frontEnd.form1().card->controls()) {
        // A control is held as a pointer to its own type. The visit turns each of them into a
        // pointer to the shared base, where place and size can be read. The timer has no widget
        // and is passed over below.
        const ct::Control &model = *std::visit([](auto *m) -> const ct::Control * { return m; }, c.control);
        if (auto *widget = card->findChild<QWidget *>(nameOf(c.name)))
            QCOMPARE(widget->geometry(), ct::pixelRect(model));
    }
}

// Each NEXT WORD moves the card on to the next of the six bitmaps; the screen shows that bitmap.
void CardWindowTest::cardShowsItsBitmap()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *image = control<ct::CardImage>(QStringLiteral("frmDUseFlash"), QStringLiteral("Image1"));
    QVERIFY(next && image);
    // Before the first click the image holds no card, which is shown by 0.
    QCOMPARE(image->bitmap(), 0);
    const ct::frmDUseFlash &model = *m_run->frontEnd.form1().card;
    QList<int> shown;
    for (int click = 0; click < 6; ++click) {
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(image->bitmap(), model.Image1.bitmap);
        // Looks at the painted pixels and not only at the number: a widget that kept the right id
        // but painted another card would pass the line above and fail here.
        shown << nearestCard(image->grab().toImage());
        QCOMPARE(shown.back(), model.Image1.bitmap);
    }
    // Six clicks from a fresh start must show each card once, in order.
    QCOMPARE(shown, (QList<int> {101, 102, 103, 104, 105, 106}));
}

void CardWindowTest::pictureShowsItsFile_data()
{
    QTest::addColumn<QString>("learn");
    QTest::newRow("russian") << QStringLiteral("Russian");
    QTest::newRow("cherokee") << QStringLiteral("Cherokee");
}

// The word picture shows the file its model names, at the file's own size.
void CardWindowTest::pictureShowsItsFile()
{
    QFETCH(QString, learn);
    m_run->chooseLanguages(QStringLiteral("English"), learn);
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *view = control<ct::PictureView>(QStringLiteral("frmDUseFlash"), QStringLiteral("Picture1"));
    QVERIFY(next && view);
    // No picture is loaded before the first card, so what is measured later comes from the click.
    QVERIFY(view->pictureSize().isEmpty());
    QTest::mouseClick(next, Qt::LeftButton);
    const ct::PictureBox &model = m_run->frontEnd.form1().card->Picture1;
    QVERIFY(model.loaded() && view->isVisible());
    // The model keeps the path as a Windows install path. It has to be mapped onto the data folder
    // before the file can be opened here.
    const auto file = ct::mapInstallPath(CT_DATA_DIR, model.file());
    QVERIFY(file);
    const QImage picture = QImage(QString::fromStdString(file->string())).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    QCOMPARE(view->pictureSize(), picture.size());
    // The model measures in twips and the file in pixels. At 15 twips to a pixel, a picture 100
    // pixels wide makes a box of 1500.
    QCOMPARE(QSize(model.width, model.height), picture.size() * ct::TwipsPerPixel);
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The view may be larger than its picture, so only the part from the top left corner is
    // compared. Both sides are in the same format, which makes the comparison one of exact pixels.
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), picture.size())), picture);
}

// The user moves the card window away; the program learns of it, so the next NEXT WORD brings
// the window back to the middle of the screen.
void CardWindowTest::windowMovedByTheUserIsReadBack()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    QWidget *card = window(QStringLiteral("frmDUseFlash"));
    QVERIFY(next && card);
    // The first click puts the window in the middle of the screen; that place is the one it must
    // return to later.
    QTest::mouseClick(next, Qt::LeftButton);
    const QPoint centred = card->frameGeometry().topLeft();
    const ct::Window &model = m_run->frontEnd.form1().card->window;
    QCOMPARE(QPoint(model.left, model.top), centred * ct::TwipsPerPixel);

    const QPoint moved = centred + QPoint(40, 30);
    // The window system may carry out the move later, so the next line waits for it before the
    // program is asked.
    card->move(moved);
    QTRY_COMPARE(card->frameGeometry().topLeft(), moved);
    // An event that does nothing is enough for the window's place to be read into the model: 40
    // and 30 pixels make 600 and 450 twips more.
    QVERIFY(m_run->frontEnd.dispatch([] {}));
    QCOMPARE(QPoint(model.left, model.top), moved * ct::TwipsPerPixel);
    // Taking the place in must not also push the old one out again, which would pull the window
    // back under the user's hand.
    QCOMPARE(card->frameGeometry().topLeft(), moved);

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(card->frameGeometry().topLeft(), centred);
}

void CardWindowTest::userChangesReachTheModels()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    ct::frmDUseFlash &model = *m_run->frontEnd.form1().card;
    auto *check1 = control<QCheckBox>(QStringLiteral("frmDUseFlash"), QStringLiteral("Check1"));
    auto *slider = control<QSlider>(QStringLiteral("frmDUseFlash"), QStringLiteral("Slider1"));
    QVERIFY(check1 && slider);
    QTest::mouseClick(check1, Qt::LeftButton);
    // The model holds a number, not a truth value: 1 for ticked and 0 for not. The second click
    // checks the way back.
    QCOMPARE(model.Check1.value, 1);
    QTest::mouseClick(check1, Qt::LeftButton);
    QCOMPARE(model.Check1.value, 0);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    // The model is compared with the widget, not with a fixed number, so the size of a key step is
    // left to the slider. The next check makes sure that the value is not 0.
    QCOMPARE(model.Slider1.value(), slider->value());
    QVERIFY(model.Slider1.value() >= 1);
}

void CardWindowTest::timerRunsOnlyWithAnInterval_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("running");
    QTest::newRow("enabled_with_interval") << true << 714 << true;
    // A QTimer with interval 0 would fire on every turn of the event loop. Here 0 has to mean that
    // no ticks come, so the timer must be stopped though it is enabled.
    QTest::newRow("enabled_interval_zero") << true << 0 << false;
    QTest::newRow("disabled_with_interval") << false << 714 << false;
}

void CardWindowTest::timerRunsOnlyWithAnInterval()
{
    QFETCH(bool, enabled);
    QFETCH(int, interval);
    QFETCH(bool, running);
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *timer = window(QStringLiteral("frmDUseFlash"))->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive()); // the card window opens with interval 0
    ct::frmDUseFlash &model = *m_run->frontEnd.form1().card;
    // The change is made inside an event, because the widgets are brought into line with their
    // models when an event has run. A change to the model alone would not reach the QTimer.
    m_run->frontEnd.dispatch([&model, enabled, interval] {
        model.Timer1.enabled = enabled;
        model.Timer1.interval = interval;
    });
    QCOMPARE(timer->isActive(), running);
    if (running)
        QCOMPARE(timer->interval(), interval);
}

void CardWindowTest::noEventRunsWhileADialogIsOpen()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    bool droppedInside = false;
    bool ranInside = false;
    // Begins with a text that is neither empty nor the expected answer, so an answer that was not
    // written can't pass for one.
    std::string answer = QStringLiteral("unset").toStdString();
    // Set before the dialog opens, as the dispatch below blocks until it is closed. The timer
    // fires in the dialog's own event loop, while the outer event is still running.
    QTimer::singleShot(50, QApplication::instance(), [&] {
        // A second event at this point must be refused, not kept for later: dispatch gives false
        // and the function it was handed does not run.
        droppedInside = !m_run->frontEnd.dispatch([&ranInside] { ranInside = true; });
        // Answers the dialog as a user would. Accepting it ends the dialog's loop and lets the
        // outer dispatch return.
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(QStringLiteral("P"));
            dialog->accept();
        }
    });
    QVERIFY(m_run->frontEnd.dispatch([this, &answer] { answer = m_run->frontEnd.toolkit().inputBox("Type P", "HELP"); }));
    QVERIFY(droppedInside);
    QVERIFY(!ranInside);
    QCOMPARE(answer, std::string("P"));
    // The refusal must end with the dialog. If the mark of a running handler were left set, the
    // program would ignore every event from here on, so one more is sent to see it accepted.
    QVERIFY(!m_run->frontEnd.inHandler());
    QVERIFY(m_run->frontEnd.dispatch([] {}));
}

void CardWindowTest::closeBoxesEndTheRun_data()
{
    QTest::addColumn<bool>("afterOk");
    // Either window's close box ends the program, the language window's before any card has been
    // opened as well as the card window's afterwards.
    QTest::newRow("language_window_before_ok") << false;
    QTest::newRow("card_window") << true;
}

void CardWindowTest::closeBoxesEndTheRun()
{
    QFETCH(bool, afterOk);
    if (afterOk)
        m_run->chooseLanguages(QStringLiteral("French"), QStringLiteral("Italian"));
    QWidget *closing = window(afterOk ? QStringLiteral("frmDUseFlash") : QStringLiteral("Form1"));
    QVERIFY(closing);
    // close() goes through the same close event as the box in the title bar.
    closing->close();
    QVERIFY(m_run->frontEnd.ended());
    QVERIFY(!m_run->frontEnd.form1().running);
    QVERIFY(!m_run->frontEnd.form1().card);
    // Hidden windows may still exist as objects, so the check is that none is visible, and its
    // message names the one that is.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void CardWindowTest::escapeKeepsTheCardWindow()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("Spanish"));
    QWidget *card = window(QStringLiteral("frmDUseFlash"));
    // Escape closes a QDialog by default. The card window must ignore the key, or one stray press
    // would end the lesson.
    QTest::keyClick(card, Qt::Key_Escape);
    QVERIFY(card->isVisible());
    QVERIFY(!m_run->frontEnd.ended());
}

void CardWindowTest::picturesAreReadWithinBounds_data()
{
    // The column holds a keyword; the test turns it into the bytes of the file.
    QTest::addColumn<QString>("content"); // how the file at RDemo/1.JPG is made
    QTest::addColumn<bool>("loaded");
    QTest::newRow("good_jpeg") << QStringLiteral("good") << true;
    QTest::newRow("missing_file") << QStringLiteral("missing") << false;
    QTest::newRow("empty_file") << QStringLiteral("empty") << false;
    QTest::newRow("not_a_picture") << QStringLiteral("text") << false;
    QTest::newRow("header_only") << QStringLiteral("header") << false;
    QTest::newRow("header_claims_60000_square") << QStringLiteral("huge") << false;
}

void CardWindowTest::picturesAreReadWithinBounds()
{
    QFETCH(QString, content);
    QFETCH(bool, loaded);
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    // Rebuilds the end of the install path inside a temporary folder, so the toolkit finds the
    // file by the same mapping as in a real data folder.
    const QString folder = dataDir.filePath(QStringLiteral("QuillmarkDemo/VOCA!-Demo/RDemo"));
    QVERIFY(QDir().mkpath(folder));

    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 149));
    QByteArray jpeg;
    {
        // The file object lives in its own block, so it is closed and its bytes are written out
        // before the next block reads them.
        QFile out(folder + QStringLiteral("/probe.jpg"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&out, "JPG"));
    }
    {
        QFile in(folder + QStringLiteral("/probe.jpg"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        jpeg = in.readAll();
    }
    // Finds the marker that opens the frame header, where a JPEG states its size. Cutting the file
    // just before it leaves a start that looks like a JPEG but gives no size.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    QByteArray bytes;
    if (content == QStringLiteral("good"))
        bytes = jpeg;
    else if (content == QStringLiteral("text"))
        bytes = QByteArrayLiteral("not a picture at all");
    else if (content == QStringLiteral("header"))
        bytes = jpeg.left(sof);
    else if (content == QStringLiteral("huge")) {
        // Only the claimed size is changed. Marker (2), length (2) and precision (1) put the
        // height at offset 5 and the width at 7, high byte first. A reader that believed it would
        // need 60000 x 60000 x 4 bytes, about 14.4 billion, for a file of this small size.
        bytes = jpeg;
        // SOF0: length (2), precision (1), height (2), width (2); 60000 is 0xEA60.
        for (qsizetype at : {sof + 5, sof + 7}) {
            bytes[at] = char(0xEA);
            bytes[at + 1] = char(0x60);
        }
    }
    // For the missing file nothing is written under the name asked for; the probe beside it must
    // not be taken instead.
    if (content != QStringLiteral("missing")) {
        QFile out(folder + QStringLiteral("/1.JPG"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    ct::QtToolkit toolkit(dataDir.path().toStdString());
    // Asks for 1.jpg while the file is called 1.JPG, so the good row also checks that the case of
    // a name does not matter.
    const ct::Picture read = toolkit.readPicture("C:\\Program Files\\QuillmarkDemo\\VOCA!-Demo\\RDemo\\1.jpg");
    // The three signs must agree: a picture that was read has a size, an image and no problem
    // text, and one that was not has a problem text and neither of the others.
    QCOMPARE(read.size.has_value(), loaded);
    QCOMPARE(!ct::qtImage(read).isNull(), loaded);
    QCOMPARE(read.problem.empty(), loaded);
    if (loaded)
        QCOMPARE(*read.size, (ct::Size {40 * ct::TwipsPerPixel, 20 * ct::TwipsPerPixel}));
}

// A new card repaints only where it differs from the one before: what is on the screen after each
// change must equal the card painted whole, for steps forward, back and across the six cards.
void CardWindowTest::aNewCardOnScreenMatchesAWholePaint()
{
    ct::CardImage card;
    card.resize(774, 400);
    card.setBitmap(101);
    card.show();
    // The screen itself is read below, so the widget has to be really on it first.
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    card.setBitmap(106);
    QTest::qWait(300); // once the cards change, the card after the one shown is stretched meanwhile
    // Goes forward through all six, round from 106 to 101, back from 101 to 106, and then in
    // jumps, so the pixels to repaint are worked out between near and distant cards alike.
    for (int id : {101, 102, 103, 104, 105, 106, 101, 106, 104, 101, 103, 105, 102}) {
        card.setBitmap(id);
        // Lets the pending paint happen now; otherwise the screen would still show the card
        // before.
        QCoreApplication::processEvents();
        // grabWindow reads what the partial paints have built up on the screen, while grab below
        // has the widget paint itself afresh. A pixel wrongly left unpainted differs between the
        // two.
        const QImage shown = card.screen()->grabWindow(card.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), whole.size());
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("card %1 differs from its whole paint").arg(id)));
    }
}

void CardWindowTest::cardChangesOnScreenMatchAWholePaint_data()
{
    // The cards set between two looks at the screen; the box takes its new size after the first.
    QTest::addColumn<QList<QList<int>>>("changes");
    QTest::addColumn<QSize>("newSize");
    // The size the box already has, so a row that uses it leaves the box alone.
    const QSize same(774, 400);
    QTest::newRow("back_to_cards_not_yet_ready") << QList<QList<int>> {{101}, {106}, {105}, {104}} << same;
    QTest::newRow("forward_before_the_idle_work") << QList<QList<int>> {{101}, {102}, {103}, {104}} << same;
    // In a list such as 102, 103 the first card is replaced before it is painted. What has to be
    // repainted is then the difference from 101, still on the screen, to 103, and not that from
    // 102.
    QTest::newRow("timer_flips_twice_before_a_paint") << QList<QList<int>> {{101}, {102, 103}, {104, 105, 106}, {101}} << same;
    QTest::newRow("across_the_six") << QList<QList<int>> {{101}, {104}, {102}, {106}, {103}} << same;
    QTest::newRow("box_grows") << QList<QList<int>> {{101}, {102}, {103}, {102}} << QSize(900, 500);
    // After a change of size, anything kept for the old box no longer fits, whether the box has
    // grown or shrunk.
    QTest::newRow("box_shrinks") << QList<QList<int>> {{101}, {106}, {101}} << QSize(300, 150);
}

// Whatever the cards set since the last paint, and whether or not they were ready, what is on the
// screen after the change equals the card painted whole.
void CardWindowTest::cardChangesOnScreenMatchAWholePaint()
{
    QFETCH(QList<QList<int>>, changes);
    QFETCH(QSize, newSize);
    ct::CardImage card;
    card.resize(774, 400);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    for (qsizetype step = 0; step < changes.size(); ++step) {
        // The size changes once, after the first card has been painted at the old one. The wait is
        // needed because the window system may apply it late.
        if (step == 1 && card.size() != newSize) {
            card.resize(newSize);
            QTRY_COMPARE(card.screen()->grabWindow(card.winId()).size(), newSize);
        }
        // No events are handled between these calls, so all the cards of a step fall before one
        // look at the screen.
        for (int id : changes[step])
            card.setBitmap(id);
        QCoreApplication::processEvents();
        const QImage shown = card.screen()->grabWindow(card.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == whole, qPrintable(QStringLiteral("step %1, card %2, differs from its whole paint").arg(step).arg(card.bitmap())));
    }
}

void CardWindowTest::aCardShowsItsBitmapStretchedWhole_data()
{
    QTest::addColumn<QSize>("box");
    QTest::newRow("the_card_box") << QSize(774, 432);
    // At the bitmap's own size nothing has to be stretched, and at the row for double size each
    // side is simply twice as long: 1424 by 872.
    QTest::newRow("bitmap_size") << QSize(712, 436);
    QTest::newRow("a_little_shorter") << QSize(774, 400);
    QTest::newRow("shrunk_to_a_fifth") << QSize(142, 87);
    QTest::newRow("doubled") << QSize(1424, 872);
    QTest::newRow("tall_and_narrow") << QSize(301, 977);
    // One row has no second row to blend with, the smallest height a method that works row by row
    // can meet.
    QTest::newRow("one_row") << QSize(40, 1);
}

// The card keeps its stretched rows its own way; every pixel must still be the one a smooth paint
// of the bitmap over the whole box gives, at any size of box.
void CardWindowTest::aCardShowsItsBitmapStretchedWhole()
{
    QFETCH(QSize, box);
    ct::CardImage card;
    // The card is not shown in this test; grab has it paint into a picture without a window on the
    // screen.
    card.resize(box);
    for (int id = 101; id <= 106; ++id) {
        card.setBitmap(id);
        // On a scaled screen the bitmap is stretched over the box's device pixels.
        const QImage shown = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // On a screen scaled to 1.5, a box 774 wide is grabbed as 1161 pixels, and the expected
        // picture is made at that size too.
        QCOMPARE(shown.size(), (QSizeF(box) * card.devicePixelRatioF()).toSize());
        const QImage whole = stretchedWhole(id, shown.size());
        // Rows are compared one at a time so that a failure can say where it lies. The length is
        // width times 4, the bytes of the pixels themselves.
        for (int y = 0; y < shown.height(); ++y)
            QVERIFY2(std::memcmp(shown.constScanLine(y), whole.constScanLine(y), static_cast<std::size_t>(shown.width()) * 4) == 0,
                qPrintable(QStringLiteral("card %1 differs in row %2").arg(id).arg(y)));
    }
}

// A new card repaints only pieces of its box, each piece on its own; on any screen scale, where a
// piece's edges fall between the card's pixels, the pieces must join up to the card painted whole.
void CardWindowTest::aCardPaintedInPiecesEqualsItsWholePaint()
{
    ct::CardImage card;
    card.resize(774, 400);
    // Paints the given pieces of the card over a copy of a picture, so the one passed in stays as
    // it was. The empty flags leave out the window background, and what is added comes from the
    // card's own painting.
    const auto painted = [&card](const QRegion &pieces, QImage onto) {
        card.render(&onto, QPoint(), pieces, QWidget::RenderFlags());
        return onto;
    };
    // Made in device pixels and then told the scale, so the card paints at full sharpness and the
    // edges of a piece may fall between its pixels.
    QImage blank((QSizeF(card.size()) * card.devicePixelRatioF()).toSize(), QImage::Format_RGB32);
    blank.setDevicePixelRatio(card.devicePixelRatioF());
    // Red makes any place the card fails to paint stand out in the first whole paint.
    blank.fill(Qt::red);
    QRegion even;
    QRegion odd;
    // Lays tiles of 37 by 23 like a chessboard, alternately in one region and the other, so
    // together they cover the box. The last column starts at 740 and the last row at 391; both
    // reach past the edge, where nothing is painted.
    for (int top = 0, row = 0; top < card.height(); top += 23, ++row)
        for (int left = 0, column = 0; left < card.width(); left += 37, ++column)
            ((row + column) % 2 ? odd : even) += QRect(left, top, 37, 23);
    card.setBitmap(101);
    const QImage before = painted(card.rect(), blank);
    card.setBitmap(104);
    const QImage whole = painted(card.rect(), blank);
    // The pieces go over card 101, first one colour of the board and then the other. A gap at a
    // joint would let the old card through, and a piece that painted beyond its edge wrongly would
    // spoil its neighbour.
    QVERIFY2(painted(odd, painted(even, before)) == whole, "the pieces of card 104 differ from its whole paint");
}

// While the program waits after a card, the card after it is made ready for NEXT WORD and the
// timer, round the six: after the last card comes the first.
void CardWindowTest::theCardAfterTheShownOneIsMadeReady()
{
    ct::CardImage card;
    card.resize(774, 400);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    // The last pair checks the turn of the cycle, where adding one to 106 would give a card that
    // does not exist.
    for (const auto &[shown, after] : {std::pair {102, 103}, std::pair {104, 105}, std::pair {106, 101}}) {
        card.setBitmap(shown);
        // Waits, since the card is made ready while the program is idle. Counting to exactly one
        // also rules out the same card being kept twice.
        QTRY_VERIFY2(std::ranges::count(card.keptCards(), after) == 1, qPrintable(QStringLiteral("after card %1").arg(shown)));
    }
}

// The card after the first is made ready while the program waits after the first card, so the
// first NEXT WORD after it already repaints only the pixels that change.
void CardWindowTest::theSecondCardRepaintsOnlyWhatChanged()
{
    ct::CardImage card;
    card.resize(774, 400);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    card.setBitmap(101);
    // Gives the idle work time to make card 102 ready before it is asked for.
    QTest::qWait(300);
    // Adds up the area of every paint the card is asked for. The rectangles of a region do not
    // overlap, so their sum is its true area, and returning false lets the card paint as usual.
    struct PaintedArea : QObject {
        long pixels = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                    pixels += static_cast<long>(r.width()) * r.height();
            return false;
        }
    } painted;
    // Put in place after card 101 has been painted, so that whole paint is not counted.
    card.installEventFilter(&painted);
    card.setBitmap(102);
    QTRY_VERIFY(painted.pixels > 0);
    // The box has 774 x 400 = 309600 pixels. Reaching that number would mean that the card was
    // painted whole.
    QVERIFY2(painted.pixels < 774L * 400, qPrintable(QStringLiteral("%1 pixels repainted").arg(painted.pixels)));
}

// NEXT WORD's new card reaches the screen in the same paint as the button drawn up again, not in
// a paint after it.
void CardWindowTest::aClickIsPaintedWithTheButtonLetGo()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    auto *next = control<QPushButton>(QStringLiteral("frmDUseFlash"), QStringLiteral("cmdNextL"));
    auto *image = control<ct::CardImage>(QStringLiteral("frmDUseFlash"), QStringLiteral("Image1"));
    QVERIFY(next && image);
    // One complete click first, so the click under test changes from one card to the next and is
    // not the one that gives the window its working look.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::qWait(300);
    // The button's pressed look is painted here, before the filters are set, and does not enter
    // the list.
    QTest::mousePress(next, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Notes which widget is painted, in order, and lets each paint go on.
    struct PaintOrder : QObject {
        QStringList painted;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted << watched->objectName();
            return false;
        }
    } order;
    image->installEventFilter(&order);
    next->installEventFilter(&order);
    const int before = image->bitmap();
    QTest::mouseRelease(next, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(image->bitmap() != before);
    // This check has to come first: indexOf gives -1 for a name that is not there, and -1 would
    // pass the comparison below as if the card had been painted before the button.
    QVERIFY2(order.painted.indexOf(QStringLiteral("Image1")) >= 0, qPrintable(order.painted.join(QLatin1Char(' '))));
    // If the button were painted in a pass of its own, it would come before the card. A button
    // that was not painted at all gives -1 and fails too.
    QVERIFY2(
        order.painted.indexOf(QStringLiteral("Image1")) < order.painted.indexOf(QStringLiteral("cmdNextL")), qPrintable(order.painted.join(QLatin1Char(' '))));
}

void CardWindowTest::widgetsShowTheirModelsAfterEveryEvent_data()
{
    QTest::addColumn<QString>("learn");
    // Covers each way a card is filled: with text words, with the two sets of pictures, and with
    // Morse codes.
    for (const char *learn : {"German", "Russian", "Cherokee", "Morse Code"})
        QTest::newRow(learn) << QString::fromLatin1(learn);
}

// Most events change a control or two and the window copies only what changed: after every event
// of a long run, each label, button, check box, slider, picture and card still shows what its model
// holds, in its colours.
void CardWindowTest::widgetsShowTheirModelsAfterEveryEvent()
{
    QFETCH(QString, learn);
    m_run->chooseLanguages(QStringLiteral("English"), learn);
    // The local name hides the helper of the same name, which is why the call is written with its
    // class.
    QWidget *window = CardWindowTest::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    ct::frmDUseFlash &card = *m_run->frontEnd.form1().card;
    // Compares every control with its widget. A failed check leaves this lambda alone and the
    // events go on, so each message carries the event's name and the control's name.
    const auto check = [&](const QString &after) {
        for (const ct::NamedControl &c : card.controls()) {
            const ct::Control &model = *std::visit([](auto *m) -> const ct::Control * { return m; }, c.control);
            auto *widget = window->findChild<QWidget *>(nameOf(c.name));
            if (!widget)
                continue;
            const QString where = after + QStringLiteral(": ") + nameOf(c.name);
            QVERIFY2(widget->geometry() == ct::pixelRect(model), qPrintable(where));
            // Asks for the widget's own state against its parent. isVisible would also be false
            // for a control inside a hidden frame, though its model says visible; the same holds
            // for being enabled.
            QVERIFY2(widget->isVisibleTo(widget->parentWidget()) == model.visible, qPrintable(where));
            QVERIFY2(widget->isEnabledTo(widget->parentWidget()) == model.enabled, qPrintable(where));
            // The kind of control decides the widget class, so the casts below hold as long as
            // each kind is made with the widget named here.
            if (const auto *label = std::get_if<ct::Label *>(&c.control)) {
                const auto *shown = static_cast<QLabel *>(widget);
                // The place is added to both sides, so it does not affect the result but appears
                // in the message of a failed comparison.
                QCOMPARE(shown->text() + QStringLiteral(" (") + where + QLatin1Char(')'),
                    QString::fromStdString((*label)->caption()) + QStringLiteral(" (") + where + QLatin1Char(')'));
                QVERIFY2(shown->font() == ct::qtFont((*label)->font()), qPrintable(where));
                QVERIFY2(shown->palette().color(QPalette::Window) == ct::qtColour((*label)->backColor), qPrintable(where));
            } else if (const auto *box = std::get_if<ct::CheckBox *>(&c.control)) {
                QVERIFY2(static_cast<QCheckBox *>(widget)->isChecked() == ((*box)->value == 1), qPrintable(where));
            } else if (const auto *slider = std::get_if<ct::Slider *>(&c.control)) {
                QVERIFY2(static_cast<QSlider *>(widget)->value() == (*slider)->value(), qPrintable(where));
            } else if (const auto *button = std::get_if<ct::CommandButton *>(&c.control)) {
                QCOMPARE(static_cast<QPushButton *>(widget)->text() + QStringLiteral(" (") + where + QLatin1Char(')'),
                    QString::fromStdString((*button)->caption) + QStringLiteral(" (") + where + QLatin1Char(')'));
            } else if (const auto *image = std::get_if<ct::ImageBox *>(&c.control)) {
                QVERIFY2(static_cast<ct::CardImage *>(widget)->bitmap() == (*image)->bitmap, qPrintable(where));
            } else if (const auto *picture = std::get_if<ct::PictureBox *>(&c.control)) {
                QVERIFY2(static_cast<ct::PictureView *>(widget)->pictureSize() == ct::qtImage((*picture)->picture()).size(), qPrintable(where));
                QVERIFY2(static_cast<ct::PictureView *>(widget)->backColor() == (*picture)->backColor, qPrintable(where));
            }
        }
    };
    // The order is chosen so that states overlap: the translation is ticked over a shown card,
    // SHUFFLE is ticked before the timer runs, and PAUSE follows two ticks. The ticks call the
    // handler directly, so the test need not wait for the interval.
    const struct {
        const char *name;
        std::function<void()> event;
    } events[] = {
        {"NEXT WORD", [&card] { card.click(card.cmdNextL); }},
        {"right button down", [&card] { card.mouseDown(card.cmdNextL, 2); }},
        {"right button up", [&card] { card.mouseUp(card.cmdNextL, 2); }},
        {"SHOW TRANSLATION ticked", [&card] { card.Check1.value = 1; }},
        {"NEXT WORD", [&card] { card.click(card.cmdNextL); }},
        {"BACK", [&card] { card.click(card.cmdBack1); }},
        {"TAB", [&card] { card.click(card.cmdTabber); }},
        {"SHOW TRANSLATION unticked", [&card] { card.Check1.value = 0; }},
        {"SHUFFLE ticked", [&card] { card.Check2.value = 1; }},
        {"NEXT WORD", [&card] { card.click(card.cmdNextL); }},
        {"TIMER", [&card] { card.click(card.cmdTimer2); }},
        {"tick", [&card] { card.Timer1_Timer(); }},
        {"tick", [&card] { card.Timer1_Timer(); }},
        {"PAUSE", [&card] { card.click(card.cmdPause); }},
        {"SHUFFLE unticked", [&card] { card.Check2.value = 0; }},
        {"NEXT WORD", [&card] { card.click(card.cmdNextL); }},
    };
    // The opening state is checked as well, before any event could hide a difference by rewriting
    // a control.
    check(QStringLiteral("opening"));
    // The second and third rounds start from what the round before has left, such as counters
    // under way, and so reach states that a first run does not. Sixteen events three times over
    // make 48 checks after the opening one.
    for (int round = 0; round < 3; ++round) {
        for (const auto &e : events) {
            // The event has to be accepted; a refused one would leave nothing new to compare.
            QVERIFY(m_run->frontEnd.dispatch(e.event));
            check(QString::fromLatin1(e.name));
        }
    }
}

// What a screen reader is told: each new word once, the translation only while it is on the card,
// and with SHOW TRANSLATION ticked a new word together with its translation.
void CardWindowTest::aScreenReaderHearsWhatTheCardShows()
{
    m_run->chooseLanguages(QStringLiteral("English"), QStringLiteral("German"));
    QWidget *window = CardWindowTest::window(QStringLiteral("frmDUseFlash"));
    QVERIFY(window);
    auto *announcer = window->findChild<ct::Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    // Records each announcement with its text, so the number of them can be checked as well as the
    // words.
    QSignalSpy said(announcer, &ct::Announcer::announced);
    ct::frmDUseFlash &card = *m_run->frontEnd.form1().card;
    // Runs one event and gives back all that was said during it. Several announcements are joined
    // with a stroke, so a word said twice gives a different text and fails.
    const auto after = [&](const std::function<void()> &event) {
        said.clear();
        // QVERIFY leaves its function with a plain return, which a lambda that gives a QString
        // does not allow. The small inner lambda returns nothing and can hold it.
        [&] { QVERIFY(m_run->frontEnd.dispatch(event)); }();
        QStringList texts;
        for (const QList<QVariant> &signal : said)
            texts << signal.front().toString();
        return texts.join(QStringLiteral(" | "));
    };
    QCOMPARE(after([&card] { card.click(card.cmdNextL); }), QStringLiteral("WER"));
    QCOMPARE(after([&card] { card.mouseDown(card.cmdNextL, 2); }), QStringLiteral("WHO"));
    // Letting go hides the translation, and the word still on the card must not be read out a
    // second time.
    QCOMPARE(after([&card] { card.mouseUp(card.cmdNextL, 2); }), QString());
    QCOMPARE(after([&card] { card.click(card.cmdNextL); }), QStringLiteral("WAS"));
    // Ticking the box changes no word, so nothing is said until the next card.
    QCOMPARE(after([&card] { card.Check1.value = 1; }), QString());
    // Word and translation come as one announcement, the learned word first, with a comma and not
    // the stroke that would stand between two.
    QCOMPARE(after([&card] { card.click(card.cmdNextL); }), QStringLiteral("WANN, WHEN"));
    QCOMPARE(after([&card] { card.click(card.cmdBack1); }), QStringLiteral("WAS, WHAT"));
}

// Makes the QApplication and runs the slots of the class. The class is declared in a .cpp file, so
// its moc output has to be included after it.
QTEST_MAIN(CardWindowTest)
#include "card_window_qttest.moc"
