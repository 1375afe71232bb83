#include "window/mouserouter.h"

#include "sheet/twips.h"

namespace tarnim {

MouseRouter::MouseRouter(FlowSheet &sheet)
    : m_sheet(sheet)
{
}

Receiver MouseRouter::receiverAt(QPoint pixel) const
{
    for (tarnim::Frame *frame : m_sheet.frames()) {
        if (frame->pixelBox().contains(pixel))
            return { Receiver::Frame, frame };
    }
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
    const Receiver receiver = m_pressed ? m_grab : receiverAt(pixel);
    if (receiver.type != Receiver::Label)
        return nullptr;
    const auto *label = static_cast<const tarnim::Label *>(receiver.element);
    return label->mousePointer() == 99 ? label->mouseIcon() : nullptr;
}

void MouseRouter::move(QPoint pixel, int buttons, int shift)
{
    m_buttons = buttons;
    // While a button is held, the element pressed on keeps the moves.
    const Receiver receiver = buttons && m_pressed ? m_grab : receiverAt(pixel);
    dispatchMove(receiver, pixel, buttons, shift);
}

void MouseRouter::press(QPoint pixel, int button)
{
    if (!m_pressed)
        m_grab = receiverAt(pixel);
    m_pressed = true;
    m_buttons |= button;
}

void MouseRouter::release(QPoint pixel, int button)
{
    m_buttons &= ~button;
    const Receiver pressed = m_grab;
    if (!m_buttons) {
        m_grab = {};
        m_pressed = false;
    }
    // A click is a press and a release of the primary button over the same element.
    if (button != 1 || !(receiverAt(pixel) == pressed))
        return;
    if (pressed.element && pressed.element == (m_sheet.hp.exists() ? &m_sheet.hp() : nullptr) && m_sheet.hpClick)
        m_sheet.runHandler(m_sheet.hpClick);
}

void MouseRouter::dispatchMove(const Receiver &receiver, QPoint pixel, int buttons, int shift)
{
    MouseArgs args { buttons, shift, float(pixel.x() * kTwipsPerPixel), float(pixel.y() * kTwipsPerPixel) };
    switch (receiver.type) {
    case Receiver::Window:
        if (m_sheet.windowMouseMove)
            m_sheet.runHandler([&] { m_sheet.windowMouseMove(args); });
        break;
    case Receiver::Label: {
        auto *label = static_cast<tarnim::Label *>(receiver.element);
        if (label->name() != QLatin1String("n") || !m_sheet.nMouseMove)
            break;
        // Relative to the label's own box.
        args.x -= float(label->pixelBox().left() * kTwipsPerPixel);
        args.y -= float(label->pixelBox().top() * kTwipsPerPixel);
        m_sheet.runHandler([&] { m_sheet.nMouseMove(label->index(), args); });
        break;
    }
    case Receiver::Frame:
    case Receiver::Image:
        break; // No handler.
    }
}

} // namespace tarnim
