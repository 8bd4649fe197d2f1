// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program keeps the size of each caption it has measured, per font. Asked again, in
// any order, for another font, or after it has let its kept sizes go, it answers what a toolkit
// that measures the caption for the first time answers.

#include "qt/qt_toolkit.h"

#include <QTest>

#include <string>
#include <vector>

namespace
{

struct Caption {
    ct::Font font;
    std::string text;
};

QString shown(const Caption &c, const ct::Size &size)
{
    return QStringLiteral("%1 %2pt%3 \"%4\": %5 x %6")
        .arg(QString::fromStdString(c.font.family))
        .arg(c.font.size)
        .arg(c.font.bold ? QStringLiteral(" bold") : QString())
        .arg(QString::fromStdString(c.text))
        .arg(size.width)
        .arg(size.height);
}

} // namespace

class TextSizesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptSizesMatchAFreshMeasure();
};

void TextSizesTest::keptSizesMatchAFreshMeasure()
{
    const ct::Font word {"Bitstream Vera Sans", 36, true};
    const ct::Font translation {"Bitstream Vera Sans", 18, false};
    const ct::Font design {"MS Sans Serif", 8.25, false};
    std::vector<Caption> captions;
    for (const ct::Font &font : {word, translation, design})
        for (const char *text : {"WANN", "WER", "", "КТО", "two\nlines", "WANN "})
            captions.push_back({font, text});

    ct::QtToolkit kept({});
    const auto check = [&kept](const Caption &c) {
        ct::QtToolkit fresh({});
        const ct::Size expected = fresh.textSize(c.font, c.text);
        const ct::Size got = kept.textSize(c.font, c.text);
        QCOMPARE(shown(c, got), shown(c, expected));
    };
    for (const Caption &c : captions)
        check(c);
    for (auto c = captions.rbegin(); c != captions.rend(); ++c)
        check(*c);
    // More captions than are kept: the earlier ones are measured afresh, and still alike.
    for (std::size_t i = 0; i < ct::QtToolkit::MaxKeptSizes + 10; ++i)
        kept.textSize(word, "W" + std::to_string(i));
    for (const Caption &c : captions)
        check(c);
    QVERIFY(kept.textSize(word, "WANN").width > kept.textSize(translation, "WANN").width);
}

QTEST_MAIN(TextSizesTest)
#include "text_sizes_qttest.moc"
