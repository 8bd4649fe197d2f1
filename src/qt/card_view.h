// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/control_widgets.h"

#include <QWidget>

#include <utility>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QFrame;
class QLabel;
class QSlider;
class QTextEdit;
class QTimer;

namespace ct
{

class Announcer;
class FrontEnd;
class frmDUseFlash;

// The card window "Vocarta Demo!": one widget per control of frmDUseFlash, named after it.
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
    void createButtons();
    void setTabOrder();
    void describeControls();
    void wireEvents();
    void wireButton(EventButton *widget, const CommandButton &model);
    EventButton *buttonWidget(const CommandButton &model) const;
    bool reachable(const CommandButton &model) const;
    bool shortcutKey(const QKeyEvent &key, bool press);
    void keyLetGo();
    void closeHelpPage();
    void releaseHeldTranslation();
    void syncAccessibleNames();
    void announceCard();
    QString shownWord() const;
    void syncPicture();
    void syncHelpPage();
    void syncTimer();

    FrontEnd &m_frontEnd;
    frmDUseFlash &m_card;

    CardImage *m_image1 = nullptr;
    PictureView *m_picture1 = nullptr;
    QTextEdit *m_richTextBox1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QSlider *m_slider1 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_keyRelease = nullptr;
    Announcer *m_announcer = nullptr;
    std::vector<std::pair<QLabel *, const Label *>> m_labels;
    std::vector<std::pair<EventButton *, const CommandButton *>> m_buttons;
    std::vector<std::pair<QFrame *, const Frame *>> m_frames;

    WindowPlace m_place;
    unsigned m_pictureLoads = 0;
    QString m_pictureText;
    // What the screen reader was last told is on the card.
    QString m_spokenWord;
    QString m_spokenTranslation;
    unsigned m_helpLoads = 0;
    bool m_translationKeyHeld = false;
    int m_releasingKey = 0;
    bool m_timerEnabled = false;
    int m_timerInterval = 0;
    bool m_shutDown = false;
};

} // namespace ct
