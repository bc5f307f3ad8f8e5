#include "shared/strip_tick/tick_guard.h"

#include "shared/frame/message_box.h"
#include "shared/strip_tick/word_draw.h"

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
    frame::runGuarded(body);
}

} // namespace vocab::strip_tick
