#pragma once

#include "sheet/element.h"
#include "sheet/mouseevents.h"
#include "sheet/picture.h"

namespace tarnim {

struct ImageRow;

/// A picture in a box, stretched to it or cut off at its edges.
class Image final : public Element, public MouseTarget {
public:
    Image(FlowSheet &sheet, const ImageRow &row, PicturePtr picture);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    const PicturePtr &picture() const { return m_picture; }
    bool stretch() const { return m_stretch; }

    /// Shares the object: both references then have the same handle.
    void setPicture(PicturePtr picture);
    void setVisible(bool visible) { setVisibility(visible); }

protected:
    QRect computePixelBox() const override;

private:
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    PicturePtr m_picture;
    bool m_stretch = false;
};

} // namespace tarnim
