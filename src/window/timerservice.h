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
/// deliver their ticks through it.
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

    /// Delivers every tick that falls due up to `until`, each at its own time. Ticks that fall
    /// due at the same millisecond are delivered in the order the clocks were started.
    void runUntil(std::int64_t until);
    /// The thread was busy until `until`: each clock that fell due meanwhile ticks once, and
    /// its next tick comes one interval after `until`.
    void tickMissedOnce(std::int64_t until);

private:
    struct Entry {
        Timer *timer = nullptr;
        std::int64_t due = 0;
        std::uint64_t order = 0; ///< When it was started, to order equal due times.
        bool operator<(const Entry &other) const { return std::tie(due, order) < std::tie(other.due, other.order); }
    };
    Entry *find(const Timer *timer);
    /// Delivers the tick `entry` describes, unless an earlier handler of the same moment stopped
    /// or restarted its clock; the clock's next tick is due at `next`.
    void deliver(const Entry &entry, std::int64_t next);

    std::vector<Entry> m_running; ///< A few dozen, walked at every wake: kept side by side.
    std::vector<Entry> m_batch;   ///< The ticks being delivered.
    std::int64_t m_now = 0;
    std::uint64_t m_nextOrder = 0;
    bool m_delivering = false;
};

/// Real-time ticks in beats of the window's frames: the owner wakes at the times wakeTime()
/// asks for and reports each wake; ticks that fall due between two beats are held to the next
/// one and then delivered at their own times, in order, none before it falls due.
///
/// NOTE: The window shows the plant in frames of one beat, so a tick held to the next beat
/// reaches the screen in the same frame as one delivered when it fell due, and every frame
/// shows the time line exactly. Waking once a beat instead of at each of the some 47 moments a
/// second at which the clocks fall due keeps the program asleep most of the time.
class BeatSchedule {
public:
    /// `beat`: milliseconds between frames.
    explicit BeatSchedule(int beat)
        : m_beat(beat)
    {
    }

    /// Starts `timer` at real time `now`, or at the time of the tick being delivered.
    void start(Timer &timer, std::int64_t now);
    void stop(Timer &timer) { m_schedule.stop(timer); }
    bool delivering() const { return m_schedule.delivering(); }
    /// The time of the tick being delivered.
    std::int64_t now() const { return m_schedule.now(); }

    /// When the owner is to wake next; nothing when no clock runs.
    std::optional<std::int64_t> wakeTime() const;
    /// The owner woke at real time `now`.
    void wake(std::int64_t now);

private:
    /// Each wake comes this long after its beat, so that clocks started together but
    /// straddling a millisecond still tick in the same frame.
    static constexpr int kSlack = 2;

    ClockSchedule m_schedule;
    int m_beat;
    std::optional<std::int64_t> m_anchor; ///< The first beat: when the first clock started.
};

/// Real time, through one precise QTimer that wakes at the beats of the window's frames.
class QtTimerService final : public TimerService {
public:
    /// `beat`: milliseconds between the window's frames.
    explicit QtTimerService(int beat);
    void start(Timer &timer) override;
    void stop(Timer &timer) override;
    /// Called after each wake, once every tick it delivered has run.
    void setAfterWake(std::function<void()> afterWake) { m_afterWake = std::move(afterWake); }

private:
    void arm();

    BeatSchedule m_beats;
    QElapsedTimer m_elapsed;
    QTimer m_wake;
    std::function<void()> m_afterWake;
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
    /// at the same millisecond are delivered in the order the clocks were started.
    void advance(std::int64_t ms) { advanceTo(now() + ms); }
    /// Runs until the absolute time `ms` (see advance()).
    void advanceTo(std::int64_t ms);
    /// Lets `ms` milliseconds pass while the thread is busy: afterwards each running clock that
    /// fell due ticks once, and its next tick comes one interval after that.
    void stall(std::int64_t ms) { m_schedule.tickMissedOnce(now() + ms); }

private:
    ClockSchedule m_schedule;
};

} // namespace tarnim
