#pragma once

#include "clock/realtimeservice.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tarnim {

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

} // namespace tarnim
