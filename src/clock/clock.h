#pragma once

namespace tarnim {

/// What the schedule knows of a clock: its period, its place among the clocks of the table, and
/// its tick.
class Clock {
public:
    /// Milliseconds between ticks.
    virtual int interval() const = 0;
    /// The clock's place among the clocks of the table, from 0: ticks due together run in it.
    virtual int row() const = 0;
    /// Raises the clock's event (called by the schedule when a tick falls due).
    virtual void tick() = 0;

protected:
    ~Clock() = default;
};

} // namespace tarnim
