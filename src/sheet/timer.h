#pragma once

#include "clock/clock.h"
#include "sheet/element.h"

#include <functional>

namespace tarnim {

struct TimerRow;

/// A periodic clock. Its `Timer` event runs the handler bound to it.
class Timer final : public Element, public Clock {
public:
    /// The clock of `row`, the `row`th of the table's clocks.
    Timer(FlowSheet &sheet, const TimerRow &row, int rowNumber);

    int interval() const override { return m_interval; }
    bool enabled() const { return m_enabled; }
    int row() const override { return m_row; }

    /// Switching on a stopped clock starts its period now; switching on a running clock keeps
    /// its period; switching off stops it at once, even a tick already due.
    void setEnabled(bool enabled);

    /// Binds the `Timer` event.
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    bool hasHandler() const { return bool(m_handler); }

    /// Raises the `Timer` event (the clock service calls this when a tick falls due).
    void tick() override;

private:
    int m_interval = 0;
    int m_row = 0;
    bool m_enabled = true;
    std::function<void()> m_handler;
};

} // namespace tarnim
