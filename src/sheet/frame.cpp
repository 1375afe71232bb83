#include "sheet/frame.h"

#include "sheet/layout/layoutrow.h"
#include "sheet/twips.h"

namespace tarnim {

Frame::Frame(FlowSheet &sheet, const FrameRow &row)
    : Element(sheet, Kind::Frame, QString::fromLatin1(row.name), row.index)
    , m_left(row.left)
    , m_top(row.top)
    , m_width(row.width)
    , m_height(row.height)
    , m_backColor(row.backColor.value_or(kButtonFace))
{
    if (row.borderStyle)
        m_borderStyle = toBorderStyle(*row.borderStyle);
}

void Frame::setLeft(float left)
{
    if (left == m_left)
        return;
    const QRect from = pixelBox();
    m_left = left;
    moved();
    const QRect to = pixelBox();
    // The frame is drawn as one rigid picture: a move within the same pixel shows nothing new.
    if (to == from)
        return;
    // What it uncovers and what it covers now.
    damage(from);
    damage(to);
}

QRect Frame::computePixelBox() const
{
    return pixelRect(m_left, m_top, m_width, m_height);
}

} // namespace tarnim
