#include "paint/painting.h"

#include "sheet/flowsheet.h"
#include "sheet/textlayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarnim {

namespace {

/// The figure's outline in pixels: a circle takes the smaller side as its diameter, centred.
QRectF figureRect(const Shape &shape, float dx, float dy)
{
    float left = dx + shape.left(), top = dy + shape.top();
    float width = shape.width(), height = shape.height();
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
/// Fills pixel rows in one call: far cheaper than a fill for each row.
void fillSpans(QPainter &painter, const std::vector<QRect> &spans, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRects(spans.data(), int(spans.size()));
}

void fillEllipse(QPainter &painter, const QRectF &rect, const QColor &color)
{
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    if (rx <= 0 || ry <= 0)
        return;
    const double cx = rect.center().x(), cy = rect.center().y();
    std::vector<QRect> spans;
    for (int y = int(std::floor(rect.top())); y < int(std::ceil(rect.bottom())); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy >= 1)
            continue;
        const double dx = rx * std::sqrt(1 - dy * dy);
        const int left = int(std::lround(cx - dx)), right = int(std::lround(cx + dx));
        if (right > left)
            spans.emplace_back(left, y, right - left, 1);
    }
    fillSpans(painter, spans, color);
}

/// Strokes the outline of the ellipse inscribed in `rect`, `width` pixels wide and centred on it.
void strokeEllipse(QPainter &painter, const QRectF &rect, int width, const QColor &color)
{
    const QRectF outer = rect.adjusted(-width / 2.0, -width / 2.0, width / 2.0, width / 2.0);
    const QRectF inner = rect.adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    const double orx = outer.width() / 2, ory = outer.height() / 2;
    const double irx = inner.width() / 2, iry = inner.height() / 2;
    const double cx = rect.center().x(), cy = rect.center().y();
    std::vector<QRect> spans;
    for (int y = int(std::floor(outer.top())); y < int(std::ceil(outer.bottom())); ++y) {
        const double oy = (y + 0.5 - cy) / ory;
        if (oy * oy >= 1)
            continue;
        const double odx = orx * std::sqrt(1 - oy * oy);
        const int left = int(std::lround(cx - odx)), right = int(std::lround(cx + odx));
        const double iy = irx > 0 && iry > 0 ? (y + 0.5 - cy) / iry : 1;
        if (iy * iy >= 1) {
            spans.emplace_back(left, y, right - left, 1);
            continue;
        }
        const double idx = irx * std::sqrt(1 - iy * iy);
        const int innerLeft = int(std::lround(cx - idx)), innerRight = int(std::lround(cx + idx));
        if (innerLeft > left)
            spans.emplace_back(left, y, innerLeft - left, 1);
        if (right > innerRight)
            spans.emplace_back(innerRight, y, right - innerRight, 1);
    }
    fillSpans(painter, spans, color);
}

/// The pixels a pen `width` wide covers across a line at pixel edge `edge`: centred on it, the
/// odd pixel to the right or below.
int bandStart(int edge, int width)
{
    return edge - width / 2;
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
    default:
        painter.drawRect(rect);
        break;
    }
}

} // namespace

namespace {

/// Fill, then border, of a shape whose figure lies at `rect` (pixels).
void drawShape(QPainter &painter, const Shape &shape, const QRectF &rect)
{
    const bool ellipse = shape.shape() == Shape::Oval || shape.shape() == Shape::Circle;
    if (shape.fillStyle() == 0) {
        if (shape.shape() == Shape::Rectangle) {
            painter.fillRect(rect.toRect(), toQColor(shape.fillColor()));
        } else if (ellipse) {
            fillEllipse(painter, rect, toQColor(shape.fillColor()));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQColor(shape.fillColor()));
            drawFigure(painter, shape.shape(), rect);
        }
    }
    if (shape.borderStyle() == 1 && shape.borderWidth() > 0) {
        // The border is centred on the outline, half inside and half outside; for an odd width
        // the extra pixel goes right and down.
        if (ellipse) {
            strokeEllipse(painter, rect.translated(shape.borderWidth() % 2 ? 0.5 : 0, shape.borderWidth() % 2 ? 0.5 : 0),
                shape.borderWidth(), toQColor(shape.borderColor()));
            return;
        }
        if (shape.shape() == Shape::Rectangle) {
            strokeRect(painter, rect.toRect(), shape.borderWidth(), toQColor(shape.borderColor()));
            return;
        }
        QPen pen(toQColor(shape.borderColor()), shape.borderWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        drawFigure(painter, shape.shape(), rect);
    }
}

} // namespace

