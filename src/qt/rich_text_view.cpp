// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/rich_text_view.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/rtf.h"
#include "platform/toolkit.h"
#include "platform/translatable.h"
#include "platform/utf8.h"
#include "qt/clean_text.h"
#include "qt/qt_translations.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextListFormat>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ct
{

namespace
{

// Twips to the document's pixels, which may be fractional.
constexpr double documentPixels(int twips)
{
    return twips / static_cast<double>(TwipsPerPixel);
}

// Left leaves the switch and shares the final return, which also gives a value outside the
// enumerators a defined result.
Qt::Alignment toQt(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Center:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    case RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat blockFormat(const RtfParagraph &paragraph, double listIndentWidth)
{
    QTextBlockFormat format;
    format.setAlignment(toQt(paragraph.alignment));
    format.setTopMargin(documentPixels(paragraph.spaceBefore));
    format.setBottomMargin(documentPixels(paragraph.spaceAfter));
    if (paragraph.bullet) {
        // The list draws the bullet in its own indent; the hanging first line is the bullet's.
        format.setLeftMargin(std::max(0.0, documentPixels(paragraph.leftIndent) - listIndentWidth));
    } else {
        format.setLeftMargin(std::max(0.0, documentPixels(paragraph.leftIndent)));
        format.setTextIndent(documentPixels(paragraph.firstLineIndent));
    }
    return format;
}

QTextCharFormat charFormat(const RtfCharFormat &run)
{
    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    format.setFontPointSize(run.points);
    // A run without a colour sets no foreground, so it is drawn in the viewer's own text colour.
    if (run.colour)
        format.setForeground(QColor(run.colour->r, run.colour->g, run.colour->b));
    return format;
}

// A line break inside a paragraph; a plain newline would start a new paragraph.
QString runText(const std::string &text)
{
    QString out = QString::fromStdString(text);
    out.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    return out;
}

// File names are bytes; one that is not UTF-8 still shows, as the system's locale decodes it.
// The page's file name, the last part of its installation path.
QString pageName(std::string_view installPath)
{
    const std::size_t slash = installPath.find_last_of("\\/");
    return escapedPath(std::string(slash == std::string_view::npos ? installPath : installPath.substr(slash + 1)));
}

// The folders the program looked in for its data folder.
QString lookedIn()
{
    QStringList folders;
    for (const std::filesystem::path &folder : dataDirCandidates())
        folders << escapedPath(folder.string());
    return folders.join(QStringLiteral(", "));
}

QString pathText(const std::filesystem::path &file)
{
    return escapedPath(file.string());
}

// The reason is a few words of the reader's, which come in the user's language where they are a
// file's problem.
void showMessage(QTextEdit &viewer, const std::filesystem::path &file, std::string_view installPath, const std::string &reason)
{
    if (file.empty() && !installPath.empty())
        viewer.setPlainText(QCoreApplication::translate("HelpPage", "Help page not found: %1. There is no data folder; the program looked in: %2")
                                .arg(pageName(installPath), lookedIn()));
    else if (file.empty())
        viewer.setPlainText(QCoreApplication::translate("HelpPage", "Help page not found."));
    else if (reason == describe(FileProblem::Missing))
        viewer.setPlainText(QCoreApplication::translate("HelpPage", "Help page not found: %1").arg(pathText(file)));
    else
        viewer.setPlainText(
            QCoreApplication::translate("HelpPage", "Help page could not be read: %1 (%2)").arg(pathText(file), translated(FileProblemContext, reason)));
}

// What laying out a paragraph costs the viewer, in the time of one plain letter: the viewer
// shapes each run of one format and one script on its own, about sixteen letters' time each, so
// a paragraph whose letters alternate between two scripts costs sixteen times a plain one.
std::size_t layoutCost(const RtfParagraph &paragraph)
{
    constexpr std::size_t ItemCost = 16;
    std::size_t cost = ItemCost * paragraph.runs.size();
    QChar::Script last = QChar::Script_Unknown;
    for (const RtfRun &run : paragraph.runs) {
        for (std::string_view text = run.text; !text.empty();) {
            const Utf8Sequence sequence = decodeUtf8(text);
            text.remove_prefix(std::max<std::size_t>(sequence.length, 1));
            ++cost;
            const QChar::Script script = QChar::script(sequence.point);
            if (script != QChar::Script_Common && script != QChar::Script_Inherited && script != last) {
                cost += ItemCost;
                last = script;
            }
        }
    }
    return cost;
}

// A part of a page costs its layout at most this many letters' time (about 20 ms on a usual
// machine, the part and its paint well within a tenth of a second), unless one paragraph alone
// costs more. A help page is one part; a page of 42,000 letters that change script with every
// letter held the window for a quarter of a second laid out at once.
constexpr std::size_t PartCost = 60000;

// Writes a page into the viewer's document, the paragraphs that fit in one part at a time: the
// first part at once, so the page opens, and each further one when the program waits, laid out
// as it is added while the window goes on answering.
class PageWriter : public QObject
{
public:
    PageWriter(QTextEdit &viewer, RtfDocument page)
        : QObject(&viewer), m_page(std::move(page)), m_cursor(viewer.document()), m_listIndentWidth(viewer.document()->indentWidth())
    {
        setObjectName(Name);
    }
    static inline const QString Name = QStringLiteral("pageWriter");

    // Writes the next part; true once the page is whole.
    bool writePart()
    {
        // One edit block a part: the layout then shapes each paragraph once, not once for every
        // run added.
        m_cursor.beginEditBlock();
        std::size_t cost = 0;
        while (m_next < m_page.paragraphs.size()) {
            const RtfParagraph &paragraph = m_page.paragraphs[m_next];
            const std::size_t paragraphCost = layoutCost(paragraph);
            if (cost > 0 && cost + paragraphCost > PartCost)
                break;
            cost += paragraphCost;
            write(paragraph);
            ++m_next;
        }
        m_whole = m_next == m_page.paragraphs.size();
        if (m_whole && !m_page.ok()) {
            QTextCharFormat note;
            note.setFontItalic(true);
            m_cursor.insertBlock(QTextBlockFormat(), note);
            m_cursor.insertText(QCoreApplication::translate("HelpPage", "(The rest of this help page could not be read.)"), note);
        }
        m_cursor.endEditBlock();
        return m_whole;
    }
    bool whole() const { return m_whole; }

private:
    void write(const RtfParagraph &paragraph)
    {
        const QTextBlockFormat format = blockFormat(paragraph, m_listIndentWidth);
        const QTextCharFormat startFormat = paragraph.runs.empty() ? charFormat(RtfCharFormat {}) : charFormat(paragraph.runs.front().format);
        if (m_next == 0) {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(startFormat);
        } else {
            m_cursor.insertBlock(format, startFormat);
        }
        if (paragraph.bullet) {
            if (m_list) {
                m_list->add(m_cursor.block());
            } else {
                QTextListFormat listFormat;
                listFormat.setStyle(QTextListFormat::ListDisc);
                listFormat.setIndent(1);
                m_list = m_cursor.createList(listFormat);
            }
        } else {
            m_list = nullptr;
        }
        for (const RtfRun &run : paragraph.runs)
            m_cursor.insertText(runText(run.text), charFormat(run.format));
    }

    RtfDocument m_page;
    QTextCursor m_cursor;
    double m_listIndentWidth;
    std::size_t m_next = 0; // the paragraph to write next
    QTextList *m_list = nullptr; // the list the paragraph before is in
    bool m_whole = false;
};

PageWriter *pageWriter(const QTextEdit &viewer)
{
    return dynamic_cast<PageWriter *>(viewer.findChild<QObject *>(PageWriter::Name, Qt::FindDirectChildrenOnly));
}

// Writes the page's next part when the program waits, until it is whole.
void writeLater(PageWriter *writer)
{
    QTimer::singleShot(0, writer, [writer] {
        if (writer->writePart())
            writer->deleteLater();
        else
            writeLater(writer);
    });
}

void showPage(QTextEdit &viewer, RtfDocument page)
{
    viewer.document()->clear();
    auto *writer = new PageWriter(viewer, std::move(page));
    if (writer->writePart())
        delete writer;
    else
        writeLater(writer);
}

} // namespace

void showRtfFile(QTextEdit &viewer, const std::filesystem::path &file, std::string_view installPath)
{
    // The rest of a page shown before is not written after this one.
    delete pageWriter(viewer);
    viewer.setReadOnly(true);
    viewer.setUndoRedoEnabled(false);
    RtfDocument page = file.empty() ? RtfDocument {} : readRtfFile(file);
    if (page.paragraphs.empty())
        showMessage(viewer, file, installPath, page.error.empty() ? std::string(QT_TRANSLATE_NOOP("FileProblem", "no text")) : page.error);
    else
        showPage(viewer, std::move(page));
    viewer.moveCursor(QTextCursor::Start);
    viewer.verticalScrollBar()->setValue(0);
}

bool helpPageWhole(const QTextEdit &viewer)
{
    const PageWriter *writer = pageWriter(viewer);
    return !writer || writer->whole();
}

} // namespace ct
