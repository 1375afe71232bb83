#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace tarnim {

class Clock;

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

    void start(Clock &clock);
    void stop(Clock &clock);
    /// When the next tick falls due; nothing when no clock runs.
    std::optional<std::int64_t> nextDue() const;

    /// Virtual time: delivers every tick that falls due up to `until`, each at its own time.
    void runUntil(std::int64_t until) { deliverDue(until, Lateness::Exact); }
    /// Real time: the thread is free at `now`. Every tick due by then is delivered in the order
    /// the ticks fell due. A tick less than its clock's period late is delivered at its own time
    /// and the clock keeps its rhythm; a clock that missed whole periods (the thread was busy)
    /// ticks once, at `now`, and next one interval after `now`. Either way now() is the time of
    /// the tick while its handler runs, and `now` when the wake is over.
    void catchUp(std::int64_t now) { deliverDue(now, Lateness::DropMissed); }

private:
    enum class Lateness { Exact, DropMissed };
    struct Entry {
        Clock *clock = nullptr;
        std::int64_t due = 0;
        int row = 0;                 ///< The clock's place among the clocks of the table.
        std::uint64_t started = 0;   ///< Which start this is, to tell a restarted clock.
        bool operator<(const Entry &other) const { return std::tie(due, row) < std::tie(other.due, other.row); }
    };
    Entry *find(const Clock *clock);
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

} // namespace tarnim
