// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/clean_text.h"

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

// The code point of the UTF-8 sequence at the start of bytes and its length; length 0 where the
// bytes there are not UTF-8 (a stray or cut sequence, an overlong form, a surrogate).
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07, least = 0x10000;
    else
        return {0, 0};
    if (bytes.size() < length)
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

} // namespace

QString cleanText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (separator(c) || (c < 0x80 && QChar::isSpace(c)))
            out += QLatin1Char(' ');
        else if (!invisible(c))
            out += QString::fromUcs4(&c, 1);
    }
    return out;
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
