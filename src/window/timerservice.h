#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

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

/// The running clocks and when each ticks next, in milliseconds of one time line. Both services
/// deliver their ticks through it. Ticks that fall due in the same millisecond are delivered in
/// the order of the clocks' rows in the table.
class ClockSchedule {
public:
    /// The time of the tick being delivered, or the time last set.
    std::int64_t now() const { return m_now; }
    /// Moves the time on to `ms` (it never runs backwards) for clocks started between ticks.
    void setNow(std::int64_t ms) { m_now = std::max(m_now, ms); }
    /// Whether a tick is being delivered (a handler runs).
    bool delivering() const { return m_delivering; }

    void start(Timer &timer);
    void stop(Timer &timer);
    /// When the next tick falls due; nothing when no clock runs.
    std::optional<std::int64_t> nextDue() const;

    /// Virtual time: delivers every tick that falls due up to `until`, each at its own time.
    void runUntil(std::int64_t until) { deliverDue(until, Lateness::Exact); }
    /// Real time: the thread is free at `now`. Every tick due by then is delivered in the order
    /// the ticks fell due. A tick less than its clock's period late is delivered at its own time
    /// and the clock keeps its rhythm; a clock that missed whole periods (the thread was busy)
    /// ticks once, at `now`, and next one interval after `now`.
    void catchUp(std::int64_t now) { deliverDue(now, Lateness::DropMissed); }

private:
    enum class Lateness { Exact, DropMissed };
    struct Entry {
        Timer *timer = nullptr;
        std::int64_t due = 0;
        int row = 0;                 ///< The clock's place among the clocks of the table.
        std::uint64_t started = 0;   ///< Which start this is, to tell a restarted clock.
        bool operator<(const Entry &other) const { return std::tie(due, row) < std::tie(other.due, other.row); }
    };
    Entry *find(const Timer *timer);
    void deliverDue(std::int64_t until, Lateness lateness);
    /// Delivers the tick `entry` describes at `at`, unless an earlier handler of the same moment
    /// stopped or restarted its clock; the clock's next tick is due at `next`.
    void deliver(const Entry &entry, std::int64_t at, std::int64_t next);

    std::vector<Entry> m_running; ///< A few dozen, walked at every wake: kept side by side.
    std::vector<Entry> m_batch;   ///< The ticks being delivered.
    std::int64_t m_now = 0;
    std::uint64_t m_starts = 0;
    bool m_delivering = false;
};

/// Real time: the service wakes when the next tick falls due and delivers every tick due by
/// then, so each reaches its handler at its own millisecond while the thread is free. After a
/// wake's handlers have run, the after-wake callback runs once (the window paints what they
/// changed). Where the time comes from, and how the wake is armed, is the subclass's.
class RealTimeService : public TimerService {
public:
    void start(Timer &timer) override;
    void stop(Timer &timer) override;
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

/// The program's real time: a steady clock and one precise QTimer.
class QtTimerService final : public RealTimeService {
public:
    QtTimerService();

protected:
    std::int64_t now() const override { return m_elapsed.elapsed(); }
    void armWake(std::optional<std::int64_t> at) override;

private:
    QElapsedTimer m_elapsed;
    QTimer m_wake;
};

/// Virtual time for tests and benchmarks: nothing ticks until advance() is called, and then
/// every tick that falls due is delivered at its exact millisecond.
class VirtualTimerService final : public TimerService {
public:
    void start(Timer &timer) override { m_schedule.start(timer); }
    void stop(Timer &timer) override { m_schedule.stop(timer); }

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
