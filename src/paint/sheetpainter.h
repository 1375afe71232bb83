#pragma once

#include "paint/joinedrects.h"
#include "sheet/twips.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QPainter;

namespace tarnim {

class Element;
class FlowSheet;
class Frame;
class Image;
class Label;
class Line;
class Shape;

/// What a curved figure's kept look depends on.
struct SpriteKey {
    std::uint32_t fill = 0;
    int fillStyle = 0;
    int borderStyle = 0;
    QSize size;
    qreal dpr = 1;
    bool operator==(const SpriteKey &) const = default;
};
/// Two looks of one figure: a blinking shape swaps between them.
struct Sprites {
    std::array<std::pair<SpriteKey, QImage>, 2> looks;
    int next = 0;
};
/// Pixels kept for an element as it looked when they were drawn.
struct KeptImage {
    std::uint32_t look = 0;
    QColor color;
    QImage image;
};

/// Paints the sheet into a QPainter: the pink background, the windowless elements from the last
/// row to the first, then the truck frames with their parts.
///
/// What costs more to draw than to copy is drawn once and kept. Each caption's text and each
/// truck with its parts are kept by element and drawn again once the element's look
/// (Element::look()), colour, size or scale changes; each curved figure keeps its last two looks,
/// told apart by what they depend on (SpriteKey); each stretched picture is kept by picture object.
class SheetPainter {
public:
    explicit SheetPainter(const FlowSheet &sheet);

    /// Paints the window within `rects`, one rectangle at a time.
    void paint(QPainter &painter, const std::vector<QRect> &rects);
    /// Paints the window within `area`, its rectangles joined first.
    void paint(QPainter &painter, const QRegion &area);
    /// The whole window as an image (1151 × 610).
    QImage render();

    /// Paints one element where it stands, whatever lies beneath or above it.
    void paintElement(QPainter &painter, const Element &element);
    /// Paints one shape; a truck part is placed at its frame's position (`frameLeft`,
    /// `frameTop`, twips) plus its own.
    void paintShape(QPainter &painter, const Shape &shape, float frameLeft = 0, float frameTop = 0);

private:
    void paintLabel(QPainter &painter, const Label &label);
    void paintImage(QPainter &painter, const Image &image);
    void paintFrame(QPainter &painter, const Frame &frame);

    /// The kept pixels of `element`, drawn again by `draw` unless they are up to date.
    template<typename Draw>
    const QImage &kept(std::unordered_map<const Element *, KeptImage> &cache, const Element &element, const QColor &color, QSize size, qreal dpr, Draw draw);

    const FlowSheet &m_sheet;
    std::vector<std::uint32_t> m_hits; ///< The boxes one rectangle touches, found anew for each.
    std::unordered_map<const Shape *, Sprites> m_sprites;
    std::unordered_map<const Element *, KeptImage> m_texts;     ///< Label captions.
    std::unordered_map<const Element *, KeptImage> m_surfaces;  ///< Trucks with their parts.
    std::unordered_map<std::int32_t, QImage> m_stretched;  ///< Pictures stretched, by handle.
};

/// Paints `sheet` within `area` with a painter of its own (tests and benchmarks).
void paintSheet(QPainter &painter, const FlowSheet &sheet, const QRegion &area);
/// The whole window as an image (1151 × 610), painted afresh.
QImage renderSheet(const FlowSheet &sheet);

} // namespace tarnim
