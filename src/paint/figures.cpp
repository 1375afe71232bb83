#include "paint/figures.h"

#include "sheet/shape.h"
#include "sheet/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace tarnim {

/// The figure's outline in pixels: a circle takes the smaller side as its diameter, centred.
QRect figureRect(const Shape &shape, float dx, float dy)
{
    float left = dx + shape.left(), top = dy + shape.top();
    float width = shape.width(), height = shape.height();
    if (shape.figure() == Figure::Circle) {
        const float diameter = std::min(width, height);
        left += (width - diameter) / 2;
        top += (height - diameter) / 2;
        width = height = diameter;
    }
    return pixelRect(left, top, width, height);
}

/// The pixels a pen `width` wide covers across a line at pixel edge `edge`: centred on it, the
/// odd pixel to the right or below.
int bandStart(int edge, int width)
{
    return edge - width / 2;
}

namespace {

/// Fills pixel rows in one call: far cheaper than a fill for each row.
void fillSpans(QPainter &painter, const std::vector<QRect> &spans, const QColor &color)
{
    if (spans.empty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRects(spans.data(), int(spans.size()));
}

/// An oval or a rounded rectangle laid on whole pixels: the box it fills and, for a rounded
/// rectangle, the radius of its corners (0 for an oval).
struct Curve {
    QRect box;
    bool oval = true;
    double cornerRadius = 0;
};

/// How far the curve reaches to either side of its middle at `offset` pixels above or below its
/// middle; negative where that height misses it.
double reachAt(const Curve &curve, double offset)
{
    const double halfWidth = curve.box.width() / 2.0, halfHeight = curve.box.height() / 2.0;
    if (curve.oval) {
        const double t = offset / halfHeight;
        return t * t < 1 ? halfWidth * std::sqrt(1 - t * t) : -1;
    }
    const double fromEdge = halfHeight - std::abs(offset);
    if (fromEdge <= 0)
        return -1;
    const double radius = std::min({ curve.cornerRadius, halfWidth, halfHeight });
    if (fromEdge >= radius)
        return halfWidth;
    const double intoCorner = radius - fromEdge;
    return halfWidth - radius + std::sqrt(radius * radius - intoCorner * intoCorner);
}

/// The pixels of a row whose centres lie closer than `reach` to the vertical line at
/// `doubledMiddle` / 2. Counted outwards from that line, so the span is always its own mirror
/// image; rounding each end on its own would lean a pixel one way where an end falls on a tie.
std::pair<int, int> rowSpan(int doubledMiddle, double reach)
{
    if (reach <= 0)
        return { 0, 0 };
    if (doubledMiddle % 2 != 0) {
        // The line runs through the centre of a pixel, which is in; so are the pixels whose
        // centres lie whole pixels away from it and still within reach.
        const int middle = (doubledMiddle - 1) / 2, more = int(std::ceil(reach)) - 1;
        return { middle - more, middle + more + 1 };
    }
    // The line runs between two pixels; their centres lie half a pixel from it.
    const int middle = doubledMiddle / 2, each = std::max(0, int(std::ceil(reach - 0.5)));
    return { middle - each, middle + each };
}

/// Fill and border of a curved figure whose outline is `outline`, as rows of pixels. Without a
/// `fill` the inside is left alone; without a `border` the fill reaches the outline.
///
/// The border is `borderWidth` pixels across, centred on the outline: its outer edge is the
/// outline grown by half the width and its inner edge the outline shrunk by the other half, both
/// with the same middle and, for a rounded rectangle, the same corner centres. The odd pixel of
/// an odd width goes inside, so a 1-px border stays within the figure's box (a wheel touching the
/// bottom of its truck keeps its bottom row) and the figure stays symmetric about its box.
///
/// Both edges are laid on the pixels by one rule in one pass: a row's pixels between the inner
/// edge's ends are fill, the rest up to the outer edge's ends are border. Fill and border thus
/// always meet; drawn apart, an outline ring and a filled disc round differently and leave pixels
/// of the background between them.
void drawCurve(QPainter &painter, const Curve &outline, const QColor *fill, int borderWidth, const QColor *border)
{
    if (!border)
        borderWidth = 0;
    const int outside = borderWidth / 2, inside = borderWidth - outside;
    Curve outer = outline, inner = outline;
    outer.box.adjust(-outside, -outside, outside, outside);
    inner.box.adjust(inside, inside, -inside, -inside);
    if (!outline.oval) {
        outer.cornerRadius = outline.cornerRadius + outside;
        inner.cornerRadius = std::max(0.0, outline.cornerRadius - inside);
    }
    const bool hasInside = inner.box.width() > 0 && inner.box.height() > 0;
    // Middles and offsets are taken on a grid of half pixels, where they are exact: rows as far
    // above the middle as below it get the very same reach, so the figure is symmetric top to
    // bottom as rowSpan() makes it left to right.
    const int doubledMiddle = 2 * outline.box.left() + outline.box.width();
    const int doubledMiddleY = 2 * outline.box.top() + outline.box.height();
    std::vector<QRect> fillRows, borderRows;
    const auto addRow = [](std::vector<QRect> &rows, int left, int right, int y) {
        if (right > left)
            rows.emplace_back(left, y, right - left, 1);
    };
    for (int y = outer.box.top(); y <= outer.box.bottom(); ++y) {
        const double offset = (2 * y + 1 - doubledMiddleY) / 2.0;
        const auto [left, right] = rowSpan(doubledMiddle, reachAt(outer, offset));
        if (right <= left)
            continue;
        auto [innerLeft, innerRight] = std::pair(left, right);
        if (borderWidth > 0)
            std::tie(innerLeft, innerRight) = hasInside ? rowSpan(doubledMiddle, reachAt(inner, offset)) : std::pair(0, 0);
        if (innerRight <= innerLeft) {
            addRow(borderRows, left, right, y);
            continue;
        }
        if (fill)
            addRow(fillRows, innerLeft, innerRight, y);
        addRow(borderRows, left, innerLeft, y);
        addRow(borderRows, innerRight, right, y);
    }
    if (fill)
        fillSpans(painter, fillRows, *fill);
    if (border)
        fillSpans(painter, borderRows, *border);
}


/// A rectangle's border as four bands: the same pixels as a square-joined pen, at the cost of
/// four fills.
void strokeRect(QPainter &painter, const QRect &rect, int width, const QColor &color)
{
    const int left = bandStart(rect.left(), width), right = bandStart(rect.left() + rect.width(), width);
    const int top = bandStart(rect.top(), width), bottom = bandStart(rect.top() + rect.height(), width);
    const int spanWidth = right - left + width, spanHeight = bottom - top + width;
    painter.fillRect(QRect(left, top, spanWidth, width), color);
    painter.fillRect(QRect(left, bottom, spanWidth, width), color);
    painter.fillRect(QRect(left, top, width, spanHeight), color);
    painter.fillRect(QRect(right, top, width, spanHeight), color);
}

} // namespace

/// Fill, then border, of a shape whose figure lies at `rect` (pixels).
void drawShape(QPainter &painter, const Shape &shape, const QRect &rect)
{
    const bool filled = shape.fillStyle() == FillStyle::Solid;
    const bool bordered = shape.borderStyle() == BorderStyle::Solid && shape.borderWidth() > 0;
    if (shape.figure() == Figure::Rectangle) {
        if (filled)
            painter.fillRect(rect, toQColor(shape.fillColor()));
        // The border is centred on the outline, half inside and half outside; for an odd width
        // the extra pixel goes right and down, as with a pen.
        if (bordered)
            strokeRect(painter, rect, shape.borderWidth(), toQColor(shape.borderColor()));
        return;
    }
    Curve outline { rect, shape.figure() != Figure::RoundedRectangle };
    // One rule for every rounded shape: a sixth of the shorter side.
    if (!outline.oval)
        outline.cornerRadius = std::min(rect.width(), rect.height()) / 6.0;
    const QColor fill = toQColor(shape.fillColor()), border = toQColor(shape.borderColor());
    drawCurve(painter, outline, filled ? &fill : nullptr, shape.borderWidth(), bordered ? &border : nullptr);
}

} // namespace tarnim
