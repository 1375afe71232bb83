/*
 * Converts twips to whole pixels by rounding half up, and converts boxes by rounding their four
 * edges rather than their size.
 */
#include "sheet/twips.h"

#include <cmath>

namespace tarnim {

int toPixels(float twips)
{
    return int(std::floor(double(twips) / kTwipsPerPixel + 0.5));
}

QRect pixelRect(float left, float top, float width, float height)
{
    const int l = toPixels(left), t = toPixels(top);
    const int r = toPixels(left + width), b = toPixels(top + height);
    return QRect(l, t, r - l, b - t);
}

} // namespace tarnim
