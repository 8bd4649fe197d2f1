// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/control_widgets.h"
#include "qt/layout_widgets.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <vector>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class QSlider;
class QTextEdit;
class QTimer;

namespace ct
{

class Announcer;
class FrontEnd;
class frmDUseFlash;

// The card window "Vocarta Demo!": one widget per row of the card window's layout, named after
// its control.
class CardView : public QWidget
{
    Q_OBJECT

public:
    CardView(FrontEnd &frontEnd, frmDUseFlash &card);

    // Shows the models' state.
    void sync();
    void reportPlace();
    // The run has ended: stop the timer, hide, and never touch the models again.
    void shutDown();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // The keyboard shortcuts, seen before the focused control gets the key.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void wireEvents();
    void wireButton(EventButton *widget, const CommandButton &model);
    bool reachable(const CommandButton &model) const;
    bool shortcutKey(const QKeyEvent &key, bool press);
    bool tabKey(const QKeyEvent &key, bool press);
    bool pairedWithRelease(const QKeyEvent &press);
    void awaitRepeat(int key, quint64 timestamp, bool passedOn = false);
    void keysLetGo();
    bool letGo(int key);
    void closeHelpPage();
    void openedHelpPage();
    QString helpPageStart() const;
    void keepReadingLineOnTop();
    void turnHelpPage(bool down);
    void announceCard();
    QString shownWord() const;
    enum class Flashing { Paused, AwaitingSpeed, On };
    Flashing flashingNow() const;
    QString flashingInterval() const;
    void syncSpeedSlider();

    FrontEnd &m_frontEnd;
    frmDUseFlash &m_card;

    LayoutWidgets m_widgets;
    PictureView *m_picture1 = nullptr;
    QTextEdit *m_richTextBox1 = nullptr;
    QSlider *m_slider1 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_keyRelease = nullptr;
    Announcer *m_announcer = nullptr;

    // A key's release that waits to see whether a press of the same key follows (a repeat).
    struct PendingRelease {
        int key;
        quint64 timestamp; // the window system's time of the release; 0 when not known
        qint64 due; // when it is taken as the end of the hold, on m_clock
    };

    WindowPlace m_place;
    // What the screen reader was last told is on the card, and where the card was.
    QString m_spokenWord;
    QString m_spokenTranslation;
    QString m_spokenPlace;
    QString m_spokenPosition;
    Flashing m_spokenFlashing = Flashing::AwaitingSpeed;
    QString m_speedName; // the slider's own accessible name
    QString m_listCaption;
    bool m_helpPageShown = false;
    unsigned m_helpPageLoads = 0;
    std::vector<PendingRelease> m_releases;
    QElapsedTimer m_clock;
    bool m_translationKeyHeld = false;
    int m_tabKeyHeld = 0; // the key that holds TAB down, 0 for none
    bool m_shutDown = false;
};

} // namespace ct
