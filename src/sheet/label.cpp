#include "sheet/label.h"

#include "sheet/layout/layoutrow.h"
#include "sheet/twips.h"

#include <QtGlobal>

namespace tarnim {
namespace {

Font toFont(const LabelFont &font)
{
    Font result;
    result.points = font.points;
    result.italic = font.italic;
    result.underline = font.underline;
    result.face = QString::fromUtf8(font.face);
    result.weight = font.weight;
    result.charset = font.charset;
    return result;
}

} // namespace

Label::Label(FlowSheet &sheet, const LabelRow &row, PicturePtr mouseIcon)
    : Element(sheet, Kind::Label, QString::fromLatin1(row.name), row.index)
    , m_left(row.left)
    , m_top(row.top)
    , m_width(row.width)
    , m_height(row.height)
    , m_laidOutWidth(row.width)
    , m_caption(row.caption ? QString::fromUtf8(row.caption) : QString())
    , m_mouseIcon(std::move(mouseIcon))
{
    if (row.font)
        m_font = toFont(*row.font);
    m_foreColor = row.foreColor.value_or(m_foreColor);
    if (row.backStyle)
        m_backStyle = toBackStyle(*row.backStyle);
    m_backColor = row.backColor.value_or(m_backColor);
    if (row.borderStyle)
        m_borderStyle = toBorderStyle(*row.borderStyle);
    m_autoSize = row.autoSize.value_or(m_autoSize);
    m_visible = row.visible.value_or(m_visible);
    if (row.mousePointer)
        m_mousePointer = toMousePointer(*row.mousePointer);
    relayout();
}

void Label::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    if (m_visible)
        damageSelf();
    m_caption = caption;
    relayout();
    moved();
    lookChanged();
    if (m_visible)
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
    // NOTE: The table stores the captions' boxes as measured for "ＭＳ Ｐゴシック", whose
    // letters, kana and Latin ones above all, are narrower than those of any face installed
    // here. Where the stand-in would overflow the box the table gives a caption, its letters are
    // condensed until it fits, as document viewers do with substituted fonts: "homepage" stays
    // inside the window, the title stays centred and "汚水ポンプ." keeps its last letters in its
    // box.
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
        const int inset = m_borderStyle == BorderStyle::Solid ? 2 : 0;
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

} // namespace tarnim
