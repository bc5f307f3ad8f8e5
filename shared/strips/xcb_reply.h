// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers for talking to the X server through libxcb: replies owned by a smart pointer
// (libxcb hands them out to be freed with free()), atoms looked up by name, and the property
// changes that native event filters watch for.

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace vocab::frame::xcb {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> own(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

inline xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto reply = own(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the atom list property NAME of WINDOW holds ATOM; false where WINDOW has no such
// property or has gone (the error that answers then is freed with the null error pointer).
inline bool atomListHolds(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t atom)
{
    if (window == XCB_WINDOW_NONE || atom == XCB_ATOM_NONE)
        return false;
    // Window managers list a few hundred atoms at most in the longest of these lists.
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == atom)
            return true;
    }
    return false;
}

// The property change that a native event filter's MESSAGE of EVENTTYPE carries; null for any
// other event, or for events of another platform than xcb.
inline const xcb_property_notify_event_t *propertyChange(const QByteArray &eventType, void *message)
{
    if (eventType != QByteArrayLiteral("xcb_generic_event_t"))
        return nullptr;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    return reinterpret_cast<const xcb_property_notify_event_t *>(event);
}

} // namespace vocab::frame::xcb
