#include "framepacer.h"

namespace tarnim {

FramePacer::FramePacer(Repaint repaint, Clock clock)
    : m_repaint(std::move(repaint))
    , m_clock(std::move(clock))
{
    if (!m_clock) {
        m_steady.start();
        m_clock = [this] { return m_steady.elapsed(); };
    }
    m_late.setSingleShot(true);
    m_late.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_late, &QTimer::timeout, [this] { openFrame(); });
}

void FramePacer::changed(const QRegion &area)
{
    if (m_frameOpen) {
        m_repaint(area);
        return;
    }
    m_pending += area;
    const std::int64_t since = m_hadFrame ? m_clock() - m_lastFrame : kFrameInterval;
    if (since >= kFrameInterval - kSlack)
        openFrame();
    else if (!m_late.isActive())
        m_late.start(int(kFrameInterval - since));
}

void FramePacer::openFrame()
{
    m_late.stop();
    m_frameOpen = true;
    m_hadFrame = true;
    m_lastFrame = m_clock();
    const QRegion area = m_pending;
    m_pending = QRegion();
    m_repaint(area);
}

} // namespace tarnim
