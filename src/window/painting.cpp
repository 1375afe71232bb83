/*
 * Paints the flow sheet with a QPainter, without antialiasing, into a given region or into a whole
 * image. paintSheet clears the region to the background colour and draws the windowless elements
 * from the back of their list to the front. It then draws the frames over them, and each frame
 * clips its own child shapes to its box. Ellipses are filled and stroked row by row so that
 * circles stay symmetric, and every edge is rounded to pixels on its own.
 */
#include "painting.h"

#include "flowsheet.h"
#include "textlayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarnim {

int toPixels(float twips)
{
    // Rounds half up: 22.5 twips is 1.5 pixels and becomes 2, while 7 twips becomes 0.
    return int(std::floor(double(twips) / 15.0 + 0.5));
}

QRect pixelRect(float left, float top, float width, float height)
{
    // Right and bottom are rounded from the far edge in twips, so two boxes that share an edge in
    // twips share it in pixels too.
    const int l = toPixels(left), t = toPixels(top);
    const int r = toPixels(left + width), b = toPixels(top + height);
    return QRect(l, t, r - l, b - t);
}

namespace {

/// The figure's outline in pixels: a circle takes the smaller side as its diameter, centred.
QRectF figureRect(const Shape &shape, float dx, float dy)
{
    // dx and dy are the frame's offset, added to the shape's own position.
    float left = dx + shape.left(), top = dy + shape.top();
    float width = shape.width(), height = shape.height();
    // Example: a 300 × 150 twip oval drawn as a circle becomes 150 twips wide and moves 75 twips
    // right.
    if (shape.shape() == Shape::Circle) {
        const float diameter = std::min(width, height);
        left += (width - diameter) / 2;
        top += (height - diameter) / 2;
        width = height = diameter;
    }
    return QRectF(pixelRect(left, top, width, height));
}

/// Fills the ellipse inscribed in `rect` row by row: a pixel is in when its centre is. Symmetric
/// about both axes, unlike the toolkit's aliased ellipse, which leans a pixel down and right.
void fillEllipse(QPainter &painter, const QRectF &rect, const QColor &color)
{
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    // An empty or inverted rectangle draws nothing.
    if (rx <= 0 || ry <= 0)
        return;
    const double cx = rect.center().x(), cy = rect.center().y();
    // Each row is tested at its centre, y + 0.5; rows whose centre lies on or outside the ellipse
    // are skipped.
    for (int y = int(std::floor(rect.top())); y < int(std::ceil(rect.bottom())); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy >= 1)
            continue;
        // Example: for a 10 × 10 rect at the origin, row 4 gives dy -0.1 and dx 4.975, so the run
        // covers pixels 0 to 9.
        const double dx = rx * std::sqrt(1 - dy * dy);
        const int left = int(std::lround(cx - dx)), right = int(std::lround(cx + dx));
        // Rows near the top and bottom can round to an empty run and are then left blank.
        if (right > left)
            painter.fillRect(QRect(left, y, right - left, 1), color);
    }
}

/// Strokes the outline of the ellipse inscribed in `rect`, `width` pixels wide and centred on it.
void strokeEllipse(QPainter &painter, const QRectF &rect, int width, const QColor &color)
{
    // The outer and inner ellipses lie half the width outside and inside the outline; the ring
    // between them is filled row by row.
    const QRectF outer = rect.adjusted(-width / 2.0, -width / 2.0, width / 2.0, width / 2.0);
    const QRectF inner = rect.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    const double orx = outer.width() / 2, ory = outer.height() / 2;
    const double irx = inner.width() / 2, iry = inner.height() / 2;
    const double cx = rect.center().x(), cy = rect.center().y();
    for (int y = int(std::floor(outer.top())); y < int(std::ceil(outer.bottom())); ++y) {
        const double oy = (y + 0.5 - cy) / ory;
        if (oy * oy >= 1)
            continue;
        const double odx = orx * std::sqrt(1 - oy * oy);
        const int left = int(std::lround(cx - odx)), right = int(std::lround(cx + odx));
        // A row that misses the inner ellipse, or any row once the inner ellipse has collapsed, is
        // filled across the whole outer span.
        const double iy = irx > 0 && iry > 0 ? (y + 0.5 - cy) / iry : 1;
        if (iy * iy >= 1) {
            painter.fillRect(QRect(left, y, right - left, 1), color);
            continue;
        }
        const double idx = irx * std::sqrt(1 - iy * iy);
        const int innerLeft = int(std::lround(cx - idx)), innerRight = int(std::lround(cx + idx));
        // Otherwise two runs are filled: from the outer left edge to the inner left edge, and from
        // the inner right edge to the outer right edge.
        painter.fillRect(QRect(left, y, innerLeft - left, 1), color);
        painter.fillRect(QRect(innerRight, y, right - innerRight, 1), color);
    }
}

