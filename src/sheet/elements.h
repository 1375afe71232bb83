#pragma once

#include "clock/clock.h"
#include "sheet/color.h"
#include "sheet/elementarray.h"
#include "sheet/picture.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <functional>
#include <memory>

namespace tarnim {

class FlowSheet;
class Frame;

/// The drawn kinds, and the clock.
enum class Kind : std::uint8_t { Shape, Line, Label, Image, Frame, Timer };

/// What every element has: its name and index, the sheet that owns it and, for the truck parts,
/// the frame that carries it. Attributes are read with plain getters and written through setters
/// that tell the sheet which area to repaint; a write that keeps the value records nothing.
class Element {
public:
    Element(FlowSheet &sheet, Kind kind, QString name, int index, Frame *parent);
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;
    virtual ~Element() = default;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    int index() const { return m_index; } ///< kNoIndex for a single element.
    Frame *parent() const { return m_parent; }

    /// The pixels the element covers on the window, border or line width included; empty for a
    /// clock. Also the area to repaint when it changes. Kept until the element moves.
    QRect pixelBox() const
    {
        if (m_parent)
            return computePixelBox(); // moves with its frame
        if (!m_boxValid) {
            m_box = computePixelBox();
            m_boxValid = true;
        }
        return m_box;
    }

protected:
    virtual QRect computePixelBox() const { return {}; }
    /// Forgets the kept box after a change of place, size or border.
    void moved();
    void damage(const QRect &area) const;
    void damageSelf() const { damage(pixelBox()); }

    FlowSheet &m_sheet;

private:
    friend class FlowSheet; // gives the element its place in the painting order

    Kind m_kind;
    QString m_name;
    int m_index;
    Frame *m_parent;
    mutable QRect m_box;
    mutable bool m_boxValid = false;
    int m_paintSlot = -1; ///< Its place in the sheet's painting order; -1 if not drawn there.
};

/// What a curved figure's kept look depends on.
struct SpriteKey {
    Color fill = 0;
    int fillStyle = 0;
    int borderStyle = 0;
    QSize size;
    qreal dpr = 1;
    bool operator==(const SpriteKey &) const = default;
};

/// A rectangle, oval, circle or rounded rectangle.
class Shape final : public Element {
public:
    enum Figure : int { Rectangle = 0, Oval = 2, Circle = 3, RoundedRectangle = 4 };

    Shape(FlowSheet &sheet, QString name, int index, Frame *parent);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    int shape() const { return m_shape; }
    int fillStyle() const { return m_fillStyle; } ///< 0 solid, 1 transparent.
    Color fillColor() const { return m_fillColor; }
    int borderStyle() const { return m_borderStyle; } ///< 0 none, 1 solid.
    Color borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }
    Color backColor() const { return m_backColor; }
    bool visible() const { return m_visible; }

    void setLeft(float left);
    void setTop(float top);
    void setFillColor(Color color);
    void setBorderStyle(int style);
    void setVisible(bool visible);

    /// The painting code's kept image of the figure in the look `key` (null until painted).
    /// Two looks are kept: a blinking shape swaps between them.
    QImage &sprite(const SpriteKey &key) const;

protected:
    QRect computePixelBox() const override;

private:
    friend class FlowSheet; // builds it from its row
    /// A truck part tells its frame to paint itself anew.
    void changed() const;

    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    int m_shape = Rectangle;
    int m_fillStyle = 1;
    Color m_fillColor = 0x00000000;
    int m_borderStyle = 1;
    Color m_borderColor = kWindowText;
    int m_borderWidth = 1;
    Color m_backColor = kButtonFace;
    bool m_visible = true;
    mutable std::array<std::pair<SpriteKey, QImage>, 2> m_sprites;
    mutable int m_nextSprite = 0;
};

/// A straight segment.
class Line final : public Element {
public:
    Line(FlowSheet &sheet, QString name, int index);

    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
    Color borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }
    bool visible() const { return m_visible; }

    void setBorderColor(Color color);

protected:
    QRect computePixelBox() const override;

private:
    friend class FlowSheet;
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Color m_borderColor = kWindowText;
    int m_borderWidth = 1;
    bool m_visible = true;
};

