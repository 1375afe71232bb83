/*
 * Builds an image element from its table row, keeping the box in twips, and turns a picture change
 * into a repaint of its pixel box.
 */
#include "sheet/image.h"

#include "sheet/layout/layoutrow.h"
#include "sheet/twips.h"

namespace tarnim {

Image::Image(FlowSheet &sheet, const ImageRow &row, PicturePtr picture)
    : Element(sheet, Kind::Image, QString::fromLatin1(row.name), row.index)
    , m_left(row.left)
    , m_top(row.top)
    , m_width(row.width)
    , m_height(row.height)
    , m_picture(std::move(picture))
    , m_stretch(row.stretch.value_or(false))
{
    m_visible = row.visible.value_or(true);
}

void Image::setPicture(PicturePtr picture)
{
    // An equal handle changes nothing on screen, so nothing is redrawn.
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    lookChanged();
    // A hidden image shows nothing, so only a visible one marks its box for repaint.
    if (m_visible)
        damageSelf();
}

QRect Image::computePixelBox() const
{
    return pixelRect(m_left, m_top, m_width, m_height);
}

} // namespace tarnim
