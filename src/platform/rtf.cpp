// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf.h"

#include "platform/files.h"
#include "platform/translatable.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace ct
{

namespace
{

// Windows-1252 and Windows-1251, bytes 0x80..0xFF. 0xFFFD marks a byte the code page leaves
// undefined.
// clang-format off
constexpr std::array<char16_t, 128> Cp1252 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
// Both tables are indexed by byte - 0x80. Byte 0xE9 is index 105, which gives U+00E9 in Cp1252 and
// U+0439 here.
constexpr std::array<char16_t, 128> Cp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

// Groups whose content is never shown: tables, pictures, document information, fields'
// instructions, headers and footers, and the like.
// clang-format off
constexpr std::string_view SkippedDestinations[] = {
    "annotation", "atnauthor", "atnid", "author", "background", "bkmkend", "bkmkstart", "buptim", "category", "colorschememapping", "comment",
    "company", "creatim", "datastore", "docvar", "doccomm", "fldinst", "filetbl", "fonttbl", "footer", "footerf", "footerl", "footerr", "footnote",
    "generator", "header", "headerf", "headerl", "headerr", "hlinkbase", "info", "keywords", "latentstyles", "listoverridetable", "listtable",
    "manager", "mmathPr", "nonshppict", "object", "objdata", "operator", "pgdsctbl", "pict", "printim", "private", "revtbl", "revtim", "rsidtbl",
    "rxe", "shp", "shpinst", "stylesheet", "subject", "tc", "template", "themedata", "title", "txe", "userprops", "wgrffmtfilter", "xe", "xmlnstbl",
};
// clang-format on

// Characters named by a control word.
struct NamedCharacter {
    // Compared without the backslash and with case, after the number has been split off.
    std::string_view word;
    char32_t character;
};
constexpr std::array<NamedCharacter, 12> NamedCharacters = {{
    {"bullet", 0x2022},
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"emspace", 0x2003},
    {"enspace", 0x2002},
    {"qmspace", 0x2005},
    {"tab", U'\t'},
    {"line", U'\n'},
}};

// Shared by parseRtf, for input over the limit, and readRtfFile, for a file over it, so both
// report the same problem.
constexpr std::string_view OversizedPage = CT_TRANSLATABLE("FileProblem", "the page is larger than 1 MB; only its beginning is shown");
// Letters past this count are still consumed but are not compared. The longest word the parser
// knows is shorter, so a cut word cannot match one by accident.
constexpr std::size_t MaxWordLetters = 32;
// 24 half points are 12 points, the same as the default of RtfCharFormat::points.
constexpr int DefaultHalfPoints = 24;
constexpr int MaxIndent = 31680; // 22 inches
constexpr int MaxUnicodeSkip = 16;

// ASCII only and independent of the locale. Unlike std::isalpha, it is well defined for a negative
// char, which bytes from 0x80 up are where char is signed.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of one hex digit in either case, or -1 for any other character. Callers must test for
// -1 before combining digits.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// What happens to the content of a group. A nested group inherits it, so everything inside a
// skipped group is skipped too.
enum class Destination {
    Text, // shown
    Skip, // read past
    ColourTable,
    ListLabel, // the list number or bullet written out for readers without lists
    ListDefinition, // the paragraph's list properties
};

// Everything a closing brace restores. Each group works on its own copy, so a change made inside a
// group ends with it. Settings that outlive a group, such as the code page and the colours, are
// members of Parser instead.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = DefaultHalfPoints;
    // Index into the colour table. It is looked up when a character is added, and -1 or an index
    // outside the table means no colour of its own.
    int colourIndex = -1;
    int unicodeSkip = 1;
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool bullet = false;

    // Serves \plain. It leaves the paragraph properties, the destination and unicodeSkip alone.
    void resetCharacter()
    {
        bold = italic = underline = false;
        halfPoints = DefaultHalfPoints;
        colourIndex = -1;
    }
    // Serves \pard. Character formatting carries on across it.
    void resetParagraph()
    {
        alignment = RtfAlignment::Left;
        leftIndent = firstLineIndent = spaceBefore = spaceAfter = 0;
        bullet = false;
    }
};

// A single pass over the page. step() takes one byte and hands braces to the group stack,
// backslashes to controlSequence() and the rest to character(). Shown characters meet in text(),
// which applies the caps and builds runs, and finished paragraphs go through pushParagraph(). An
// object serves for one run(), which moves the document out.
class Parser
{
public:
    Parser(std::string_view input, const RtfCaps &caps) : m_in(input), m_caps(caps) { }

