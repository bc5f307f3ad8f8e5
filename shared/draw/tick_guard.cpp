#include "shared/draw/tick_guard.h"

#include "shared/draw/word_draw.h"
#include "shared/frame/message_box.h"

namespace vocab::draw {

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

} // namespace vocab::draw
