/*
 * Decides which element under the pointer takes each mouse event, and runs the handlers bound to
 * it through the sheet. receiverAt does the hit test. press records a grab, and move, pointerAt
 * and release consult that grab while any button is held. release clears the grab once the last
 * button goes up.
 */
#include "window/mouserouter.h"

#include "sheet/twips.h"

namespace tarnim {

MouseRouter::MouseRouter(FlowSheet &sheet)
    : m_sheet(sheet)
{
}

Receiver MouseRouter::receiverAt(QPoint pixel) const
{
    // Frames are tested before anything else, so a frame over a label takes the point.
    for (tarnim::Frame *frame : m_sheet.frames()) {
        if (frame->pixelBox().contains(pixel))
            return { Receiver::Frame, frame };
    }
    // The painter walks this list in reverse, so the first visible label or image that matches is
    // the one drawn on top; other kinds are skipped.
    for (Element *element : m_sheet.windowless()) {
        if (element->kind() == Kind::Label) {
            auto *label = static_cast<tarnim::Label *>(element);
            if (label->visible() && label->pixelBox().contains(pixel))
                return { Receiver::Label, label };
        } else if (element->kind() == Kind::Image) {
            auto *image = static_cast<tarnim::Image *>(element);
            if (image->visible() && image->pixelBox().contains(pixel))
                return { Receiver::Image, image };
        }
    }
    return {};
}

PicturePtr MouseRouter::pointerAt(QPoint pixel) const
{
    // While pressed, the pointer follows the grabbed element even after the mouse has left it.
    const Receiver receiver = m_pressed ? m_grab : receiverAt(pixel);
    if (receiver.type != Receiver::Label)
        return nullptr;
    const auto *label = static_cast<const tarnim::Label *>(receiver.element);
    return label->mousePointer() == MousePointer::Custom ? label->mouseIcon() : nullptr;
}

void MouseRouter::move(QPoint pixel, int buttons, int shift)
{
    // Kept so that release can tell when the last button goes up.
    m_buttons = buttons;
    // While a button is held, the element pressed on keeps the moves.
    const Receiver receiver = buttons && m_pressed ? m_grab : receiverAt(pixel);
    dispatchMove(receiver, pixel, buttons, shift);
}

void MouseRouter::press(QPoint pixel, int button)
{
    // A second button pressed while one is held keeps the first grab.
    if (!m_pressed)
        m_grab = receiverAt(pixel);
    m_pressed = true;
    m_buttons |= button;
}

void MouseRouter::release(QPoint pixel, int button)
{
    m_buttons &= ~button;
    const Receiver pressed = m_grab;
    // The grab ends only when no button remains held; `pressed` keeps a copy for the click test.
    if (!m_buttons) {
        m_grab = {};
        m_pressed = false;
    }
    // A click is a press and a release of the primary button over the same element.
    if (button != 1 || !(receiverAt(pixel) == pressed))
        return;
    if (const auto &click = eventsOf(pressed).click)
        m_sheet.runHandler(click);
}

MouseEvents &MouseRouter::eventsOf(const Receiver &receiver) const
{
    switch (receiver.type) {
    case Receiver::Frame:
        return static_cast<tarnim::Frame *>(receiver.element)->events();
    case Receiver::Label:
        return static_cast<tarnim::Label *>(receiver.element)->events();
    case Receiver::Image:
        return static_cast<tarnim::Image *>(receiver.element)->events();
    case Receiver::Window:
        break;
    }
    // The window, and any type not listed above, falls back to the window's own events.
    return m_sheet.windowEvents();
}

void MouseRouter::dispatchMove(const Receiver &receiver, QPoint pixel, int buttons, int shift)
{
    const auto &mouseMove = eventsOf(receiver).mouseMove;
    if (!mouseMove)
        return;
    // In twips, from the top-left corner of the receiver's box (of the window for its own).
    const QPoint origin = receiver.element ? receiver.element->pixelBox().topLeft() : QPoint();
    // Example: pixel (110, 40) in a box whose top-left is (100, 30) gives (150, 150) twips.
    const MouseArgs args { buttons, shift, float((pixel.x() - origin.x()) * kTwipsPerPixel), float((pixel.y() - origin.y()) * kTwipsPerPixel) };
    m_sheet.runHandler([&] { mouseMove(args); });
}

} // namespace tarnim