    RtfDocument run()
    {
        // This check also guarantees that the first step opens the root group. From then until the
        // root closes and sets m_done the stack is not empty, which top() relies on.
        if (m_in.substr(0, 5) != "{\\rtf") {
            fail(CT_TRANSLATABLE("FileProblem", "not an RTF page"));
            return std::move(m_doc);
        }
        while (!m_done && m_pos < m_in.size())
            step();
        if (!m_done)
            fail(m_stack.empty() && m_skippedDepth == 0 ? CT_TRANSLATABLE("FileProblem", "the page is empty")
                                                        : CT_TRANSLATABLE("FileProblem", "the page ends before its last group is closed"));
        // The stack is still filled only when reading ended early, at the end of input or at a
        // cap. After a normal end closeGroup() has already finished the last paragraph.
        if (!m_stack.empty())
            finishLastParagraph();
        return std::move(m_doc);
    }

private:
    // Keeps the first message only, since later problems are often consequences of the first.
    // Reading goes on; stop() is the variant that ends it.
    void fail(std::string message)
    {
        if (m_doc.error.empty())
            m_doc.error = std::move(message);
    }

    void stop(std::string message)
    {
        fail(std::move(message));
        m_done = true;
    }

    void step()
    {
        // At least one byte is consumed at each step, so the loop in run() ends for any input.
        const char c = m_in[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            controlSequence();
            break;
        // Line breaks in the source only wrap it; a paragraph ends through a control word or an
        // escaped line break.
        case '\r':
        case '\n':
        case '\0':
            break;
        default:
            if (m_skippedDepth > 0)
                break;
            if (c == ';' && top().destination == Destination::ColourTable) {
                endColour();
                break;
            }
            // Without the cast, bytes from 0x80 up could be negative and would miss the code page
            // table.
            character(static_cast<unsigned char>(c));
            break;
        }
    }

    GroupState &top() { return m_stack.back(); }

    void openGroup()
    {
        m_pendingSkip = 0;
        m_starred = false;
        // Once one group is past the depth limit, every group inside it must be counted too, or
        // its closing brace would pop a group that is really still open.
        if (m_skippedDepth > 0 || m_stack.size() >= static_cast<std::size_t>(RtfMaxGroupDepth)) {
            if (m_skippedDepth == 0)
                fail(CT_TRANSLATABLE("FileProblem", "groups are nested too deeply; the deepest ones were left out"));
            ++m_skippedDepth;
            return;
        }
        // The copy carries the format, paragraph properties and destination into the new group.
        // The root starts from the defaults.
        m_stack.push_back(m_stack.empty() ? GroupState {} : m_stack.back());
    }

    void closeGroup()
    {
        m_pendingSkip = 0;
        m_starred = false;
        if (m_skippedDepth > 0) {
            --m_skippedDepth;
            return;
        }
        if (m_stack.empty())
            return;
        // Must come before the pop, because pushParagraph() reads the paragraph properties from
        // top().
        if (m_stack.size() == 1)
            finishLastParagraph();
        m_stack.pop_back();
        if (m_stack.empty()) {
            m_done = true;
            const std::string_view rest = m_in.substr(m_pos);
            // The explicit length of 5 takes the final NUL into the set, so NUL padding after the
            // page does not count as text.
            if (rest.find_first_not_of(std::string_view(" \t\r\n\0", 5)) != std::string_view::npos)
                fail(CT_TRANSLATABLE("FileProblem", "the page has text after its end"));
        }
    }

