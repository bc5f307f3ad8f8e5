// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// BoxAnswerer: a stand-in user who answers the modal message boxes of a test as a user would:
// with the planned answer (OK when nothing is planned), once the test lets the box go, noting
// what each box showed.

#include "shared/frame/testing/modal_watcher.h"

#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace vocab::frame::testing {

// What a message box showed when it was answered.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QStringList buttons;   // captions in the order shown, without the shortcut's '&'
    QString defaultButton; // empty when the box has none
    QRect frame;           // on the screen
};

class BoxAnswerer : public ModalWatcher {
public:
    // A click on the OK or the Cancel button (on the first button when the box has no such
    // button), the Esc key, or the window's close box.
    enum class Answer { Ok, Cancel, Escape, CloseBox };

    // ONBOX runs for every box while it is still up, just before the answer.
    explicit BoxAnswerer(std::function<void(const SeenBox &)> onBox = {});

    // The next box gets ANSWER; answers are used in the order planned.
    void plan(Answer answer) { m_plan.append(answer); }
    // While HOLD returns true an open box is left open, unanswered.
    void setHold(std::function<bool()> hold) { m_hold = std::move(hold); }

    // The boxes answered so far, oldest first.
    const QList<SeenBox> &seen() const { return m_seen; }
    QStringList texts() const;
    // The most message boxes there were on the screen at one time.
    int mostOpenAtOnce() const { return m_mostOpen; }

private:
    void look() override;

    std::function<void(const SeenBox &)> m_onBox;
    std::function<bool()> m_hold;
    QList<Answer> m_plan;
    QList<SeenBox> m_seen;
    int m_mostOpen = 0;
};

} // namespace vocab::frame::testing
