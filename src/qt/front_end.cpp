// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/front_end.h"

#include "platform/paths.h"
#include "qt/card_view.h"
#include "qt/clean_text.h"
#include "qt/language_view.h"
#include "qt/qt_toolkit.h"
#include "qt/qt_translations.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStringList>
#include <QWindow>

#include <cstdio>
#include <utility>

namespace ct
{

namespace
{

class HandlerScope
{
public:
    explicit HandlerScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~HandlerScope() { m_flag = false; }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

private:
    bool &m_flag;
};

// The two windows are plain widgets, which a screen reader would take for a panel ("filler"):
// present them as windows, so their captions are read when they open.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && (className == QStringLiteral("ct::CardView") || className == QStringLiteral("ct::LanguageView")))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

FrontEnd::FrontEnd(QtToolkit &toolkit, Voice::Factory voiceFactory) : m_toolkit(toolkit), m_voice(std::move(voiceFactory)), m_form1(toolkit)
{
    static const bool windowsPresented = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    installTranslations();
    (void)windowsPresented;
    // Controls without a font of their own use the windows' font, whatever fonts are installed.
    QApplication::setFont(qtFont(Font {}));
    m_languageView = std::make_unique<LanguageView>(*this, m_form1);
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::start()
{
    m_languageView->sync();
    if (m_toolkit.dataDir().empty())
        reportMissingDataFolder();
}

// Says once, on screen and on standard error, that there is no data folder and where the program
// looked for one. The box comes up over the language window and keeps it from being used until
// it is read, so no card is shown before it.
void FrontEnd::reportMissingDataFolder()
{
    QStringList tried;
    for (const std::filesystem::path &folder : dataDirCandidates())
        tried << escapedPath(folder.string());
    const QString line = QCoreApplication::translate("DataFolder", "data folder not found; pictures and help pages will be missing. Folders tried: %1")
                             .arg(tried.join(QStringLiteral(", ")));
    std::fprintf(stderr, "cardtrainer: %s\n", qPrintable(line));
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(),
        QCoreApplication::translate("DataFolder", "The data folder was not found, so the word pictures and the help pages are missing.\n\nFolders tried:\n%1")
            .arg(tried.join(QLatin1Char('\n'))),
        QMessageBox::Ok, m_languageView.get());
    box->setObjectName(QStringLiteral("dataFolderMissing"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    // The window manager places the language window, and frames both, only after they are
    // shown: the box keeps to the language window's centre until it is read.
    const auto centre = [box, view = m_languageView.get()] {
        const QPoint off = view->frameGeometry().center() - box->frameGeometry().center();
        if (!off.isNull())
            box->move(box->pos() + off);
    };
    for (const QWindow *window : {m_languageView->windowHandle(), box->windowHandle()}) {
        if (!window)
            continue;
        QObject::connect(window, &QWindow::xChanged, box, centre);
        QObject::connect(window, &QWindow::yChanged, box, centre);
    }
    centre();
}

bool FrontEnd::dispatch(const std::function<void()> &handler)
{
    if (m_inHandler || m_ended)
        return false;
    m_languageView->reportPlace();
    if (m_cardView)
        m_cardView->reportPlace();
    {
        HandlerScope scope(m_inHandler);
        handler();
    }
    afterEvent();
    return true;
}

void FrontEnd::afterEvent()
{
    if (!m_form1.running) {
        endRun();
        return;
    }
    m_form1.collect();
    if (m_form1.card.get() != m_cardModel) {
        m_cardView.reset();
        m_cardModel = m_form1.card.get();
        if (m_form1.card)
            m_cardView = std::make_unique<CardView>(*this, *m_form1.card);
    }
    // The card window appears before the language window goes, so a window is always up.
    if (m_cardView)
        m_cardView->sync();
    m_languageView->sync();
}

void FrontEnd::endRun()
{
    m_ended = true;
    m_voice.stop();
    // The views stay alive (one of their buttons may be the event's sender) but show nothing and
    // never touch the card window's models again, which collect() now drops.
    if (m_cardView)
        m_cardView->shutDown();
    m_languageView->shutDown();
    m_form1.collect();
    m_cardModel = nullptr;
    QCoreApplication::quit();
}

} // namespace ct
