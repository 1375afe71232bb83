#pragma once

#include "clock/clockschedule.h"
#include "clock/timerservice.h"

#include <cstdint>

namespace tarnim {

/// Virtual time for tests and benchmarks: nothing ticks until advance() is called, and then
/// every tick that falls due is delivered at its exact millisecond.
class VirtualTimerService final : public TimerService {
public:
    void start(Clock &clock) override { m_schedule.start(clock); }
    void stop(Clock &clock) override { m_schedule.stop(clock); }

    /// Milliseconds since the service was made.
    std::int64_t now() const { return m_schedule.now(); }
    /// Lets `ms` milliseconds pass, delivering each tick at its due time. Ticks that fall due
    /// at the same millisecond are delivered in the order of the clocks' rows.
    void advance(std::int64_t ms) { advanceTo(now() + ms); }
    /// Runs until the absolute time `ms` (see advance()).
    void advanceTo(std::int64_t ms);
    /// Lets `ms` milliseconds pass while the thread is busy: afterwards each running clock that
    /// missed a tick ticks once, and its next tick comes one interval after that.
    void stall(std::int64_t ms) { m_schedule.catchUp(now() + ms); }

private:
    ClockSchedule m_schedule;
};

} // namespace tarnim
