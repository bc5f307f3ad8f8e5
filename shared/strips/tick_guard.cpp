// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/tick_guard.h"

#include "shared/frame/message_box.h"
#include "shared/store/server_unreachable.h"
#include "shared/strips/word_draw.h"

#include <utility>

namespace vocab::strip_tick {

void TickGuard::run(const std::function<void()> &body)
{
    if (frame::messageShowing(kEmptyStoreMessage))
        return; // skipped, not queued: the program ends once the message is answered
    ++m_running;
    struct Release {
        int &running;
        ~Release() { --running; }
    } release{m_running};
    frame::runGuarded([&] {
        try {
            body();
        } catch (const store::ServerUnreachable &) {
            // While the server is away every tick fails, with texts that change as it goes down
            // and comes up again: the first says so, the rest keep quiet until a tick works.
            if (std::exchange(m_outageTold, true))
                return;
            throw;
        }
        m_outageTold = false;
    });
}

} // namespace vocab::strip_tick
