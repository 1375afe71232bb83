#include "sheet/elements.h"

#include "sheet/flowsheet.h"
#include "sheet/twips.h"
#include "sheet/textlayout.h"
#include "clock/timerservice.h"

#include <cmath>

namespace tarnim {

Element::Element(FlowSheet &sheet, Kind kind, QString name, int index, Frame *parent)
    : m_sheet(sheet)
    , m_kind(kind)
    , m_name(std::move(name))
    , m_index(index)
    , m_parent(parent)
{
}

void Element::moved()
{
    m_boxValid = false;
    if (m_paintSlot >= 0)
        m_sheet.boxMoved(m_paintSlot);
}

void Element::damage(const QRect &area) const
{
    m_sheet.addDamage(area);
}

// Shape -----------------------------------------------------------------------------------------

Shape::Shape(FlowSheet &sheet, QString name, int index, Frame *parent)
    : Element(sheet, Kind::Shape, std::move(name), index, parent)
{
}

QImage &Shape::sprite(const SpriteKey &key) const
{
    for (auto &[kept, image] : m_sprites) {
        if (kept == key && !image.isNull())
            return image;
    }
    auto &slot = m_sprites[size_t(m_nextSprite)];
    m_nextSprite = 1 - m_nextSprite;
    slot = { key, QImage() };
    return slot.second;
}

void Shape::changed() const
{
    if (parent())
        parent()->forgetSurface();
}

void Shape::setLeft(float left)
{
    if (left == m_left)
        return;
    // Where it was and where it is now.
    if (m_visible)
        damageSelf();
    m_left = left;
    moved();
    changed();
    if (m_visible)
        damageSelf();
}

void Shape::setTop(float top)
{
    if (top == m_top)
        return;
    if (m_visible)
        damageSelf();
    m_top = top;
    moved();
    changed();
    if (m_visible)
        damageSelf();
}

void Shape::setFillColor(Color color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    changed();
    // A transparent shape shows no fill, so its colour never reaches the screen.
    if (m_visible && m_fillStyle == 0)
        damageSelf();
}

void Shape::setBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    if (m_visible)
        damageSelf(); // the box with the border it had
    m_borderStyle = style;
    moved();
    changed();
    if (m_visible)
        damageSelf();
}

void Shape::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed();
    damageSelf();
}

QRect Shape::computePixelBox() const
{
    const float dx = parent() ? parent()->left() : 0;
    const float dy = parent() ? parent()->top() : 0;
    QRect box = pixelRect(dx + m_left, dy + m_top, m_width, m_height);
    if (m_borderStyle == 1) {
        const int grow = m_borderWidth / 2 + 1;
        box.adjust(-grow, -grow, grow, grow);
    }
    if (parent())
        box &= parent()->pixelBox();
    return box;
}

// Line ------------------------------------------------------------------------------------------

Line::Line(FlowSheet &sheet, QString name, int index)
    : Element(sheet, Kind::Line, std::move(name), index, nullptr)
{
}

void Line::setBorderColor(Color color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    if (m_visible)
        damageSelf();
}

QRect Line::computePixelBox() const
{
    const int x1 = toPixels(m_x1), y1 = toPixels(m_y1), x2 = toPixels(m_x2), y2 = toPixels(m_y2);
    const int grow = m_borderWidth / 2 + 1; // half the pen and the square cap
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-grow, -grow, grow, grow);
}

// Label -----------------------------------------------------------------------------------------

Label::Label(FlowSheet &sheet, QString name, int index)
    : Element(sheet, Kind::Label, std::move(name), index, nullptr)
{
}

Label::~Label() = default;

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    if (m_visible)
        damageSelf();
    m_caption = caption;
    relayout();
    moved();
    if (m_visible)
        damageSelf();
}

void Label::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    damageSelf();
}

