#include "clock/clockschedule.h"

#include "clock/clock.h"

#include <iterator>

namespace tarnim {

ClockSchedule::Entry *ClockSchedule::find(const Clock *clock)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(), [clock](const Entry &entry) { return entry.clock == clock; });
    return found == m_running.end() ? nullptr : &*found;
}

void ClockSchedule::start(Clock &clock)
{
    const Entry started { &clock, m_now + clock.interval(), clock.row(), m_starts++ };
    if (Entry *entry = find(&clock))
        *entry = started;
    else
        m_running.push_back(started);
}

void ClockSchedule::stop(Clock &clock)
{
    std::erase_if(m_running, [&clock](const Entry &entry) { return entry.clock == &clock; });
}

std::optional<std::int64_t> ClockSchedule::nextDue() const
{
    std::optional<std::int64_t> due;
    for (const Entry &entry : m_running)
        due = std::min(due.value_or(entry.due), entry.due);
    return due;
}

void ClockSchedule::deliver(const Entry &entry, std::int64_t at, std::int64_t next)
{
    Entry *running = find(entry.clock);
    if (!running || running->due != entry.due || running->started != entry.started)
        return;
    running->due = next;
    // NOTE: Each handler sees the time of its own tick, even where a clock delivered before it
    // in the same wake missed whole periods and ticked at the wake: a clock that the handler
    // starts then keeps its place on the time line.
    m_now = at;
    m_delivering = true;
    entry.clock->tick();
    m_delivering = false;
}

void ClockSchedule::deliverDue(std::int64_t until, Lateness lateness)
{
    // NOTE: A handler that ran the schedule again would deliver ticks inside a tick, its own
    // among them. Handlers only start and stop clocks, which the loop below takes up.
    if (m_delivering)
        return;
    for (;;) {
        const std::optional<std::int64_t> due = nextDue();
        if (!due || *due > until)
            break;

        // Everything due at that millisecond, in the order of the clocks' rows.
        m_batch.clear();
        std::copy_if(m_running.begin(), m_running.end(), std::back_inserter(m_batch), [&](const Entry &entry) { return entry.due == *due; });
        std::sort(m_batch.begin(), m_batch.end());
        for (const Entry &entry : m_batch) {
            const std::int64_t next = entry.due + entry.clock->interval();
            if (lateness == Lateness::DropMissed && next <= until)
                deliver(entry, until, until + entry.clock->interval()); // missed whole periods: once, now
            else
                deliver(entry, entry.due, next);
        }
    }
    m_now = std::max(m_now, until);
}

} // namespace tarnim
