/*
 * Builds a straight segment from a layout row, falling back to the window-text colour, a width of
 * 1 and visibility when the row leaves those out. Changing the border colour marks the look as
 * changed and repaints only a visible line.
 */
#include "sheet/line.h"

#include "sheet/layout/layoutrow.h"
#include "sheet/twips.h"

#include <algorithm>

namespace tarnim {

Line::Line(FlowSheet &sheet, const LineRow &row)
    : Element(sheet, Kind::Line, QString::fromLatin1(row.name), row.index)
    , m_x1(row.x1)
    , m_y1(row.y1)
    , m_x2(row.x2)
    , m_y2(row.y2)
    , m_borderColor(row.borderColor.value_or(kWindowText))
    , m_borderWidth(row.borderWidth.value_or(1))
{
    // A row that does not say otherwise makes the line visible.
    m_visible = row.visible.value_or(true);
}

void Line::setBorderColor(Color color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    lookChanged();
    if (m_visible)
        damageSelf();
}

QRect Line::computePixelBox() const
{
    const int x1 = toPixels(m_x1), y1 = toPixels(m_y1), x2 = toPixels(m_x2), y2 = toPixels(m_y2);
    // For a border width of 3, grow is 3 / 2 + 1 = 2 pixels on each side.
    const int grow = m_borderWidth / 2 + 1; // half the pen and the square cap
    // Taking min and max makes the box the same whichever way round the endpoints are stored.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-grow, -grow, grow, grow);
}

} // namespace tarnim
