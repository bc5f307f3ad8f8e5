#include "frame/handler.h"

#include <exception>

namespace vocab::frame {

QString withFullStop(const QString &message)
{
    return message;
}

void showErrorBox(const QString &)
{
}

void runGuarded(const std::function<void()> &handler)
{
    handler();
}

} // namespace vocab::frame
