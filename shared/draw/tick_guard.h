#pragma once
// TickGuard: what Timer1's timeout is connected through instead of frame::guarded. A tick that
// waits on a box of its own (the empty-store message or its error box) lets the timer keep
// firing in that box's event loop; without a guard each such tick would run inside the wait
// and stack another box, one nested loop per tick, until the stack gave out. The guard skips a
// tick that comes due while an earlier tick is still running; the timer itself runs on, and
// ticks go on as usual once the box is gone. Boxes, menus and input boxes of other handlers
// are not a tick's own: ticks still run while they are open.

#include "frame/handler.h"

#include <functional>
#include <utility>

namespace vocab::draw {

class TickGuard {
public:
    TickGuard() = default;
    TickGuard(const TickGuard &) = delete;
    TickGuard &operator=(const TickGuard &) = delete;

    // The handler to connect to Timer1's timeout:
    //   connect(&Timer1, &frame::Timer::timeout, this, m_tickGuard.wrap([this] { Timer1Timer(); }));
    // It runs BODY through frame::runGuarded, unless a tick of this guard is still running.
    template <class F>
    auto wrap(F body)
    {
        return [this, body = std::move(body)] { run(body); };
    }

    // Whether a tick of this guard is running (and so waiting, when another one comes due).
    bool tickRunning() const { return m_running; }

private:
    void run(const std::function<void()> &body);

    bool m_running = false;
};

} // namespace vocab::draw
