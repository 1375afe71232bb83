#include "animation/steppers.h"

#include "sheet/flowsheet.h"

#include <QLatin1StringView>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace tarnim {

namespace {

/// The property of a run that stepping writes.
enum class Property : std::uint8_t {
    FillColor,   ///< Of a shape.
    BorderColor, ///< Of a line.
    Visible,     ///< Of a shape: the base value is kHidden, the highlight kShown.
};

constexpr Color kHidden = 0; ///< The base value of a run stepped by `Visible`.
constexpr Color kShown = 1;  ///< The highlight value of a run stepped by `Visible`.

/// An element array of the sheet: shapes or lines. Converts from `&FlowSheet::od` and
/// `&FlowSheet::kan` alike, so that the table rows name their array as the sheet does.
struct ArrayRef {
    constexpr ArrayRef() = default;
    constexpr ArrayRef(ElementArray<Shape> FlowSheet::*shapeArray) // NOLINT: converts on purpose
        : shapes(shapeArray)
    {
    }
    constexpr ArrayRef(ElementArray<Line> FlowSheet::*lineArray) // NOLINT: converts on purpose
        : lines(lineArray)
    {
    }

    ElementArray<Shape> FlowSheet::*shapes = nullptr;
    ElementArray<Line> FlowSheet::*lines = nullptr;
};

/// One run that a tick paints: its elements lie `offset` indices past those of the clock's
/// first run, so element i + offset takes the base value and s + offset the highlight.
struct Run {
    ArrayRef array;
    int offset = 0;
    Property property = Property::FillColor;
    Color base = 0;
    Color highlight = 0;
};

/// A clock that steps one run LO..HI.
struct SingleRun {
    Single<Timer> FlowSheet::*timer = nullptr;
    ArrayRef array;
    int lo = 0;
    int hi = 0;
    Property property = Property::FillColor;
    Color base = 0;
    Color highlight = 0;

    constexpr int length() const { return hi - lo + 1; }
    constexpr Run run() const { return Run { array, 0, property, base, highlight }; }
};

/// A clock that steps two to four runs of equal length in step, with one counter.
struct ParallelRuns {
    Single<Timer> FlowSheet::*timer = nullptr;
    int lo = 0; ///< The first run's bounds; the others lie at their offsets from it.
    int hi = 0;
    std::array<Run, 4> runs {}; ///< In the order they are painted; unused places have no array.

