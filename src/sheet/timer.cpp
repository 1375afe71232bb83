#include "sheet/timer.h"

#include "clock/timerservice.h"
#include "sheet/flowsheet.h"
#include "sheet/layout/layoutrow.h"

namespace tarnim {

Timer::Timer(FlowSheet &sheet, const TimerRow &row, int rowNumber)
    : Element(sheet, Kind::Timer, QString::fromLatin1(row.name), kNoIndex)
    , m_interval(row.interval)
    , m_row(rowNumber)
    , m_enabled(row.enabled.value_or(true))
{
    m_visible = false; // a clock draws nothing
}

void Timer::setEnabled(bool enabled)
{
    // NOTE: Switching on a running clock must not restart it: the hover handler does so on
    // every move of the pointer, and the frame and mascot keep their rhythm all the same.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_sheet.timerService().start(*this);
    else
        m_sheet.timerService().stop(*this);
}

void Timer::tick()
{
    if (m_enabled && m_handler)
        m_sheet.runHandler(m_handler);
}

} // namespace tarnim
