/*
 * Builds a shape from a layout row, either on the window or as a truck part inside a Frame. The
 * frame's position offsets the shape and the frame's box clips it. Setters that change position or
 * border route through moveBy, which repaints the old and new boxes. Any change also tells the
 * parent frame, so the frame can redraw.
 */
#include "sheet/shape.h"

#include "sheet/frame.h"
#include "sheet/layout/layoutrow.h"
#include "sheet/twips.h"

namespace tarnim {

Shape::Shape(FlowSheet &sheet, const ShapeRow &row, Frame *parent)
    : Element(sheet, Kind::Shape, QString::fromLatin1(row.name), row.index, parent)
    , m_left(row.left)
    , m_top(row.top)
    , m_width(row.width)
    , m_height(row.height)
{
    // Each optional row field replaces the member default only when present.
    if (row.shape)
        m_figure = toFigure(*row.shape);
    if (row.fillStyle)
        m_fillStyle = toFillStyle(*row.fillStyle);
    m_fillColor = row.fillColor.value_or(m_fillColor);
    if (row.borderStyle)
        m_borderStyle = toBorderStyle(*row.borderStyle);
    m_borderColor = row.borderColor.value_or(m_borderColor);
    m_borderWidth = row.borderWidth.value_or(m_borderWidth);
    m_backColor = row.backColor.value_or(m_backColor);
    m_visible = row.visible.value_or(m_visible);
}

void Shape::changed()
{
    lookChanged();
    // A truck part's frame is told, so it can redraw too.
    if (parent())
        parent()->partChanged();
}

template<typename Move>
void Shape::moveBy(Move move)
{
    // Where it was and where it is now.
    if (m_visible)
        damageSelf();
    // The old box is damaged before move runs so the area the shape left is repainted; the second
    // damageSelf then covers the new place.
    move();
    moved();
    changed();
    if (m_visible)
        damageSelf();
}

void Shape::setLeft(float left)
{
    if (left != m_left)
        moveBy([&] { m_left = left; });
}

void Shape::setTop(float top)
{
    if (top != m_top)
        moveBy([&] { m_top = top; });
}

void Shape::setBorderStyle(BorderStyle style)
{
    // The box grows or shrinks with the border: repainted as it was and as it is.
    if (style != m_borderStyle)
        moveBy([&] { m_borderStyle = style; });
}

void Shape::setFillColor(Color color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    changed();
    // A transparent shape shows no fill, so its colour never reaches the screen.
    if (m_visible && m_fillStyle == FillStyle::Solid)
        damageSelf();
}

QRect Shape::computePixelBox() const
{
    // The position is relative to the frame: a frame at left 100 and a shape at left 50 give 150.
    const float dx = parent() ? parent()->left() : 0;
    const float dy = parent() ? parent()->top() : 0;
    QRect box = pixelRect(dx + m_left, dy + m_top, m_width, m_height);
    if (m_borderStyle == BorderStyle::Solid) {
        // With a border width of 1, grow is 1 / 2 + 1 = 1 pixel on each side.
        const int grow = m_borderWidth / 2 + 1;
        box.adjust(-grow, -grow, grow, grow);
    }
    if (parent())
        box &= parent()->pixelBox();
    return box;
}

} // namespace tarnim
