#pragma once

#include <QRect>

class QPainter;

namespace tarnim {

class Shape;

/// The figure's outline in pixels, for a shape whose frame stands at (`dx`, `dy`) twips (0, 0
/// on the window): a circle takes the smaller side as its diameter, centred.
QRect figureRect(const Shape &shape, float dx, float dy);

/// Fill, then border, of a shape whose figure lies at `rect` (pixels): crisp, no antialiasing.
/// A curved figure's fill and border are laid on the pixels together, so they always meet.
void drawShape(QPainter &painter, const Shape &shape, const QRect &rect);

/// The pixels a pen `width` wide covers across a line at pixel edge `edge`: centred on it, the
/// odd pixel to the right or below.
int bandStart(int edge, int width);

} // namespace tarnim