    constexpr int length() const { return hi - lo + 1; }
    constexpr std::size_t runCount() const
    {
        return std::size_t(std::ranges::count_if(runs, [](const Run &run) { return run.array.shapes || run.array.lines; }));
    }
};

// clang-format off

// The clocks that step one run. Each tick paints LO..HI in the base value and then element
// LO + (counter mod N) in the highlight; along every pipe the index grows with the flow, so the
// highlight travels with it. The step counters are kept in the same order (odT2Step, poT1Step, ...).
constexpr std::array kSingleRuns = {
    // Screenings up the bar screen, over the conveyor and down to the chute.
    SingleRun{.timer = &FlowSheet::odT2, .array = &FlowSheet::sisa, .lo = 0, .hi = 11, .property = Property::FillColor, .base = 0x00C0C0C0, .highlight = 0x00808080},    // light grey, grey
    // The grit-lift and sewage pumps blink: inner circle, then outer.
    SingleRun{.timer = &FlowSheet::poT1, .array = &FlowSheet::po, .lo = 0, .hi = 1, .property = Property::FillColor, .base = 0x00FFC0C0, .highlight = 0x00FF8080},        // pale blue, light blue
    SingleRun{.timer = &FlowSheet::poT2, .array = &FlowSheet::po, .lo = 2, .hi = 3, .property = Property::FillColor, .base = 0x00FF80FF, .highlight = 0x00FF00FF},        // violet, magenta
    // Sewage up the rising main to the distribution tank.
    SingleRun{.timer = &FlowSheet::odT3, .array = &FlowSheet::od, .lo = 0, .hi = 10, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},       // light blue, blue
    // One air bubble rising in the aeration tank.
    SingleRun{.timer = &FlowSheet::bwT2, .array = &FlowSheet::bw, .lo = 7, .hi = 10, .property = Property::Visible, .base = kHidden, .highlight = kShown},
    // Hypochlorite down the dosing line.
    SingleRun{.timer = &FlowSheet::jiaT, .array = &FlowSheet::kan, .lo = 25, .hi = 28, .property = Property::BorderColor, .base = 0x0000C0C0, .highlight = 0x0000FFFF}, // olive, yellow
    // Return, excess and raw sludge.
    SingleRun{.timer = &FlowSheet::odT9, .array = &FlowSheet::od, .lo = 49, .hi = 57, .property = Property::FillColor, .base = 0x000080FF, .highlight = 0x000040C0},      // orange, brick
    SingleRun{.timer = &FlowSheet::odT10, .array = &FlowSheet::od, .lo = 58, .hi = 61, .property = Property::FillColor, .base = 0x000080FF, .highlight = 0x000040C0},     // orange, brick
    SingleRun{.timer = &FlowSheet::odT7, .array = &FlowSheet::od, .lo = 33, .hi = 39, .property = Property::FillColor, .base = 0x000080FF, .highlight = 0x000040C0},      // orange, brick
    SingleRun{.timer = &FlowSheet::poT3, .array = &FlowSheet::po, .lo = 4, .hi = 5, .property = Property::FillColor, .base = 0x0080FF80, .highlight = 0x0000C000},        // light green, mid green
    // Thickened sludge to the primary digester; the centrifuge's band.
    SingleRun{.timer = &FlowSheet::odT8, .array = &FlowSheet::od, .lo = 40, .hi = 47, .property = Property::FillColor, .base = 0x000040C0, .highlight = 0x00004080},      // brick, dark brown
    SingleRun{.timer = &FlowSheet::nouT, .array = &FlowSheet::ike, .lo = 19, .hi = 22, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00004080},     // light blue, dark brown
    SingleRun{.timer = &FlowSheet::odT11, .array = &FlowSheet::od, .lo = 62, .hi = 70, .property = Property::FillColor, .base = 0x000040C0, .highlight = 0x00004080},     // brick, dark brown
    // The mixer motor on the primary digester.
    SingleRun{.timer = &FlowSheet::skakuT, .array = &FlowSheet::ike, .lo = 26, .hi = 28, .property = Property::FillColor, .base = 0x00808080, .highlight = 0x00404040},   // grey, dark grey
    // Digestion gas.
    SingleRun{.timer = &FlowSheet::odT12, .array = &FlowSheet::od, .lo = 71, .hi = 84, .property = Property::FillColor, .base = 0x0080C0FF, .highlight = 0x00C0E0FF},     // peach, pale peach
    SingleRun{.timer = &FlowSheet::odT13, .array = &FlowSheet::od, .lo = 85, .hi = 87, .property = Property::FillColor, .base = 0x0080C0FF, .highlight = 0x00C0E0FF},     // peach, pale peach
    // Digested sludge.
    SingleRun{.timer = &FlowSheet::odT15, .array = &FlowSheet::od, .lo = 91, .hi = 102, .property = Property::FillColor, .base = 0x000040C0, .highlight = 0x00004080},    // brick, dark brown
    SingleRun{.timer = &FlowSheet::odT17, .array = &FlowSheet::od, .lo = 141, .hi = 147, .property = Property::FillColor, .base = 0x000040C0, .highlight = 0x00004080},   // brick, dark brown
    // The dewatering plates, the steam to the dryer and the dryer discs.
    SingleRun{.timer = &FlowSheet::daT, .array = &FlowSheet::ike, .lo = 43, .hi = 46, .property = Property::FillColor, .base = 0x00C0C000, .highlight = 0x00FFFF80},      // teal, light cyan
    SingleRun{.timer = &FlowSheet::odT19, .array = &FlowSheet::od, .lo = 151, .hi = 165, .property = Property::FillColor, .base = 0x008080FF, .highlight = 0x000000FF},   // salmon, red
    SingleRun{.timer = &FlowSheet::odT18, .array = &FlowSheet::ike, .lo = 50, .hi = 57, .property = Property::FillColor, .base = 0x00808080, .highlight = 0x00C0C0C0},    // grey, light grey
};

// The clocks that step several runs in step. NOTE: The order of the runs is the order of the
// writes: for each index, every run takes its base value before the next index is painted, and
// then the runs take their highlights in the same order.
constexpr std::array kParallelRuns = {
    // The blower body, left to right, and the boiler's flame, inner ring outwards.
    ParallelRuns{.timer = &FlowSheet::bwT, .lo = 0, .hi = 2, .runs = {{
        {.array = &FlowSheet::bw, .offset = 0, .property = Property::FillColor, .base = 0x00808080, .highlight = 0x00C0C0C0},    // grey, light grey
        {.array = &FlowSheet::ike, .offset = 40, .property = Property::FillColor, .base = 0x0000C0C0, .highlight = 0x000000FF},  // olive, red
    }}},
    // The scraper chains of the primary and final settling tanks, clockwise.
    ParallelRuns{.timer = &FlowSheet::odT6, .lo = 13, .hi = 16, .runs = {{
        {.array = &FlowSheet::kan, .offset = 0, .property = Property::BorderColor, .base = kWindowText, .highlight = 0x00FFFFFF}, // window text, white
        {.array = &FlowSheet::kan, .offset = 4, .property = Property::BorderColor, .base = kWindowText, .highlight = 0x00FFFFFF},
    }}},
    // Coagulant from each tank to its machine.
    ParallelRuns{.timer = &FlowSheet::gyoT, .lo = 76, .hi = 78, .runs = {{
        {.array = &FlowSheet::kan, .offset = 0, .property = Property::BorderColor, .base = 0x00008000, .highlight = 0x0000FF00},  // dark green, green
        {.array = &FlowSheet::kan, .offset = 22, .property = Property::BorderColor, .base = 0x00008000, .highlight = 0x0000FF00},
    }}},
    // Gas to the gas holder and the boiler; dewatered sludge to the dryer.
    ParallelRuns{.timer = &FlowSheet::odT14, .lo = 88, .hi = 90, .runs = {{
        {.array = &FlowSheet::od, .offset = 0, .property = Property::FillColor, .base = 0x0080C0FF, .highlight = 0x00C0E0FF},     // peach, pale peach
        {.array = &FlowSheet::od, .offset = 15, .property = Property::FillColor, .base = 0x0080C0FF, .highlight = 0x00C0E0FF},
        {.array = &FlowSheet::od, .offset = 60, .property = Property::FillColor, .base = 0x000040C0, .highlight = 0x00004080},    // brick, dark brown
    }}},
    // The three sludge pumps. The inner circle of the first pump is the lower index, of the
    // other two the higher, so the first always blinks against the other two.
    ParallelRuns{.timer = &FlowSheet::poT4, .lo = 6, .hi = 7, .runs = {{
        {.array = &FlowSheet::po, .offset = 0, .property = Property::FillColor, .base = 0x00FF0000, .highlight = 0x00FF8080},      // blue, light blue
        {.array = &FlowSheet::po, .offset = 2, .property = Property::FillColor, .base = 0x00FF0000, .highlight = 0x00FF8080},
        {.array = &FlowSheet::po, .offset = 4, .property = Property::FillColor, .base = 0x00FF0000, .highlight = 0x00FF8080},
    }}},
    // Water from each tank into the next.
    ParallelRuns{.timer = &FlowSheet::odT5, .lo = 16, .hi = 18, .runs = {{
        {.array = &FlowSheet::od, .offset = 0, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},      // light blue, blue
        {.array = &FlowSheet::od, .offset = 3, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},
        {.array = &FlowSheet::od, .offset = 6, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},
        {.array = &FlowSheet::od, .offset = 9, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},
    }}},
    // The two inflows, the discharge to the river and the pipe back to the distribution tank.
    ParallelRuns{.timer = &FlowSheet::odT4, .lo = 11, .hi = 14, .runs = {{
        {.array = &FlowSheet::od, .offset = 0, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},      // light blue, blue
        {.array = &FlowSheet::od, .offset = 17, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},
        {.array = &FlowSheet::od, .offset = 166, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},
        {.array = &FlowSheet::od, .offset = 170, .property = Property::FillColor, .base = 0x00FF8080, .highlight = 0x00FF0000},
    }}},
};

// clang-format on

// The steam pipe from the boiler to the primary digester, then the five bubbles in the digester:
// one step position runs over both, 30 blocks and then 5 bubbles.
constexpr int kSteamFirst = 106;      ///< The first block below the boiler.
constexpr int kSteamLast = 135;       ///< The block at the digester.
constexpr int kBubbleFirst = 136;     ///< The bubble at the pipe's mouth.
constexpr int kBubbleLast = 140;      ///< The bubble near the top of the digester.
constexpr Color kSalmon = 0x008080FF; ///< The steam pipe.
constexpr Color kRed = 0x000000FF;    ///< Steam: the block or bubble at the step position.
constexpr int kSteamLength = kBubbleLast - kSteamFirst + 1;

// The mixer shaft of the primary digester, top segment to bottom. The two clocks of the pair
// step it in turn, each with its own counter and highlight.
constexpr int kShaftTop = 56;
constexpr int kShaftBottom = 58;
constexpr int kShaftLength = kShaftBottom - kShaftTop + 1;
constexpr Run kShaftPaleCyan[] = {
    {.array = &FlowSheet::kan, .property = Property::BorderColor, .base = 0x00FF8080, .highlight = 0x00FFFFC0}, // light blue, pale cyan
};
constexpr Run kShaftTeal[] = {
    {.array = &FlowSheet::kan, .property = Property::BorderColor, .base = 0x00FF8080, .highlight = 0x00C0C000}, // light blue, teal
};

// The rake arm of the gravity thickener, seen from the side: four segments kaku(0), kaku(1),
// kaku(3), kaku(4) across the tank and the end-on view kaku(2) over the shaft.
enum class Arm : std::uint8_t {
    Off,   ///< Hidden.
    Light, ///< Shown light grey.
    Dark,  ///< Shown grey.
    EndOn, ///< Shown in its own colour, which nothing changes.
};
constexpr Color kLightGrey = 0x00C0C0C0;
constexpr Color kGrey = 0x00808080;
constexpr int kArmParts = 5;

// One phase a tick, eight to a turn: full length, shortened, end-on, shortened with the halves
// swapped, full length swapped, and back. Columns are kaku(0) to kaku(4).
constexpr std::array<std::array<Arm, kArmParts>, 8> kRakePhases = {{
    {Arm::Light, Arm::Light, Arm::Off, Arm::Dark, Arm::Dark},
    {Arm::Off, Arm::Light, Arm::Off, Arm::Dark, Arm::Off},
    {Arm::Off, Arm::Off, Arm::EndOn, Arm::Off, Arm::Off},
    {Arm::Off, Arm::Dark, Arm::Off, Arm::Light, Arm::Off},
    {Arm::Dark, Arm::Dark, Arm::Off, Arm::Light, Arm::Light},
    {Arm::Off, Arm::Dark, Arm::Off, Arm::Light, Arm::Off},
    {Arm::Off, Arm::Off, Arm::EndOn, Arm::Off, Arm::Off},
    {Arm::Off, Arm::Light, Arm::Off, Arm::Dark, Arm::Off},
}};

// The tables must name a shape array for shape properties and a line array for line colours.
constexpr bool fits(const Run &run)
{
    if (run.property == Property::BorderColor)
        return run.array.lines && !run.array.shapes;
    return run.array.shapes && !run.array.lines;
}
static_assert(std::ranges::all_of(kSingleRuns, [](const SingleRun &row) { return row.lo <= row.hi && fits(row.run()); }));
static_assert(std::ranges::all_of(kParallelRuns, [](const ParallelRuns &row) {
    return row.lo <= row.hi && row.runCount() >= 2 && std::ranges::all_of(std::span(row.runs.data(), row.runCount()), fits);
}));
static_assert(fits(kShaftPaleCyan[0]) && fits(kShaftTeal[0]));

/// Writes one value of a run's property on element `index` of the run's array.
void write(FlowSheet &sheet, const Run &run, int index, Color value)
{
    switch (run.property) {
    case Property::FillColor:
        (sheet.*run.array.shapes)(index).setFillColor(value);
        return;
    case Property::Visible:
        (sheet.*run.array.shapes)(index).setVisible(value == kShown);
        return;
    case Property::BorderColor:
        (sheet.*run.array.lines)(index).setBorderColor(value);
        return;
    }
}

/// One tick of stepping over the runs whose first run is `lo`..`hi`: every run takes its base
/// value, index by index, then the element at the step position takes the highlight, then the
/// counter moves on. The element at the step position is written twice in one tick, but the
/// window draws only what a handler leaves, so the highlight never flickers.
void step(FlowSheet &sheet, int lo, int hi, std::span<const Run> runs, StepCounter &counter)
{
    for (int i = lo; i <= hi; ++i) {
        for (const Run &run : runs)
            write(sheet, run, i + run.offset, run.base);
    }
    // NOTE: The counter's wrap is a multiple of the run length, so this position goes on
    // LO, LO + 1, ... HI, LO, ... across the wrap as it does everywhere else.
    const int position = lo + counter.value() % (hi - lo + 1);
    for (const Run &run : runs)
        write(sheet, run, position + run.offset, run.highlight);
    counter.advance();
}

/// A counter for each row of a table, wrapping at a multiple of that row's run length.
template<typename Table, std::size_t... Row>
auto countersFor(const Table &table, std::index_sequence<Row...>)
{
    return std::array<StepCounter, sizeof...(Row)> { StepCounter(table[Row].length())... };
}

} // namespace

