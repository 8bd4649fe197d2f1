// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/clean_text.h"

#include "platform/utf8.h"

#include <QChar>
#include <QList>

#include <cstdio>

namespace ct
{

namespace
{

bool invisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return true;
    default:
        return c == QChar::ReplacementCharacter;
    }
}

bool separator(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

constexpr char32_t Escape = 0x1B;

// The length of the terminal escape sequence at the start of text (ESC or a C1 introducer
// there), so that the whole sequence goes and not only its first character: a control sequence
// (ESC [ or CSI) up to its final byte; a command string (OSC, DCS, SOS, PM, APC) up to BEL or
// the string terminator (ESC \ or ST), or to the end of a text that never ends it; any other
// ESC sequence up to its final byte.
std::size_t escapeSequenceLength(const QList<uint> &text, qsizetype at)
{
    const qsizetype size = text.size();
    const auto isCommandString = [](char32_t c) { return c == 0x9D || c == 0x90 || c == 0x98 || c == 0x9E || c == 0x9F; };
    char32_t introducer = text[at];
    qsizetype next = at + 1;
    if (introducer == Escape) {
        if (next == size)
            return 1;
        const char32_t second = text[next];
        // ESC followed by the seven-bit form of a C1 introducer: "[" is CSI, "]" OSC, "P" DCS ...
        if (second >= 0x40 && second <= 0x5F) {
            introducer = second + 0x40;
            ++next;
        }
    }
    if (introducer == 0x9B) {
        // Parameter and intermediate bytes, then one final byte; a character outside them ends
        // the sequence and stays.
        while (next < size && text[next] >= 0x20 && text[next] <= 0x3F)
            ++next;
        if (next < size && text[next] >= 0x40 && text[next] <= 0x7E)
            ++next;
        return static_cast<std::size_t>(next - at);
    }
    if (isCommandString(introducer)) {
        while (next < size) {
            const char32_t c = text[next++];
            if (c == 0x07 || c == 0x9C)
                break;
            if (c == Escape && next < size && text[next] == U'\\') {
                ++next;
                break;
            }
        }
        return static_cast<std::size_t>(next - at);
    }
    if (introducer == Escape) {
        // ESC, intermediate bytes, one final byte.
        while (next < size && text[next] >= 0x20 && text[next] <= 0x2F)
            ++next;
        if (next < size && text[next] >= 0x30 && text[next] <= 0x7E)
            ++next;
        return static_cast<std::size_t>(next - at);
    }
    // Another C1 control, in either form: only itself.
    return static_cast<std::size_t>(next - at);
}

// Characters that draw nothing although they count as letters or symbols: the Hangul fillers,
// the blank Braille pattern, the Khmer inherent vowels, the combining grapheme joiner, the
// Mongolian and other variation selectors.
bool blankLooking(char32_t c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0x17B4 || c == 0x17B5 || c == 0x034F || (c >= 0x180B && c <= 0x180F)
        || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

} // namespace

QString cleanText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const QList<uint> points = text.toUcs4();
    for (qsizetype at = 0; at < points.size();) {
        const auto c = static_cast<char32_t>(points[at]);
        if (c == Escape || (c >= 0x80 && c <= 0x9F)) {
            at += static_cast<qsizetype>(escapeSequenceLength(points, at));
            continue;
        }
        if (separator(c) || (c < 0x80 && QChar::isSpace(c)))
            out += QLatin1Char(' ');
        else if (!invisible(c))
            out += QString::fromUcs4(&c, 1);
        ++at;
    }
    return out;
}

bool hasVisibleLetter(QStringView text)
{
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            if (!blankLooking(c))
                return true;
            break;
        default: // spaces, marks alone, controls, format characters, private use, unassigned
            break;
        }
    }
    return false;
}

std::string escapedForMessage(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    char escape[16];
    while (!bytes.empty()) {
        const auto [c, length] = decodeUtf8(bytes);
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(bytes[0]));
            out += escape;
            bytes.remove_prefix(1);
            continue;
        }
        if (invisible(c) || separator(c)) {
            if (c < 0x100)
                std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
            else
                std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out;
}

QString escapedPath(const std::string &bytes)
{
    return QString::fromStdString(escapedForMessage(bytes));
}

} // namespace ct
