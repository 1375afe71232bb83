// The stepping highlights: pipes, pumps, machines, bubbles, the mixer shaft and the rake, in
// virtual time. Which element is lit at which millisecond, how the counters count (also across
// their wrap and after a stall), and that a repaint only ever sees a finished tick.

#include "testsupport.h"

#include "animation/steppers.h"
#include "sheet/layout/layoutrow.h"

#include <QRegion>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using namespace tarnim;
using namespace tarnim::test;
using namespace tarnim::test::colours;

namespace {

// What a visibility reads as, beside the colours.
constexpr quint32 kHidden = 0;
constexpr quint32 kShown = 1;

/// What a test reads of an element.
enum class Prop { FillColor, BorderColor, Visible, Enabled };

const char *propName(Prop prop)
{
    switch (prop) {
    case Prop::FillColor:
        return "FillColor";
    case Prop::BorderColor:
        return "BorderColor";
    case Prop::Visible:
        return "Visible";
    case Prop::Enabled:
        return "Enabled";
    }
    return "?";
}

/// An element by name and index; the stepped arrays directly, the rest by a search.
Element *elementOf(const FlowSheet &sheet, const QString &name, int index)
{
    for (const ElementArray<Shape> *shapes : {&sheet.od, &sheet.ike, &sheet.po, &sheet.bw, &sheet.sisa, &sheet.kaku}) {
        if (shapes->name() == name)
            return shapes->contains(index) ? &(*shapes)(index) : nullptr;
    }
    if (sheet.kan.name() == name)
        return sheet.kan.contains(index) ? &sheet.kan(index) : nullptr;
    return sheet.find(name, index);
}

/// A property as a number (Booleans as 0 and 1), or nothing if the element lacks it.
std::optional<quint32> valueOf(const FlowSheet &sheet, const QString &name, int index, Prop prop)
{
    Element *element = elementOf(sheet, name, index);
    if (auto *shape = dynamic_cast<Shape *>(element)) {
        if (prop == Prop::FillColor)
            return shape->fillColor();
        if (prop == Prop::Visible)
            return shape->visible() ? kShown : kHidden;
    }
    if (auto *line = dynamic_cast<Line *>(element); line && prop == Prop::BorderColor)
        return line->borderColor();
    if (auto *timer = dynamic_cast<Timer *>(element); timer && prop == Prop::Enabled)
        return timer->enabled() ? kShown : kHidden;
    return std::nullopt;
}

quint32 valueOf(const FlowSheet &sheet, const char *name, int index, Prop prop)
{
    return valueOf(sheet, QString::fromLatin1(name), index, prop).value_or(0xDEADBEEF);
}

// Each stepping clock, written down once more here apart from the handlers' own table, so that
// a slip in either copy shows as a failure.

/// A clock that steps one run.
struct SingleRun {
    const char *timer;
    int interval;
    const char *array;
    int lo, hi;
    Prop prop;
    quint32 base, highlight;
};

const SingleRun kSingleRuns[] = {
    {"odT2", 400, "sisa", 0, 11, Prop::FillColor, 0x00C0C0C0, 0x00808080},
    {"poT1", 50, "po", 0, 1, Prop::FillColor, 0x00FFC0C0, 0x00FF8080},
    {"poT2", 50, "po", 2, 3, Prop::FillColor, 0x00FF80FF, 0x00FF00FF},
    {"odT3", 200, "od", 0, 10, Prop::FillColor, 0x00FF8080, 0x00FF0000},
    {"bwT2", 200, "bw", 7, 10, Prop::Visible, kHidden, kShown},
    {"jiaT", 500, "kan", 25, 28, Prop::BorderColor, 0x0000C0C0, 0x0000FFFF},
    {"odT9", 400, "od", 49, 57, Prop::FillColor, 0x000080FF, 0x000040C0},
    {"odT10", 400, "od", 58, 61, Prop::FillColor, 0x000080FF, 0x000040C0},
    {"odT7", 400, "od", 33, 39, Prop::FillColor, 0x000080FF, 0x000040C0},
    {"poT3", 50, "po", 4, 5, Prop::FillColor, 0x0080FF80, 0x0000C000},
    {"odT8", 400, "od", 40, 47, Prop::FillColor, 0x000040C0, 0x00004080},
    {"nouT", 50, "ike", 19, 22, Prop::FillColor, 0x00FF8080, 0x00004080},
    {"odT11", 400, "od", 62, 70, Prop::FillColor, 0x000040C0, 0x00004080},
    {"skakuT", 50, "ike", 26, 28, Prop::FillColor, 0x00808080, 0x00404040},
    {"odT12", 100, "od", 71, 84, Prop::FillColor, 0x0080C0FF, 0x00C0E0FF},
    {"odT13", 300, "od", 85, 87, Prop::FillColor, 0x0080C0FF, 0x00C0E0FF},
    {"odT15", 300, "od", 91, 102, Prop::FillColor, 0x000040C0, 0x00004080},
    {"odT17", 300, "od", 141, 147, Prop::FillColor, 0x000040C0, 0x00004080},
    {"daT", 30, "ike", 43, 46, Prop::FillColor, 0x00C0C000, 0x00FFFF80},
    {"odT19", 50, "od", 151, 165, Prop::FillColor, 0x008080FF, 0x000000FF},
    {"odT18", 300, "ike", 50, 57, Prop::FillColor, 0x00808080, 0x00C0C0C0},
};

/// One run of a clock that steps several: `offset` past the clock's first run.
struct ParallelRun {
    const char *array;
    int offset;
    Prop prop;
    quint32 base, highlight;
};

/// A clock that steps several runs with one counter.
struct ParallelRuns {
    const char *timer;
    int interval;
    int lo, hi;
    std::vector<ParallelRun> runs;
};

const std::vector<ParallelRuns> kParallelRuns = {
    {"bwT", 50, 0, 2, {{"bw", 0, Prop::FillColor, 0x00808080, 0x00C0C0C0}, {"ike", 40, Prop::FillColor, 0x0000C0C0, 0x000000FF}}},
    {"odT6", 1000, 13, 16, {{"kan", 0, Prop::BorderColor, kWindowText, kWhite}, {"kan", 4, Prop::BorderColor, kWindowText, kWhite}}},
    {"gyoT", 500, 76, 78, {{"kan", 0, Prop::BorderColor, 0x00008000, 0x0000FF00}, {"kan", 22, Prop::BorderColor, 0x00008000, 0x0000FF00}}},
    {"odT14", 300, 88, 90, {{"od", 0, Prop::FillColor, kPeach, kPalePeach}, {"od", 15, Prop::FillColor, kPeach, kPalePeach}, {"od", 60, Prop::FillColor, kBrick, 0x00004080}}},
    {"poT4", 50, 6, 7, {{"po", 0, Prop::FillColor, kBlue, kLightBlue}, {"po", 2, Prop::FillColor, kBlue, kLightBlue}, {"po", 4, Prop::FillColor, kBlue, kLightBlue}}},
    {"odT5", 700, 16, 18, {{"od", 0, Prop::FillColor, kLightBlue, kBlue}, {"od", 3, Prop::FillColor, kLightBlue, kBlue}, {"od", 6, Prop::FillColor, kLightBlue, kBlue}, {"od", 9, Prop::FillColor, kLightBlue, kBlue}}},
    {"odT4", 700, 11, 14, {{"od", 0, Prop::FillColor, kLightBlue, kBlue}, {"od", 17, Prop::FillColor, kLightBlue, kBlue}, {"od", 166, Prop::FillColor, kLightBlue, kBlue}, {"od", 170, Prop::FillColor, kLightBlue, kBlue}}},
};

/// How the rake arm shows one part: hidden, light grey, grey, or the end-on view.
enum class Arm { Off, Light, Dark, EndOn };

/// The rake's eight phases, kaku(0) to kaku(4).
const std::array<std::array<Arm, 5>, 8> kRakePhases = {{
    {Arm::Light, Arm::Light, Arm::Off, Arm::Dark, Arm::Dark},
    {Arm::Off, Arm::Light, Arm::Off, Arm::Dark, Arm::Off},
    {Arm::Off, Arm::Off, Arm::EndOn, Arm::Off, Arm::Off},
    {Arm::Off, Arm::Dark, Arm::Off, Arm::Light, Arm::Off},
    {Arm::Dark, Arm::Dark, Arm::Off, Arm::Light, Arm::Light},
    {Arm::Off, Arm::Dark, Arm::Off, Arm::Light, Arm::Off},
    {Arm::Off, Arm::Off, Arm::EndOn, Arm::Off, Arm::Off},
    {Arm::Off, Arm::Light, Arm::Off, Arm::Dark, Arm::Off},
}};

/// The step a single run shows: the offset of its one lit element, or -1 if it shows no
/// single highlight with every other element in the base value.
int stepShown(const FlowSheet &sheet, const char *array, int lo, int hi, Prop prop, quint32 base, quint32 highlight)
{
    int lit = -1;
    for (int i = lo; i <= hi; ++i) {
        const quint32 value = valueOf(sheet, array, i, prop);
        if (value == highlight && lit == -1)
            lit = i - lo;
        else if (value != base)
            return -1;
    }
    return lit;
}

int stepShown(const FlowSheet &sheet, const SingleRun &row)
{
    return stepShown(sheet, row.array, row.lo, row.hi, row.prop, row.base, row.highlight);
}

/// The step all runs of a parallel clock show together, or -1 if they disagree.
int stepShown(const FlowSheet &sheet, const ParallelRuns &row)
{
    int step = -2;
    for (const ParallelRun &run : row.runs) {
        const int shown = stepShown(sheet, run.array, row.lo + run.offset, row.hi + run.offset, run.prop, run.base, run.highlight);
        if (shown == -1 || (step != -2 && shown != step))
            return -1;
        step = shown;
    }
    return step;
}

/// Where the steam highlight stands in od(106..140): one red pipe block and no bubble, or
/// the pipe all salmon and one bubble shown in red. -1 for any other look.
int steamStepShown(const FlowSheet &sheet)
{
    int red = -1;
    for (int i = 106; i <= 135; ++i) {
        const quint32 fill = valueOf(sheet, "od", i, Prop::FillColor);
        if (fill == kRed && red == -1)
            red = i - 106;
        else if (fill != kSalmon)
            return -1;
    }
    int shown = -1;
    for (int i = 136; i <= 140; ++i) {
        if (valueOf(sheet, "od", i, Prop::Visible) == kHidden)
            continue;
        if (shown != -1 || valueOf(sheet, "od", i, Prop::FillColor) != kRed)
            return -1;
        shown = i - 106;
    }
    if ((red == -1) == (shown == -1))
        return -1;
    return red != -1 ? red : shown;
}

/// The lit segment of the mixer shaft, in either colour of the pair; -1 unless exactly one.
int shaftStepShown(const FlowSheet &sheet)
{
    return std::max(stepShown(sheet, "kan", 56, 58, Prop::BorderColor, kLightBlue, kPaleCyan),
                    stepShown(sheet, "kan", 56, 58, Prop::BorderColor, kLightBlue, kTeal));
}

/// The first phase of the rake whose picture the arm shows, or -1 if it shows none of them.
int rakePhaseShown(const FlowSheet &sheet)
{
    std::array<Arm, 5> look {};
    for (int i = 0; i < 5; ++i) {
        const quint32 fill = valueOf(sheet, "kaku", i, Prop::FillColor);
        Arm &part = look[size_t(i)];
        if (valueOf(sheet, "kaku", i, Prop::Visible) == kHidden)
            part = Arm::Off;
        else if (i == 2 && fill == kVeryLightGrey)
            part = Arm::EndOn;
        else if (i != 2 && fill == kLightGrey)
            part = Arm::Light;
        else if (i != 2 && fill == kGrey)
            part = Arm::Dark;
        else
            return -1;
    }
    for (size_t phase = 0; phase < kRakePhases.size(); ++phase) {
        if (kRakePhases[phase] == look)
            return int(phase);
    }
    return -1;
}

/// A stepping clock as the tests watch it: when its ticks come, how many steps make its
/// cycle, what step the sheet shows and what a step looks like.
struct Probe {
    QString timer;
    int first = 0;  ///< The first tick, in ms after the window opens.
    int period = 0; ///< Between two ticks of this clock.
    int steps = 0;  ///< Steps to a cycle: the run length.
    bool takesTurns = false; ///< One of the mixer-shaft pair, whose partner ticks in between.
    std::function<int(const FlowSheet &)> shown;
    /// The value shown() gives after a tick with counter value `step` mod `steps`.
    std::function<int(int step)> looksLike = [](int step) { return step; };
};

const std::vector<Probe> &probes()
{
    static const std::vector<Probe> all = [] {
        std::vector<Probe> list;
        for (const SingleRun &row : kSingleRuns) {
            list.push_back({QString::fromLatin1(row.timer), row.interval, row.interval, row.hi - row.lo + 1, false,
                            [&row](const FlowSheet &sheet) { return stepShown(sheet, row); }});
        }
        for (const ParallelRuns &row : kParallelRuns) {
            list.push_back({QString::fromLatin1(row.timer), row.interval, row.interval, row.hi - row.lo + 1, false,
                            [&row](const FlowSheet &sheet) { return stepShown(sheet, row); }});
        }
        list.push_back({QStringLiteral("odT16"), 50, 50, 35, false, steamStepShown});
        // The pair ticks in turn, each every 600 ms.
        list.push_back({QStringLiteral("skakuT2"), 300, 600, 3, true, shaftStepShown});
        list.push_back({QStringLiteral("skakuT3"), 600, 600, 3, true, shaftStepShown});
        // Phases 1 and 7, 2 and 6, 3 and 5 draw the same picture.
        list.push_back({QStringLiteral("kakuT"), 1000, 1000, 8, false, rakePhaseShown, [](int step) {
                            for (size_t phase = 0;; ++phase) {
                                if (kRakePhases[phase] == kRakePhases[size_t(step)])
                                    return int(phase);
                            }
                        }});
        return list;
    }();
    return all;
}

StepCounter &counterOf(Plant &plant, const QString &timer)
{
    return plant.app.animation().steppers().counter(timer.toLatin1().constData());
}

/// Every element a stepping clock writes, with the values it can change.
struct Watched {
    Element *element;
    quint32 fill, border, visible;
};

std::vector<Watched> watchSteppedElements(const FlowSheet &sheet)
{
    std::vector<std::pair<const char *, int>> names;
    for (const SingleRun &row : kSingleRuns) {
        for (int i = row.lo; i <= row.hi; ++i)
            names.emplace_back(row.array, i);
    }
    for (const ParallelRuns &row : kParallelRuns) {
        for (const ParallelRun &run : row.runs) {
            for (int i = row.lo; i <= row.hi; ++i)
                names.emplace_back(run.array, i + run.offset);
        }
    }
    for (int i = 106; i <= 140; ++i)
        names.emplace_back("od", i);
    for (int i = 56; i <= 58; ++i)
        names.emplace_back("kan", i);
    for (int i = 0; i <= 4; ++i)
        names.emplace_back("kaku", i);
    std::vector<Watched> watched;
    for (const auto &[array, index] : names)
        watched.push_back({sheet.find(QString::fromLatin1(array), index), 0, 0, 0});
    return watched;
}

/// Reads the values of `item` anew; true if any of them changed.
bool refresh(Watched &item)
{
    quint32 fill = 0, border = 0, visible = 0;
    if (auto *shape = dynamic_cast<Shape *>(item.element)) {
        fill = shape->fillColor();
        border = shape->borderColor();
        visible = shape->visible();
    } else if (auto *line = dynamic_cast<Line *>(item.element)) {
        border = line->borderColor();
    }
    const bool changed = fill != item.fill || border != item.border || visible != item.visible;
    item.fill = fill;
    item.border = border;
    item.visible = visible;
    return changed;
}

} // namespace

