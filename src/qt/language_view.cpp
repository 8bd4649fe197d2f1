// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/language_view.h"

#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "start/form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <tuple>

namespace ct
{

namespace
{

QComboBox *createCombo(QWidget *parent, const ComboBox &model)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromStdString(model.name));
    combo->setEditable(true);
    // The edit field keeps exactly what the user typed: no completion, no new entries.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string &item : model.items)
        combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(-1);
    return combo;
}

void syncCombo(QComboBox &combo, const ComboBox &model)
{
    syncControl(combo, model);
    const QString text = QString::fromStdString(model.text);
    if (combo.currentText() != text) {
        const QSignalBlocker blocker(combo);
        combo.setEditText(text);
    }
}

} // namespace

LanguageView::LanguageView(FrontEnd &frontEnd, Form1 &form1) : m_frontEnd(frontEnd), m_form1(form1)
{
    createControls();
    describeControls();
    wireEvents();
}

void LanguageView::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setFont(qtFont(m_form1.window.font));
    m_cboDUlang = createCombo(this, m_form1.cboDUlang);
    m_cboD2Lang = createCombo(this, m_form1.cboD2Lang);
    // Space and Enter on the focused OK press it, as a mouse click does.
    m_cmdDRip = new EventButton(this);
    m_cmdDRip->setObjectName(QString::fromStdString(m_form1.cmdDRip.name));
    setTabOrder(m_cboDUlang, m_cboD2Lang);
    setTabOrder(m_cboD2Lang, m_cmdDRip);

    // The window's client area; the system chooses its place.
    resize(toPixels(m_form1.window.width), toPixels(m_form1.window.height));
    m_place = {m_form1.window.left, m_form1.window.top, m_form1.window.width, m_form1.window.height};
}

void LanguageView::describeControls()
{
    setAccessibleDescription(QStringLiteral("Choose the language you speak and the language you want to learn"));
    // On Linux a screen reader reads an editable combo box by its text; its edit field by name.
    for (const auto &[combo, name, description] :
        {std::tuple {m_cboDUlang, QStringLiteral("Language You Speak"), QStringLiteral("Choose or type the language you speak")},
            std::tuple {m_cboD2Lang, QStringLiteral("Language To Learn"), QStringLiteral("Choose or type the language you want to learn")}}) {
        combo->setAccessibleName(name);
        combo->setAccessibleDescription(description);
        combo->lineEdit()->setAccessibleName(name);
        combo->lineEdit()->setAccessibleDescription(description);
    }
    m_cmdDRip->setAccessibleDescription(QStringLiteral("Opens the card window with the chosen languages"));
}

// A language box selects its whole text whenever it gets the focus, however it gets it, so
// that typing a language replaces the prompt. A click that gives the focus places the caret
// first; the selection is made after it.
bool LanguageView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QComboBox *combo : {m_cboDUlang, m_cboD2Lang}) {
            if (watched == combo || watched == combo->lineEdit()) {
                combo->lineEdit()->selectAll();
                QMetaObject::invokeMethod(combo->lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LanguageView::wireEvents()
{
    for (QComboBox *combo : {m_cboDUlang, m_cboD2Lang}) {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }
    connect(m_cboDUlang, &QComboBox::editTextChanged, this, [this](const QString &text) { m_form1.cboDUlang.text = text.toStdString(); });
    connect(m_cboD2Lang, &QComboBox::editTextChanged, this, [this](const QString &text) { m_form1.cboD2Lang.text = text.toStdString(); });
    connect(m_cmdDRip, &QPushButton::clicked, this, [this] { m_frontEnd.dispatch([this] { m_form1.cmdDRip_Click(); }); });
}

void LanguageView::sync()
{
    if (m_shutDown)
        return;
    // The language window keeps the system's colours.
    syncWindowTitle(*this, m_form1.window);
    syncCombo(*m_cboDUlang, m_form1.cboDUlang);
    syncCombo(*m_cboD2Lang, m_form1.cboD2Lang);
    syncButton(*m_cmdDRip, m_form1.cmdDRip);
    syncAccessibleName(*m_cmdDRip, QString::fromStdString(m_form1.cmdDRip.caption));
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
