#include "frame/startup.h"

namespace vocab::frame::detail {

void prepareApplication()
{
}

int runEventLoop()
{
    return QApplication::exec();
}

} // namespace vocab::frame::detail
