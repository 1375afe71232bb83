#pragma once

#include <QRect>

namespace tarnim {

/// Twips in one pixel at 96 dots per inch: 1440 twips an inch.
inline constexpr int kTwipsPerPixel = 15;

/// The client area: 17265 × 9150 twips.
inline constexpr int kClientWidth = 17265 / kTwipsPerPixel;
inline constexpr int kClientHeight = 9150 / kTwipsPerPixel;

/// Twips to pixels, rounded to the nearest pixel. Each edge is converted on its own, so boxes
/// that overlap by 15 twips overlap by one pixel.
int toPixels(float twips);
/// The pixels a box of twips covers: each edge rounded on its own.
QRect pixelRect(float left, float top, float width, float height);

} // namespace tarnim