/// The font of a label, as its row gives it.
struct Font {
    float points = 0; ///< 0: the label has no font of its own (it is never drawn).
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    QString face;
    int weight = 700;
    int charset = 128;
};

class TextLayout;

/// Text in a box.
class Label final : public Element {
public:
    Label(FlowSheet &sheet, QString name, int index);
    ~Label() override;

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }  ///< For an AutoSize label, the caption's width.
    float height() const { return m_height; } ///< For an AutoSize label, one line.
    const QString &caption() const { return m_caption; }
    const Font &font() const { return m_font; }
    Color foreColor() const { return m_foreColor; }
    int backStyle() const { return m_backStyle; }
    Color backColor() const { return m_backColor; }
    int borderStyle() const { return m_borderStyle; }
    bool autoSize() const { return m_autoSize; }
    bool visible() const { return m_visible; }
    int mousePointer() const { return m_mousePointer; }
    const PicturePtr &mouseIcon() const { return m_mouseIcon; }

    void setCaption(const QString &caption);
    void setVisible(bool visible);

    /// The caption broken into lines for the box (one line for an AutoSize label); cached.
    /// Only a label with a font has one: asking a hidden text holder stops the program.
    const TextLayout &textLayout() const;

protected:
    QRect computePixelBox() const override;

private:
    friend class FlowSheet;
    void relayout();

    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    float m_laidOutWidth = 0; ///< The width the row gives, before AutoSize.
    QString m_caption;
    Font m_font;
    Color m_foreColor = kButtonText;
    int m_backStyle = 1;
    Color m_backColor = kButtonFace;
    int m_borderStyle = 0;
    bool m_autoSize = false;
    bool m_visible = true;
    int m_mousePointer = 0;
    PicturePtr m_mouseIcon;
    std::unique_ptr<TextLayout> m_layout;
};

/// A picture stretched to a box.
class Image final : public Element {
public:
    Image(FlowSheet &sheet, QString name, int index);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    const PicturePtr &picture() const { return m_picture; }
    bool stretch() const { return m_stretch; }
    bool visible() const { return m_visible; }

    /// Shares the object: both references then have the same handle.
    void setPicture(PicturePtr picture);
    void setVisible(bool visible);

protected:
    QRect computePixelBox() const override;

private:
    friend class FlowSheet;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    PicturePtr m_picture;
    bool m_stretch = false;
    bool m_visible = true;
};

/// An opaque container above every windowless element; its shapes move with it.
class Frame final : public Element {
public:
    Frame(FlowSheet &sheet, QString name, int index);

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    Color backColor() const { return m_backColor; }
    int borderStyle() const { return m_borderStyle; }

    void setLeft(float left);

protected:
    QRect computePixelBox() const override;

public:
    /// The frame's shapes, first row first.
    const std::vector<Shape *> &children() const { return m_children; }

    /// The frame painted with its shapes, kept between repaints by the painting code: a truck
    /// looks the same wherever it drives, so moving it only blits this again.
    QImage &surface() const { return m_surface; }
    /// Forgets the kept surface after one of the frame's shapes changed.
    void forgetSurface() const { m_surface = QImage(); }

private:
    friend class FlowSheet;
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    Color m_backColor = kButtonFace;
    int m_borderStyle = 1;
    std::vector<Shape *> m_children;
    mutable QImage m_surface;
};

/// A periodic clock. Its `Timer` event runs the handler bound to it.
class Timer final : public Element, public Clock {
public:
    Timer(FlowSheet &sheet, QString name);

    int interval() const override { return m_interval; }
    bool enabled() const { return m_enabled; }
    /// The clock's place among the clocks of the table, from 0: ticks due together run in it.
    int row() const override { return m_row; }

    /// Switching on a stopped clock starts its period now; switching on a running clock keeps
    /// its period; switching off stops it at once, even a tick already due.
    void setEnabled(bool enabled);

    /// Binds the `Timer` event.
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    bool hasHandler() const { return bool(m_handler); }

    /// Raises the `Timer` event (called by the timer service when a tick falls due).
    void tick() override;

private:
    friend class FlowSheet;
    int m_interval = 0;
    int m_row = 0;
    bool m_enabled = true;
    std::function<void()> m_handler;
};

} // namespace tarnim
