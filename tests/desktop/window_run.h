// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of the window program on the shipped data folder, with its language window shown and
// taken through OK by its models: shared by the desktop tests.

#include "cardwindow/frmDUseFlash.h"
#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "start/form1.h"

struct WindowRun {
    WindowRun() { frontEnd.start(); }

    // OK with the two languages typed in; the card window it opens, or null.
    ct::frmDUseFlash *choose(const char *speak, const char *learn)
    {
        frontEnd.dispatch([this, speak, learn] {
            frontEnd.form1().cboDUlang.text = speak;
            frontEnd.form1().cboD2Lang.text = learn;
            frontEnd.form1().cmdDRip_Click();
        });
        return frontEnd.form1().card.get();
    }

    ct::QtToolkit toolkit {CT_DATA_DIR};
    ct::FrontEnd frontEnd {toolkit};
};
