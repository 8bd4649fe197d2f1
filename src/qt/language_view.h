// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/control_widgets.h"
#include "qt/layout_widgets.h"

#include <QWidget>

class QCloseEvent;

namespace ct
{

class Form1;
class FrontEnd;

// The language window "Select": two editable combo boxes and OK.
class LanguageView : public QWidget
{
    Q_OBJECT

public:
    LanguageView(FrontEnd &frontEnd, Form1 &form1);

    // Shows the models' state.
    void sync();
    void reportPlace();
    // The run has ended: hide, and stop showing the models.
    void shutDown();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void wireEvents();

    FrontEnd &m_frontEnd;
    Form1 &m_form1;
    LayoutWidgets m_widgets;
    WindowPlace m_place;
    bool m_shutDown = false;
};

} // namespace ct
