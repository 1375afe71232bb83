/*
 * Greedily joins rectangles: each input grows by absorbing any kept rectangle whose bounding box
 * with it wastes at most `waste` pixels, then is kept itself. Output order differs from input
 * order.
 */
#include "paint/joinedrects.h"

#include <algorithm>
#include <utility>

namespace tarnim {

std::vector<QRect> joinedRects(std::vector<QRect> rects, int waste)
{
    // 64-bit product, so large widths times heights cannot overflow int.
    const auto pixels = [](const QRect &r) { return qint64(r.width()) * r.height(); };
    // Inline: QRect's own are calls into the library.
    const auto bounding = [](const QRect &a, const QRect &b) {
        return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
    };
    std::vector<QRect> joined;
    joined.reserve(rects.size());
    for (QRect rect : rects) {
        // After a merge the grown rectangle may now fit ones already passed, so the scan restarts.
        for (bool merged = true; merged;) {
            merged = false;
            for (auto it = joined.begin(); it != joined.end(); ++it) {
                const QRect both = bounding(*it, rect);
                // Example: 10×10 boxes at (0,0) and (10,0) give a 20×10 box of 200 pixels, which
                // is at most 100+100+1024, so they join.
                if (pixels(both) <= pixels(*it) + pixels(rect) + waste) {
                    rect = both;
                    *it = joined.back();
                    joined.pop_back();
                    merged = true;
                    break;
                }
            }
        }
        joined.push_back(rect);
    }
    return joined;
}


} // namespace tarnim
