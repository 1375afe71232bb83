#pragma once

#include "sheet/color.h"
#include "sheet/element.h"
#include "sheet/font.h"
#include "sheet/mouseevents.h"
#include "sheet/picture.h"
#include "sheet/styles.h"
#include "sheet/textlayout.h"

#include <memory>

namespace tarnim {

struct LabelRow;

/// Text in a box. It takes the mouse over its whole box while it shows.
class Label final : public Element, public MouseTarget {
public:
    /// The label of `row`; `mouseIcon` is the picture its row names as pointer.
    Label(FlowSheet &sheet, const LabelRow &row, PicturePtr mouseIcon);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }   ///< For an AutoSize label, the caption's width.
    float height() const { return m_height; } ///< For an AutoSize label, one line.
    const QString &caption() const { return m_caption; }
    const Font &font() const { return m_font; }
    Color foreColor() const { return m_foreColor; }
    BackStyle backStyle() const { return m_backStyle; }
    Color backColor() const { return m_backColor; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    bool autoSize() const { return m_autoSize; }
    MousePointer mousePointer() const { return m_mousePointer; }
    const PicturePtr &mouseIcon() const { return m_mouseIcon; }

    void setCaption(const QString &caption);
    void setVisible(bool visible) { setVisibility(visible); }

    /// The caption broken into lines for the box (one line for an AutoSize label).
    /// Only a label with a font has one: asking a hidden text holder stops the program.
    const TextLayout &textLayout() const;

protected:
    QRect computePixelBox() const override;

private:
    void relayout();

    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    float m_laidOutWidth = 0; ///< The width the row gives, before AutoSize.
    QString m_caption;
    Font m_font;
    Color m_foreColor = kButtonText;
    BackStyle m_backStyle = BackStyle::Opaque;
    Color m_backColor = kButtonFace;
    BorderStyle m_borderStyle = BorderStyle::None;
    bool m_autoSize = false;
    MousePointer m_mousePointer = MousePointer::Default;
    PicturePtr m_mouseIcon;
    std::unique_ptr<TextLayout> m_layout;
};

} // namespace tarnim