class TestSteppers : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void timeline_data();
    void timeline();
    void stepsInOrder_data();
    void stepsInOrder();
    void stallMovesOneStep_data();
    void stallMovesOneStep();
    void counterWrapKeepsSequence_data();
    void counterWrapKeepsSequence();
    void pairTakesTurns();
    void steamBubbles();
    void repaintSeesOnlyFinishedTicks();

private:
    /// The plant run to `ms`. Rows of one table come in rising time, so a row may go on from the
    /// plant of the row before; looking changes nothing, so that equals a fresh run.
    Plant &plantAt(int ms)
    {
        if (!m_plant || m_plant->clock.now() > ms)
            m_plant = std::make_unique<Plant>();
        m_plant->runTo(ms);
        return *m_plant;
    }

    std::unique_ptr<Plant> m_plant;
};

namespace {

void addCheck(int ms, const char *array, int index, Prop prop, quint32 expected)
{
    QTest::addRow("%d ms %s.%s", ms, qPrintable(nameOf(QString::fromLatin1(array), index)), propName(prop))
        << ms << QString::fromLatin1(array) << index << int(prop) << expected;
}

/// Rows for a whole run at `ms`: element `lit` in the highlight, the rest in the base value
/// (`lit` -1: none lit).
void addRunLook(int ms, const char *array, int lo, int hi, Prop prop, quint32 base, quint32 highlight, int lit)
{
    for (int i = lo; i <= hi; ++i)
        addCheck(ms, array, i, prop, i == lit ? highlight : base);
}

} // namespace

