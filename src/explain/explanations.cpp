#include "explain/explanations.h"

#include "sheet/flowsheet.h"

#include <cstdint>

namespace tarnim {
namespace {

/// The handle of the object an image refers to; 0 when it holds no picture.
std::int32_t handleOf(const PicturePtr &picture)
{
    return picture ? picture->handle() : 0;
}

} // namespace

Explanations::Explanations(FlowSheet &sheet)
    : m_sheet(sheet)
{
    // One handler for every caption of `n`, told which one the pointer is over.
    sheet.n.forEach([this](Label &caption) {
        caption.events().mouseMove = [this, index = caption.index()](const MouseArgs &) { hover(index); };
    });
    sheet.windowEvents().mouseMove = [this](const MouseArgs &) { leave(); };
    sheet.suiT2().setHandler([this] { blinkFrame(); });
    sheet.suiT1().setHandler([this] { talk(); });
}

void Explanations::hover(int index)
{
    if (!isFacility(index))
        return;
    // NOTE: All four writes are made on every move, even when the box already shows this text
    // and both clocks run. Switching on a running clock keeps its period, so the frame and the
    // mascot keep their pace while the pointer moves about over the caption.
    m_sheet.setumei().setCaption(m_sheet.setu(index).caption());
    m_sheet.setumei().setVisible(true);
    m_sheet.suiT1().setEnabled(true);
    m_sheet.suiT2().setEnabled(true);
}

void Explanations::leave()
{
    // The box keeps its text, the frame its border state and the mascot its mouth: the next
    // hover carries on from there.
    m_sheet.setumei().setVisible(false);
    m_sheet.suiT1().setEnabled(false);
    m_sheet.suiT2().setEnabled(false);
    m_sheet.sui(0).setVisible(false);
    m_sheet.setumei2().setVisible(false);
}

void Explanations::blinkFrame()
{
    Shape &frame = m_sheet.setumei2();
    frame.setVisible(true);
    frame.setBorderStyle(frame.borderStyle() == BorderStyle::None ? BorderStyle::Solid : BorderStyle::None);
}

void Explanations::talk()
{
    Image &mascot = m_sheet.sui(0);
    mascot.setVisible(true);
    // The mascot's state is which object it shares: after the open mouth of sui(1) comes the
    // closed one of sui(2); after that, or after its own start picture, the open one. The
    // picture is shared, never copied, so the handles tell the states apart.
    if (handleOf(mascot.picture()) == handleOf(m_sheet.sui(1).picture()))
        mascot.setPicture(m_sheet.sui(2).picture());
    else
        mascot.setPicture(m_sheet.sui(1).picture());
}

} // namespace tarnim
