#pragma once

namespace tarnim {

class FlowSheet;

/// The clocks that move things: the three trucks with their pause clocks and the grit and
/// dried-sludge lumps. Binds their `Timer` events on construction.
///
/// Nothing is remembered between ticks: the state of each cycle is the position of what it
/// moves and which of its clocks runs. Every limit and restart place that comes from the sheet
/// is read from its line or shape at the moment it is used.
class Movers {
public:
    explicit Movers(FlowSheet &sheet);

private:
    // The `Timer` events; only the ticks of their clocks call them.

    /// `hanT1`: the upper pair drives apart; past its limit it jumps back and `hanT2` holds it.
    void upperTrucksDrive();
    /// `hanT2`: the upper pair's pause is over.
    void upperTrucksPauseOver();
    /// `hanT3`: the bottom truck drives into the barn; past the eave it jumps back and `hanT4`
    /// holds it.
    void bottomTruckDrive();
    /// `hanT4`: the bottom truck's pause is over.
    void bottomTruckPauseOver();
    /// `odT20`: the dried-sludge lump slides along the chute's outlet leg and down its drop.
    void sludgeLumpStep();
    /// `odT1`: the two grit lumps ride up the lift, along its top and down into the chute.
    void gritLumpsStep();
    /// One grit lump through the rules of `odT1`.
    void gritLumpStep(int index);

    FlowSheet &m_sheet;
};

} // namespace tarnim
