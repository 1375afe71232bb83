#pragma once

#include "sheet/color.h"
#include "sheet/element.h"
#include "sheet/mouseevents.h"
#include "sheet/styles.h"

#include <vector>

namespace tarnim {

struct FrameRow;
class Shape;

/// An opaque container above every windowless element (a truck); its shapes move with it.
class Frame final : public Element, public MouseTarget {
public:
    Frame(FlowSheet &sheet, const FrameRow &row);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    Color backColor() const { return m_backColor; }
    BorderStyle borderStyle() const { return m_borderStyle; }

    void setLeft(float left);

    /// The frame's shapes, first row first.
    const std::vector<Shape *> &children() const { return m_children; }
    /// Takes `shape` in as its next part (the sheet's builder calls this).
    void adopt(Shape &shape) { m_children.push_back(&shape); }
    /// One of its parts looks different.
    void partChanged() { lookChanged(); }

protected:
    QRect computePixelBox() const override;

private:
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    Color m_backColor = kButtonFace;
    BorderStyle m_borderStyle = BorderStyle::Solid;
    std::vector<Shape *> m_children;
};

} // namespace tarnim
