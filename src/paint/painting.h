#pragma once

#include "sheet/twips.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

class QPainter;

namespace tarnim {

class FlowSheet;
class Frame;
class Image;
class Label;
class Line;
class Shape;

// Painting one element. A truck part is placed at its frame's position (`frameLeft`,
// `frameTop`, twips) plus its own.
void paintShape(QPainter &painter, const Shape &shape, float frameLeft = 0, float frameTop = 0);
void paintLine(QPainter &painter, const Line &line);
void paintLabel(QPainter &painter, const Label &label);
void paintImage(QPainter &painter, const Image &image);
void paintFrame(QPainter &painter, const Frame &frame);

/// Rectangles joined for painting: two neighbours become one while that paints no more than
/// this many pixels extra.
inline constexpr int kJoinWaste = 1024;

/// Paints the window within `rects`: the pink background, the windowless elements from the last
/// row to the first, then the truck frames with their parts.
void paintSheet(QPainter &painter, const FlowSheet &sheet, const std::vector<QRect> &rects);
/// Paints the window within `area`, its rectangles joined first.
void paintSheet(QPainter &painter, const FlowSheet &sheet, const QRegion &area);
/// The whole window as an image (1151 × 610).
QImage renderSheet(const FlowSheet &sheet);

} // namespace tarnim