// The looks at fixed times after the window opens, including the start looks that the first
// tick changes.
void TestSteppers::timeline_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("property");
    QTest::addColumn<quint32>("expected");

    // The rising main: the first tick keeps the start look, then one block a tick.
    for (const auto &[ms, lit] : {std::pair {200, 0}, {400, 1}, {2200, 10}, {2400, 0}})
        addRunLook(ms, "od", 0, 10, Prop::FillColor, kLightBlue, kBlue, lit);
    // Gas from the secondary digester: nothing lit until the first tick at 300 ms.
    for (const auto &[ms, lit] : {std::pair {0, -1}, {299, -1}, {300, 85}, {600, 86}, {900, 87}, {1200, 85}})
        addRunLook(ms, "od", 85, 87, Prop::FillColor, kPeach, kPalePeach, lit);
    // Air bubbles: all four until the first tick, then one.
    for (const auto &[ms, lit] : {std::pair {0, -1}, {199, -1}, {200, 7}, {400, 8}, {600, 9}, {800, 10}, {1000, 7}})
        addRunLook(ms, "bw", 7, 10, Prop::Visible, lit == -1 ? kShown : kHidden, kShown, lit);
    // Steam: the first tick hides the bubbles, which show one by one after 30 pipe blocks.
    for (int i = 136; i <= 140; ++i) {
        addCheck(49, "od", i, Prop::Visible, kShown);
        addCheck(49, "od", i, Prop::FillColor, kSalmon);
        addCheck(50, "od", i, Prop::Visible, kHidden);
    }
    addRunLook(50, "od", 106, 135, Prop::FillColor, kSalmon, kRed, 106);
    addRunLook(1500, "od", 106, 135, Prop::FillColor, kSalmon, kRed, 135);
    addRunLook(1500, "od", 136, 140, Prop::Visible, kHidden, kShown, -1);
    for (int ms = 1550; ms <= 1750; ms += 50) {
        const int bubble = 136 + (ms - 1550) / 50;
        addRunLook(ms, "od", 106, 135, Prop::FillColor, kSalmon, kRed, -1);
        addRunLook(ms, "od", 136, 140, Prop::Visible, kHidden, kShown, bubble);
        addCheck(ms, "od", bubble, Prop::FillColor, kRed);
    }
    addRunLook(1800, "od", 106, 135, Prop::FillColor, kSalmon, kRed, 106);
    addRunLook(1800, "od", 136, 140, Prop::Visible, kHidden, kShown, -1);
    for (int ms : {1800, 3000, 3300, 10000})
        addRunLook(ms, "od", 136, 140, Prop::FillColor, kRed, kRed, -1); // red for good
    // The mixer shaft: the pair in turn, each handing over to the other.
    const quint32 kShaft[][3] = {
        {kTeal, kLightBlue, kLightBlue},      // start
        {kPaleCyan, kLightBlue, kLightBlue},  // 0.3 s, skakuT2
        {kTeal, kLightBlue, kLightBlue},      // 0.6 s, skakuT3
        {kLightBlue, kPaleCyan, kLightBlue},  // 0.9 s
        {kLightBlue, kTeal, kLightBlue},      // 1.2 s
        {kLightBlue, kLightBlue, kPaleCyan},  // 1.5 s
        {kLightBlue, kLightBlue, kTeal},      // 1.8 s
        {kPaleCyan, kLightBlue, kLightBlue},  // 2.1 s
    };
    for (int row = 0; row < 8; ++row) {
        const int ms = row * 300;
        for (int i = 0; i < 3; ++i)
            addCheck(ms, "kan", 56 + i, Prop::BorderColor, kShaft[row][i]);
        // Whichever ticked last has switched the other on and itself off.
        addCheck(ms, "skakuT2", kNoIndex, Prop::Enabled, row % 2 == 0 ? kShown : kHidden);
        addCheck(ms, "skakuT3", kNoIndex, Prop::Enabled, row % 2 == 0 ? kHidden : kShown);
    }
    // The three sludge pumps: a blue disc in a light blue ring until 50 ms; then the first
    // pump always blinks against the other two.
    const quint32 kPumps[][6] = {
        {kBlue, kLightBlue, kLightBlue, kBlue, kLightBlue, kBlue}, // start
        {kLightBlue, kBlue, kLightBlue, kBlue, kLightBlue, kBlue}, // 50 ms
        {kBlue, kLightBlue, kBlue, kLightBlue, kBlue, kLightBlue}, // 100 ms
        {kLightBlue, kBlue, kLightBlue, kBlue, kLightBlue, kBlue}, // 150 ms
    };
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 6; ++i)
            addCheck(row * 50, "po", 6 + i, Prop::FillColor, kPumps[row][i]);
    }
    // The scraper chains: white on kan(16) and kan(20) and kan(17) black until the first tick;
    // then clockwise one side a second, and kan(17) takes the window text when it goes dark.
    for (int ms : {0, 999}) {
        for (int i = 13; i <= 20; ++i)
            addCheck(ms, "kan", i, Prop::BorderColor, i == 16 || i == 20 ? kWhite : i == 17 ? kBlack : kWindowText);
    }
    for (const auto &[ms, lit] : {std::pair {1000, 13}, {2000, 14}, {3000, 15}, {4000, 16}, {5000, 13}}) {
        addRunLook(ms, "kan", 13, 16, Prop::BorderColor, kWindowText, kWhite, lit);
        addRunLook(ms, "kan", 17, 20, Prop::BorderColor, kWindowText, kWhite, lit + 4);
    }
    // The blower and the boiler's flame in step.
    for (int ms = 50; ms <= 200; ms += 50) {
        const int step = (ms / 50 - 1) % 3;
        addRunLook(ms, "bw", 0, 2, Prop::FillColor, kGrey, kLightGrey, step);
        addRunLook(ms, "ike", 40, 42, Prop::FillColor, kOlive, kRed, 40 + step);
    }
    // The inflows and the discharge: two runs start without a lit block.
    for (int ms : {0, 699}) {
        addRunLook(ms, "od", 28, 31, Prop::FillColor, kLightBlue, kBlue, -1);
        addRunLook(ms, "od", 181, 184, Prop::FillColor, kLightBlue, kBlue, -1);
    }
    for (const auto &[ms, step] : {std::pair {700, 0}, {1400, 1}, {2800, 3}, {3500, 0}}) {
        for (int offset : {0, 17, 166, 170})
            addRunLook(ms, "od", 11 + offset, 14 + offset, Prop::FillColor, kLightBlue, kBlue, 11 + offset + step);
    }
    // Blocks next to runs belong to none and keep their colours.
    for (int ms : {0, 2800, 5000}) {
        addCheck(ms, "od", 32, Prop::FillColor, kLightBlue);
        addCheck(ms, "od", 48, Prop::FillColor, kBrick);
    }
    // Steam to the dryer is back at its first block after 16 ticks.
    addRunLook(800, "od", 151, 165, Prop::FillColor, kSalmon, kRed, 151);
    // The rake: phase 0 at 1 s (the start look), phase 1 at 2 s, end-on at 3 s, full length
    // with the right half light at 5 s, and phase 0 again at 9 s.
    for (const auto &[ms, phase] : {std::pair {0, 0}, {1000, 0}, {1999, 0}, {2000, 1}, {3000, 2}, {5000, 4}, {7000, 6}, {9000, 0}}) {
        for (int i = 0; i < 5; ++i) {
            const Arm part = kRakePhases[size_t(phase)][size_t(i)];
            addCheck(ms, "kaku", i, Prop::Visible, part == Arm::Off ? kHidden : kShown);
            if (part == Arm::Light || part == Arm::Dark)
                addCheck(ms, "kaku", i, Prop::FillColor, part == Arm::Light ? kLightGrey : kGrey);
        }
        addCheck(ms, "kaku", 2, Prop::FillColor, kVeryLightGrey); // never written
    }
}

