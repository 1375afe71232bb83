#include "sheet/element.h"

#include "sheet/flowsheet.h"
#include "sheet/frame.h"

namespace tarnim {

Element::Element(FlowSheet &sheet, Kind kind, QString name, int index, Frame *parent)
    : m_sheet(sheet)
    , m_kind(kind)
    , m_name(std::move(name))
    , m_index(index)
    , m_parent(parent)
{
}

void Element::moved()
{
    m_boxValid = false;
    if (m_paintSlot >= 0)
        m_sheet.boxMoved(m_paintSlot);
}

void Element::setVisibility(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // What the element looks like while it shows does not change, so pixels kept for it stay
    // good (the explanation box's text is not drawn again on every hover); a truck's picture
    // does change with a part shown or hidden.
    if (m_parent)
        m_parent->partChanged();
    damage(pixelBox());
}

void Element::damage(const QRect &area)
{
    m_sheet.addDamage(area);
}

} // namespace tarnim
