#pragma once

#include <QObject>

#include <cstdint>
#include <map>
#include <vector>

class QTimer;

namespace tarnim {

class Timer;

/// Where clock ticks come from. Every implementation keeps one contract: the first tick comes
/// one interval after start(); stop() stops at once, even a tick already due; ticks missed
/// while the thread was busy are dropped, never made up.
class TimerService {
public:
    virtual ~TimerService() = default;
    /// Starts the period of a clock that was stopped.
    virtual void start(Timer &timer) = 0;
    virtual void stop(Timer &timer) = 0;
};

/// Real time, through one precise QTimer per clock.
class QtTimerService final : public TimerService {
public:
    ~QtTimerService() override;
    void start(Timer &timer) override;
    void stop(Timer &timer) override;

private:
    std::map<Timer *, QTimer *> m_timers;
};

/// Virtual time for tests and benchmarks: nothing ticks until advance() is called, and then
/// every tick that falls due is delivered at its exact millisecond.
class VirtualTimerService final : public TimerService {
public:
    void start(Timer &timer) override;
    void stop(Timer &timer) override;

    /// Milliseconds since the service was made.
    std::int64_t now() const { return m_now; }
    /// Lets `ms` milliseconds pass, delivering each tick at its due time. Ticks that fall due
    /// at the same millisecond are delivered in the order the clocks were started.
    void advance(std::int64_t ms);
    /// Runs until the absolute time `ms` (see advance()).
    void advanceTo(std::int64_t ms);
    /// Lets `ms` milliseconds pass while the thread is busy: afterwards each running clock that
    /// fell due ticks once, and its next tick comes one interval after that.
    void stall(std::int64_t ms);

private:
    struct Entry {
        std::int64_t due = 0;
        std::uint64_t order = 0; ///< When it was started, to order equal due times.
    };
    std::map<Timer *, Entry> m_running;
    std::int64_t m_now = 0;
    std::uint64_t m_nextOrder = 0;
};

} // namespace tarnim
