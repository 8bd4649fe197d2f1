// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cardwindow/frmDUseFlash.h"
#include "headless/headless_toolkit.h"
#include "start/form1.h"

#include <filesystem>
#include <string>

namespace ct::test
{

// A run as the user starts it: the two languages chosen, OK pressed, the card window open.
struct Session {
    Session(const std::string &speak, const std::string &learn, std::filesystem::path dataDir = CT_DATA_DIR) : tk(std::move(dataDir)), form(tk)
    {
        form.cboDUlang.text = speak;
        form.cboD2Lang.text = learn;
        form.cmdDRip_Click();
    }
    frmDUseFlash &w() { return *form.card; }
    void clicks(int n)
    {
        for (int i = 0; i < n; ++i)
            w().cmdNextL_Click();
    }

    HeadlessToolkit tk;
    Form1 form;
};

// A register holds a decimal integer, or is still empty because nothing wrote it.
inline bool holdsDecimalOrNothing(const std::string &text)
{
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    if (i == text.size())
        return text.empty();
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

} // namespace ct::test