    void controlSequence()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        // Consumed before the skipped-depth test below, so an escaped \{ or \} in a skipped group
        // is not counted as a brace.
        ++m_pos;
        if (c == '\'') {
            int value = -1;
            if (m_pos + 2 > m_in.size()) {
                m_pos = m_in.size(); // the page ends inside the escape
            } else {
                const int high = hexValue(m_in[m_pos]);
                const int low = hexValue(m_in[m_pos + 1]);
                // With a bad digit the position stays after the quote, so both characters are then
                // read as ordinary text. For \'e9 the value is 14 * 16 + 9 = 233.
                if (high >= 0 && low >= 0) {
                    value = high * 16 + low;
                    m_pos += 2;
                }
            }
            if (value >= 0 && m_skippedDepth == 0)
                character(static_cast<unsigned char>(value));
            return;
        }
        if (m_skippedDepth > 0)
            return;
        // Remembered for the next control word, which destinationWord() then treats as the name of
        // an optional group. A character or a brace in between cancels it.
        if (c == '*') {
            m_starred = true;
            return;
        }
        if (consumeSkipped())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(static_cast<unsigned char>(c));
            break;
        case '~':
            // No-break space; \_ below gives the non-breaking hyphen.
            text(0x00A0);
            break;
        case '_':
            text(0x2011);
            break;
        // A backslash before CR LF ends one paragraph: the CR is taken here and step() ignores the
        // LF.
        case '\r':
        case '\n':
            endParagraph();
            break;
        default: // \- optional hyphen, \| \: and unknown symbols
            break;
        }
    }

    void controlWord()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        const std::string_view word = m_in.substr(start, std::min(m_pos - start, MaxWordLetters));
        bool negative = false;
        // A minus sign belongs to the word only when a digit follows. \li-360 has the parameter
        // -360, while \b-x is \b followed by the text "-x".
        if (m_pos < m_in.size() && m_in[m_pos] == '-' && m_pos + 1 < m_in.size() && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        const std::size_t digits = m_pos;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos]))
            ++m_pos;
        const bool hasParameter = m_pos > digits;
        // Digits only, so the one way to fail is a number too large: it holds at the cap.
        constexpr long long Cap = 1LL << 32;
        long long value = 0;
        if (hasParameter && std::from_chars(m_in.data() + digits, m_in.data() + m_pos, value).ec != std::errc {})
            value = Cap;
        // The cap lies outside the range of int but far inside long long, so the negation below
        // cannot overflow. The clamp then brings 4294967296 down to 2147483647.
        value = std::min(value, Cap);
        // One space ends the word and is not text; a second space would be shown.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        const long long signedValue = negative ? -value : value;
        const int parameter = static_cast<int>(std::clamp<long long>(signedValue, INT32_MIN, INT32_MAX));

        // Binary data is read past in every state, so its bytes can never be taken for braces.
        if (word == "bin") {
            const std::size_t length = hasParameter && parameter > 0 ? static_cast<std::size_t>(parameter) : 0;
            // Compared with what is left rather than by adding to m_pos, so a huge length cannot
            // wrap around.
            if (length > m_in.size() - m_pos) {
                m_pos = m_in.size();
                stop(CT_TRANSLATABLE("FileProblem", "binary data runs past the end of the page"));
                return;
            }
            m_pos += length;
            consumeSkipped();
            return;
        }
        // top() is the nearest group within the depth limit here, not the one being read, so a
        // word must not change it.
        if (m_skippedDepth > 0)
            return;

        // Taken and cleared at once, so \* affects just the word that follows it.
        const bool starred = m_starred;
        m_starred = false;
        if (destinationWord(word, starred))
            return;
        if (consumeSkipped())
            return;
        apply(word, hasParameter, parameter);
    }

    // Decides the destination of a group by its word; true when the word was taken.
    bool destinationWord(std::string_view word, bool starred)
    {
        GroupState &state = top();
        // The root group keeps its destination whatever its words are; otherwise one stray word
        // there could hide the whole page.
        const bool root = m_stack.size() == 1;
        if (state.destination == Destination::Skip)
            return true;
        // Tested before the starred rule, because {\*\pn ...} would otherwise be skipped and its
        // bullet lost.
        if (word == "pn" && !root) {
            state.destination = Destination::ListDefinition;
            return true;
        }
        if (starred && !root) {
            state.destination = Destination::Skip;
            return true;
        }
        if (root)
            return false;
        if (word == "colortbl") {
            state.destination = Destination::ColourTable;
            // A second table replaces the first. Text already read keeps its colours, since each
            // run holds the colour itself and not an index.
            m_colours.clear();
            m_colour = {};
            m_colourGiven = false;
            return true;
        }
        if (word == "pntext" || word == "listtext") {
            state.destination = Destination::ListLabel;
            return true;
        }
        if (std::find(std::begin(SkippedDestinations), std::end(SkippedDestinations), word) != std::end(SkippedDestinations)) {
            state.destination = Destination::Skip;
            return true;
        }
        return false;
    }

    void apply(std::string_view word, bool hasParameter, int parameter)
    {
        // The destination decides which words count: a colour table takes only its components and
        // a list definition only its bullet, so neither can change the format of the text.
        GroupState &state = top();
        switch (state.destination) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            colourComponent(word, parameter);
            return;
        case Destination::ListDefinition:
            if (word == "pnlvlblt")
                markBullet();
            return;
        case Destination::Text:
        case Destination::ListLabel:
            break;
        }

        if (textWord(state, word, parameter))
            return;
        if (characterFormatWord(state, word, hasParameter, parameter))
            return;
        paragraphFormatWord(state, word, parameter);
    }

    // Words that put characters into the text, or say how the next ones are read; true when taken.
    bool textWord(GroupState &state, std::string_view word, int parameter)
    {
        for (const NamedCharacter &named : NamedCharacters) {
            if (word == named.word) {
                text(named.character);
                return true;
            }
        }
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            endParagraph();
        } else if (word == "cell") {
            // The cells of a table row become one paragraph with a tab after each cell; \row ends
            // it.
            text(U'\t');
        } else if (word == "u") {
            unicode(parameter);
        } else if (word == "uc") {
            state.unicodeSkip = std::clamp(parameter, 0, MaxUnicodeSkip);
        } else if (word == "ansicpg") {
            // Held by the parser, so it applies from here to the end of the page, across groups.
            // Any value but 1251 is read as Windows-1252.
            m_codePage = parameter;
        } else {
            return false;
        }
        return true;
    }

    // Words that set the look of the characters that follow; true when taken.
    static bool characterFormatWord(GroupState &state, std::string_view word, bool hasParameter, int parameter)
    {
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParameter || parameter != 0;
        if (word == "plain") {
            state.resetCharacter();
        } else if (word == "b") {
            state.bold = on;
        } else if (word == "i") {
            state.italic = on;
        } else if (word == "ulnone") {
            state.underline = false;
        } else if (word.substr(0, 2) == "ul" && word != "ulc") {
            state.underline = on;
        } else if (word == "fs") {
            // The range is 1 to 400 points. A missing, zero or negative size gives the default of
            // 12 points.
            state.halfPoints = hasParameter && parameter > 0 ? std::clamp(parameter, 2, 800) : DefaultHalfPoints;
        } else if (word == "cf") {
            state.colourIndex = parameter;
        } else {
            return false;
        }
        return true;
    }

    // Words that set the alignment, indents and spacing of the paragraph.
    static void paragraphFormatWord(GroupState &state, std::string_view word, int parameter)
    {
        if (word == "pard") {
            state.resetParagraph();
        } else if (word == "ql") {
            state.alignment = RtfAlignment::Left;
        } else if (word == "qc") {
            state.alignment = RtfAlignment::Center;
        } else if (word == "qr") {
            state.alignment = RtfAlignment::Right;
        } else if (word == "qj") {
            state.alignment = RtfAlignment::Justify;
        } else if (word == "li") {
            state.leftIndent = std::clamp(parameter, -MaxIndent, MaxIndent);
        } else if (word == "fi") {
            state.firstLineIndent = std::clamp(parameter, -MaxIndent, MaxIndent);
        } else if (word == "sb") {
            state.spaceBefore = std::clamp(parameter, 0, MaxIndent);
        } else if (word == "sa") {
            state.spaceAfter = std::clamp(parameter, 0, MaxIndent);
        }
    }

    // A bullet list definition belongs to the paragraph of the group that holds it.
    void markBullet()
    {
        // The definition sits in a group of its own, whose state is dropped when it closes. The
        // mark therefore goes to the nearest enclosing text group, where it lasts until \pard or
        // the end of that group.
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
            if (it->destination == Destination::Text) {
                it->bullet = true;
                return;
            }
        }
    }

    // The characters that stand in for a \u character, for readers without Unicode, are dropped.
    bool consumeSkipped()
    {
        if (m_pendingSkip <= 0)
            return false;
        --m_pendingSkip;
        return true;
    }

    void unicode(int value)
    {
        m_pendingSkip = top().unicodeSkip;
        long long v = value;
        // Larger codes are written as negative 16-bit numbers: -10179 becomes 55357, which is
        // 0xD83D.
        if (v < 0)
            v += 65536;
        if (v >= 0xD800 && v <= 0xDBFF) {
            // Two high halves in a row: the first has no partner and becomes U+FFFD before the
            // second is stored.
            flushSurrogate();
            m_highSurrogate = static_cast<char32_t>(v);
            return;
        }
        if (v >= 0xDC00 && v <= 0xDFFF) {
            if (m_highSurrogate != 0) {
                // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                const char32_t combined = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (static_cast<char32_t>(v) - 0xDC00);
                // Cleared before text(), which would otherwise take the waiting half for a lone
                // one and add U+FFFD.
                m_highSurrogate = 0;
                text(combined);
            } else {
                text(0xFFFD);
            }
            return;
        }
        if (v < 0 || v > 0x10FFFF) {
            text(0xFFFD);
            return;
        }
        text(static_cast<char32_t>(v));
    }

    void flushSurrogate()
    {
        if (m_highSurrogate == 0)
            return;
        // Cleared first because text() calls this method while a half is waiting; the other order
        // would recurse without end.
        m_highSurrogate = 0;
        text(0xFFFD);
    }

    // A byte of the page's text in its code page.
    void character(unsigned char byte)
    {
        m_starred = false;
        if (consumeSkipped())
            return;
        if (byte == '\t') {
            text(U'\t');
            return;
        }
        if (byte < 0x20)
            return;
        if (byte < 0x80) {
            text(byte);
            return;
        }
        const auto &table = m_codePage == 1251 ? Cp1251 : Cp1252;
        text(table[byte - 0x80]);
    }

    void text(char32_t c)
    {
        if (m_highSurrogate != 0 && (c < 0xDC00 || c > 0xDFFF))
            flushSurrogate();
        if (c == 0 || (c < 0x20 && c != U'\t' && c != U'\n'))
            return;
        GroupState &state = top();
        // Text in skipped groups, colour tables and list definitions is dropped here, before it
        // can count against a cap.
        if (state.destination != Destination::Text && state.destination != Destination::ListLabel)
            return;
        // A list label is shown with its paragraph, so its text counts against the same caps.
        const std::size_t bytes = utf8Bytes(c);
        if (m_textBytes + bytes > m_caps.textBytes) {
            stop(CT_TRANSLATABLE("FileProblem", "the page is too long; only its beginning is shown"));
            return;
        }
        if (m_paragraphBytes + bytes > m_caps.paragraphBytes) {
            if (state.destination == Destination::ListLabel) {
                // A label is a number or a bullet; it cannot go on in a paragraph of its own.
                fail(CT_TRANSLATABLE("FileProblem", "a list label is too long; only its beginning is shown"));
                return;
            }
            // The text goes on in a new paragraph with the same properties. Ending this one may
            // reach the paragraph cap, hence the test of m_done.
            endParagraph();
            if (m_done)
                return;
        }
        m_textBytes += bytes;
        m_paragraphBytes += bytes;
        // A label is collected apart from the text because pushParagraph() decides later whether
        // to put it in front or drop it.
        std::vector<RtfRun> *runs = state.destination == Destination::Text ? &m_paragraph.runs : &m_label;
        RtfCharFormat format;
        format.bold = state.bold;
        format.italic = state.italic;
        format.underline = state.underline;
        format.points = state.halfPoints / 2.0;
        if (state.colourIndex >= 0 && static_cast<std::size_t>(state.colourIndex) < m_colours.size())
            format.colour = m_colours[static_cast<std::size_t>(state.colourIndex)];
        // The first run of a paragraph or label takes its own format without using up a change.
        // After that a new run starts only when the format differs, so "a", bold "b", plain "c"
        // makes three runs and two changes.
        if (runs->empty()) {
            runs->push_back(RtfRun {{}, format});
        } else if (!(runs->back().format == format) && m_formatChanges < m_caps.formatChanges) {
            // Past the cap the text goes on in the format before it: every text is shown.
            ++m_formatChanges;
            runs->push_back(RtfRun {{}, format});
        }
        appendUtf8(runs->back().text, c);
    }

    void colourComponent(std::string_view word, int parameter)
    {
        // Other words in the table are ignored. One component is enough to make the entry a
        // colour, with the rest left at their defaults.
        int *component = word == "red" ? &m_colour.r : word == "green" ? &m_colour.g : word == "blue" ? &m_colour.b : nullptr;
        if (!component)
            return;
        *component = std::clamp(parameter, 0, 255);
        m_colourGiven = true;
    }

    void endColour()
    {
        // An entry without components stays in the list as no colour, so the later indexes are
        // right: in {\colortbl;\red255;} index 0 is the viewer's colour and index 1 is red.
        m_colours.push_back(m_colourGiven ? std::optional<Rgb>(m_colour) : std::nullopt);
        m_colour = {};
        m_colourGiven = false;
    }

    void endParagraph()
    {
        // A paragraph end inside a list label is ignored, since the label belongs to the paragraph
        // around it.
        if (top().destination == Destination::Text)
            pushParagraph();
    }

    // A last paragraph without its closing \par still counts, with the properties then in force.
    void finishLastParagraph()
    {
        // Nothing pending means no extra paragraph after the final \par. Empty paragraphs written
        // with \par itself are kept, as endParagraph() makes no such test.
        if (!m_paragraph.runs.empty() || !m_label.empty())
            pushParagraph();
    }

    // Every paragraph comes here, the last one without its \par too, so the cap holds for all.
    void pushParagraph()
    {
        // A lone high surrogate still waiting belongs to this paragraph; written out, it counts
        // against the paragraph's cap and may itself end the paragraph.
        flushSurrogate();
        if (m_doc.paragraphs.size() >= m_caps.paragraphs) {
            stop(CT_TRANSLATABLE("FileProblem", "the page is too long; only its beginning is shown"));
            return;
        }
        m_paragraphBytes = 0;
        // The properties are those in force where the paragraph ends, not where it began.
        const GroupState &state = top();
        m_paragraph.alignment = state.alignment;
        m_paragraph.leftIndent = state.leftIndent;
        m_paragraph.firstLineIndent = state.firstLineIndent;
        m_paragraph.spaceBefore = state.spaceBefore;
        m_paragraph.spaceAfter = state.spaceAfter;
        m_paragraph.bullet = state.bullet;
        // A bullet is drawn by the viewer; the written-out bullet would show it twice.
        if (!state.bullet && !m_label.empty())
            m_paragraph.runs.insert(m_paragraph.runs.begin(), m_label.begin(), m_label.end());
        m_label.clear();
        m_doc.paragraphs.push_back(std::move(m_paragraph));
        // Resets the properties and runs, because a moved-from paragraph has no value to rely on.
        m_paragraph = {};
    }

    // A view only: the caller's bytes must outlive run().
    std::string_view m_in;
    RtfCaps m_caps;
    // The next unread byte; at most m_in.size(), which the subtraction in the \bin check relies
    // on.
    std::size_t m_pos = 0;
    bool m_done = false;
    // The open groups, innermost last, at most RtfMaxGroupDepth of them.
    std::vector<GroupState> m_stack;
    std::size_t m_skippedDepth = 0; // groups below the depth limit, read past by counting braces
    bool m_starred = false;
    int m_pendingSkip = 0;
    // Zero when no half is waiting.
    char32_t m_highSurrogate = 0;
    int m_codePage = 1252;
    std::vector<std::optional<Rgb>> m_colours;
    Rgb m_colour;
    bool m_colourGiven = false;
    // Counted over the whole page, like m_textBytes; m_paragraphBytes starts again with each
    // paragraph.
    std::size_t m_formatChanges = 0;
    std::size_t m_textBytes = 0;
    std::size_t m_paragraphBytes = 0;
    RtfParagraph m_paragraph;
    std::vector<RtfRun> m_label;
    RtfDocument m_doc;
};

} // namespace

