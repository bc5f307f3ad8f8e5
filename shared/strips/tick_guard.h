// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TickGuard: what Timer1's timeout is connected through instead of frame::guarded. Timer1 keeps
// firing while a tick's box waits for the user, and the strip keeps going with it: a later tick
// runs inside that box's wait like any other, changing the pair (and the picture) when it
// succeeds. A failure whose message is already in an open box adds no second box (the error box
// shows a text only once at a time), so the boxes, and the ticks nested in their waits, stay
// bounded by the number of different messages. A server that cannot be reached is told once per
// outage: from its first failure to the next tick that works, ticks fail without a box. The one
// wait a tick is skipped in is that of the empty-store message: the program ends once it is
// answered, and a tick run inside it would find the same open, empty table and only ask again.

#include "shared/frame/handler.h"

#include <functional>
#include <utility>

namespace vocab::strip_tick {

class TickGuard {
public:
    TickGuard() = default;
    TickGuard(const TickGuard &) = delete;
    TickGuard &operator=(const TickGuard &) = delete;

    // The handler to connect to Timer1's timeout:
    //   connect(&Timer1, &frame::Timer::timeout, this, m_tickGuard.wrap([this] { Timer1Timer(); }));
    // It runs BODY through frame::runGuarded, unless the empty-store message is showing.
    template <class F>
    auto wrap(F body)
    {
        return [this, body = std::move(body)] { run(body); };
    }

    // How many ticks of this guard are running: more than one while later ticks run inside the
    // wait of an earlier one's box.
    int ticksRunning() const { return m_running; }

private:
    void run(const std::function<void()> &body);

    int m_running = 0;
    bool m_outageTold = false; // a tick failed on an unreachable server, and none worked since
};

} // namespace vocab::strip_tick
