#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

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
    Element(FlowSheet &sheet, Kind kind, QString name, int index, Frame *parent = nullptr);
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;
    virtual ~Element() = default;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    int index() const { return m_index; } ///< kNoIndex for a single element.
    Frame *parent() const { return m_parent; }
    /// Whether it is drawn: a hidden element is neither drawn nor takes the mouse.
    bool visible() const { return m_visible; }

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

    /// Changes whenever the element looks different (for a frame: whenever one of its parts
    /// does), so that pixels kept for it can tell they are out of date.
    std::uint32_t look() const { return m_look; }

protected:
    virtual QRect computePixelBox() const { return {}; }
    /// Forgets the kept box after a change of place, size or border.
    void moved();
    /// Records that `area` shows something new.
    void damage(const QRect &area);
    void damageSelf() { damage(pixelBox()); }
    /// The element looks different, though not necessarily where it is drawn now.
    void lookChanged() { ++m_look; }
    /// Shows or hides the element, for the kinds that can be hidden.
    void setVisibility(bool visible);

    FlowSheet &m_sheet;
    bool m_visible = true; ///< Set from the row by the kinds that carry `Visible`.

private:
    friend class FlowSheet; // gives the element its place in the painting order

    Kind m_kind;
    QString m_name;
    int m_index;
    Frame *m_parent;
    mutable QRect m_box;
    mutable bool m_boxValid = false;
    int m_paintSlot = -1; ///< Its place in the sheet's painting order; -1 if not drawn there.
    std::uint32_t m_look = 0;
};

} // namespace tarnim
