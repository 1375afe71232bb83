// The forty clocks of the window, in the order of their rows. Four start switched off: the
// explanation clocks wait for a hover, `skakuT3` for its partner and `hanT1` for `hanT2`.

#include "sheet/layout/layoutrow.h"

namespace tarnim {
namespace {

// clang-format off
constexpr Row kRows[] = {
    TimerRow{.name = "suiT2", .interval = 100, .enabled = false},
    TimerRow{.name = "suiT1", .interval = 500, .enabled = false},
    TimerRow{.name = "hanT4", .interval = 5000},
    TimerRow{.name = "hanT3", .interval = 50},
    TimerRow{.name = "odT20", .interval = 50},
    TimerRow{.name = "odT19", .interval = 50},
    TimerRow{.name = "odT18", .interval = 300},
    TimerRow{.name = "daT", .interval = 30},
    TimerRow{.name = "odT17", .interval = 300},
    TimerRow{.name = "odT16", .interval = 50},
    TimerRow{.name = "odT15", .interval = 300},
    TimerRow{.name = "odT14", .interval = 300},
    TimerRow{.name = "odT13", .interval = 300},
    TimerRow{.name = "odT12", .interval = 100},
    TimerRow{.name = "poT4", .interval = 50},
    TimerRow{.name = "gyoT", .interval = 500},
    TimerRow{.name = "skakuT3", .interval = 300, .enabled = false},
    TimerRow{.name = "skakuT2", .interval = 300},
    TimerRow{.name = "nouT", .interval = 50},
    TimerRow{.name = "odT11", .interval = 400},
    TimerRow{.name = "odT10", .interval = 400},
    TimerRow{.name = "odT9", .interval = 400},
    TimerRow{.name = "odT8", .interval = 400},
    TimerRow{.name = "skakuT", .interval = 50},
    TimerRow{.name = "odT7", .interval = 400},
    TimerRow{.name = "poT3", .interval = 50},
    TimerRow{.name = "kakuT", .interval = 1000},
    TimerRow{.name = "jiaT", .interval = 500},
    TimerRow{.name = "bwT2", .interval = 200},
    TimerRow{.name = "bwT", .interval = 50},
    TimerRow{.name = "hanT2", .interval = 5000},
    TimerRow{.name = "odT6", .interval = 1000},
    TimerRow{.name = "odT5", .interval = 700},
    TimerRow{.name = "odT4", .interval = 700},
    TimerRow{.name = "odT3", .interval = 200},
    TimerRow{.name = "poT2", .interval = 50},
    TimerRow{.name = "poT1", .interval = 50},
    TimerRow{.name = "odT2", .interval = 400},
    TimerRow{.name = "odT1", .interval = 50},
    TimerRow{.name = "hanT1", .interval = 50, .enabled = false},
};
// clang-format on

} // namespace

std::span<const Row> timerRows()
{
    return kRows;
}

} // namespace tarnim
