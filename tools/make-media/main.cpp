// cardtrainer-make-media: draws the six card bitmaps and the Russian and
// Cherokee word pictures into a source tree. Run by hand, outputs committed.
//
//   QT_QPA_PLATFORM=offscreen cardtrainer-make-media <source-dir>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace
{

struct CardBox {
    int id;
    QColor card;
    int x0, x1, y0, y1; // card and shadow together, inclusive
    QColor shadow;
};

// clang-format off
const std::array<CardBox, 6> kCards = {{
    {101, QColor(255, 255, 137), 64, 684, 130, 344, QColor(128, 64, 0)},
    {102, QColor(255, 255, 149), 36, 656,  32, 252, QColor(128, 64, 0)},
    {103, QColor(255, 255, 149), 52, 668,  54, 264, QColor(128, 64, 0)},
    {104, QColor(255, 255, 149), 30, 662, 158, 374, QColor(0, 0, 0)},
    {105, QColor(255, 255, 149), 36, 656, 160, 380, QColor(128, 64, 0)},
    {106, QColor(255, 255, 149), 82, 702, 202, 422, QColor(128, 64, 0)},
}};
// clang-format on

constexpr int kBitmapW = 712;
constexpr int kBitmapH = 436;
constexpr int kShadow = 4; // shadow width along the right and bottom edges

const QColor kPictureYellow(255, 255, 149);
const QColor kInk(32, 32, 32);
constexpr int kJpegQuality = 90;

[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "cardtrainer-make-media: " << message << "\n";
    std::exit(1);
}

void save(const QImage &image, const QString &path, const char *format, int quality)
{
    if (!image.save(path, format, quality))
        fail(QStringLiteral("cannot write %1").arg(path));
    QTextStream(stdout) << path << " " << image.width() << "x" << image.height() << "\n";
}

// The picture's text alternative beside it, what a screen reader says for the picture.
void saveText(const QString &text, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write((text + QLatin1Char('\n')).toUtf8()) < 0)
        fail(QStringLiteral("cannot write %1").arg(path));
}

void drawCards(const QDir &out)
{
    for (const CardBox &c : kCards) {
        QImage img(kBitmapW, kBitmapH, QImage::Format_RGB888);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        const int w = c.x1 - c.x0 + 1;
        const int h = c.y1 - c.y0 + 1;
        // Shadow: the card's shape moved right and down; the card covers the rest.
        p.fillRect(QRect(c.x0 + kShadow, c.y0 + kShadow, w - kShadow, h - kShadow), c.shadow);
        p.fillRect(QRect(c.x0, c.y0, w - kShadow, h - kShadow), c.card);
        p.end();
        save(img, out.filePath(QStringLiteral("%1.bmp").arg(c.id)), "BMP", -1);
    }
}

// Fails unless every character of text is drawn by the font itself,
// not by a fallback font that happens to have it.
void requireGlyphs(const QFont &font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        fail(QStringLiteral("font \"%1\" is not available").arg(font.family()));
    for (const uint c : text.toUcs4()) {
        if (!raw.supportsCharacter(c))
            fail(QStringLiteral("font \"%1\" (resolved as \"%2\") has no glyph U+%3")
                     .arg(font.family(), raw.familyName())
                     .arg(c, 4, 16, QLatin1Char('0'))
                     .toUpper());
    }
}

// One word picture: dark text centred on the card yellow.
QImage wordPicture(const QFont &font, const QString &text, int minWidth, int height, int margin)
{
    const QFontMetrics fm(font);
    const QRect ink = fm.tightBoundingRect(text);
    const int width = std::max(minWidth, ink.width() + 2 * margin);
    QImage img(width, height, QImage::Format_RGB888);
    img.fill(kPictureYellow);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(kInk);
    // Centre the inked area, not the advance box, so the word sits in the middle.
    const int x = (width - ink.width()) / 2 - ink.left();
    const int y = (height - ink.height()) / 2 - ink.top();
    p.drawText(x, y, text);
    p.end();
    return img;
}

void drawRussian(const QDir &out)
{
    const std::array<const char *, 12> words = {"КТО", "ЧТО", "КОГДА", "ГДЕ", "ПОЧЕМУ", "КАК", "ЕСЛИ", "ТОГДА", "ИНАЧЕ", "Я", "ВЫ", "ОН"};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(30);
    font.setBold(true);
    int n = 1;
    for (const char *w : words) {
        const QString text = QString::fromUtf8(w);
        requireGlyphs(font, text);
        save(wordPicture(font, text, 0, 60, 12), out.filePath(QStringLiteral("%1.JPG").arg(n)), "JPG", kJpegQuality);
        saveText(text, out.filePath(QStringLiteral("%1.txt").arg(n)));
        ++n;
    }
}

void drawCherokee(const QDir &out)
{
    const std::array<char32_t, 12> glyphs = {0x13A0, 0x13A6, 0x13A7, 0x13AD, 0x13B3, 0x13B9, 0x13BE, 0x13BF, 0x13C0, 0x13C6, 0x13CD, 0x13CC};
    // The glyphs' Unicode names (CHEROKEE LETTER ...), as the syllables are said.
    const std::array<const char *, 12> names = {"a", "ga", "ka", "ha", "la", "ma", "na", "hna", "nah", "qua", "s", "sa"};
    QFont font(QStringLiteral("Noto Sans Cherokee"));
    font.setPointSize(30);
    font.setBold(true);
    int n = 11;
    for (const char32_t g : glyphs) {
        const QString text = QString::fromUcs4(&g, 1);
        requireGlyphs(font, text);
        // Square-ish: at least as wide as it is high.
        save(wordPicture(font, text, 60, 60, 10), out.filePath(QStringLiteral("%1.JPG").arg(n)), "JPG", kJpegQuality);
        saveText(
            text + QStringLiteral(", syllable ") + QString::fromUtf8(names[static_cast<std::size_t>(n - 11)]), out.filePath(QStringLiteral("%1.txt").arg(n)));
        ++n;
    }
}

QDir makeDir(const QString &path)
{
    if (!QDir().mkpath(path))
        fail(QStringLiteral("cannot create %1").arg(path));
    return QDir(path);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: cardtrainer-make-media <source-dir>\n", stderr);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!root.exists(QStringLiteral("src/resources")))
        fail(QStringLiteral("%1 is not the source tree (no src/resources)").arg(root.path()));
    const QString demo = root.filePath(QStringLiteral("data/QuillmarkDemo/VOCA!-Demo"));
    drawCards(makeDir(root.filePath(QStringLiteral("src/resources/cards"))));
    drawRussian(makeDir(demo + QStringLiteral("/RDemo")));
    drawCherokee(makeDir(demo + QStringLiteral("/CDemo")));
    return 0;
}
