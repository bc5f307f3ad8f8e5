// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/above_state_check.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(VOCAB_HAVE_XCB) && QT_CONFIG(xcb)
#define VOCAB_CHECK_X11 1
#include "shared/strips/xcb_reply.h"
#endif

namespace vocab::frame {

AboveState judgeAboveState(bool supported, bool set, bool waited)
{
    if (!supported)
        return AboveState::Lost;
    if (set)
        return AboveState::Held;
    return waited ? AboveState::Lost : AboveState::Pending;
}

#ifdef VOCAB_CHECK_X11

struct AboveStateCheck::X11 {
    xcb_connection_t *connection;
    xcb_window_t root;
    xcb_window_t window;
    xcb_atom_t supportedAtom;
    xcb_atom_t stateAtom;
    xcb_atom_t aboveAtom;

    X11(xcb_connection_t *c, xcb_window_t w)
        : connection(c)
        , root(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root)
        , window(w)
        , supportedAtom(xcb::internAtom(c, "_NET_SUPPORTED"))
        , stateAtom(xcb::internAtom(c, "_NET_WM_STATE"))
        , aboveAtom(xcb::internAtom(c, "_NET_WM_STATE_ABOVE"))
    {
    }

    bool supported() const { return xcb::atomListHolds(connection, root, supportedAtom, aboveAtom); }
    bool set() const { return xcb::atomListHolds(connection, window, stateAtom, aboveAtom); }
};

AboveStateCheck::AboveStateCheck(QWidget &window, std::chrono::milliseconds patience)
    : QObject(&window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // Qt listens to its own windows' property changes: the manager's answer reaches the filter.
    m_x11 = std::make_unique<X11>(x11->connection(), xcb_window_t(window.winId()));
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_patience.setSingleShot(true);
    m_patience.setInterval(patience);
    connect(&m_patience, &QTimer::timeout, this, [this] { judge(true); });
    m_patience.start();
    // Judged from the event loop, so that whoever made the check has connected to lost().
    QMetaObject::invokeMethod(
        this, [this] { judge(false); }, Qt::QueuedConnection);
}

bool AboveStateCheck::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    const xcb_property_notify_event_t *change = m_x11 ? xcb::propertyChange(eventType, message) : nullptr;
    if (!change)
        return false;
    if (change->window == m_x11->window && change->atom == m_x11->stateAtom)
        judge(false);
    return false; // Qt goes on handling the event as its own
}

void AboveStateCheck::judge(bool waited)
{
    if (!m_x11)
        return; // judged already
    const AboveState verdict = judgeAboveState(m_x11->supported(), m_x11->set(), waited);
    if (verdict == AboveState::Pending)
        return;
    m_patience.stop();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    m_x11.reset();
    if (verdict == AboveState::Lost)
        Q_EMIT lost();
}

#else

struct AboveStateCheck::X11 {};

AboveStateCheck::AboveStateCheck(QWidget &window, std::chrono::milliseconds)
    : QObject(&window)
{
}

bool AboveStateCheck::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

void AboveStateCheck::judge(bool)
{
}

#endif

AboveStateCheck::~AboveStateCheck() = default;

} // namespace vocab::frame
