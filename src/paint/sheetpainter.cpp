#include "paint/sheetpainter.h"

#include "paint/figures.h"
#include "sheet/flowsheet.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarnim {
namespace {

qreal pixelRatioOf(const QPainter &painter)
{
    return painter.device() ? painter.device()->devicePixelRatio() : 1.0;
}

/// A transparent image of `size` pixels at `dpr` device pixels a pixel.
QImage transparentImage(QSize size, qreal dpr)
{
    QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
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
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// QRect's own tests are calls into the library; a repaint makes thousands of them.
bool overlap(const QRect &a, const QRect &b)
{
    return (a.left() <= b.right()) & (b.left() <= a.right()) & (a.top() <= b.bottom()) & (b.top() <= a.bottom());
}

} // namespace

SheetPainter::SheetPainter(const FlowSheet &sheet)
    : m_sheet(sheet)
{
}

template<typename Draw>
const QImage &SheetPainter::kept(std::unordered_map<const Element *, KeptImage> &cache, const Element &element, const QColor &color,
    QSize size, qreal dpr, Draw draw)
{
    KeptImage &entry = cache[&element];
    if (entry.image.isNull() || entry.look != element.look() || entry.color != color || entry.image.devicePixelRatio() != dpr
        || entry.image.size() != (QSizeF(size) * dpr).toSize()) {
        entry.look = element.look();
        entry.color = color;
        entry.image = draw();
    }
    return entry.image;
}

void SheetPainter::paintShape(QPainter &painter, const Shape &shape, float frameLeft, float frameTop)
{
    const QRect rect = figureRect(shape, frameLeft, frameTop);
    if (shape.figure() == Figure::Rectangle) {
        drawShape(painter, shape, rect);
        return;
    }
    // Curved figures cost a run of spans worked out row by row each time; the ones that blink
    // (pumps, the boiler, the lumps) show only two or three looks, so each look is drawn once
    // and blitted.
    const qreal dpr = pixelRatioOf(painter);
    const int grow = shape.borderWidth() / 2 + 2;
    const QRect area = rect.adjusted(-grow, -grow, grow, grow);
    const SpriteKey key { shape.fillStyle() == FillStyle::Solid ? shape.fillColor() : 0, int(shape.fillStyle()),
        int(shape.borderStyle()), area.size(), dpr };
    Sprites &sprites = m_sprites[&shape];
    auto found = std::find_if(sprites.looks.begin(), sprites.looks.end(), [&](const auto &look) { return look.first == key && !look.second.isNull(); });
    if (found == sprites.looks.end()) {
        found = sprites.looks.begin() + sprites.next;
        sprites.next = 1 - sprites.next;
        *found = { key, transparentImage(area.size(), dpr) };
        QPainter spritePainter(&found->second);
        spritePainter.setRenderHint(QPainter::Antialiasing, false);
        drawShape(spritePainter, shape, rect.translated(-area.topLeft()));
    }
    painter.drawImage(area.topLeft(), found->second);
}

void SheetPainter::paintLabel(QPainter &painter, const Label &label)
{
    const QRect box = label.pixelBox();
    if (label.backStyle() == BackStyle::Opaque)
        painter.fillRect(box, toQColor(label.backColor()));
    QRect textArea = box;
    if (label.borderStyle() == BorderStyle::Solid) {
        painter.setPen(QPen(toQColor(kWindowText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        textArea = box.adjusted(1, 1, -1, -1);
    }
    if (label.font().points <= 0 || label.caption().isEmpty())
        return;
    // NOTE: Captions never change once laid out (the explanation box's only when a hover
    // gives it another), and a blit costs far less than setting the glyphs again.
    const qreal dpr = pixelRatioOf(painter);
    const QColor color = toQColor(label.foreColor());
    const QImage &text = kept(m_texts, label, color, textArea.size(), dpr, [&] {
        const TextLayout &layout = label.textLayout();
        QImage image = transparentImage(textArea.size(), dpr);
        QPainter textPainter(&image);
        textPainter.setRenderHint(QPainter::TextAntialiasing, true);
        textPainter.setFont(layout.font());
        textPainter.setPen(color);
        int y = 0;
        for (const QString &line : layout.lines()) {
            if (y >= textArea.height())
                break; // the box clips what does not fit
            textPainter.drawText(QPoint(0, y + layout.baseline()), line);
            y += layout.pitch();
        }
        return image;
    });
    painter.drawImage(textArea.topLeft(), text);
}

void SheetPainter::paintImage(QPainter &painter, const Image &image)
{
    if (!image.picture())
        return;
    const QRect box = image.pixelBox();
    if (!image.stretch()) {
        painter.drawImage(box.topLeft(), image.picture()->image(), QRect(QPoint(0, 0), box.size()));
        return;
    }
    // Kept by picture object: the mascot swaps between two, each stretched once.
    QImage &stretched = m_stretched[image.picture()->handle()];
    if (stretched.size() != box.size())
        stretched = image.picture()->image().scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(box.topLeft(), stretched);
}

void SheetPainter::paintFrame(QPainter &painter, const Frame &frame)
{
    // NOTE: A truck looks the same wherever it drives, so a move only blits it again.
    const QRect box = frame.pixelBox();
    const QColor back = toQColor(frame.backColor());
    const QImage &surface = kept(m_surfaces, frame, back, box.size(), pixelRatioOf(painter), [&] {
        const qreal dpr = pixelRatioOf(painter);
        QImage image((QSizeF(box.size()) * dpr).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(back);
        QPainter framePainter(&image);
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
        return image;
    });
    painter.drawImage(box.topLeft(), surface);
}

void SheetPainter::paintElement(QPainter &painter, const Element &element)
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
    case Kind::Timer:
        break;
    }
}

void SheetPainter::paint(QPainter &painter, const std::vector<QRect> &rects)
{
    painter.setRenderHint(QPainter::Antialiasing, false);

    // NOTE: One rectangle at a time. Clipped to a plain rectangle the raster engine fills and
    // blits only the overlap; clipped to a region of many rectangles every fill walks them all,
    // which made a typical repaint several times dearer.
    const std::vector<const Element *> &order = m_sheet.paintOrder();
    const std::vector<QRect> &boxes = m_sheet.paintBoxes();
    m_hits.resize(boxes.size());
    for (const QRect &rect : rects) {
        painter.setClipRect(rect);
        painter.fillRect(rect, toQColor(kPink));
        // Found first without branching (a branch a box mispredicts often), then painted.
        std::size_t found = 0;
        for (std::size_t slot = 0; slot < boxes.size(); ++slot) {
            m_hits[found] = std::uint32_t(slot);
            found += overlap(rect, boxes[slot]);
        }
        for (std::size_t i = 0; i < found; ++i) {
            const Element &element = *order[m_hits[i]];
            if (element.visible())
                paintElement(painter, element);
        }
    }
    painter.setClipping(false);
}

void SheetPainter::paint(QPainter &painter, const QRegion &area)
{
    // A moment's changes come as dozens of small boxes, many side by side.
    paint(painter, joinedRects(std::vector<QRect>(area.begin(), area.end())));
}

QImage SheetPainter::render()
{
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, QRegion(0, 0, kClientWidth, kClientHeight));
    return image;
}

void paintSheet(QPainter &painter, const FlowSheet &sheet, const QRegion &area)
{
    SheetPainter(sheet).paint(painter, area);
}

QImage renderSheet(const FlowSheet &sheet)
{
    return SheetPainter(sheet).render();
}

} // namespace tarnim
