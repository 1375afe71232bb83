// The forty clocks of the window, in the order of their rows. Four start switched off: the
// explanation clocks wait for a hover, `skakuT3` for its partner and `hanT1` for `hanT2`.

#include "sheet/layout/layoutrow.h"

#include "sheet/flowsheet.h"

namespace tarnim {
namespace {

// clang-format off
constexpr TimerRow kRows[] = {
    TimerRow{.name = "suiT2", .clock = &FlowSheet::suiT2, .interval = 100, .enabled = false},
    TimerRow{.name = "suiT1", .clock = &FlowSheet::suiT1, .interval = 500, .enabled = false},
    TimerRow{.name = "hanT4", .clock = &FlowSheet::hanT4, .interval = 5000},
    TimerRow{.name = "hanT3", .clock = &FlowSheet::hanT3, .interval = 50},
    TimerRow{.name = "odT20", .clock = &FlowSheet::odT20, .interval = 50},
    TimerRow{.name = "odT19", .clock = &FlowSheet::odT19, .interval = 50},
    TimerRow{.name = "odT18", .clock = &FlowSheet::odT18, .interval = 300},
    TimerRow{.name = "daT", .clock = &FlowSheet::daT, .interval = 30},
    TimerRow{.name = "odT17", .clock = &FlowSheet::odT17, .interval = 300},
    TimerRow{.name = "odT16", .clock = &FlowSheet::odT16, .interval = 50},
    TimerRow{.name = "odT15", .clock = &FlowSheet::odT15, .interval = 300},
    TimerRow{.name = "odT14", .clock = &FlowSheet::odT14, .interval = 300},
    TimerRow{.name = "odT13", .clock = &FlowSheet::odT13, .interval = 300},
    TimerRow{.name = "odT12", .clock = &FlowSheet::odT12, .interval = 100},
    TimerRow{.name = "poT4", .clock = &FlowSheet::poT4, .interval = 50},
    TimerRow{.name = "gyoT", .clock = &FlowSheet::gyoT, .interval = 500},
    TimerRow{.name = "skakuT3", .clock = &FlowSheet::skakuT3, .interval = 300, .enabled = false},
    TimerRow{.name = "skakuT2", .clock = &FlowSheet::skakuT2, .interval = 300},
    TimerRow{.name = "nouT", .clock = &FlowSheet::nouT, .interval = 50},
    TimerRow{.name = "odT11", .clock = &FlowSheet::odT11, .interval = 400},
    TimerRow{.name = "odT10", .clock = &FlowSheet::odT10, .interval = 400},
    TimerRow{.name = "odT9", .clock = &FlowSheet::odT9, .interval = 400},
    TimerRow{.name = "odT8", .clock = &FlowSheet::odT8, .interval = 400},
    TimerRow{.name = "skakuT", .clock = &FlowSheet::skakuT, .interval = 50},
    TimerRow{.name = "odT7", .clock = &FlowSheet::odT7, .interval = 400},
    TimerRow{.name = "poT3", .clock = &FlowSheet::poT3, .interval = 50},
    TimerRow{.name = "kakuT", .clock = &FlowSheet::kakuT, .interval = 1000},
    TimerRow{.name = "jiaT", .clock = &FlowSheet::jiaT, .interval = 500},
    TimerRow{.name = "bwT2", .clock = &FlowSheet::bwT2, .interval = 200},
    TimerRow{.name = "bwT", .clock = &FlowSheet::bwT, .interval = 50},
    TimerRow{.name = "hanT2", .clock = &FlowSheet::hanT2, .interval = 5000},
    TimerRow{.name = "odT6", .clock = &FlowSheet::odT6, .interval = 1000},
    TimerRow{.name = "odT5", .clock = &FlowSheet::odT5, .interval = 700},
    TimerRow{.name = "odT4", .clock = &FlowSheet::odT4, .interval = 700},
    TimerRow{.name = "odT3", .clock = &FlowSheet::odT3, .interval = 200},
    TimerRow{.name = "poT2", .clock = &FlowSheet::poT2, .interval = 50},
    TimerRow{.name = "poT1", .clock = &FlowSheet::poT1, .interval = 50},
    TimerRow{.name = "odT2", .clock = &FlowSheet::odT2, .interval = 400},
    TimerRow{.name = "odT1", .clock = &FlowSheet::odT1, .interval = 50},
    TimerRow{.name = "hanT1", .clock = &FlowSheet::hanT1, .interval = 50, .enabled = false},
};
// clang-format on

} // namespace

// Returns the clock table as a read-only view over a constant array with static storage, so the
// span stays valid for the whole run and the rows are not copied. The rows keep the order written
// above, from suiT2 first to hanT1 last. That order is not sorted by name, interval or number, so
// code that wants one clock must find it by name or by its clock member, not by position. Each
// clock field is a pointer to a FlowSheet member, not a timer, so a caller must apply it to a
// FlowSheet instance to reach the timer.
std::span<const TimerRow> clockRows()
{
    // The array converts to the span with its full length, so size() is 40. Intervals range from
    // 30 for daT up to 5000 for hanT4 and hanT2; every other row lies between 50 and 1000. Names
    // repeat no row, so each clock member is named once.
    return kRows;
}

} // namespace tarnim
