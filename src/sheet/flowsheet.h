#pragma once

#include "sheet/damage.h"
#include "sheet/elementarray.h"
#include "sheet/frame.h"
#include "sheet/image.h"
#include "sheet/label.h"
#include "sheet/line.h"
#include "sheet/mouseevents.h"
#include "sheet/picturestore.h"
#include "sheet/shape.h"
#include "sheet/timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarnim {

class TimerService;
struct FrameRow;
struct ImageRow;
struct LabelRow;
struct Layout;
struct LineRow;
struct ShapeRow;
struct TimerRow;

/// Every element of the window, built once from the layout table in stacking order, with the
/// handlers bound to their events. Handlers change attributes through the elements' setters;
/// the sheet collects the areas those writes touch and hands them to the repaint callback when
/// the handler returns, so all changes of one handler reach the screen together.
class FlowSheet {
public:
    /// The window of the flow sheet's own table.
    FlowSheet(TimerService &timers, PictureStore &pictures);
    /// A window built from another table, whose rows use the sheet's names (test fixtures).
    FlowSheet(TimerService &timers, PictureStore &pictures, const Layout &layout);
    ~FlowSheet();
    FlowSheet(const FlowSheet &) = delete;
    FlowSheet &operator=(const FlowSheet &) = delete;

private:
    ElementNames m_names; ///< Filled by the arrays below as they are made.

public:
    // The element arrays and single elements, by the names the sheet gives them.
    ElementArray<Frame> hanF { m_names, "hanF" };          ///< Truck frames: 0 grit, 1 screenings, 2 dried sludge.
    ElementArray<Shape> han { m_names, "han" };            ///< Truck parts.
    Single<Shape> setumei2 { m_names, "setumei2" };        ///< Blinking frame around the explanation box.
    ElementArray<Image> sui { m_names, "sui" };            ///< Mascot: 0 shown, 1 mouth open, 2 mouth closed.
    Single<Label> hp { m_names, "hp" };                    ///< Homepage link.
    Single<Label> tai { m_names, "tai" };                  ///< Title.
    Single<Label> setumei { m_names, "setumei" };          ///< Explanation box.
    ElementArray<Label> setu { m_names, "setu" };          ///< Hidden explanation texts.
    ElementArray<Label> n { m_names, "n" };                ///< Captions.
    ElementArray<Line> kan { m_names, "kan" };             ///< Pipe lines ("kan", pipe).
    ElementArray<Shape> od { m_names, "od" };              ///< Pipe blocks that carry the flow colours.
    ElementArray<Shape> tinsa { m_names, "tinsa" };        ///< Grit and dried-sludge lumps ("chinsa", grit).
    ElementArray<Shape> sisa { m_names, "sisa" };          ///< Screenings ("shisa").
    Single<Shape> Shape1 { m_names, "Shape1" };            ///< Legend box.
    ElementArray<Line> jin { m_names, "jin" };             ///< Bar screen and conveyor ("jinkai", screenings).
    ElementArray<Shape> ike { m_names, "ike" };            ///< Tanks and machine bodies ("ike", pond).
    ElementArray<Shape> po { m_names, "po" };              ///< Pumps.
    ElementArray<Shape> kaku { m_names, "kaku" };          ///< The gravity thickener's rake ("kakuhan", stirring).
    Single<Image> Image1 { m_names, "Image1" };            ///< River photograph.
    ElementArray<Shape> kaki { m_names, "kaki" };          ///< Scraper sprockets ("kaki", scraper).
    ElementArray<Shape> bw { m_names, "bw" };              ///< Blower and air bubbles.
    ElementArray<Line> p { m_names, "p" };                 ///< Inflow pipe lines.
    ElementArray<Line> tisa { m_names, "tisa" };           ///< Grit lift and chute ("chinsa", grit).
    ElementArray<Shape> tin { m_names, "tin" };            ///< First grit chamber.

    // The clocks. Their names, periods and order are in their table (layout/timers.cpp).
    Single<Timer> suiT2, suiT1, hanT4, hanT3, odT20, odT19, odT18, daT, odT17, odT16, odT15, odT14,
        odT13, odT12, poT4, gyoT, skakuT3, skakuT2, nouT, odT11, odT10, odT9, odT8, skakuT, odT7,
        poT3, kakuT, jiaT, bwT2, bwT, hanT2, odT6, odT5, odT4, odT3, poT2, poT1, odT2, odT1, hanT1;

    /// Every element in table order (the stacking order, first on top).
    const std::vector<std::unique_ptr<Element>> &elements() const { return m_elements; }
    /// The elements drawn on the window itself (not the clocks, frames or truck parts), first on top.
    const std::vector<Element *> &windowless() const { return m_windowless; }
    /// The three truck frames, in table order.
    const std::vector<Frame *> &frames() const { return m_frames; }
    /// What the window draws, in the order it is drawn: the windowless elements from the last row
    /// to the first, then the truck frames.
    const std::vector<const Element *> &paintOrder() const { return m_paintOrder; }
    /// The pixel box of each element of paintOrder(), at the same place. Kept side by side so
    /// that a repaint finds what lies under a rectangle without visiting every element.
    const std::vector<QRect> &paintBoxes() const;
    /// The clocks, in table order.
    const std::vector<Timer *> &timers() const { return m_timers; }
    /// An element by name and index (kNoIndex for a single element); nullptr if there is none.
    Element *find(const QString &name, int index) const;
    /// The events of the window itself: its `MouseMove` (it raises no other).
    MouseEvents &windowEvents() { return m_windowEvents; }

    /// Starts every clock whose row leaves it enabled. Called once the window is shown.
    void startTimers();
    TimerService &timerService() const { return m_timerService; }

    /// Runs one handler and then hands what it changed to the repaint callback.
    void runHandler(const std::function<void()> &handler);
    /// Called with the changed area after each handler that changed anything.
    void setRepaintCallback(std::function<void(const Damage &)> callback) { m_repaint = std::move(callback); }

    /// Records an area to repaint (element setters call this).
    void addDamage(const QRect &area);
    /// The area recorded since the last call, emptied.
    Damage takeDamage();

private:
    friend class Element; // reports moves
    void build(const Layout &layout);
    // One builder per kind: makes the element of a row and puts it in its place.
    void add(const ShapeRow &row);
    void add(const LineRow &row);
    void add(const LabelRow &row);
    void add(const ImageRow &row);
    void add(const FrameRow &row);
    void addClock(const TimerRow &row);
    /// Makes the element of `row`, keeps it and puts it where its name says.
    template<typename T, typename R, typename... Args>
    T &make(const R &row, Args &&...args);
    /// Lays out what the window draws, in the order it is drawn.
    void arrangePaintOrder();
    void boxMoved(int slot) { m_boxStale[std::size_t(slot)] = true; }
    void flushDamage();

    TimerService &m_timerService;
    PictureStore &m_pictures;
    std::vector<std::unique_ptr<Element>> m_elements;
    std::vector<Element *> m_windowless;
    std::vector<Frame *> m_frames;
    std::vector<Timer *> m_timers;
    std::vector<const Element *> m_paintOrder;
    mutable std::vector<QRect> m_paintBoxes;
    mutable std::vector<bool> m_boxStale; ///< Whose box in m_paintBoxes is out of date.
    Damage m_damage;
    Damage m_flushing; ///< What the repaint callback is being handed.
    int m_handlerDepth = 0;
    std::function<void(const Damage &)> m_repaint;
    MouseEvents m_windowEvents;
};

} // namespace tarnim