void paintShape(QPainter &painter, const Shape &shape, float frameLeft, float frameTop)
{
    const QRectF rect = figureRect(shape, frameLeft, frameTop);
    if (shape.shape() == Shape::Rectangle) {
        drawShape(painter, shape, rect);
        return;
    }
    // Curved figures cost a path or a run of spans each time; the ones that blink (pumps, the
    // boiler, the lumps) show only two or three looks, so each look is drawn once and blitted.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const int grow = shape.borderWidth() / 2 + 2;
    const QRect area = rect.toRect().adjusted(-grow, -grow, grow, grow);
    const SpriteKey key { shape.fillStyle() == 0 ? shape.fillColor() : 0, shape.fillStyle(), shape.borderStyle(),
        area.size(), dpr };
    QImage &sprite = shape.sprite(key);
    if (sprite.isNull()) {
        sprite = QImage((QSizeF(area.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        sprite.setDevicePixelRatio(dpr);
        sprite.fill(Qt::transparent);
        QPainter spritePainter(&sprite);
        spritePainter.setRenderHint(QPainter::Antialiasing, false);
        drawShape(spritePainter, shape, rect.translated(-area.topLeft()));
    }
    painter.drawImage(area.topLeft(), sprite);
}

void paintLine(QPainter &painter, const Line &line)
{
    const int x1 = toPixels(line.x1()), y1 = toPixels(line.y1()), x2 = toPixels(line.x2()), y2 = toPixels(line.y2());
    const int width = line.borderWidth();
    if (x1 == x2 || y1 == y2) {
        // Most pipe lines run straight across or down: a band with its square caps, filled.
        const int half = width / 2;
        const QRect band = x1 == x2
            ? QRect(bandStart(x1, width), std::min(y1, y2) - half, width, std::abs(y2 - y1) + width)
            : QRect(std::min(x1, x2) - half, bandStart(y1, width), std::abs(x2 - x1) + width, width);
        painter.fillRect(band, toQColor(line.borderColor()));
        return;
    }
    // Square caps reach half the width past each end, so pipe outlines that meet end to end
    // close their corners.
    painter.setPen(QPen(toQColor(line.borderColor()), line.borderWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(QPointF(toPixels(line.x1()), toPixels(line.y1())), QPointF(toPixels(line.x2()), toPixels(line.y2())));
}

void paintLabel(QPainter &painter, const Label &label)
{
    const QRect box = label.pixelBox();
    if (label.backStyle() == 1)
        painter.fillRect(box, toQColor(label.backColor()));
    QRect textArea = box;
    if (label.borderStyle() == 1) {
        painter.setPen(QPen(toQColor(kWindowText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        textArea = box.adjusted(1, 1, -1, -1);
    }
    if (label.font().points <= 0 || label.caption().isEmpty())
        return;
    const TextLayout &layout = label.textLayout();
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.drawImage(textArea.topLeft(), layout.image(toQColor(label.foreColor()), textArea.size(), dpr));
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
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    QImage &surface = frame.surface();
    if (surface.isNull() || surface.devicePixelRatio() != dpr || surface.size() != (QSizeF(box.size()) * dpr).toSize()) {
        surface = QImage((QSizeF(box.size()) * dpr).toSize(), QImage::Format_RGB32);
        surface.setDevicePixelRatio(dpr);
        surface.fill(toQColor(frame.backColor()));
        QPainter framePainter(&surface);
        framePainter.setRenderHint(QPainter::Antialiasing, false);
        // The parts are placed in window pixels; the surface starts at the frame's corner. Every
        // part's place is a whole number of pixels from its frame's, so the surface looks the
        // same at any place the frame moves to.
        framePainter.translate(-box.topLeft());
        const auto &children = frame.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->visible())
                paintShape(framePainter, **it, frame.left(), frame.top());
        }
    }
    painter.drawImage(box.topLeft(), surface);
}

namespace {

bool isVisible(const Element &element)
{
    switch (element.kind()) {
    case Kind::Shape:
        return static_cast<const Shape &>(element).visible();
    case Kind::Line:
        return static_cast<const Line &>(element).visible();
    case Kind::Label:
        return static_cast<const Label &>(element).visible();
    case Kind::Image:
        return static_cast<const Image &>(element).visible();
    case Kind::Frame:
        return true;
    default:
        return false;
    }
}

void paintElement(QPainter &painter, const Element &element)
{
    switch (element.kind()) {
    case Kind::Shape:
        paintShape(painter, static_cast<const Shape &>(element));
        break;
    case Kind::Line:
        paintLine(painter, static_cast<const Line &>(element));
        break;
    case Kind::Label:
        paintLabel(painter, static_cast<const Label &>(element));
        break;
    case Kind::Image:
        paintImage(painter, static_cast<const Image &>(element));
        break;
    case Kind::Frame:
        paintFrame(painter, static_cast<const Frame &>(element));
        break;
    default:
        break;
    }
}

// QRect's own tests are calls into the library; a repaint makes thousands of them.
bool overlap(const QRect &a, const QRect &b)
{
    return (a.left() <= b.right()) & (b.left() <= a.right()) & (a.top() <= b.bottom()) & (b.top() <= a.bottom());
}

} // namespace

void paintSheet(QPainter &painter, const FlowSheet &sheet, const std::vector<QRect> &rects)
{
    painter.setRenderHint(QPainter::Antialiasing, false);

    // NOTE: One rectangle at a time. Clipped to a plain rectangle the raster engine fills and
    // blits only the overlap; clipped to a region of many rectangles every fill walks them all,
    // which made a typical repaint several times dearer.
    const std::vector<const Element *> &order = sheet.paintOrder();
    const std::vector<QRect> &boxes = sheet.paintBoxes();
    std::vector<std::uint32_t> hits(boxes.size());
    for (const QRect &rect : rects) {
        painter.setClipRect(rect);
        painter.fillRect(rect, toQColor(kPink));
        // Found first without branching (a branch a box mispredicts often), then painted.
        std::size_t found = 0;
        for (std::size_t slot = 0; slot < boxes.size(); ++slot) {
            hits[found] = std::uint32_t(slot);
            found += overlap(rect, boxes[slot]);
        }
        for (std::size_t i = 0; i < found; ++i) {
            const Element &element = *order[hits[i]];
            if (isVisible(element))
                paintElement(painter, element);
        }
    }
    painter.setClipping(false);
}

void paintSheet(QPainter &painter, const FlowSheet &sheet, const QRegion &area)
{
    // A moment's changes come as dozens of small boxes, many side by side.
    paintSheet(painter, sheet, joinedRects(std::vector<QRect>(area.begin(), area.end()), kJoinWaste));
}

QImage renderSheet(const FlowSheet &sheet)
{
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    paintSheet(painter, sheet, QRegion(0, 0, kClientWidth, kClientHeight));
    return image;
}

} // namespace tarnim
