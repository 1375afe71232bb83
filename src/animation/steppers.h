#pragma once

#include "animation/stepcounter.h"

#include <array>

namespace tarnim {

class FlowSheet;

/// The clocks that step a highlight along runs of elements: pipes, pumps, machines, the mixer
/// shaft, the bubbles and the turning rake. Binds their `Timer` events on construction.
///
/// Each clock keeps its own step counter, named after it (`odT3Step` for `odT3`): the number of
/// ticks handled so far, which picks the element that takes the highlight.
class Steppers {
public:
    explicit Steppers(FlowSheet &sheet);
    Steppers(const Steppers &) = delete;
    Steppers &operator=(const Steppers &) = delete;

    /// The step counter of the clock called `timer` ("odT3", "kakuT", ...), for tests that start
    /// it just below its wrap. Stops the program if no stepping clock has that name.
    StepCounter &counter(const char *timer);

private:
    static constexpr int kSingleRunCount = 21;  ///< Clocks that step one run.
    static constexpr int kParallelRunCount = 7; ///< Clocks that step two to four runs in step.

    void stepSingleRun(int row);
    void stepParallelRuns(int row);
    void odT16Tick();   ///< Steam down its pipe and on through the bubbles in the digester.
    void skakuT2Tick(); ///< The mixer shaft, pale cyan; hands over to skakuT3.
    void skakuT3Tick(); ///< The mixer shaft, teal; hands over to skakuT2.
    void kakuTTick();   ///< The thickener's rake, one of eight phases of its turn.

    FlowSheet &m_sheet;

    // NOTE: Every counter wraps to 0 at the largest multiple of its run length that fits in 32
    // bits (StepCounter), so it never overflows and the step position, counter mod run length,
    // runs on across the wrap as if nothing happened.

    /// The counters of the one-run clocks, in the order of their table (odT2Step, poT1Step, ...).
    std::array<StepCounter, kSingleRunCount> m_singleRunSteps;
    /// The counters of the many-run clocks, in the order of their table (bwTStep, odT6Step, ...).
    std::array<StepCounter, kParallelRunCount> m_parallelRunSteps;
    StepCounter m_odT16Step;   ///< Over 35 steps: 30 pipe blocks, then 5 bubbles.
    StepCounter m_skakuT2Step; ///< Over the 3 segments of the mixer shaft.
    StepCounter m_skakuT3Step; ///< Over the same 3 segments, in turn with skakuT2.
    StepCounter m_kakuTStep;   ///< Over the 8 phases of one turn of the rake.
};

} // namespace tarnim
