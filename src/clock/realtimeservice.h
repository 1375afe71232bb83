#pragma once

#include "clock/clockschedule.h"
#include "clock/timerservice.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tarnim {

/// Real time: the service wakes when the next tick falls due and delivers every tick due by
/// then, so each reaches its handler at its own millisecond while the thread is free. After a
/// wake's handlers have run, the after-wake callback runs once (the window paints what they
/// changed). Where the time comes from, and how the wake is armed, is the subclass's.
class RealTimeService : public TimerService {
public:
    void start(Clock &clock) override;
    void stop(Clock &clock) override;
    /// Called after each wake that delivered ticks, once every one of them has run.
    void setAfterWake(std::function<void()> afterWake) { m_afterWake = std::move(afterWake); }
    /// The time the service asked to be woken at; nothing when no clock runs.
    std::optional<std::int64_t> wakeTime() const { return m_armed; }

protected:
    /// Steady milliseconds.
    virtual std::int64_t now() const = 0;
    /// Asks for wake() at `at` (steady milliseconds), replacing the wake asked for before;
    /// nothing: no wake.
    virtual void armWake(std::optional<std::int64_t> at) = 0;
    /// The wake asked for has come.
    void wake();

private:
    void arm();

    ClockSchedule m_schedule;
    std::function<void()> m_afterWake;
    std::optional<std::int64_t> m_armed;
};

} // namespace tarnim
