#pragma once

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace tarnim {

/// Paces the window's repaints to frames of 50 ms.
///
/// NOTE: Every repaint costs the window system a fixed price (a flush and a round trip to the X
/// server) that dwarfs the painting itself. The clocks fall due at some 47 distinct moments a
/// second, and repainting after each would take several times the program's whole budget. The
/// 50 ms clocks tick at every frame, so a frame opens with them, and a change at another moment
/// (the 30 ms clock's, a hover's) waits at most one frame. A frame shows whole handlers only:
/// each handler's changes come in at once.
class FramePacer {
public:
    using Repaint = std::function<void(const QRegion &)>;
    using Clock = std::function<std::int64_t()>; ///< Steady milliseconds.

    /// Shortest time between two frames: the period of the plant's fastest common beat.
    static constexpr int kFrameInterval = 50;
    /// A frame may open this much early: clocks of one beat wake a millisecond apart at times.
    static constexpr int kSlack = 5;

    /// `repaint` asks the window to repaint an area; `clock` tells the time (a steady clock
    /// when left out).
    explicit FramePacer(Repaint repaint, Clock clock = {});

    /// A handler changed `area`.
    void changed(const QRegion &area);
    /// The window has painted what it was asked to.
    void painted() { m_frameOpen = false; }
    /// Repaints what waits (the late-frame timer calls this when no change opened a frame).
    void openFrame();
    /// Whether changes wait for a frame, with the late-frame timer running.
    bool waiting() const { return m_late.isActive(); }

private:
    Repaint m_repaint;
    Clock m_clock;
    QElapsedTimer m_steady;
    std::int64_t m_lastFrame = 0;
    bool m_hadFrame = false;
    bool m_frameOpen = false; ///< A repaint is on its way; what changes meanwhile joins it.
    QRegion m_pending;        ///< Changed since the last frame, waiting for the next.
    QTimer m_late;            ///< Opens a frame for what waits when no further change does.
};

} // namespace tarnim
