#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

namespace tarnim {

/// The areas that writes changed, as the boxes they were recorded in.
///
/// NOTE: A second of animation records about a thousand boxes. Kept as a plain list they cost a
/// push each; merged into a QRegion at every write they cost a copy and a merge each, which was
/// half of what the handlers cost. They are merged once a repaint, by region().
class Damage {
public:
    void add(const QRect &box)
    {
        if (!box.isEmpty())
            m_boxes.push_back(box);
    }
    void add(const Damage &other) { m_boxes.insert(m_boxes.end(), other.m_boxes.begin(), other.m_boxes.end()); }
    /// Forgets the boxes, keeping the room they took.
    void clear() { m_boxes.clear(); }

    bool isEmpty() const { return m_boxes.empty(); }
    const std::vector<QRect> &boxes() const { return m_boxes; }

    /// The area the boxes cover.
    QRegion region() const;
    /// For readers that want the area (tests compare regions).
    operator QRegion() const { return region(); }

private:
    std::vector<QRect> m_boxes;
};

/// The area `rects` cover, built in one pass.
QRegion unionOf(const std::vector<QRect> &rects);

} // namespace tarnim
