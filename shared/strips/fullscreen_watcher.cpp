// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/fullscreen_watcher.h"

#include <QGuiApplication>

// The X11 side is built where Qt has its X11 platform and libxcb is there to talk to it.
#if defined(VOCAB_HAVE_XCB) && QT_CONFIG(xcb)
#define VOCAB_WATCH_X11 1
#include "shared/strips/xcb_reply.h"

#include <QWindow>
#endif

namespace vocab::frame {

#ifdef VOCAB_WATCH_X11

namespace {

using xcb::internAtom;
using xcb::own;

// Whether WINDOW is one of this program's own: Qt already hears of its property changes, and
// its event mask is Qt's to set.
bool isOwnWindow(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow *own : windows) {
        if (own->handle() && own->winId() == window)
            return true;
    }
    return false;
}

} // namespace

struct FullscreenWatcher::X11 {
    xcb_connection_t *connection;
    xcb_window_t root;
    xcb_atom_t activeWindowAtom;
    xcb_atom_t stateAtom;
    xcb_atom_t fullscreenAtom;
    xcb_window_t active = XCB_WINDOW_NONE; // whose state changes are being heard

    explicit X11(xcb_connection_t *c)
        : connection(c)
        , root(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root)
        , activeWindowAtom(internAtom(c, "_NET_ACTIVE_WINDOW"))
        , stateAtom(internAtom(c, "_NET_WM_STATE"))
        , fullscreenAtom(internAtom(c, "_NET_WM_STATE_FULLSCREEN"))
    {
        // Event masks are per client: add property changes to whatever Qt selected on the root.
        const auto attributes = own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
        const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    }

    ~X11() { hear(XCB_WINDOW_NONE); }

    xcb_window_t readActiveWindow() const
    {
        const auto reply = own(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    }

    bool isFullscreen(xcb_window_t window) const
    {
        return xcb::atomListHolds(connection, window, stateAtom, fullscreenAtom);
    }

    // Hears the property changes of WINDOW instead of those of the window heard so far.
    void hear(xcb_window_t window)
    {
        if (window == active)
            return;
        setPropertyMask(active, 0);
        active = window;
        setPropertyMask(active, XCB_EVENT_MASK_PROPERTY_CHANGE);
        xcb_flush(connection);
    }

    void setPropertyMask(xcb_window_t window, uint32_t mask) const
    {
        if (window == XCB_WINDOW_NONE || isOwnWindow(window))
            return;
        // Checked, so that a window that has gone meanwhile costs no error in Qt's log.
        const xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK,
                                                                              &mask);
        xcb_discard_reply(connection, cookie.sequence);
    }

    // Follows the active window, listening before it reads so that no change falls between.
    bool followActiveWindow()
    {
        hear(readActiveWindow());
        return isFullscreen(active);
    }
};

FullscreenWatcher::FullscreenWatcher(QObject *parent)
    : QObject(parent)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    m_x11 = std::make_unique<X11>(x11->connection());
    m_activeIsFullscreen = m_x11->followActiveWindow();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool FullscreenWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    const xcb_property_notify_event_t *change = m_x11 ? xcb::propertyChange(eventType, message) : nullptr;
    if (!change)
        return false;
    if (change->window == m_x11->root && change->atom == m_x11->activeWindowAtom)
        update(m_x11->followActiveWindow());
    else if (change->window == m_x11->active && change->atom == m_x11->stateAtom)
        update(m_x11->isFullscreen(m_x11->active));
    return false; // Qt goes on handling the event as its own
}

#else

struct FullscreenWatcher::X11 {};

FullscreenWatcher::FullscreenWatcher(QObject *parent)
    : QObject(parent)
{
}

bool FullscreenWatcher::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

#endif

FullscreenWatcher::~FullscreenWatcher() = default;

void FullscreenWatcher::update(bool fullscreen)
{
    if (fullscreen == m_activeIsFullscreen)
        return;
    m_activeIsFullscreen = fullscreen;
    Q_EMIT activeIsFullscreenChanged(fullscreen);
}

} // namespace vocab::frame
