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
    m_frame.setSingleShot(true);
    m_frame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_frame, &QTimer::timeout, [this] { openFrame(); });
}

void FramePacer::changed(const Damage &area)
{
    m_pending.add(area);
    if (m_frame.isActive())
        return;
    // A zero timeout fires once the event loop has run everything due now: the other handlers
    // of the same beat join the frame.
    const std::int64_t since = m_hadFrame ? m_clock() - m_lastFrame : kFrameInterval;
    m_frame.start(since >= kFrameInterval - kSlack ? 0 : int(kFrameInterval - since));
}

void FramePacer::openDueFrame()
{
    if (m_frame.isActive() && m_frame.interval() == 0)
        openFrame();
}

void FramePacer::openFrame()
{
    m_frame.stop();
    m_hadFrame = true;
    m_lastFrame = m_clock();
    // Handed over in a list of its own: what changes while the frame paints waits for the next
    // one, and both lists keep their room from frame to frame.
    std::swap(m_repainting, m_pending);
    m_pending.clear();
    m_repaint(m_repainting);
}

} // namespace tarnim
