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
//                              read (the format named, as the trainer reads its cards) and
//                              stretched (smooth) over the card box; every NEXT WORD sets the
//                              word label's text, to the next of twelve words. The card window's
//                              other waits do the least that shows what the trainer shows:
//                              BACK the word before, with MAKE LIST, TAB, TIMER, the slider and
//                              EXIT LIST greyed; TAB, as it goes down, three words on and their
//                              position in the small white label, and as it comes up that label
//                              hidden; MAKE LIST a modal input box, then the next word, with the
//                              buttons a list greys; HELP the input box, then the program's help
//                              page read from the same RTF file through the program's reader
//                              and written into the page viewer run by run
//   cardtrainer-floor card X     the same, both windows X pixels further right, and the card
//                                window centred within the part of the screen right of X, so
//                                that the trainer's windows and the floor's lie side by side
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTextListFormat>
#include <QWidget>

#include "platform/rtf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

    bool hasCard() const { return !m_card.isNull(); }

    void stretch(const QString &resource)
    {
        QImageReader reader(resource, QByteArrayLiteral("bmp"));
        reader.setAutoDetectImageFormat(false);
        const QImage bitmap = reader.read();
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

// The help page as the trainer's viewer shows it: the RTF file read by the program's reader,
// each paragraph a block with its alignment, spacing and indents, a bulleted one in a list, and
// each run its text in its format, in one edit block; the page shown from its top.
void showHelpPage(QTextEdit &page)
{
    const ct::RtfDocument document = ct::readRtfFile(CT_DATA_DIR "/QuillmarkDemo/HelpDemo/HelpFiles/Instructions/User.rtf");
    const auto pixels = [](int twips) { return twips / 15.0; };
    page.document()->clear();
    QTextCursor cursor(page.document());
    cursor.beginEditBlock();
    QTextList *list = nullptr;
    bool firstBlock = true;
    for (const ct::RtfParagraph &paragraph : document.paragraphs) {
        QTextBlockFormat block;
        static constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        block.setAlignment(alignments[static_cast<int>(paragraph.alignment)]);
        block.setTopMargin(pixels(paragraph.spaceBefore));
        block.setBottomMargin(pixels(paragraph.spaceAfter));
        if (paragraph.bullet) {
            block.setLeftMargin(std::max(0.0, pixels(paragraph.leftIndent) - page.document()->indentWidth()));
        } else {
            block.setLeftMargin(std::max(0.0, pixels(paragraph.leftIndent)));
            block.setTextIndent(pixels(paragraph.firstLineIndent));
        }
        if (firstBlock)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        firstBlock = false;
        if (!paragraph.bullet) {
            list = nullptr;
        } else if (list) {
            list->add(cursor.block());
        } else {
            QTextListFormat bullets;
            bullets.setStyle(QTextListFormat::ListDisc);
            bullets.setIndent(1);
            list = cursor.createList(bullets);
        }
        for (const ct::RtfRun &run : paragraph.runs) {
            QTextCharFormat format;
            format.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.format.italic);
            format.setFontUnderline(run.format.underline);
            format.setFontPointSize(run.format.points);
            if (run.format.colour)
                format.setForeground(QColor(run.format.colour->r, run.format.colour->g, run.format.colour->b));
            cursor.insertText(QString::fromStdString(run.text).replace(QLatin1Char('\n'), QChar(QChar::LineSeparator)), format);
        }
    }
    cursor.endEditBlock();
    page.moveCursor(QTextCursor::Start);
    page.show();
}

// The card window's controls that its waits change.
struct CardControls {
    QWidget *window = nullptr;
    CardBox *box = nullptr;
    QPushButton *list = nullptr, *exitList = nullptr, *back = nullptr, *tab = nullptr, *next = nullptr, *timer = nullptr, *pause = nullptr;
    QSlider *slider = nullptr;
    QCheckBox *showTranslation = nullptr;
    QLabel *word = nullptr, *translation = nullptr, *position = nullptr;
    QTextEdit *page = nullptr;
    int offset = 0;
    int wordNo = 0; // of the twelve words, the one shown next

