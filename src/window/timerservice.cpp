#include "timerservice.h"

#include "elements.h"

#include <algorithm>
#include <iterator>

namespace tarnim {

// The schedule -----------------------------------------------------------------------------------

ClockSchedule::Entry *ClockSchedule::find(const Timer *timer)
{
    const auto found = std::find_if(m_running.begin(), m_running.end(), [timer](const Entry &entry) { return entry.timer == timer; });
    return found == m_running.end() ? nullptr : &*found;
}

void ClockSchedule::start(Timer &timer)
{
    const Entry started { &timer, m_now + timer.interval(), m_nextOrder++ };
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

void ClockSchedule::deliver(const Entry &entry, std::int64_t next)
{
    Entry *running = find(entry.timer);
    if (!running || running->due != entry.due || running->order != entry.order)
        return;
    running->due = next;
    m_now = std::max(m_now, entry.due);
    m_delivering = true;
    entry.timer->tick();
    m_delivering = false;
}

void ClockSchedule::runUntil(std::int64_t until)
{
    for (;;) {
        const std::optional<std::int64_t> due = nextDue();
        if (!due || *due > until)
            break;
        m_now = std::max(m_now, *due);

        // Everything due now, in the order the clocks were started.
        m_batch.clear();
        std::copy_if(m_running.begin(), m_running.end(), std::back_inserter(m_batch), [&](const Entry &entry) { return entry.due == *due; });
        std::sort(m_batch.begin(), m_batch.end());
        for (const Entry &entry : m_batch)
            deliver(entry, entry.due + entry.timer->interval());
    }
    m_now = std::max(m_now, until);
}

void ClockSchedule::tickMissedOnce(std::int64_t until)
{
    m_now = std::max(m_now, until);
    // The late ones in the order they fell due, as a busy thread finds them.
    m_batch.clear();
    std::copy_if(m_running.begin(), m_running.end(), std::back_inserter(m_batch), [&](const Entry &entry) { return entry.due <= m_now; });
    std::sort(m_batch.begin(), m_batch.end());
    for (const Entry &entry : m_batch)
        deliver(entry, m_now + entry.timer->interval());
}

// Real time in beats ----------------------------------------------------------------------------

void BeatSchedule::start(Timer &timer, std::int64_t now)
{
    if (!m_schedule.delivering())
        m_schedule.setNow(now);
    if (!m_anchor)
        m_anchor = m_schedule.now();
    m_schedule.start(timer);
}

std::optional<std::int64_t> BeatSchedule::wakeTime() const
{
    const std::optional<std::int64_t> due = m_schedule.nextDue();
    if (!due)
        return due;
    // The first beat at or after the tick (a tick just after a beat counts as on it).
    const std::int64_t sinceAnchor = *due - kSlack - *m_anchor;
    const std::int64_t intoBeat = (sinceAnchor % m_beat + m_beat) % m_beat;
    const std::int64_t beat = *due - kSlack + (intoBeat == 0 ? 0 : m_beat - intoBeat);
    return beat + kSlack;
}

void BeatSchedule::wake(std::int64_t now)
{
    const std::optional<std::int64_t> expected = wakeTime();
    if (!expected || now < *expected)
        return; // woken early: nothing is held for this beat yet
    if (now - *expected <= m_beat) {
        m_schedule.runUntil(now);
        return;
    }
    // Woken more than a beat late: the thread was busy. The beats go on from now.
    m_anchor = now;
    m_schedule.tickMissedOnce(now);
}

QtTimerService::QtTimerService(int beat)
    : m_beats(beat)
{
    m_elapsed.start();
    m_wake.setSingleShot(true);
    // NOTE: Coarse timers may shift a wake by 5 % and, after a stall, deliver back to back.
    m_wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_wake, &QTimer::timeout, [this] {
        m_beats.wake(m_elapsed.elapsed());
        arm();
        if (m_afterWake)
            m_afterWake();
    });
}

void QtTimerService::start(Timer &timer)
{
    m_beats.start(timer, m_elapsed.elapsed());
    arm();
}

void QtTimerService::stop(Timer &timer)
{
    m_beats.stop(timer);
    arm();
}

void QtTimerService::arm()
{
    if (m_beats.delivering())
        return; // the wake in progress sets the next one
    const std::optional<std::int64_t> wake = m_beats.wakeTime();
    if (!wake) {
        m_wake.stop();
        return;
    }
    m_wake.start(int(std::max<std::int64_t>(0, *wake - m_elapsed.elapsed())));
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