std::string RtfParagraph::text() const
{
    std::string out;
    for (const RtfRun &run : runs)
        out += run.text;
    return out;
}

// Each paragraph is followed by a newline, the last one too, and a document without paragraphs
// gives an empty string. A line break inside a paragraph adds a newline of its own.
std::string RtfDocument::plainText() const
{
    std::string out;
    for (const RtfParagraph &paragraph : paragraphs) {
        out += paragraph.text();
        out += '\n';
    }
    return out;
}

RtfDocument parseRtf(std::string_view rtf, const RtfCaps &caps)
{
    if (rtf.size() > RtfMaxInputBytes) {
        RtfDocument doc = Parser(rtf.substr(0, RtfMaxInputBytes), caps).run();
        // Replaces whatever the parser reported, as a complaint about unclosed groups may come
        // merely from cutting the input. Input of exactly the limit is parsed whole.
        doc.error = OversizedPage;
        return doc;
    }
    return Parser(rtf, caps).run();
}

RtfDocument readRtfFile(const std::filesystem::path &file)
{
    const FileBytes content = readFileBytes(file, RtfMaxInputBytes);
    // A file that is too large is not turned away here: the bytes that were read are still parsed
    // and shown.
    if (!content.ok() && content.problem != FileProblem::TooLarge) {
        RtfDocument doc;
        doc.error = describe(content.problem);
        return doc;
    }
    RtfDocument doc = parseRtf(content.bytes);
    // parseRtf() judges only the bytes it is given and cannot tell that the file went on, so the
    // message is set here.
    if (content.problem == FileProblem::TooLarge)
        doc.error = OversizedPage;
    return doc;
}

} // namespace ct
