#include "frame/timer.h"

namespace vocab::frame {

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

void Timer::setInterval(quint32 ms)
{
    m_interval = ms;
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

} // namespace vocab::frame
