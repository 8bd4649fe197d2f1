// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up and memory: the least a Qt 6 Widgets program can show, one titled
// window, built with the same compiler and flags as the trainer. It takes the size of the
// language window so that both draw the same number of pixels.
//
// Two further floors split the trainer's start-up into its parts:
//   cardtrainer-floor text     the same window with one line of text: the cost of the fonts
//   cardtrainer-floor widgets  the language window's widgets alone (two editable combo boxes
//                              with the eight names, an OK button) without the program
//
// and one more gives the waits after start-up their limit:
//   cardtrainer-floor card     the widgets window, whose OK opens a window of the card window's
//                              size and place with its thirty widgets of the same kinds, fonts
//                              and places in their opening look (no card bitmap, empty word
//                              labels on their yellow); there the first NEXT WORD does what the
//                              trainer's first does: the window moves to the screen's centre
//                              and grows to 800x600, and the first built-in card bitmap is
//                              decoded and stretched (smooth) over the card box; every NEXT WORD
//                              sets the word label's text, to the next of twelve words
//   cardtrainer-floor card X     the same, both windows X pixels further right, and the card
//                                window centred within the part of the screen right of X, so
//                                that the trainer's windows and the floor's lie side by side
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTextEdit>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

namespace
{

QFont cardFont(int points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Bitstream Vera Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points > 0 ? points : 8.25);
    font.setBold(bold);
    return font;
}

void fill(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

template<class W>
W *place(QWidget *parent, int x, int y, int w, int h, const char *text = nullptr, bool visible = true)
{
    auto *widget = new W(parent);
    widget->setGeometry(x, y, w, h);
    if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W>)
        if (text)
            widget->setText(QString::fromLatin1(text));
    widget->setVisible(visible);
    return widget;
}

QFrame *frame(QWidget *parent, int x, int y, int w, int h)
{
    auto *f = place<QFrame>(parent, x, y, w, h);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fill(*f, QApplication::palette().color(QPalette::Button));
    return f;
}

// The card box, empty until a card bitmap is stretched over it once; a paint copies the stretched
// pixels, as the trainer paints its card.
class CardBox : public QWidget
{
public:
    using QWidget::QWidget;

    void stretch(const QString &resource)
    {
        const QImage bitmap(resource);
        QImage stretched(size(), QImage::Format_RGB32);
        stretched.fill(Qt::black);
        QPainter painter(&stretched);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(stretched.rect(), bitmap);
        painter.end();
        m_card = std::move(stretched);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (m_card.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), m_card, event->rect());
    }

private:
    QImage m_card;
};

// The trainer's first NEXT WORD: the window at the centre of the screen right of OFFSET, 800x600,
// the card box 400 pixels high with the first card on it.
void showFirstCard(QWidget &window, CardBox &box, int offset)
{
    const QRect screen = window.screen()->geometry();
    window.setGeometry(offset + (screen.width() - offset - 800) / 2, (screen.height() - 600) / 2, 800, 600);
    box.resize(774, 400);
    box.stretch(QStringLiteral(":/cards/101.bmp"));
}

// The card window's widgets in their opening look, bottom to top as the trainer stacks them.
QWidget *cardWindow(int offset)
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Floor card"));
    window->setFont(cardFont(0));
    fill(*window, QColor(255, 255, 192));
    auto *box = place<CardBox>(window, 33, -56, 774, 432);
    frame(window, 136, 440, 105, 89);
    frame(window, 248, 440, 137, 89);
    frame(window, 8, 440, 121, 89);
    place<QPushButton>(window, 16, 456, 105, 25, "MAKE LIST");
    place<QPushButton>(window, 16, 488, 105, 25, "EXIT LIST");
    place<QPushButton>(window, 144, 456, 89, 25, "BACK");
    place<QPushButton>(window, 144, 488, 89, 25, "TAB");
    auto *next = place<QPushButton>(window, 256, 456, 121, 65, "NEXT WORD");
    QFrame *frame1 = frame(window, 392, 440, 137, 89);
    place<QLabel>(frame1, 8, 16, 81, 25, "SHOW TRANSLATION")->setWordWrap(true);
    place<QCheckBox>(frame1, 104, 24, 17, 17);
    place<QLabel>(frame1, 8, 56, 81, 17, "SHUFFLE");
    place<QCheckBox>(frame1, 104, 56, 17, 17);
    QFrame *frame3 = frame(window, 536, 440, 145, 89);
    place<QSlider>(frame3, 8, 16, 129, 17)->setOrientation(Qt::Horizontal);
    place<QPushButton>(frame3, 8, 40, 129, 17, "TIMER");
    place<QPushButton>(frame3, 8, 64, 129, 17, "PAUSE");
    QFrame *frame2 = frame(window, 688, 440, 97, 89);
    place<QPushButton>(frame2, 8, 16, 81, 25, "HELP");
    place<QPushButton>(frame2, 8, 56, 81, 25, "EXIT");
    for (int i = 0; i < 4; ++i)
        place<QLabel>(window, 0, 0, 1, 1, nullptr, false);
    auto *word = place<QLabel>(window, 112, 136, 593, 57);
    word->setFont(cardFont(36, true));
    fill(*word, QColor(255, 255, 128));
    auto *translation = place<QLabel>(window, 593, 253, 3, 3);
    translation->setFont(cardFont(18));
    fill(*translation, QColor(255, 255, 128));
    place<QWidget>(window, 744, 80, 17, 17, nullptr, false);
    place<QLabel>(window, 48, 344, 41, 25, nullptr, false);
    place<QTextEdit>(window, 48, 144, 697, 233, nullptr, false);
    QObject::connect(next, &QPushButton::clicked, word, [window, box, word, offset] {
        static const char *const words[] = {"WER", "WAS", "WANN", "WO", "WIE", "WARUM", "JA", "NEIN", "BITTE", "DANKE", "GUT", "HALLO"};
        static int n = 0;
        if (n == 0)
            showFirstCard(*window, *box, offset);
        word->setText(QString::fromLatin1(words[n++ % 12]));
    });
    window->setGeometry(10 + offset, 13, 861, 525);
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(258, 237);
    const char *variant = argc > 1 ? argv[1] : "";
    if (std::strcmp(variant, "text") == 0) {
        auto *label = new QLabel(QStringLiteral("Language You Speak?"), &window);
        label->move(16, 24);
    } else if (std::strcmp(variant, "widgets") == 0 || std::strcmp(variant, "card") == 0) {
        window.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
        for (int top : {24, 104}) {
            auto *combo = new QComboBox(&window);
            combo->setEditable(true);
            for (const char *name : {"English", "German", "Spanish", "French", "Italian", "Russian", "Cherokee", "Morse Code"})
                combo->addItem(QString::fromLatin1(name));
            combo->setEditText(QStringLiteral("Language You Speak?"));
            combo->setGeometry(16, top, 225, 21);
        }
        auto *ok = new QPushButton(QStringLiteral("OK"), &window);
        ok->setGeometry(104, 184, 65, 33);
        if (std::strcmp(variant, "card") == 0) {
            const int offset = argc > 2 ? std::atoi(argv[2]) : 0;
            if (offset != 0)
                window.move(offset, 0);
            QObject::connect(ok, &QPushButton::clicked, &window, [&window, offset] {
                cardWindow(offset)->show();
                window.hide();
            });
        }
    }
    window.show();
    return app.exec();
}
