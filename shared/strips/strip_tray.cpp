// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_tray.h"

#include "shared/frame/handler.h"
#include "shared/frame/main_window.h"
#include "shared/frame/timer.h"
#include "shared/settings/settings_window.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace vocab::frame {

// Builds a strip's tray menu and ties its items to the tick timer, the settings window and the end
// of the program. The timer itself holds whether ticks run; m_paused adds only that Pause was what
// stopped them. As the timer can also be restarted elsewhere, updateActions() brings flag and
// items back in line before and after Pause and Resume, and whenever the menu is about to open.
StripTray::StripTray(QWidget &form1, Timer &ticks)
    : QObject(&form1)
    , pauseAction(new QAction(QStringLiteral("Pause"), this))
    , resumeAction(new QAction(QStringLiteral("Resume"), this))
    , settingsAction(new QAction(QStringLiteral("Settings…"), this))
    , quitAction(new QAction(QStringLiteral("Quit"), this))
    , m_form1(form1)
    , m_ticks(ticks)
    , m_menu(new QMenu)
{
    m_menu->addAction(pauseAction);
    m_menu->addAction(resumeAction);
    m_menu->addSeparator();
    m_menu->addAction(settingsAction);
    m_menu->addSeparator();
    m_menu->addAction(quitAction);
    connect(pauseAction, &QAction::triggered, this, guarded([this] { pause(); }));
    connect(resumeAction, &QAction::triggered, this, guarded([this] { resume(); }));
    connect(settingsAction, &QAction::triggered, this, guarded([] { vocab::settings::showSettingsWindow(); }));
    connect(quitAction, &QAction::triggered, this, guarded([this] { closeMainWindow(m_form1); }));
    connect(m_menu, &QMenu::aboutToShow, this, &StripTray::updateActions);
    updateActions();
}

// The menu has no parent widget (a tray menu is a window of its own), so it goes with the tray,
// after the icon that shows it.
StripTray::~StripTray()
{
    // Left to QObject's destructor, the icon, a child of the tray, would outlive the menu it
    // refers to. It is null if showIcon() never made one.
    delete m_icon;
    delete m_menu;
}

bool StripTray::showIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    // Made once; later calls show the same icon again.
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_form1.windowIcon(), this);
        m_icon->setToolTip(m_form1.windowTitle());
        m_icon->setContextMenu(m_menu);
    }
    m_icon->show();
    return true;
}

void StripTray::pause()
{
    updateActions();
    if (m_ticks.isEnabled()) {
        m_ticks.setEnabled(false);
        m_paused = true;
    }
    updateActions();
}

void StripTray::resume()
{
    // Drops a pause that a restart from outside has already ended; otherwise setEnabled(true)
    // would be called on running ticks.
    updateActions();
    if (m_paused)
        m_ticks.setEnabled(true);
    m_paused = false;
    updateActions();
}

void StripTray::updateActions()
{
    // Running ticks rule out a pause, so Pause and Resume are never both enabled. Both are
    // disabled when the ticks are idle without Pause having stopped them.
    if (m_ticks.isEnabled())
        m_paused = false;
    pauseAction->setEnabled(m_ticks.isEnabled());
    resumeAction->setEnabled(m_paused);
}

} // namespace vocab::frame
