#pragma once

#include <functional>

namespace tarnim {

/// The arguments of a `MouseMove` event: buttons and modifier keys held, and the pointer's
/// position in twips from the top-left corner of the receiver's box (of the window for the
/// window's own event).
struct MouseArgs {
    int button = 0; ///< 1 left, 2 right, 4 middle, added together.
    int shift = 0;  ///< 1 Shift, 2 Ctrl, 4 Alt, added together.
    float x = 0;
    float y = 0;
};

/// The mouse events a receiver raises, and the handlers bound to them. An event with no handler
/// bound does nothing.
struct MouseEvents {
    std::function<void(const MouseArgs &)> mouseMove; ///< `MouseMove`
    std::function<void()> click;                      ///< `Click`
};

/// An element that takes the mouse: a label, a picture or a truck frame.
class MouseTarget {
public:
    MouseEvents &events() { return m_events; }
    const MouseEvents &events() const { return m_events; }

private:
    MouseEvents m_events;
};

} // namespace tarnim
