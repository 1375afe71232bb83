#include "damage.h"

#include <algorithm>
#include <tuple>

namespace tarnim {

QRegion Damage::region() const
{
    // A box is often recorded twice in a frame (a block lit and put out again); merge each once.
    std::vector<QRect> boxes = m_boxes;
    const auto key = [](const QRect &r) { return std::make_tuple(r.top(), r.left(), r.bottom(), r.right()); };
    std::sort(boxes.begin(), boxes.end(), [&](const QRect &a, const QRect &b) { return key(a) < key(b); });
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    QRegion region;
    for (const QRect &box : boxes)
        region += box;
    return region;
}

} // namespace tarnim
