#pragma once

#include "sheet/damage.h"
#include "sheet/elementarray.h"
#include "sheet/elements.h"
#include "sheet/picture.h"

#include <QRegion>

#include <functional>
#include <memory>
#include <vector>

namespace tarnim {

class TimerService;
struct Layout;

/// The arguments of a `MouseMove` event: buttons and modifier keys held, and the pointer's
/// position in twips from the top-left corner of the receiver's box (of the window for the
/// window's own event).
struct MouseArgs {
    int button = 0; ///< 1 left, 2 right, 4 middle, added together.
    int shift = 0;  ///< 1 Shift, 2 Ctrl, 4 Alt, added together.
    float x = 0;
    float y = 0;
};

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

    // The element arrays and single elements, by the names the drawing gives them.
    ElementArray<Frame> hanF { "hanF" };     ///< Truck frames: 0 grit, 1 screenings, 2 dried sludge.
    ElementArray<Shape> han { "han" };       ///< Truck parts.
    Single<Shape> setumei2 { "setumei2" };   ///< Blinking frame around the explanation box.
    ElementArray<Image> sui { "sui" };       ///< Mascot: 0 shown, 1 mouth open, 2 mouth closed.
    Single<Label> hp { "hp" };               ///< Homepage link.
    Single<Label> tai { "tai" };             ///< Title.
    Single<Label> setumei { "setumei" };     ///< Explanation box.
    ElementArray<Label> setu { "setu" };     ///< Hidden explanation texts.
    ElementArray<Label> n { "n" };           ///< Captions.
    ElementArray<Line> kan { "kan" };        ///< Pipe lines ("kan", pipe).
    ElementArray<Shape> od { "od" };         ///< Pipe blocks that carry the flow colours.
    ElementArray<Shape> tinsa { "tinsa" };   ///< Grit and dried-sludge lumps ("chinsa", grit).
    ElementArray<Shape> sisa { "sisa" };     ///< Screenings ("shisa").
    Single<Shape> Shape1 { "Shape1" };       ///< Legend box.
    ElementArray<Line> jin { "jin" };        ///< Bar screen and conveyor ("jinkai", screenings).
    ElementArray<Shape> ike { "ike" };       ///< Tanks and machine bodies ("ike", pond).
    ElementArray<Shape> po { "po" };         ///< Pumps.
    ElementArray<Shape> kaku { "kaku" };     ///< The gravity thickener's rake ("kakuhan", stirring).
    Single<Image> Image1 { "Image1" };       ///< River photograph.
    ElementArray<Shape> kaki { "kaki" };     ///< Scraper sprockets ("kaki", scraper).
    ElementArray<Shape> bw { "bw" };         ///< Blower and air bubbles.
    ElementArray<Line> p { "p" };            ///< Inflow pipe lines.
    ElementArray<Line> tisa { "tisa" };      ///< Grit lift and chute ("chinsa", grit).
    ElementArray<Shape> tin { "tin" };       ///< First grit chamber.

    // The clocks, in the order of their rows.
    Single<Timer> suiT2 { "suiT2" }, suiT1 { "suiT1" }, hanT4 { "hanT4" }, hanT3 { "hanT3" },
        odT20 { "odT20" }, odT19 { "odT19" }, odT18 { "odT18" }, daT { "daT" }, odT17 { "odT17" },
        odT16 { "odT16" }, odT15 { "odT15" }, odT14 { "odT14" }, odT13 { "odT13" }, odT12 { "odT12" },
        poT4 { "poT4" }, gyoT { "gyoT" }, skakuT3 { "skakuT3" }, skakuT2 { "skakuT2" }, nouT { "nouT" },
        odT11 { "odT11" }, odT10 { "odT10" }, odT9 { "odT9" }, odT8 { "odT8" }, skakuT { "skakuT" },
        odT7 { "odT7" }, poT3 { "poT3" }, kakuT { "kakuT" }, jiaT { "jiaT" }, bwT2 { "bwT2" }, bwT { "bwT" },
        hanT2 { "hanT2" }, odT6 { "odT6" }, odT5 { "odT5" }, odT4 { "odT4" }, odT3 { "odT3" },
        poT2 { "poT2" }, poT1 { "poT1" }, odT2 { "odT2" }, odT1 { "odT1" }, hanT1 { "hanT1" };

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

    /// Starts every clock whose row leaves it enabled. Called once the window is shown.
    void startTimers();
    TimerService &timerService() const { return m_timerService; }
    PictureStore &pictures() const { return m_pictures; }

    // Events that have handlers. Unbound events do nothing.
    std::function<void(int index, const MouseArgs &)> nMouseMove; ///< `MouseMove` of the captions `n`.
    std::function<void(const MouseArgs &)> windowMouseMove;      ///< The window's own `MouseMove`.
    std::function<void()> hpClick;                               ///< `Click` of `hp`.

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
};

} // namespace tarnim
