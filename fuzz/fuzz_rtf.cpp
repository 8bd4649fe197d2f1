// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page reader on any bytes: it must come back, within every one of its caps (paragraphs,
// text, text of one paragraph, changes of format), with text that can be shown.

#include "platform/rtf.h"
#include "platform/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_rtf: %s\n", what);
    std::abort();
}

// Checks one reading of the input against the caps it was read with.
void check(std::string_view input, const ct::RtfCaps &caps)
{
    const ct::RtfDocument page = ct::parseRtf(input, caps);
    if (page.paragraphs.size() > caps.paragraphs)
        fail("more paragraphs than the reader allows");
    std::size_t textBytes = 0;
    std::size_t runs = 0;
    for (const ct::RtfParagraph &paragraph : page.paragraphs) {
        runs += paragraph.runs.size();
        std::size_t paragraphBytes = 0;
        for (const ct::RtfRun &run : paragraph.runs) {
            if (!ct::isUtf8(run.text))
                fail("a run's text is not UTF-8");
            if (!(run.format.points > 0 && run.format.points < 10000))
                fail("a run's size is not a size a viewer can show");
            paragraphBytes += run.text.size();
        }
        if (paragraphBytes > caps.paragraphBytes)
            fail("a paragraph longer than the reader allows");
        textBytes += paragraphBytes;
    }
    if (textBytes > caps.textBytes)
        fail("more text than the reader allows");
    // A paragraph's first run, and its list label's, are no change of format.
    if (runs > 2 * page.paragraphs.size() + caps.formatChanges)
        fail("more changes of format than the reader allows");
    // Text comes from the input: a page never holds much more than it was given.
    if (textBytes > 4 * input.size() + 64)
        fail("the page holds far more text than its input");
    if (!ct::isUtf8(page.plainText()) || !ct::isUtf8(page.error))
        fail("the page's text or message is not UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    // As the viewer reads it, and with caps small enough for a short input to reach each one.
    check(input, ct::RtfCaps {});
    check(input, ct::RtfCaps {8, 256, 32, 4});
    return 0;
}
