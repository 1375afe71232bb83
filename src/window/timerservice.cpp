#include "timerservice.h"

#include "elements.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace tarnim {

// Real time -------------------------------------------------------------------------------------

QtTimerService::~QtTimerService()
{
    for (auto &[timer, qtimer] : m_timers)
        delete qtimer;
}

void QtTimerService::start(Timer &timer)
{
    QTimer *&qtimer = m_timers[&timer];
    if (!qtimer) {
        qtimer = new QTimer;
        // NOTE: Coarse timers may shift a tick by 5 % (a quarter second on the 5 s truck pauses)
        // and, after a stall, deliver ticks back to back. Precise ones do neither.
        qtimer->setTimerType(Qt::PreciseTimer);
        qtimer->setInterval(timer.interval());
        QObject::connect(qtimer, &QTimer::timeout, qtimer, [&timer] { timer.tick(); });
    }
    qtimer->start();
}

void QtTimerService::stop(Timer &timer)
{
    const auto found = m_timers.find(&timer);
    if (found != m_timers.end())
        found->second->stop();
}

// Virtual time ----------------------------------------------------------------------------------

void VirtualTimerService::start(Timer &timer)
{
    m_running[&timer] = Entry { m_now + timer.interval(), m_nextOrder++ };
}

void VirtualTimerService::stop(Timer &timer)
{
    m_running.erase(&timer);
}

void VirtualTimerService::advance(std::int64_t ms)
{
    advanceTo(m_now + ms);
}

void VirtualTimerService::advanceTo(std::int64_t ms)
{
    // Time never runs backwards.
    Q_ASSERT(ms >= m_now);
    if (ms < m_now)
        return;
    for (;;) {
        std::int64_t due = ms + 1;
        for (const auto &[timer, entry] : m_running)
            due = std::min(due, entry.due);
        if (due > ms)
            break;
        m_now = due;

        // Everything due now, in the order the clocks were started.
        std::vector<std::pair<std::uint64_t, Timer *>> batch;
        for (const auto &[timer, entry] : m_running) {
            if (entry.due == due)
                batch.emplace_back(entry.order, timer);
        }
        std::sort(batch.begin(), batch.end());
        for (const auto &[order, timer] : batch) {
            // An earlier handler of this batch may have stopped (or restarted) this clock.
            const auto found = m_running.find(timer);
            if (found == m_running.end() || found->second.due != due)
                continue;
            found->second.due = due + timer->interval();
            timer->tick();
        }
    }
    m_now = ms;
}

void VirtualTimerService::stall(std::int64_t ms)
{
    m_now += ms;
    std::vector<std::pair<std::uint64_t, Timer *>> late;
    for (const auto &[timer, entry] : m_running) {
        if (entry.due <= m_now)
            late.emplace_back(entry.order, timer);
    }
    std::sort(late.begin(), late.end());
    for (const auto &[order, timer] : late) {
        const auto found = m_running.find(timer);
        if (found == m_running.end() || found->second.due > m_now)
            continue;
        // One tick for all that were missed; the next comes one interval later.
        found->second.due = m_now + timer->interval();
        timer->tick();
    }
}

} // namespace tarnim