Steppers::Steppers(FlowSheet &sheet)
    : m_sheet(sheet)
    , m_singleRunSteps(countersFor(kSingleRuns, std::make_index_sequence<kSingleRuns.size()>()))
    , m_parallelRunSteps(countersFor(kParallelRuns, std::make_index_sequence<kParallelRuns.size()>()))
    , m_odT16Step(kSteamLength)
    , m_skakuT2Step(kShaftLength)
    , m_skakuT3Step(kShaftLength)
    , m_kakuTStep(std::int32_t(kRakePhases.size()))
{
    static_assert(kSingleRuns.size() == kSingleRunCount);
    static_assert(kParallelRuns.size() == kParallelRunCount);

    for (int row = 0; row < kSingleRunCount; ++row)
        (m_sheet.*kSingleRuns[row].timer)().setHandler([this, row] { stepSingleRun(row); });
    for (int row = 0; row < kParallelRunCount; ++row)
        (m_sheet.*kParallelRuns[row].timer)().setHandler([this, row] { stepParallelRuns(row); });
    m_sheet.odT16().setHandler([this] { odT16Tick(); });
    m_sheet.skakuT2().setHandler([this] { skakuT2Tick(); });
    m_sheet.skakuT3().setHandler([this] { skakuT3Tick(); });
    m_sheet.kakuT().setHandler([this] { kakuTTick(); });
}