void TestSteppers::timeline()
{
    QFETCH(int, ms);
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(int, property);
    QFETCH(quint32, expected);

    const Plant &plant = plantAt(ms);
    const std::optional<quint32> actual = valueOf(plant.sheet, array, index, Prop(property));
    QVERIFY2(actual, "the element lacks that property");
    QCOMPARE(hex(*actual), hex(expected));
}

// Every stepping clock, tick by tick for two cycles: after each tick exactly one element (of
// each run) is lit, at the step its counter gives, and the counter holds the ticks so far.
void TestSteppers::stepsInOrder_data()
{
    QTest::addColumn<int>("probe");
    for (size_t i = 0; i < probes().size(); ++i)
        QTest::newRow(qPrintable(probes()[i].timer)) << int(i);
}

void TestSteppers::stepsInOrder()
{
    QFETCH(int, probe);
    const Probe &watch = probes()[size_t(probe)];

    Plant plant;
    for (int tick = 1; tick <= 2 * watch.steps + 1; ++tick) {
        plant.runTo(watch.first + (tick - 1) * watch.period);
        QCOMPARE(watch.shown(plant.sheet), watch.looksLike((tick - 1) % watch.steps));
        QCOMPARE(counterOf(plant, watch.timer).value(), tick);
        // Nothing moves until the next tick (of either clock of the pair).
        plant.runTo(watch.first + (tick - 1) * watch.period + (watch.takesTurns ? 300 : watch.period) - 1);
        QCOMPARE(watch.shown(plant.sheet), watch.looksLike((tick - 1) % watch.steps));
    }
}

