#pragma once

#include "sheet/element.h"
#include "sheet/mouseevents.h"
#include "sheet/picture.h"

namespace tarnim {

struct ImageRow;

/// A picture in a box, stretched to it or cut off at its edges.
class Image final : public Element {
public:
    Image(FlowSheet &sheet, const ImageRow &row, PicturePtr picture);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    const PicturePtr &picture() const { return m_picture; }
    bool stretch() const { return m_stretch; }
    bool visible() const override { return m_visible; }

    /// Shares the object: both references then have the same handle.
    void setPicture(PicturePtr picture);
    void setVisible(bool visible);

    MouseEvents &events() { return m_events; }
    const MouseEvents &events() const { return m_events; }

protected:
    QRect computePixelBox() const override;

private:
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    PicturePtr m_picture;
    bool m_stretch = false;
    bool m_visible = true;
    MouseEvents m_events;
};

} // namespace tarnim
