// The clock contract, in virtual time: first tick one interval after switching on, switching on
// a running clock keeps its period, switching off stops it at once, missed ticks are dropped;
// and how the program's real-time clocks keep it while waking only once a frame.

#include "testsupport.h"
#include "window/layoutrow.h"

#include <QTest>

using namespace tarnim;
using namespace tarnim::test;

namespace {

/// Real time as the program's clock service sees it, moved on by the test: the schedule is
/// woken whenever it asks to be, and the times it woke at are kept.
struct SteppedRealTime final : TimerService {
    void start(Timer &timer) override { beats.start(timer, real); }
    void stop(Timer &timer) override { beats.stop(timer); }
    std::int64_t now() const { return beats.now(); }

    /// Lets real time run to `until`, waking the schedule each time it asks.
    void runTo(std::int64_t until)
    {
        for (auto wake = beats.wakeTime(); wake && *wake <= until; wake = beats.wakeTime())
            wakeAt(*wake);
        real = until;
    }
    void wakeAt(std::int64_t at)
    {
        real = at;
        wakes.push_back(at);
        beats.wake(at);
    }

    BeatSchedule beats { 50 };
    std::int64_t real = 0;
    std::vector<std::int64_t> wakes;
};

/// Three clocks of a small window of our own, each recording when it ticks.
template <typename Service>
struct ClocksOn {
    ClocksOn()
        : sheet(clock, pictures, Layout { { rows }, order })
    {
        for (Timer *timer : sheet.timers())
            timer->setHandler([this, timer] { ticks.emplace_back(timer->name(), clock.now()); });
    }

    std::vector<std::pair<QString, std::int64_t>> ticksOf(const QString &name) const
    {
        std::vector<std::pair<QString, std::int64_t>> result;
        for (const auto &tick : ticks)
            if (tick.first == name)
                result.push_back(tick);
        return result;
    }
    std::vector<std::int64_t> timesOf(const QString &name) const
    {
        std::vector<std::int64_t> times;
        for (const auto &tick : ticksOf(name))
            times.push_back(tick.second);
        return times;
    }

    static constexpr Row rows[] = {
        TimerRow { .name = "daT", .interval = 30 },
        TimerRow { .name = "odT3", .interval = 200 },
        TimerRow { .name = "suiT1", .interval = 500, .enabled = false },
    };
    static constexpr OrderEntry order[] = { { "daT" }, { "odT3" }, { "suiT1" } };
    Service clock;
    PictureStore pictures;
    FlowSheet sheet;
    std::vector<std::pair<QString, std::int64_t>> ticks;
};

using Clocks = ClocksOn<VirtualTimerService>;
using Times = std::vector<std::int64_t>;

} // namespace

