// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer shows a page's formatting, and a short message for a page it cannot show.
#include "platform/rtf.h"
#include "qt/rich_text_view.h"
#include "support/long_pages.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextList>

#include <filesystem>
#include <string>

namespace
{

// Shows pages in a QTextEdit through ct::showRtfFile and checks the resulting document: its
// character formats, lists and plain text. Short pages and messages are compared as soon as the
// call returns. A long page arrives in pieces while events are processed, so those tests look once
// before the event loop runs and again after it, with ct::helpPageWhole telling the two states
// apart. Each test builds its own viewer, so no test depends on another having run.
const std::filesystem::path HelpFiles = std::filesystem::path(CT_DATA_DIR) / "QuillmarkDemo" / "HelpDemo" / "HelpFiles";

// The first fragment whose text contains the given text, as (found, format).
bool findFragment(const QTextDocument &document, const QString &text, QTextCharFormat &format, QTextBlock *block = nullptr)
{
    // A fragment is a run of text in one character format, so a text that crosses a format change
    // is not found even though the page shows it. When nothing matches, format and block keep
    // their old values; callers must check the result before reading them.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().contains(text)) {
                format = fragment.charFormat();
                if (block)
                    *block = b;
                return true;
            }
        }
    }
    return false;
}

// A page whose letters alternate between Latin and another script, written into the folder.
QString writeScriptsPage(const QTemporaryDir &dir, int otherScript)
{
    const std::string rtf = ct::test::alternatingScriptsPage(otherScript);
    const QString path = dir.filePath(QStringLiteral("Scripts.rtf"));
    QFile file(path);
    // A short write counts as a failure like a failed open. Both give an empty path, which the
    // callers check before they use the page.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size()))
        return {};
    return path;
}

