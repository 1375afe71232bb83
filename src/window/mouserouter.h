#pragma once

#include "sheet/flowsheet.h"

#include <QPoint>

namespace tarnim {

/// What takes the mouse at a point: a truck frame (which does nothing with it), else the
/// topmost visible label or image whose box holds the point, else the window itself. Shapes,
/// lines and hidden elements never take the mouse.
struct Receiver {
    enum Type { Window, Frame, Label, Image } type = Window;
    Element *element = nullptr;

    bool operator==(const Receiver &other) const = default;
};

/// Sends mouse events to the handlers their receivers carry, whatever the receiver is called:
/// moves raise `MouseMove`, a press and release over the same element raise `Click`, and while
/// a button is held the element pressed on keeps the moves.
class MouseRouter {
public:
    explicit MouseRouter(FlowSheet &sheet);

    Receiver receiverAt(QPoint pixel) const;
    /// The pointer picture over `pixel`: the receiving label's own, or null for the arrow.
    PicturePtr pointerAt(QPoint pixel) const;

    void move(QPoint pixel, int buttons = 0, int shift = 0);
    void press(QPoint pixel, int button);
    void release(QPoint pixel, int button);

private:
    /// The events `receiver` raises, with the handlers bound to them.
    MouseEvents &eventsOf(const Receiver &receiver) const;
    void dispatchMove(const Receiver &receiver, QPoint pixel, int buttons, int shift);

    FlowSheet &m_sheet;
    Receiver m_grab;     ///< The receiver under the press, while a button is held.
    bool m_pressed = false;
    int m_buttons = 0;
};

} // namespace tarnim
