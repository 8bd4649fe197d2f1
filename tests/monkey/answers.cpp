// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"

namespace ct::monkey
{

// Gives out one fixed table of HELP answers, each paired with the page it must open. The table is
// built on the first call and lives until the program ends, so the returned reference stays valid.
// In these rows the first character alone decides: "pride" gives Program, while " P" gives
// Language because it starts with a blank. The empty answer gives None, and the long rows show
// that length changes nothing.
const std::vector<HelpCase> &helpAnswers()
{
    // clang-format off
    static const std::vector<HelpCase> table = {
        {"cancel", "", Page::None},
        {"letter_p", "p", Page::Program},
        {"letter_P", "P", Page::Program},
        {"word_program", "Program", Page::Program},
        {"word_beginning_with_p", "pride", Page::Program},
        {"blank_before_P", " P", Page::Language},
        {"letter_L", "L", Page::Language},
        {"letter_l", "l", Page::Language},
        {"word_language", "Language", Page::Language},
        {"letters", "abc", Page::Language},
        {"digit", "3", Page::Language},
        {"negative", "-3", Page::Language},
        {"zero", "0", Page::Language},
        {"fraction", "2.5", Page::Language},
        {"fraction_three_and_a_half", "3.5", Page::Language},
        {"large_number", "99999", Page::Language},
        {"exponent", "1e9", Page::Language},
        {"leading_tab", "\t3", Page::Language},
        {"ten_thousand_letters", std::string(10000, 'x'), Page::Language},
        {"ten_thousand_p", std::string(10000, 'p'), Page::Program},
        {"cyrillic", "русский", Page::Language},
        {"cherokee", "ᏣᎳᎩ", Page::Language},
        {"japanese", "日本語", Page::Language},
        {"emoji", "🙂", Page::Language},
    };
    // clang-format on
    return table;
}

} // namespace ct::monkey
