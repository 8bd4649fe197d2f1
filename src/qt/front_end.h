// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window program's run: the language window and, after OK, the card window, each shown by a
// view that copies the models onto Qt widgets. Every user event and timer tick goes through
// dispatch(): the handler runs on the models, then every view shows the state it left. One
// handler at a time: an event arriving while one runs (a tick during a modal dialog) is dropped.

#include "qt/voice.h"
#include "start/form1.h"

#include <functional>
#include <memory>

namespace ct
{

class CardView;
class LanguageView;
class QtToolkit;

class FrontEnd
{
public:
    // The voice's sound comes from the factory; without one, from the sound module.
    explicit FrontEnd(QtToolkit &toolkit, Voice::Factory voiceFactory = {});
    ~FrontEnd();
    FrontEnd(const FrontEnd &) = delete;
    FrontEnd &operator=(const FrontEnd &) = delete;

    // Shows the language window, and says so if there is no data folder.
    void start();
    // Runs one event's handler on the models, then shows the result. Returns false when the event
    // was dropped because a handler is already running or the run has ended.
    bool dispatch(const std::function<void()> &handler);

    bool inHandler() const { return m_inHandler; }
    bool ended() const { return m_ended; }
    QtToolkit &toolkit() { return m_toolkit; }
    Form1 &form1() { return m_form1; }
    Voice &voice() { return m_voice; }
    // Whether every new card is said by itself as it appears.
    bool speaksEveryCard() const { return m_speakEveryCard; }
    void setSpeakEveryCard(bool on) { m_speakEveryCard = on; }

private:
    void reportMissingDataFolder();
    void afterEvent();
    void endRun();

    QtToolkit &m_toolkit;
    Voice m_voice;
    bool m_speakEveryCard = false;
    Form1 m_form1;
    std::unique_ptr<LanguageView> m_languageView;
    std::unique_ptr<CardView> m_cardView;
    const frmDUseFlash *m_cardModel = nullptr;
    bool m_inHandler = false;
    bool m_ended = false;
};

} // namespace ct
