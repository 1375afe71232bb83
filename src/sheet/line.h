/*
 * Declares a line element read from a layout row; only its border colour can change after
 * construction.
 */
#pragma once

#include "sheet/color.h"
#include "sheet/element.h"

namespace tarnim {

struct LineRow;

/// A straight segment, drawn with square caps.
class Line final : public Element {
public:
    Line(FlowSheet &sheet, const LineRow &row);

    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
    Color borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }

    void setBorderColor(Color color);

protected:
    QRect computePixelBox() const override;

private:
    // Endpoints as stored in the row, converted with toPixels when the box is computed.
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Color m_borderColor = kWindowText;
    // Added, halved, to pixel coordinates in computePixelBox.
    int m_borderWidth = 1;
};

} // namespace tarnim
