// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/strip_frame.h"

#include "shared/frame/platform_choice.h"
#include "shared/settings/kit_settings.h"
#include "shared/store/table.h"
#include "shared/strips/above_state_check.h"
#include "shared/strips/fullscreen_watcher.h"
#include "shared/strips/strip_place.h"
#include "shared/strips/strip_tray.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QWindow>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vocab::frame {

namespace {

// Time a window manager that has the "above" state gets to grant it to a shown strip: it
// usually does so as it maps the window; a busy desktop can take a moment longer.
constexpr std::chrono::seconds kAbovePatience{5};

} // namespace

StripFrame::StripFrame(const StripDesign &design, QWidget *parent)
    : MainWindow(parent)
    , m_design(design)
{
    setWindowTitle(design.caption);
    // Stays on top (on X11 the window manager's "above" state); a thin fixed border on Windows.
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    // Equal minimum and maximum sizes: no border and no window manager can resize it.
    setFixedSize(design.clientSize);
    move(vocab::settings::rememberStrips() ? rememberedStartPlace(design) : design.position);
    if (onNativeWayland()) {
        std::fprintf(stderr,
                     "%s: as a native Wayland window the strip can neither keep its place on the "
                     "screen nor stay above other windows; with Xwayland (DISPLAY set) and "
                     "QT_QPA_PLATFORM unset it runs on X11, where both hold\n",
                     qPrintable(QCoreApplication::applicationName()));
    }
    if (vocab::settings::stepAsideForFullscreen()) {
        auto *watcher = new FullscreenWatcher(this);
        connect(watcher, &FullscreenWatcher::activeIsFullscreenChanged, this, &StripFrame::stepAside);
        stepAside(watcher->activeIsFullscreen());
    }
}

void StripFrame::stepAside(bool aside)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, !aside);
    if (flags == windowFlags())
        return;
    // setWindowFlags would hide a shown window to build it anew; the native window takes the
    // new stacking state as it is, and the widget keeps the same flags for its next showing.
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
    if (aside && m_aboveCheck && m_aboveCheck->pending()) {
        // Out of the state by its own wish: the manager's answer would tell nothing now.
        delete m_aboveCheck;
        m_aboveChecked = false;
    }
    if (!aside && isVisible())
        checkAboveState();
}

void StripFrame::showEvent(QShowEvent *event)
{
    MainWindow::showEvent(event);
    // Stepped aside at its first showing, the strip asks for the state when it steps back.
    if (!steppedAside())
        checkAboveState();
}

void StripFrame::checkAboveState()
{
    if (m_aboveChecked || onNativeWayland())
        return; // native Wayland has said so already, at start
    m_aboveChecked = true;
    m_aboveCheck = new AboveStateCheck(*this, kAbovePatience);
    connect(m_aboveCheck, &AboveStateCheck::lost, this, [] {
        std::fprintf(stderr,
                     "%s: the window manager does not keep the strip above other windows (it has "
                     "no \"above\" state, or did not grant it), so other windows can cover it; "
                     "GNOME, KDE and openbox keep it on top\n",
                     qPrintable(QCoreApplication::applicationName()));
    });
}

std::optional<vocab::settings::StripMemory> StripFrame::memory() const
{
    if (!vocab::settings::rememberStrips())
        return std::nullopt;
    return vocab::settings::StripMemory(memoryName(m_design));
}

void StripFrame::rememberAtClose(vocab::settings::StripMemory &) const
{
}

void StripFrame::closeEvent(QCloseEvent *event)
{
    if (auto kept = memory()) {
        kept->setPlace(screenArrangement(), pos());
        rememberAtClose(*kept);
    }
    MainWindow::closeEvent(event);
}

void StripFrame::addTrayIcon(Timer &ticks)
{
    if (m_tray || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new StripTray(*this, ticks);
    m_tray->showIcon();
}

#ifdef Q_OS_WIN
bool StripFrame::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    const MSG *msg = static_cast<const MSG *>(message);
    if (eventType == "windows_generic_MSG" && msg->message == WM_NCHITTEST) {
        const LRESULT systemAnswer = DefWindowProcW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
        *result = borderDragHitTest(int(systemAnswer));
        return true;
    }
    return MainWindow::nativeEvent(eventType, message, result);
}
#endif

int borderDragHitTest(int systemAnswer)
{
    return systemAnswer == kHtBorder ? kHtCaption : systemAnswer;
}

void showTimeCheck(vocab::store::Table &table, QWidget &form1)
{
    table.open();
    table.first();
    if (table.eof())
        closeMainWindow(form1);
    table.close();
}

} // namespace vocab::frame