StepCounter &Steppers::counter(const char *timer)
{
    const QLatin1StringView name(timer);
    for (int row = 0; row < kSingleRunCount; ++row) {
        if ((m_sheet.*kSingleRuns[row].timer).name() == name)
            return m_singleRunSteps[std::size_t(row)];
    }
    for (int row = 0; row < kParallelRunCount; ++row) {
        if ((m_sheet.*kParallelRuns[row].timer).name() == name)
            return m_parallelRunSteps[std::size_t(row)];
    }
    if (name == QLatin1StringView("odT16"))
        return m_odT16Step;
    if (name == QLatin1StringView("skakuT2"))
        return m_skakuT2Step;
    if (name == QLatin1StringView("skakuT3"))
        return m_skakuT3Step;
    if (name == QLatin1StringView("kakuT"))
        return m_kakuTStep;
    qFatal("No stepping clock is called %s", timer);
}

void Steppers::stepSingleRun(int row)
{
    const SingleRun &table = kSingleRuns[std::size_t(row)];
    const Run run = table.run();
    step(m_sheet, table.lo, table.hi, std::span(&run, 1), m_singleRunSteps[std::size_t(row)]);
}

void Steppers::stepParallelRuns(int row)
{
    const ParallelRuns &table = kParallelRuns[std::size_t(row)];
    step(m_sheet, table.lo, table.hi, std::span(table.runs.data(), table.runCount()), m_parallelRunSteps[std::size_t(row)]);
}

