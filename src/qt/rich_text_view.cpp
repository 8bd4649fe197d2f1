// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/rich_text_view.h"

#include "platform/paths.h"
#include "platform/rtf.h"
#include "platform/toolkit.h"
#include "platform/translatable.h"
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

#include <algorithm>
#include <system_error>

namespace ct
{

namespace
{

// Twips to the document's pixels, which may be fractional.
constexpr double documentPixels(int twips)
{
    return twips / static_cast<double>(TwipsPerPixel);
}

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

// The reason is a few words of the reader's, which the window program gives in the user's
// language where they are a file's problem.
void showMessage(QTextEdit &viewer, const std::filesystem::path &file, std::string_view installPath, const std::string &reason)
{
    if (file.empty() && !installPath.empty())
        viewer.setPlainText(QCoreApplication::translate("HelpPage", "Help page not found: %1. There is no data folder; the program looked in: %2")
                                .arg(pageName(installPath), lookedIn()));
    else if (file.empty())
        viewer.setPlainText(QCoreApplication::translate("HelpPage", "Help page not found."));
    else if (std::error_code ec; !std::filesystem::exists(file, ec))
        viewer.setPlainText(QCoreApplication::translate("HelpPage", "Help page not found: %1").arg(pathText(file)));
    else
        viewer.setPlainText(
            QCoreApplication::translate("HelpPage", "Help page could not be read: %1 (%2)").arg(pathText(file), translated(FileProblemContext, reason)));
}

void showPage(QTextEdit &viewer, const RtfDocument &page)
{
    QTextDocument &document = *viewer.document();
    document.clear();
    const double listIndentWidth = document.indentWidth();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextList *list = nullptr;
    bool first = true;
    for (const RtfParagraph &paragraph : page.paragraphs) {
        const QTextBlockFormat format = blockFormat(paragraph, listIndentWidth);
        const QTextCharFormat startFormat = paragraph.runs.empty() ? charFormat(RtfCharFormat {}) : charFormat(paragraph.runs.front().format);
        if (first) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(startFormat);
            first = false;
        } else {
            cursor.insertBlock(format, startFormat);
        }
        if (paragraph.bullet) {
            if (list) {
                list->add(cursor.block());
            } else {
                QTextListFormat listFormat;
                listFormat.setStyle(QTextListFormat::ListDisc);
                listFormat.setIndent(1);
                list = cursor.createList(listFormat);
            }
        } else {
            list = nullptr;
        }
        for (const RtfRun &run : paragraph.runs)
            cursor.insertText(runText(run.text), charFormat(run.format));
    }
    if (!page.ok()) {
        QTextCharFormat note;
        note.setFontItalic(true);
        cursor.insertBlock(QTextBlockFormat(), note);
        cursor.insertText(QCoreApplication::translate("HelpPage", "(The rest of this help page could not be read.)"), note);
    }
    cursor.endEditBlock();
}

} // namespace

void showRtfFile(QTextEdit &viewer, const std::filesystem::path &file, std::string_view installPath)
{
    viewer.setReadOnly(true);
    viewer.setUndoRedoEnabled(false);
    const RtfDocument page = file.empty() ? RtfDocument {} : readRtfFile(file);
    if (page.paragraphs.empty())
        showMessage(viewer, file, installPath, page.error.empty() ? std::string(QT_TRANSLATE_NOOP("FileProblem", "no text")) : page.error);
    else
        showPage(viewer, page);
    viewer.moveCursor(QTextCursor::Start);
    viewer.verticalScrollBar()->setValue(0);
}

} // namespace ct
