#include "animation/movers.h"

#include "sheet/flowsheet.h"

namespace tarnim {

namespace {

// Positions are 32-bit floats of twips; every value that occurs is a whole number far below
// 2^24, so the sums are exact and only painting rounds them to pixels.
constexpr float kTruckStep = 10;           ///< A truck's move a tick: two thirds of a pixel.
constexpr float kScreeningsLimit = -200;   ///< The screenings truck turns back once its Left is below this.
constexpr float kGritTruckOffset = 100;    ///< The grit truck restarts this far right of the shaft's side.
constexpr float kBottomTruckRestart = 12300; ///< Where the dried-sludge truck stands waiting.
constexpr float kSludgeLumpStep = 7;       ///< The dried-sludge lump's move a tick, under a pixel.
constexpr float kGritLumpStep = 50;        ///< A grit lump's move a tick.
constexpr int kGritLumpCount = 2;          ///< `tinsa(0)` and `tinsa(1)` ride the lift.

} // namespace

Movers::Movers(FlowSheet &sheet)
    : m_sheet(sheet)
{
    sheet.hanT1().setHandler([this] { upperTrucksDrive(); });
    sheet.hanT2().setHandler([this] { upperTrucksPauseOver(); });
    sheet.hanT3().setHandler([this] { bottomTruckDrive(); });
    sheet.hanT4().setHandler([this] { bottomTruckPauseOver(); });
    sheet.odT20().setHandler([this] { sludgeLumpStep(); });
    sheet.odT1().setHandler([this] { gritLumpsStep(); });
}

// Trucks ----------------------------------------------------------------------------------------

void Movers::upperTrucksDrive()
{
    Frame &gritTruck = m_sheet.hanF(0);
    Frame &screeningsTruck = m_sheet.hanF(1);

    // Each drives the way its cab faces: the grit truck right, the screenings truck left.
    gritTruck.setLeft(gritTruck.left() + kTruckStep);
    screeningsTruck.setLeft(screeningsTruck.left() - kTruckStep);

    // NOTE: Only the screenings truck is tested; the grit truck follows it. Both jump back in
    // this same tick, so the place just past the limit is never drawn.
    if (screeningsTruck.left() < kScreeningsLimit) {
        screeningsTruck.setLeft(m_sheet.p(0).x1());
        gritTruck.setLeft(m_sheet.tisa(3).x2() + kGritTruckOffset);
        m_sheet.hanT1().setEnabled(false);
        m_sheet.hanT2().setEnabled(true);
    }
}

void Movers::upperTrucksPauseOver()
{
    m_sheet.hanT1().setEnabled(true);
    m_sheet.hanT2().setEnabled(false);
}

void Movers::bottomTruckDrive()
{
    Frame &truck = m_sheet.hanF(2);
    truck.setLeft(truck.left() + kTruckStep);

    // The truck drives into the barn until its Left passes the roof's left eave.
    const float eave = m_sheet.kan(105).x2();
    if (truck.left() > eave) {
        truck.setLeft(kBottomTruckRestart);
        m_sheet.hanT3().setEnabled(false);
        m_sheet.hanT4().setEnabled(true);
    }
}

void Movers::bottomTruckPauseOver()
{
    // NOTE: At the first tick, 5 s after the window opens, `hanT3` is still running: switching
    // it on again keeps its rhythm and the truck goes on driving.
    m_sheet.hanT3().setEnabled(true);
    m_sheet.hanT4().setEnabled(false);
}

// Lumps -----------------------------------------------------------------------------------------

// The rules below are tried in order and the first whose test holds makes its move. Every operand
// is read from its element when its test is made, and a move reads the coordinate it changes
// again, so nothing is carried from one rule to the next. A test of two comparisons makes both.

void Movers::sludgeLumpStep()
{
    Shape &lump = m_sheet.tinsa(3);
    const Shape &restingLump = m_sheet.tinsa(2);

    // The lump turns down when its right edge reaches the outer line of the chute's drop.
    const auto dropLimit = [&] {
        return float(double(m_sheet.kan(104).x1()) - double(lump.width()));
    };

    // Along the outlet leg.
    if (lump.left() < dropLimit()) {
        lump.setLeft(lump.left() + kSludgeLumpStep);
        return;
    }

    // Down the drop until it lies on the resting lump.
    {
        const bool atDrop = lump.left() >= dropLimit();
        const bool aboveRest = lump.top() < restingLump.top();
        if (atDrop && aboveRest) {
            lump.setTop(lump.top() + kSludgeLumpStep);
            return;
        }
    }

    // Back to the dryer's outlet: its top on the leg's upper line, its left on the dryer's right
    // edge. Both writes land before the repaint, so the lump never shows half moved.
    if (lump.top() >= restingLump.top()) {
        lump.setTop(m_sheet.kan(101).y1());
        const Shape &dryer = m_sheet.ike(48);
        lump.setLeft(dryer.left() + dryer.width());
    }
}

void Movers::gritLumpsStep()
{
    // NOTE: `tinsa(0)` is finished before `tinsa(1)` is tested.
    for (int index = 0; index < kGritLumpCount; ++index)
        gritLumpStep(index);
}

void Movers::gritLumpStep(int index)
{
    Shape &lump = m_sheet.tinsa(index);

    // Up the lift's shaft.
    {
        const bool belowTop = lump.top() > m_sheet.tisa(2).y1();
        const bool inShaft = lump.left() < m_sheet.tisa(3).x2();
        if (belowTop && inShaft) {
            lump.setTop(lump.top() - kGritLumpStep);
            return;
        }
    }

    // Right along the lift's top.
    {
        const bool atTop = lump.top() <= m_sheet.tisa(2).y1();
        const bool beforeDownLeg = lump.left() < m_sheet.tisa(4).x1();
        if (atTop && beforeDownLeg) {
            lump.setLeft(lump.left() + kGritLumpStep);
            return;
        }
    }

    // Down the down leg into the grit chute.
    {
        const bool inDownLeg = lump.left() >= m_sheet.tisa(4).x1();
        const bool aboveGrit = lump.top() < m_sheet.tisa(8).y1();
        if (inDownLeg && aboveGrit) {
            lump.setTop(lump.top() + kGritLumpStep);
            return;
        }
    }

    // Back onto the grit on the chamber floor: left edge on the shaft's left side, bottom edge on
    // the top of the grit.
    if (lump.top() >= m_sheet.tisa(8).y1()) {
        lump.setLeft(m_sheet.tisa(0).x1());
        lump.setTop(m_sheet.tin(2).top() - lump.height());
    }

    // Anywhere else no rule holds, and the lump stays where it is.
}

} // namespace tarnim
