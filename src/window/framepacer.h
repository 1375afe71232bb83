#pragma once

#include "damage.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace tarnim {

/// Paces the window's repaints to frames of 50 ms.
///
/// NOTE: Every repaint costs the window system a fixed price (a flush and a round trip to the X
/// server) that dwarfs the painting itself. A frame waits until every handler of its moment has
/// run, so the whole beat goes to the X server in one repaint; a change at another moment (a
/// hover's) waits for the next beat. A frame shows whole handlers only.
class FramePacer {
public:
    using Repaint = std::function<void(const Damage &)>;
    using Clock = std::function<std::int64_t()>; ///< Steady milliseconds.

    /// Shortest time between two frames: the period of the plant's fastest common beat.
    static constexpr int kFrameInterval = 50;
    /// A frame may open this much early: a beat's wake may come a little early or late.
    static constexpr int kSlack = 5;

    /// `repaint` repaints a frame's changes at once; `clock` tells the time (a steady clock when
    /// left out).
    explicit FramePacer(Repaint repaint, Clock clock = {});

    /// A handler changed `area`.
    void changed(const Damage &area);
    /// Repaints what waits (the frame timer calls this once the moment's handlers have run, or
    /// at the next beat).
    void openFrame();
    /// Repaints what waits if its frame is due now: the clocks call this once a beat's handlers
    /// have all run, sparing the frame timer a turn of the event loop.
    void openDueFrame();
    /// Milliseconds until the frame that changes wait for; -1 when none waits.
    int msToFrame() const { return m_frame.remainingTime(); }

private:
    Repaint m_repaint;
    Clock m_clock;
    QElapsedTimer m_steady;
    std::int64_t m_lastFrame = 0;
    bool m_hadFrame = false;
    Damage m_pending;     ///< Changed since the last frame, waiting for the next.
    Damage m_repainting;  ///< What the frame being painted shows.
    QTimer m_frame;       ///< Opens the next frame.
};

} // namespace tarnim