void Steppers::odT16Tick()
{
    // The pipe takes its colour and the bubbles hide. Nothing gives a bubble its salmon back:
    // once it has been shown it stays red, shown or hidden.
    for (int i = kSteamFirst; i <= kSteamLast; ++i)
        m_sheet.od(i).setFillColor(kSalmon);
    for (int i = kBubbleFirst; i <= kBubbleLast; ++i)
        m_sheet.od(i).setVisible(false);
    // NOTE: Colour before showing, so that a bubble never appears in the pipe's salmon.
    const int position = kSteamFirst + m_odT16Step.value() % kSteamLength;
    m_sheet.od(position).setFillColor(kRed);
    m_sheet.od(position).setVisible(true);
    m_odT16Step.advance();
}

void Steppers::skakuT2Tick()
{
    step(m_sheet, kShaftTop, kShaftBottom, kShaftPaleCyan, m_skakuT2Step);
    // Both switches happen inside this one handler, so no tick of either clock falls between
    // them and exactly one of the pair is running whenever a tick could come.
    m_sheet.skakuT3().setEnabled(true);
    m_sheet.skakuT2().setEnabled(false);
}

void Steppers::skakuT3Tick()
{
    step(m_sheet, kShaftTop, kShaftBottom, kShaftTeal, m_skakuT3Step);
    m_sheet.skakuT2().setEnabled(true);
    m_sheet.skakuT3().setEnabled(false);
}

void Steppers::kakuTTick()
{
    for (int i = 0; i < kArmParts; ++i)
        m_sheet.kaku(i).setVisible(false);
    const auto &phase = kRakePhases[std::size_t(m_kakuTStep.value()) % kRakePhases.size()];
    for (int i = 0; i < kArmParts; ++i) {
        const Arm part = phase[std::size_t(i)];
        if (part == Arm::Off)
            continue;
        m_sheet.kaku(i).setVisible(true);
        // The end-on view keeps the colour it was drawn with.
        if (part != Arm::EndOn)
            m_sheet.kaku(i).setFillColor(part == Arm::Light ? kLightGrey : kGrey);
    }
    m_kakuTStep.advance();
}

} // namespace tarnim