// A late tick moves the highlight by one step, however long the thread was busy, and the next
// tick comes one period later.
void TestSteppers::stallMovesOneStep_data()
{
    QTest::addColumn<int>("probe");
    for (size_t i = 0; i < probes().size(); ++i) {
        // The pair ticks in turn: a stall lets only the running one of the two tick.
        if (!probes()[i].takesTurns)
            QTest::newRow(qPrintable(probes()[i].timer)) << int(i);
    }
}

void TestSteppers::stallMovesOneStep()
{
    QFETCH(int, probe);
    const Probe &watch = probes()[size_t(probe)];

    Plant plant;
    plant.runTo(2 * watch.period); // two ticks: past every start look
    const int ticks = counterOf(plant, watch.timer).value();
    QCOMPARE(ticks, 2);
    QCOMPARE(watch.shown(plant.sheet), watch.looksLike(1));

    plant.clock.stall(7 * watch.period + 13);
    QCOMPARE(counterOf(plant, watch.timer).value(), 3);
    QCOMPARE(watch.shown(plant.sheet), watch.looksLike(2 % watch.steps));

    plant.clock.advance(watch.period - 1);
    QCOMPARE(watch.shown(plant.sheet), watch.looksLike(2 % watch.steps));
    plant.clock.advance(1);
    QCOMPARE(watch.shown(plant.sheet), watch.looksLike(3 % watch.steps));
}