// Draws with the painter's current pen and brush, so the caller must set both first.
void drawFigure(QPainter &painter, int figure, const QRectF &rect)
{
    switch (figure) {
    case Shape::Oval:
    case Shape::Circle:
        painter.drawEllipse(rect);
        break;
    case Shape::RoundedRectangle: {
        // One rule for every rounded shape: a sixth of the shorter side.
        const qreal radius = std::min(rect.width(), rect.height()) / 6.0;
        painter.drawRoundedRect(rect, radius, radius);
        break;
    }
    // Any other figure code is drawn as a plain rectangle.
    default:
        painter.drawRect(rect);
        break;
    }
}

} // namespace

void paintShape(QPainter &painter, const Shape &shape, float frameLeft, float frameTop)
{
    const QRectF rect = figureRect(shape, frameLeft, frameTop);
    const bool ellipse = shape.shape() == Shape::Oval || shape.shape() == Shape::Circle;
    // Only fill style 0 paints the inside; any other style leaves it unpainted.
    if (shape.fillStyle() == 0) {
        if (shape.shape() == Shape::Rectangle) {
            // A rectangle is filled directly on its rounded pixel rect, with no pen involved.
            painter.fillRect(rect.toRect(), toQColor(shape.fillColor()));
        } else if (ellipse) {
            fillEllipse(painter, rect, toQColor(shape.fillColor()));
        } else {
            // Other figures are filled through drawFigure with no pen, so only the brush area is
            // covered.
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQColor(shape.fillColor()));
            drawFigure(painter, shape.shape(), rect);
        }
    }
    // Only border style 1 is drawn, and only with a positive width.
    if (shape.borderStyle() == 1 && shape.borderWidth() > 0) {
        // The border is centred on the outline, half inside and half outside; for an odd width
        // the extra pixel goes right and down.
        if (ellipse) {
            // The half-pixel shift puts an odd-width ring on whole pixels: width 3 at a left edge
            // of 10 covers columns 9 to 11.
            strokeEllipse(painter, rect.translated(shape.borderWidth() % 2 ? 0.5 : 0, shape.borderWidth() % 2 ? 0.5 : 0),
                shape.borderWidth(), toQColor(shape.borderColor()));
            // The ellipse border is complete at this point, so the pen path below serves other
            // figures only.
            return;
        }
        // Square caps and mitre joins keep the corners of rectangles sharp and filled.
        QPen pen(toQColor(shape.borderColor()), shape.borderWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        drawFigure(painter, shape.shape(), rect);
    }
}

