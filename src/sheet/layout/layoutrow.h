#pragma once

#include "sheet/color.h"
#include "sheet/elementarray.h"
#include "sheet/pictureid.h"
#include "sheet/styles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace tarnim {

class FlowSheet;
class Timer;

// One row of the layout table per element. A row carries only the attributes whose start
// value differs from its kind's default; an attribute left out (std::nullopt) takes the
// kind's default when the element is built. Positions are twips, colours 0x00BBGGRR (or a
// system colour 0x800000nn): the table's own units, converted only where they are used.

/// A filled and/or outlined figure: rectangle, oval, circle or rounded rectangle.
struct ShapeRow {
    const char *name = nullptr;
    int index = kNoIndex;
    int frame = kNoIndex; ///< Index of the truck frame `hanF(n)` that holds it, or kNoIndex for the window.
    float left = 0, top = 0, width = 0, height = 0;
    std::optional<int> shape = {};        ///< 0 rectangle, 2 oval, 3 circle, 4 rounded rectangle.
    std::optional<int> fillStyle = {};    ///< 0 solid, 1 transparent.
    std::optional<Color> fillColor = {};
    std::optional<int> borderStyle = {};  ///< 0 none, 1 solid.
    std::optional<Color> borderColor = {};
    std::optional<int> borderWidth = {};  ///< Pixels.
    std::optional<Color> backColor = {};  ///< Carried by one row and never drawn.
    std::optional<bool> visible = {};
};

/// A straight segment from (x1, y1) to (x2, y2).
struct LineRow {
    const char *name = nullptr;
    int index = kNoIndex;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<Color> borderColor = {};
    std::optional<int> borderWidth = {}; ///< Pixels.
    std::optional<bool> visible = {};
};

/// The font a label row carries. Every font of the sheet is the same bold Japanese face.
struct LabelFont {
    float points = 9;
    bool italic = false;
    bool underline = false;
    const char *face = "ＭＳ Ｐゴシック";
    int weight = 700;
    int charset = 128;
};

/// Text in a box.
struct LabelRow {
    const char *name = nullptr;
    int index = kNoIndex;
    const char *caption = nullptr; ///< UTF-8; nullptr when the row carries none (empty).
    float left = 0, top = 0, width = 0, height = 0;
    std::optional<LabelFont> font = {};
    std::optional<Color> foreColor = {};
    std::optional<int> backStyle = {};   ///< 1 opaque, 0 transparent.
    std::optional<Color> backColor = {};
    std::optional<int> borderStyle = {}; ///< 0 none, 1 fixed single.
    std::optional<bool> autoSize = {};
    std::optional<bool> visible = {};
    std::optional<int> mousePointer = {}; ///< 0 ordinary, 99 the label's own `mouseIcon`.
    PictureId mouseIcon = PictureId::None;
};

/// A picture stretched to a box.
struct ImageRow {
    const char *name = nullptr;
    int index = kNoIndex;
    float left = 0, top = 0, width = 0, height = 0;
    PictureId picture = PictureId::None;
    std::optional<bool> visible = {};
    std::optional<bool> stretch = {};
};

/// An opaque container (the trucks); its shapes are the rows that name it as their frame.
struct FrameRow {
    const char *name = nullptr;
    int index = kNoIndex;
    float left = 0, top = 0, width = 0, height = 0;
    std::optional<Color> backColor = {};
    std::optional<int> borderStyle = {};
};

/// A clock's period in milliseconds, checked as the table compiles: a clock of no period would
/// fall due again the moment it ticked, and time would never move on.
struct ClockInterval {
    consteval ClockInterval(int milliseconds)
        : milliseconds(milliseconds)
    {
        if (milliseconds <= 0)
            throw "a clock ticks at most once a millisecond";
    }
    constexpr operator int() const { return milliseconds; }

    int milliseconds;
};

/// A periodic clock; it draws nothing. Its row names it twice, as the table and as the sheet's
/// member that handlers reach it by: the one place a clock's name is written.
struct TimerRow {
    const char *name = nullptr;
    Single<Timer> FlowSheet::*clock = nullptr;
    ClockInterval interval; ///< Every row carries one.
    std::optional<bool> enabled = {};
};

/// A drawn element's row.
using Row = std::variant<ShapeRow, LineRow, LabelRow, ImageRow, FrameRow>;

// The table keeps its own numbers for figures, styles and pointers; these read them, and stop
// the program with the number where a row holds one that means nothing.
Figure toFigure(int shape);             ///< 0 rectangle, 2 oval, 3 circle, 4 rounded rectangle.
FillStyle toFillStyle(int fillStyle);   ///< 0 solid, 1 transparent.
BorderStyle toBorderStyle(int style);   ///< 0 none, 1 solid (a label's fixed single line).
BackStyle toBackStyle(int backStyle);   ///< 0 transparent, 1 opaque.
MousePointer toMousePointer(int code);  ///< 0 the ordinary arrow, 99 the label's own icon.

/// One place in the stacking order: an element named by array name and index, or a range of
/// members taken one index at a time from `index` to `last` (downwards where `last` is lower).
struct OrderEntry {
    const char *name = nullptr;
    int index = kNoIndex;
    int last = kNoIndex; ///< kNoIndex: the entry is the one element `index`.
};

/// One element's place in the stacking order: its array name and index.
struct OrderPlace {
    const char *name = nullptr;
    int index = kNoIndex;
};

/// The stacking order one element at a time, first on top: each range taken apart into its
/// members, from the first index written to the last.
std::vector<OrderPlace> expandOrder(std::span<const OrderEntry> order);

/// The 40 clocks, in the order of their rows.
std::span<const TimerRow> clockRows();

// The areas of the sheet, one file each under layout/. Rows within an area may stand in any
// order; stackingOrder() alone decides the order in which they are built and drawn.
std::span<const Row> waterLineRows();   ///< Inflows to the discharge pipe, with the two upper trucks.
std::span<const Row> sludgeLineRows();  ///< Return sludge to the compost barn, with the bottom truck.
std::span<const Row> captionRows();     ///< The `n` captions, title, homepage label and legend.
std::span<const Row> explanationRows(); ///< The explanation box, its hidden texts, frame and mascot.

/// Every drawn element of the window, first on top: the frames each followed by its shapes,
/// then the windowless elements.
std::span<const OrderEntry> stackingOrder();

/// A table to build a window from: its clocks, its areas' rows and the order to stack them in.
struct Layout {
    std::span<const TimerRow> clocks;
    std::vector<std::span<const Row>> areas;
    std::span<const OrderEntry> order;
};

/// The flow sheet's own table.
Layout sheetLayout();

} // namespace tarnim