// A counter started just below its wrap runs through it without a jump: the steps shown go
// on in order and the counter goes back to small numbers instead of overflowing.
void TestSteppers::counterWrapKeepsSequence_data()
{
    stepsInOrder_data();
}

void TestSteppers::counterWrapKeepsSequence()
{
    QFETCH(int, probe);
    const Probe &watch = probes()[size_t(probe)];

    Plant plant;
    StepCounter &counter = counterOf(plant, watch.timer);
    QCOMPARE(counter.wrap() % watch.steps, 0);
    QVERIFY(counter.wrap() > std::numeric_limits<std::int32_t>::max() - watch.steps);

    const std::int64_t start = std::int64_t(counter.wrap()) - 3;
    counter.setValue(std::int32_t(start));
    for (int tick = 0; tick < watch.steps + 6; ++tick) {
        plant.runTo(watch.first + tick * watch.period);
        // The step is that of the counter had it counted on without a wrap.
        QCOMPARE(watch.shown(plant.sheet), watch.looksLike(int((start + tick) % watch.steps)));
        QCOMPARE(std::int64_t(counter.value()), (start + tick + 1) % counter.wrap());
    }
}

// The mixer-shaft pair: after every tick exactly one of the two runs, they take turns every
// 300 ms, and each counter moves once every 600 ms.
void TestSteppers::pairTakesTurns()
{
    Plant plant;
    Timer &skakuT2 = plant.sheet.skakuT2();
    Timer &skakuT3 = plant.sheet.skakuT3();
    for (int ms = 0; ms <= 4200; ms += 50) {
        plant.runTo(ms);
        const int turns = ms / 300; // ticks of the pair so far
        QVERIFY2(skakuT2.enabled() != skakuT3.enabled(), qPrintable(QStringLiteral("at %1 ms").arg(ms)));
        QCOMPARE(skakuT2.enabled(), turns % 2 == 0);
        QCOMPARE(counterOf(plant, QStringLiteral("skakuT2")).value(), (turns + 1) / 2);
        QCOMPARE(counterOf(plant, QStringLiteral("skakuT3")).value(), turns / 2);
        QCOMPARE(shaftStepShown(plant.sheet), turns == 0 ? 0 : ((turns - 1) / 2) % 3);
    }
}

