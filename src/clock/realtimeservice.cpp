#include "clock/realtimeservice.h"

namespace tarnim {

void RealTimeService::start(Clock &clock)
{
    // A clock started by a handler starts at the time of the tick being delivered, so the time
    // line stays exact however late the wake came.
    if (!m_schedule.delivering())
        m_schedule.setNow(now());
    m_schedule.start(clock);
    arm();
}

void RealTimeService::stop(Clock &clock)
{
    m_schedule.stop(clock);
    arm();
}

void RealTimeService::wake()
{
    m_armed.reset();
    const std::int64_t time = now();
    const std::optional<std::int64_t> due = m_schedule.nextDue();
    if (due && *due <= time) {
        m_schedule.catchUp(time);
        if (m_afterWake)
            m_afterWake();
    }
    arm(); // also when woken early: the tick is still to come
}

void RealTimeService::arm()
{
    if (m_schedule.delivering())
        return; // the wake in progress asks for the next one when its ticks have run
    const std::optional<std::int64_t> due = m_schedule.nextDue();
    if (due == m_armed)
        return;
    m_armed = due;
    armWake(due);
}

} // namespace tarnim
