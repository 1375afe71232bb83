#pragma once

#include <QRect>

#include <vector>

namespace tarnim {

/// Rectangles joined for painting: two neighbours become one while that paints no more than
/// this many pixels extra.
inline constexpr int kJoinWaste = 1024;

/// `rects` with neighbours joined while the joined rectangle covers at most `waste` pixels more
/// than the two it replaces: fewer, larger rectangles to paint and to send to the display.
std::vector<QRect> joinedRects(std::vector<QRect> rects, int waste = kJoinWaste);

} // namespace tarnim
