#include "sheet/damage.h"

#include <algorithm>
#include <utility>

namespace tarnim {

QRegion Damage::region() const
{
    return unionOf(m_boxes);
}

QRegion unionOf(const std::vector<QRect> &rects)
{
    // NOTE: Built band by band and handed over in the toolkit's own form. Uniting the boxes one
    // by one copies and re-bands the whole region at each box, which cost as much as the
    // handlers of a moment.
    std::vector<int> edges;
    edges.reserve(rects.size() * 2);
    for (const QRect &box : rects) {
        edges.push_back(box.top());
        edges.push_back(box.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<QRect> banded;
    std::vector<std::pair<int, int>> spans, previous;
    std::size_t previousFirst = 0; ///< Where the band above starts in `banded`.
    int previousBottom = 0;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1] - 1;
        spans.clear();
        for (const QRect &box : rects) {
            if (box.top() <= top && box.bottom() >= bottom)
                spans.emplace_back(box.left(), box.right());
        }
        std::sort(spans.begin(), spans.end());
        // Overlapping and touching spans become one.
        std::size_t merged = 0;
        for (const auto &span : spans) {
            if (merged > 0 && span.first <= spans[merged - 1].second + 1)
                spans[merged - 1].second = std::max(spans[merged - 1].second, span.second);
            else
                spans[merged++] = span;
        }
        spans.resize(merged);
        if (spans.empty())
            continue;
        // A band that continues the one above with the same spans grows it instead.
        if (top == previousBottom + 1 && spans == previous && !banded.empty()) {
            for (std::size_t i = previousFirst; i < banded.size(); ++i)
                banded[i].setBottom(bottom);
        } else {
            previousFirst = banded.size();
            for (const auto &[left, right] : spans)
                banded.emplace_back(QPoint(left, top), QPoint(right, bottom));
            std::swap(previous, spans);
        }
        previousBottom = bottom;
    }
    QRegion region;
    region.setRects(banded.data(), int(banded.size()));
    return region;
}

} // namespace tarnim