    void show(int n)
    {
        static const char *const words[] = {"WER", "WAS", "WANN", "WO", "WIE", "WARUM", "JA", "NEIN", "BITTE", "DANKE", "GUT", "HALLO"};
        wordNo = (n % 12 + 12) % 12;
        word->setText(QString::fromLatin1(words[wordNo]));
    }
    static void enable(std::initializer_list<QWidget *> widgets, bool on)
    {
        for (QWidget *w : widgets)
            w->setEnabled(on);
    }
    void nextWord()
    {
        if (!box->hasCard())
            showFirstCard(*window, *box, offset);
        page->hide();
        enable({tab, slider, back, showTranslation, timer, list}, true);
        show(wordNo + 1);
    }
    void backWord()
    {
        enable({list, tab, timer, slider, exitList}, false);
        next->setEnabled(true);
        translation->hide();
        page->hide();
        show(wordNo - 1);
    }
    void tabDown()
    {
        enable({list, back, exitList}, false);
        page->hide();
        show(wordNo + 3);
        position->setText(QString::number(wordNo + 1));
        position->show();
    }
    void tabUp()
    {
        position->hide();
        translation->hide();
    }
    void makeList()
    {
        // The trainer shows what a handler changed once it ends: the greyed buttons and the hidden
        // page come with the list card, after the box.
        QInputDialog::getText(window, QStringLiteral("MAKE LIST"), QStringLiteral("How Many Words for This List?"));
        enable({next, back, tab, timer, pause}, false);
        exitList->setEnabled(true);
        page->hide();
        list->setText(QStringLiteral("Next Word"));
        show(wordNo + 1);
    }
    void leaveList()
    {
        enable({list, back}, false);
        enable({next, timer}, true);
        list->setText(QStringLiteral("MAKE LIST"));
    }
    void help()
    {
        if (!QInputDialog::getText(window, QStringLiteral("cardtrainer-floor"),
                QStringLiteral("Would you like Program Help or Language Help? Type P for Program or L for Language"))
                 .isEmpty())
            showHelpPage(*page);
    }
};

// The card window's widgets in their opening look, bottom to top as the trainer stacks them.
QWidget *cardWindow(int offset)
{
    auto *c = new CardControls;
    auto *window = c->window = new QWidget;
    c->offset = offset;
    c->wordNo = -1;
    window->setWindowTitle(QStringLiteral("Floor card"));
    window->setFont(cardFont(0));
    fill(*window, QColor(255, 255, 192));
    c->box = place<CardBox>(window, 33, -56, 774, 432);
    frame(window, 136, 440, 105, 89);
    frame(window, 248, 440, 137, 89);
    frame(window, 8, 440, 121, 89);
    c->list = place<QPushButton>(window, 16, 456, 105, 25, "MAKE LIST");
    c->exitList = place<QPushButton>(window, 16, 488, 105, 25, "EXIT LIST");
    c->back = place<QPushButton>(window, 144, 456, 89, 25, "BACK");
    c->tab = place<QPushButton>(window, 144, 488, 89, 25, "TAB");
    c->next = place<QPushButton>(window, 256, 456, 121, 65, "NEXT WORD");
    QFrame *frame1 = frame(window, 392, 440, 137, 89);
    place<QLabel>(frame1, 8, 16, 81, 25, "SHOW TRANSLATION")->setWordWrap(true);
    c->showTranslation = place<QCheckBox>(frame1, 104, 24, 17, 17);
    place<QLabel>(frame1, 8, 56, 81, 17, "SHUFFLE");
    place<QCheckBox>(frame1, 104, 56, 17, 17);
    QFrame *frame3 = frame(window, 536, 440, 145, 89);
    c->slider = place<QSlider>(frame3, 8, 16, 129, 17);
    c->slider->setOrientation(Qt::Horizontal);
    c->timer = place<QPushButton>(frame3, 8, 40, 129, 17, "TIMER");
    c->pause = place<QPushButton>(frame3, 8, 64, 129, 17, "PAUSE");
    QFrame *frame2 = frame(window, 688, 440, 97, 89);
    auto *help = place<QPushButton>(frame2, 8, 16, 81, 25, "HELP");
    place<QPushButton>(frame2, 8, 56, 81, 25, "EXIT");
    for (int i = 0; i < 4; ++i)
        place<QLabel>(window, 0, 0, 1, 1, nullptr, false);
    c->word = place<QLabel>(window, 112, 136, 593, 57);
    c->word->setFont(cardFont(36, true));
    fill(*c->word, QColor(255, 255, 128));
    c->translation = place<QLabel>(window, 593, 253, 3, 3);
    c->translation->setFont(cardFont(18));
    fill(*c->translation, QColor(255, 255, 128));
    place<QWidget>(window, 744, 80, 17, 17, nullptr, false);
    c->position = place<QLabel>(window, 48, 344, 41, 25, nullptr, false);
    fill(*c->position, Qt::white);
    c->page = place<QTextEdit>(window, 48, 144, 697, 233, nullptr, false);
    c->page->setReadOnly(true);
    c->page->setUndoRedoEnabled(false);
    QPalette white = c->page->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    c->page->setPalette(white);
    QObject::connect(c->next, &QPushButton::clicked, window, [c] { c->nextWord(); });
    QObject::connect(c->back, &QPushButton::clicked, window, [c] { c->backWord(); });
    QObject::connect(c->tab, &QPushButton::pressed, window, [c] { c->tabDown(); });
    QObject::connect(c->tab, &QPushButton::released, window, [c] { c->tabUp(); });
    QObject::connect(c->list, &QPushButton::clicked, window, [c] { c->makeList(); });
    QObject::connect(c->exitList, &QPushButton::clicked, window, [c] { c->leaveList(); });
    QObject::connect(help, &QPushButton::clicked, window, [c] { c->help(); });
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
