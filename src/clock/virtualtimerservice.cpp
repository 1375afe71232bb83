#include "clock/virtualtimerservice.h"

#include <QtGlobal>

namespace tarnim {

void VirtualTimerService::advanceTo(std::int64_t ms)
{
    // Time never runs backwards.
    Q_ASSERT(ms >= now());
    if (ms < now())
        return;
    m_schedule.runUntil(ms);
}

} // namespace tarnim
