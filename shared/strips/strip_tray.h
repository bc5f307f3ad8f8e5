// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// StripTray: a strip's icon in the desktop's tray (StatusNotifierItem, or the X11 tray), whose
// menu pauses and resumes the strip's ticks, opens the kit's settings window and ends the
// program. The strip's windows stay as designed: the icon is all it adds.

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace vocab::frame {

class Timer;

class StripTray : public QObject {
    Q_OBJECT
public:
    // A menu for FORM1 and its tick timer TICKS; the icon shows only through showIcon().
    StripTray(QWidget &form1, Timer &ticks);
    ~StripTray() override;

    // Shows the icon, with FORM1's icon and caption, where the desktop has a tray; returns
    // whether it could.
    bool showIcon();

    QMenu *menu() const { return m_menu; }
    QAction *const pauseAction;
    QAction *const resumeAction;
    QAction *const settingsAction;
    QAction *const quitAction;

    // What the menu's items do. Pause stops the ticks where they run; Resume starts again only
    // ticks that Pause stopped (a strip that a refused interval left idle stays idle), a full
    // interval from now.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

private:
    // Enables Pause while the ticks run and Resume while they are paused; a restart of the
    // ticks through the strip's own controls (Restart, Задержка) ends a pause.
    void updateActions();

    QWidget &m_form1;
    Timer &m_ticks;
    QMenu *const m_menu;
    QSystemTrayIcon *m_icon = nullptr;
    bool m_paused = false;
};

} // namespace vocab::frame