// The steam: 30 ticks down the pipe with every bubble hidden, then 5 with exactly one red
// bubble shown and the whole pipe salmon; a bubble once shown stays red.
void TestSteppers::steamBubbles()
{
    Plant plant;
    std::array<bool, 5> everShown {};
    for (int tick = 1; tick <= 80; ++tick) {
        plant.runTo(tick * 50);
        const int step = (tick - 1) % 35;
        QCOMPARE(steamStepShown(plant.sheet), step);
        if (step >= 30)
            everShown[size_t(step - 30)] = true;
        for (int i = 0; i < 5; ++i) {
            const quint32 fill = valueOf(plant.sheet, "od", 136 + i, Prop::FillColor);
            QCOMPARE(hex(fill), hex(everShown[size_t(i)] ? kRed : kSalmon));
        }
    }
}

// What a repaint sees: the state when a handler has finished. At every repaint each run shows
// exactly one lit element (none of them ever drawn all in the base value), and the area handed
// to the repaint covers every stepped element that changed since the last one.
void TestSteppers::repaintSeesOnlyFinishedTicks()
{
    Plant plant;
    std::vector<Watched> watched = watchSteppedElements(plant.sheet);
    for (Watched &item : watched)
        refresh(item);

    int repaints = 0;
    QStringList failures;
    plant.sheet.setRepaintCallback([&](const QRegion &region) {
        ++repaints;
        const std::int64_t now = plant.clock.now();
        for (const Probe &watch : probes()) {
            // Before its first tick a run may show its start look.
            if (counterOf(plant, watch.timer).value() > 0 && watch.shown(plant.sheet) < 0)
                failures << QStringLiteral("%1 ms: %2 shows no single highlight").arg(now).arg(watch.timer);
        }
        for (Watched &item : watched) {
            const QRect box = item.element->pixelBox();
            if (refresh(item) && region.intersected(box) != QRegion(box))
                failures << QStringLiteral("%1 ms: %2(%3) changed outside the repaint").arg(now).arg(item.element->name()).arg(item.element->index());
        }
    });
    plant.runTo(10000);

    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QLatin1Char('\n'))));
    // daT alone moves its light plate every 30 ms.
    QVERIFY(repaints >= 10000 / 30);
}

QTEST_MAIN(TestSteppers)
#include "tst_steppers.moc"
