#pragma once

namespace tarnim {

class Clock;

/// Where clock ticks come from. Every implementation keeps one contract: the first tick comes
/// one interval after start(); stop() stops at once, even a tick already due; ticks missed
/// while the thread was busy are dropped, never made up.
class TimerService {
public:
    virtual ~TimerService() = default;
    /// Starts the period of a clock that was stopped.
    virtual void start(Clock &clock) = 0;
    virtual void stop(Clock &clock) = 0;
};

} // namespace tarnim
