#pragma once

#include "sheet/color.h"
#include "sheet/element.h"
#include "sheet/styles.h"

namespace tarnim {

struct ShapeRow;

/// A rectangle, oval, circle or rounded rectangle: filled, then outlined.
class Shape final : public Element {
public:
    /// The shape of `row`, on the window or, for a truck part, in `parent`.
    Shape(FlowSheet &sheet, const ShapeRow &row, Frame *parent);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    Figure figure() const { return m_figure; }
    FillStyle fillStyle() const { return m_fillStyle; }
    Color fillColor() const { return m_fillColor; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    Color borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }
    Color backColor() const { return m_backColor; }

    void setLeft(float left);
    void setTop(float top);
    void setFillColor(Color color);
    void setBorderStyle(BorderStyle style);
    void setVisible(bool visible) { setVisibility(visible); }

protected:
    QRect computePixelBox() const override;

private:
    /// The shape looks different; a truck part's frame does too.
    void changed();
    /// Moves the shape by running `move`, repainting where it was and where it is now.
    template<typename Move>
    void moveBy(Move move);

    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    Figure m_figure = Figure::Rectangle;
    FillStyle m_fillStyle = FillStyle::Transparent;
    Color m_fillColor = 0x00000000;
    BorderStyle m_borderStyle = BorderStyle::Solid;
    Color m_borderColor = kWindowText;
    int m_borderWidth = 1;
    Color m_backColor = kButtonFace;
};

} // namespace tarnim