// The page's text as the viewer shows it: its paragraphs one a line.
QString pageText(const QString &path)
{
    const ct::RtfDocument page = ct::readRtfFile(path.toStdString());
    // The last character is cut because toPlainText(), with which this is compared, puts line
    // breaks only between paragraphs and none after the last. The page must not be empty, as
    // chopped() needs a character to remove.
    return QString::fromStdString(page.plainText()).chopped(1);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class HelpViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheProgramPageFormatted()
    {
        QTextEdit viewer;
        ct::showRtfFile(viewer, HelpFiles / "Instructions" / "User.rtf");

        QVERIFY(viewer.isReadOnly());
        QTextCharFormat format;
        QTextBlock block;
        QVERIFY(findFragment(*viewer.document(), QStringLiteral("How to use the program"), format, &block));
        QVERIFY(format.fontWeight() >= QFont::Bold);
        QCOMPARE(format.fontPointSize(), 18.0);
        // The alignment may also carry vertical flags, so only the horizontal ones are compared.
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        QVERIFY(findFragment(*viewer.document(), QStringLiteral("Keyboard"), format));
        QVERIFY(format.fontWeight() >= QFont::Bold);
        QCOMPARE(format.fontPointSize(), 14.0);

        // Button names are bold inside a bullet list; the text after them is not.
        QVERIFY(findFragment(*viewer.document(), QStringLiteral("SHOW TRANSLATION"), format, &block));
        QVERIFY(format.fontWeight() >= QFont::Bold);
        QVERIFY(block.textList() != nullptr);
        QCOMPARE(block.textList()->format().style(), QTextListFormat::ListDisc);
        // The search text starts with the blank and hyphen after a button name, so it can only
        // match if the bold run ends before them.
        QVERIFY(findFragment(*viewer.document(), QStringLiteral(" - tick this box"), format));
        QVERIFY(format.fontWeight() < QFont::Bold);
        QVERIFY(!viewer.toPlainText().contains(QStringLiteral("could not be read")));
    }

    void showsTheCherokeeGlyphs()
    {
        QTextEdit viewer;
        ct::showRtfFile(viewer, HelpFiles / "Cherokee" / "CherPro.rtf");

        QTextCharFormat format;
        // The search is for the Unicode letter itself, so a page that came through as Latin
        // characters meant for a special font would fail here.
        QVERIFY(findFragment(*viewer.document(), QString::fromUtf8("\u13A0"), format));
        QVERIFY(format.fontWeight() >= QFont::Bold);
        QVERIFY(viewer.toPlainText().contains(QString::fromUtf8("\u13CC - Sa")));
    }

    void replacesThePageShown()
    {
        QTextEdit viewer;
        ct::showRtfFile(viewer, HelpFiles / "Instructions" / "User.rtf");
        ct::showRtfFile(viewer, HelpFiles / "Morse" / "MorsPro.rtf");

        QVERIFY(viewer.toPlainText().startsWith(QStringLiteral("Learning Morse Code")));
        QVERIFY(!viewer.toPlainText().contains(QStringLiteral("How to use the program")));
    }

    void unreadablePagesShowAMessage_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing_file") << QByteArray() << QStringLiteral("Help page not found: %1");
        // The length is given because the content holds zero bytes: without it QByteArray would
        // stop at the first one and keep 8 of the 14 bytes.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0{{}\\", 14) << QStringLiteral("Help page could not be read: %1 (not an RTF page)");
        QTest::newRow("empty_file") << QByteArray("", 0) << QStringLiteral("Help page could not be read: %1 (not an RTF page)");
    }

    void unreadablePagesShowAMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Page.rtf"));
        // The rows missing_file and empty_file both have empty content, so the row's name decides
        // whether a file is written. The file closes at the end of this block, which puts its
        // bytes on disk before the viewer reads them.
        if (QString::fromLatin1(QTest::currentDataTag()) != QStringLiteral("missing_file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        QTextEdit viewer;
        // Text already in the viewer shows that the message replaces it: the comparison below is
        // with the whole text.
        viewer.setPlainText(QStringLiteral("previous page"));
        ct::showRtfFile(viewer, std::filesystem::path(path.toStdString()));

        QCOMPARE(viewer.toPlainText(), message.arg(path));
    }

    void aLongPageOpensWithItsBeginningAndComesWhole_data()
    {
        QTest::addColumn<int>("otherScript");
        QTest::newRow("latin_and_cyrillic") << 0x430;
        // Hebrew and Arabic run from right to left, so these two rows also mix directions within
        // the text.
        QTest::newRow("latin_and_hebrew") << 0x5D0;
        QTest::newRow("latin_and_arabic") << 0x627;
    }

    // A page whose layout would hold the window opens with its beginning; the rest comes while
    // the program waits, until the whole text is there, in its order.
    void aLongPageOpensWithItsBeginningAndComesWhole()
    {
        QFETCH(int, otherScript);
        QTemporaryDir dir;
        const QString path = writeScriptsPage(dir, otherScript);
        QVERIFY(!path.isEmpty());
        const QString text = pageText(path);
        QVERIFY(text.size() > 40000);
        QTextEdit viewer;
        viewer.resize(697, 233);
        viewer.show();
        ct::showRtfFile(viewer, path.toStdString());
        // No events are processed between showing the page and this check, so the viewer still
        // holds only what the call itself put there.
        QVERIFY(!ct::helpPageWhole(viewer));
        const QString opened = viewer.toPlainText();
        QVERIFY(!opened.isEmpty() && opened.size() < text.size());
        QVERIFY(text.startsWith(opened));
        QCOMPARE(viewer.verticalScrollBar()->value(), 0);
        // This wait runs the event loop, which lets the rest of the page come; it ends as soon as
        // the page is whole, or fails after 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(ct::helpPageWhole(viewer), 60000);
        QCOMPARE(viewer.toPlainText(), text);
        // Text added at the end must move neither the view nor the cursor away from the beginning.
        QCOMPARE(viewer.verticalScrollBar()->value(), 0);
        QCOMPARE(viewer.textCursor().position(), 0);
    }

    // Another page shown before the rest of a long one has come is shown alone.
    void aPageShownMeanwhileIsNotAddedTo()
    {
        QTemporaryDir dir;
        const QString path = writeScriptsPage(dir, 0x430);
        QVERIFY(!path.isEmpty());
        QTextEdit viewer;
        viewer.show();
        ct::showRtfFile(viewer, path.toStdString());
        // The first page must still be incomplete here, or the next call would interrupt nothing
        // and the test would prove nothing.
        QVERIFY(!ct::helpPageWhole(viewer));
        ct::showRtfFile(viewer, HelpFiles / "Morse" / "MorsPro.rtf");
        QVERIFY(ct::helpPageWhole(viewer));
        const QString morse = viewer.toPlainText();
        // Twenty rounds of events give any work left over from the long page its chance to run; if
        // it still added text, the comparison after them would fail.
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(viewer.toPlainText(), morse);
        QVERIFY(morse.startsWith(QStringLiteral("Learning Morse Code")));
        // So is a message.
        ct::showRtfFile(viewer, path.toStdString());
        ct::showRtfFile(viewer, {});
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(viewer.toPlainText(), QStringLiteral("Help page not found."));
    }

    void emptyPathShowsAMessage()
    {
        QTextEdit viewer;
        ct::showRtfFile(viewer, {});
        QCOMPARE(viewer.toPlainText(), QStringLiteral("Help page not found."));
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HelpViewerTest)
#include "help_qttest.moc"
