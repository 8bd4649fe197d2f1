// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/language_view.h"

#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "qt/qt_translations.h"
#include "start/form1.h"
#include "start/language_layout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ct
{

LanguageView::LanguageView(FrontEnd &frontEnd, Form1 &form1) : m_frontEnd(frontEnd), m_form1(form1), m_widgets(frontEnd.toolkit().dataDir())
{
    createControls();
    wireEvents();
}

void LanguageView::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    // The focus frame shows from the start, for a user who works by the keyboard alone.
    setAttribute(Qt::WA_KeyboardFocusChange);
    setFont(qtFont(m_form1.window.font));
    setAccessibleDescription(translated(LayoutContext, LanguageWindowDescription));
    m_widgets.create(*this, m_form1, LanguageLayout);

    // The window's client area; the system chooses its place.
    resize(toPixels(m_form1.window.width), toPixels(m_form1.window.height));
    m_place = {m_form1.window.left, m_form1.window.top, m_form1.window.width, m_form1.window.height};
}

// A language box selects its whole text whenever it gets the focus, however it gets it, so
// that typing a language replaces the prompt. A click that gives the focus places the caret
// after the focus arrives, so then the selection is made once more after it. Only then: keys
// typed ahead after Tab may already be queued behind the focus, and a later selection would
// make them replace one another.
bool LanguageView::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a language box presses OK, as in every dialog; the open list of a box keeps its
    // Enter, which chooses the entry.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat()) {
            bool inBox = false;
            m_widgets.forEach<QComboBox, ComboBox>(
                [watched, &inBox](QComboBox *combo, const ComboBox &) { inBox = inBox || watched == combo || watched == combo->lineEdit(); });
            if (inBox) {
                if (auto *ok = m_widgets.of<EventButton>(m_form1.cmdDRip); ok && ok->isEnabled() && ok->isVisible())
                    ok->click();
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusIn) {
        const bool byMouse = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        // Qt hides the focus frame after a focus the program gives; only a click hides it here.
        if (!byMouse)
            setAttribute(Qt::WA_KeyboardFocusChange);
        m_widgets.forEach<QComboBox, ComboBox>([watched, byMouse](QComboBox *combo, const ComboBox &) {
            if (watched == combo || watched == combo->lineEdit()) {
                combo->lineEdit()->selectAll();
                if (byMouse)
                    QMetaObject::invokeMethod(combo->lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

void LanguageView::wireEvents()
{
    m_widgets.forEach<QComboBox, ComboBox>([this](QComboBox *combo, ComboBox &model) {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
        connect(combo, &QComboBox::editTextChanged, this, [&model](const QString &text) { model.text = text.toStdString(); });
    });
    connect(m_widgets.of<EventButton>(m_form1.cmdDRip), &EventButton::activated, this, [this] { m_frontEnd.dispatch([this] { m_form1.cmdDRip_Click(); }); });
}

void LanguageView::sync()
{
    if (m_shutDown)
        return;
    // Hidden and staying so, the window shows nothing: every card window event would copy its
    // models for nobody. It is brought up to date as it is shown again.
    if (!m_form1.window.visible && isHidden())
        return;
    // The language window keeps the system's colours.
    syncWindowTitle(*this, m_form1.window);
    m_widgets.sync();
    applyWindowPlace(*this, m_form1.window, m_place);
    setVisible(m_form1.window.visible);
}

void LanguageView::reportPlace()
{
    if (!m_shutDown)
        reportWindowPlace(*this, m_form1.window, m_place);
}

void LanguageView::shutDown()
{
    m_shutDown = true;
    hide();
}

void LanguageView::closeEvent(QCloseEvent *event)
{
    // The program decides whether the window goes; it hides it itself when it does.
    event->ignore();
    m_frontEnd.dispatch([this] { m_form1.closeBox(); });
}

} // namespace ct