void paintLine(QPainter &painter, const Line &line)
{
    // Square caps reach half the width past each end, so pipe outlines that meet end to end
    // close their corners.
    painter.setPen(QPen(toQColor(line.borderColor()), line.borderWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Endpoints are rounded to pixels first, so the line sits on the same pixel grid as the boxes.
    painter.drawLine(QPointF(toPixels(line.x1()), toPixels(line.y1())), QPointF(toPixels(line.x2()), toPixels(line.y2())));
}

void paintLabel(QPainter &painter, const Label &label)
{
    const QRect box = label.pixelBox();
    // Back style 1 fills the box; any other value leaves whatever lies under the label showing.
    if (label.backStyle() == 1)
        painter.fillRect(box, toQColor(label.backColor()));
    QRect textArea = box;
    if (label.borderStyle() == 1) {
        painter.setPen(QPen(toQColor(kWindowText), 1));
        painter.setBrush(Qt::NoBrush);
        // The outline is shrunk by one pixel at the right and bottom because an aliased one-pixel
        // outline reaches one pixel past its width and height.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        // Text then stays inside the border.
        textArea = box.adjusted(1, 1, -1, -1);
    }
    // A label with no font size or no caption has only its back and border painted.
    if (label.font().points <= 0 || label.caption().isEmpty())
        return;
    const TextLayout &layout = label.textLayout();
    // Saved and restored so that the clip, font and pen set here do not reach the elements painted
    // afterwards.
    painter.save();
    painter.setClipRect(textArea, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(layout.font());
    painter.setPen(toQColor(label.foreColor()));
    int y = textArea.top();
    for (const QString &line : layout.lines()) {
        // Lines stop once one would start below the text area; a line that is only partly inside
        // is clipped.
        if (y >= textArea.bottom() + 1)
            break;
        // Each line starts at the left edge, drawn at its baseline, one pitch below the line
        // before.
        painter.drawText(QPoint(textArea.left(), y + layout.baseline()), line);
        y += layout.pitch();
    }
    painter.restore();
}

void paintImage(QPainter &painter, const Image &image)
{
    if (!image.picture())
        return;
    const QRect box = image.pixelBox();
    if (image.stretch())
        painter.drawImage(box.topLeft(), image.picture()->scaled(box.size()));
    else
        painter.drawImage(box.topLeft(), image.picture()->image(), QRect(QPoint(0, 0), box.size()));
}

void paintFrame(QPainter &painter, const Frame &frame)
{
    const QRect box = frame.pixelBox();
    // The frame's back colour covers whatever lies under its box.
    painter.fillRect(box, toQColor(frame.backColor()));
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    const auto &children = frame.children();
    // Children are painted in reverse order, as the sheet's elements are, each offset by the
    // frame's position.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->visible())
            paintShape(painter, **it, frame.left(), frame.top());
    }
    painter.restore();
}

void paintSheet(QPainter &painter, const FlowSheet &sheet, const QRegion &area)
{
    // Aliased painting keeps edges on whole pixels, which matches the rounding above.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Intersected with any clip already set, so a caller's clip still holds.
    painter.setClipRegion(area, Qt::IntersectClip);
    // Each rectangle of the region is cleared to the background first, because the painting that
    // follows does not cover every pixel.
    for (const QRect &rect : area)
        painter.fillRect(rect, toQColor(kPink));
    const auto &elements = sheet.windowless();
    // The windowless list is walked in reverse, so its first element is painted last and ends up
    // on top.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Element *element = *it;
        switch (element->kind()) {
        case Kind::Shape: {
            const auto &shape = static_cast<const Shape &>(*element);
            // Elements outside the region are skipped, since the clip would hide them anyway.
            if (shape.visible() && area.intersects(shape.pixelBox()))
                paintShape(painter, shape);
            break;
        }
        case Kind::Line: {
            const auto &line = static_cast<const Line &>(*element);
            if (line.visible() && area.intersects(line.pixelBox()))
                paintLine(painter, line);
            break;
        }
        case Kind::Label: {
            const auto &label = static_cast<const Label &>(*element);
            if (label.visible() && area.intersects(label.pixelBox()))
                paintLabel(painter, label);
            break;
        }
        case Kind::Image: {
            const auto &image = static_cast<const Image &>(*element);
            if (image.visible() && area.intersects(image.pixelBox()))
                paintImage(painter, image);
            break;
        }
        default:
            break;
        }
    }
    // Frames are painted after every windowless element, so they cover any they overlap.
    for (const Frame *frame : sheet.frames()) {
        if (area.intersects(frame->pixelBox()))
            paintFrame(painter, *frame);
    }
}

QImage renderSheet(const FlowSheet &sheet)
{
    // RGB32 has no alpha channel; every pixel gets painted because the region passed is the whole
    // client area.
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    paintSheet(painter, sheet, QRegion(0, 0, kClientWidth, kClientHeight));
    return image;
}

} // namespace tarnim
