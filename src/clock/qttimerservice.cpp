#include "clock/qttimerservice.h"

#include <algorithm>
#include <limits>

namespace tarnim {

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

} // namespace tarnim
