#include "draw/tick_guard.h"

namespace vocab::draw {

void TickGuard::run(const std::function<void()> &body)
{
    if (m_running)
        return; // an earlier tick waits on its own box: this one is skipped, not queued
    m_running = true;
    struct Release {
        bool &running;
        ~Release() { running = false; }
    } release{m_running};
    frame::runGuarded(body);
}

} // namespace vocab::draw