class TestTimers : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    // Clocks enabled in the table tick first one interval after the window opens; a clock
    // switched off in the table does not tick until switched on.
    void firstTickAfterOneInterval()
    {
        Clocks c;
        c.sheet.startTimers();
        c.clock.advanceTo(29);
        QVERIFY(c.ticks.empty());
        c.clock.advanceTo(400);
        QCOMPARE(c.timesOf("daT").front(), 30);
        QCOMPARE(c.timesOf("odT3"), (Times { 200, 400 }));
        QVERIFY(c.timesOf("suiT1").empty());

        c.sheet.suiT1().setEnabled(true); // at 400
        c.clock.advanceTo(1400);
        QCOMPARE(c.timesOf("suiT1"), (Times { 900, 1400 }));
    }

    // Switching on a running clock keeps its rhythm.
    void enablingAnEnabledClockKeepsItsPeriod()
    {
        Clocks c;
        c.sheet.startTimers();
        c.clock.advanceTo(150);
        c.sheet.odT3().setEnabled(true);
        c.clock.advanceTo(180);
        c.sheet.odT3().setEnabled(true);
        c.clock.advanceTo(400);
        QCOMPARE(c.timesOf("odT3"), (Times { 200, 400 }));
    }

    // Switching off stops a clock at once, even a tick that fell due at the same moment.
    void disablingStopsATickAlreadyDue()
    {
        Clocks c;
        c.sheet.startTimers();
        // daT and odT3 both fall due at 600; daT, started first, runs first and stops odT3.
        c.sheet.daT().setHandler([&] {
            if (c.clock.now() == 600)
                c.sheet.odT3().setEnabled(false);
        });
        c.clock.advanceTo(1000);
        QCOMPARE(c.timesOf("odT3"), (Times { 200, 400 }));

        // A handler that stops its own clock gets no further tick; switched on again, the
        // clock starts a new period.
        c.sheet.odT3().setHandler([&] {
            c.ticks.emplace_back(QStringLiteral("odT3"), c.clock.now());
            c.sheet.odT3().setEnabled(false);
        });
        c.sheet.odT3().setEnabled(true); // at 1000
        c.clock.advanceTo(2000);
        QCOMPARE(c.timesOf("odT3"), (Times { 200, 400, 1200 }));
    }

    // After the thread was busy, each clock ticks once and goes on one interval later.
    void missedTicksAreDropped()
    {
        Clocks c;
        c.sheet.startTimers();
        c.clock.advanceTo(100);
        c.clock.stall(1000); // to 1100: odT3 missed 200 .. 1000
        QCOMPARE(c.timesOf("odT3"), (Times { 1100 }));
        QCOMPARE(c.timesOf("daT").size(), size_t(3 + 1));
        c.clock.advanceTo(1500);
        QCOMPARE(c.timesOf("odT3"), (Times { 1100, 1300, 1500 }));
    }

    // In the program the clocks wake once a frame (50 ms), not at every tick: a tick that falls
    // due between two frames is held to the next and delivered there, never before it falls
    // due, in the same order and at the same times as on the exact time line.
    void realTimeTicksComeInFrames()
    {
        ClocksOn<SteppedRealTime> real;
        real.clock.real = 1000; // the window opens
        real.sheet.startTimers();
        real.clock.runTo(1400);
        QCOMPARE(real.clock.wakes, (Times { 1052, 1102, 1152, 1202, 1252, 1302, 1352 }));

        Clocks exact;
        exact.sheet.startTimers();
        exact.clock.advanceTo(350);
        for (auto &[name, time] : exact.ticks)
            time += 1000;
        QCOMPARE(real.ticks, exact.ticks);

        // A clock started a millisecond after a frame's beat still ticks in that frame.
        real.clock.real = 1401;
        real.sheet.suiT1().setEnabled(true);
        real.clock.runTo(1902);
        QCOMPARE(real.timesOf("suiT1"), (Times { 1901 }));
        QCOMPARE(real.clock.wakes.back(), 1902);
    }

    // Woken more than a frame late (the thread was busy), each clock ticks once, and the frames
    // go on from then.
    void realTimeAfterABusyThread()
    {
        ClocksOn<SteppedRealTime> c;
        c.clock.real = 1000;
        c.sheet.startTimers();
        c.clock.runTo(1100);
        c.clock.wakeAt(2100);
        QCOMPARE(c.timesOf("daT"), (Times { 1030, 2100 }));
        QCOMPARE(c.timesOf("odT3"), (Times { 2100 }));
        c.clock.runTo(2302);
        QCOMPARE(c.clock.wakes, (Times { 1052, 2100, 2152, 2202, 2252, 2302 }));
        QCOMPARE(c.timesOf("odT3"), (Times { 2100, 2300 }));
    }

    // When the window goes, its clocks go with it: no tick reaches a handler afterwards.
    void noTickAfterTheWindowCloses()
    {
        VirtualTimerService clock;
        PictureStore pictures;
        int ticks = 0;
        {
            FlowSheet sheet(clock, pictures, Layout { { Clocks::rows }, Clocks::order });
            sheet.daT().setHandler([&] { ++ticks; });
            sheet.startTimers();
            clock.advanceTo(60);
        }
        QCOMPARE(ticks, 2);
        clock.advanceTo(1000);
        QCOMPARE(ticks, 2);
    }

    // The real program's clocks run from the window's opening: 36 of them.
    void realClocksAtStart()
    {
        Plant plant;
        int running = 0;
        for (const Timer *timer : plant.sheet.timers())
            running += timer->enabled() ? 1 : 0;
        QCOMPARE(running, 36);
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