const TextLayout &Label::textLayout() const
{
    if (!m_layout)
        qFatal("tarnim: %s(%d) has no font and is never laid out", qPrintable(name()), index());
    return *m_layout;
}

void Label::relayout()
{
    // The hidden text holders carry no font and are never drawn: they need no layout.
    if (m_font.points <= 0) {
        m_layout.reset();
        return;
    }
    // NOTE: The captions were laid out for a face whose letters, kana and Latin ones above all,
    // are narrower than those of any face installed here. Where the stand-in would overflow the
    // room a caption was given, its letters are condensed until it fits, as document viewers do
    // with substituted fonts: "homepage" stays inside the window, the title stays centred and
    // "汚水ポンプ." keeps its last letters in its box.
    constexpr int kNarrowest = 75; ///< Percent; condensing stops here.
    const QRect box = pixelRect(m_left, m_top, m_laidOutWidth, m_height);
    if (m_autoSize) {
        auto fits = [&](const TextLayout &layout) { return box.width() <= 0 || layout.width() <= box.width(); };
        m_layout = std::make_unique<TextLayout>(m_caption, m_font, -1);
        for (int stretch = 99; !fits(*m_layout) && stretch >= kNarrowest; --stretch)
            m_layout = std::make_unique<TextLayout>(m_caption, m_font, -1, stretch);
        // The box takes the caption's size on one line and keeps its left and top.
        m_width = float(m_layout->width() * kTwipsPerPixel);
        m_height = float(m_layout->pitch() * kTwipsPerPixel);
    } else {
        const int inset = m_borderStyle == 1 ? 2 : 0;
        const int width = box.width() - inset;
        auto fits = [&](const TextLayout &layout) { return layout.lines().size() * layout.pitch() <= box.height() - inset; };
        m_layout = std::make_unique<TextLayout>(m_caption, m_font, width);
        for (int stretch = 97; !fits(*m_layout) && stretch >= kNarrowest; stretch -= 3)
            m_layout = std::make_unique<TextLayout>(m_caption, m_font, width, stretch);
    }
}

QRect Label::computePixelBox() const
{
    return pixelRect(m_left, m_top, m_width, m_height);
}

// Image -----------------------------------------------------------------------------------------

Image::Image(FlowSheet &sheet, QString name, int index)
    : Element(sheet, Kind::Image, std::move(name), index, nullptr)
{
}

void Image::setPicture(PicturePtr picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    if (m_visible)
        damageSelf();
}

void Image::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    damageSelf();
}

QRect Image::computePixelBox() const
{
    return pixelRect(m_left, m_top, m_width, m_height);
}

// Frame -----------------------------------------------------------------------------------------

Frame::Frame(FlowSheet &sheet, QString name, int index)
    : Element(sheet, Kind::Frame, std::move(name), index, nullptr)
{
}

void Frame::setLeft(float left)
{
    if (left == m_left)
        return;
    const QRect from = pixelBox();
    m_left = left;
    moved();
    const QRect to = pixelBox();
    // The frame is drawn as one rigid picture: a move within the same pixel shows nothing new.
    if (to == from)
        return;
    // What it uncovers and what it covers now.
    damage(from);
    damage(to);
}

QRect Frame::computePixelBox() const
{
    return pixelRect(m_left, m_top, m_width, m_height);
}

// Timer -----------------------------------------------------------------------------------------

Timer::Timer(FlowSheet &sheet, QString name)
    : Element(sheet, Kind::Timer, std::move(name), -1, nullptr)
{
}

void Timer::setEnabled(bool enabled)
{
    // NOTE: Switching on a running clock must not restart it: the hover handler does so on
    // every move of the pointer, and the frame and mascot keep their rhythm all the same.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_sheet.timerService().start(*this);
    else
        m_sheet.timerService().stop(*this);
}

void Timer::tick()
{
    if (m_enabled && m_handler)
        m_sheet.runHandler(m_handler);
}

} // namespace tarnim
