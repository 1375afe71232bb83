#include "timerservice.h"

#include "elements.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace tarnim {

// The schedule -----------------------------------------------------------------------------------

ClockSchedule::Entry *ClockSchedule::find(const Timer *timer)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(), [timer](const Entry &entry) { return entry.timer == timer; });
    return found == m_running.end() ? nullptr : &*found;
}

void ClockSchedule::start(Timer &timer)
{
    const Entry started { &timer, m_now + timer.interval(), timer.row(), m_starts++ };
    if (Entry *entry = find(&timer))
        *entry = started;
    else
        m_running.push_back(started);
}

void ClockSchedule::stop(Timer &timer)
{
    std::erase_if(m_running, [&timer](const Entry &entry) { return entry.timer == &timer; });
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
    Entry *running = find(entry.timer);
    if (!running || running->due != entry.due || running->started != entry.started)
        return;
    running->due = next;
    m_now = std::max(m_now, at);
    m_delivering = true;
    entry.timer->tick();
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
            const std::int64_t next = entry.due + entry.timer->interval();
            if (lateness == Lateness::DropMissed && next <= until)
                deliver(entry, until, until + entry.timer->interval()); // missed whole periods: once, now
            else
                deliver(entry, entry.due, next);
        }
    }
    m_now = std::max(m_now, until);
}

// Real time --------------------------------------------------------------------------------------

void RealTimeService::start(Timer &timer)
{
    // A clock started by a handler starts at the time of the tick being delivered, so the time
    // line stays exact however late the wake came.
    if (!m_schedule.delivering())
        m_schedule.setNow(now());
    m_schedule.start(timer);
    arm();
}

void RealTimeService::stop(Timer &timer)
{
    m_schedule.stop(timer);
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

QtTimerService::QtTimerService()
{
    m_elapsed.start();
    m_wake.setSingleShot(true);
    // NOTE: Coarse timers may shift a wake by 5 % and, after a stall, deliver back to back.
    m_wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wake, &QTimer::timeout, &m_wake, [this] { wake(); });
}

void QtTimerService::armWake(std::optional<std::int64_t> at)
{
    if (!at) {
        m_wake.stop();
        return;
    }
    m_wake.start(int(std::clamp<std::int64_t>(*at - now(), 0, std::numeric_limits<int>::max())));
}

// Virtual time ----------------------------------------------------------------------------------

void VirtualTimerService::advanceTo(std::int64_t ms)
{
    // Time never runs backwards.
    Q_ASSERT(ms >= now());
    if (ms < now())
        return;
    m_schedule.runUntil(ms);
}

} // namespace tarnim
