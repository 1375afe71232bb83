// The clock contract, in virtual time: first tick one interval after switching on, switching on
// a running clock keeps its period, switching off stops it at once, missed ticks are dropped;
// and the program's real-time clocks, which deliver each tick at its own millisecond.

#include "testsupport.h"
#include "sheet/layout/layoutrow.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <span>

using namespace tarnim;
using namespace tarnim::test;

namespace {

/// Three clocks of a small window of our own, each recording when it ticks.
template <typename Service>
struct ClocksOn {
    ClocksOn()
        : sheet(clock, pictures, Layout { rows, {}, {} })
    {
        for (Timer *timer : sheet.timers())
            timer->setHandler([this, timer] { ticks.emplace_back(timer->name(), clock.now()); });
    }
    explicit ClocksOn(std::span<const TimerRow> table)
        : sheet(clock, pictures, Layout { table, {}, {} })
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

    static constexpr TimerRow rows[] = {
        { .name = "daT", .clock = &FlowSheet::daT, .interval = 30 },
        { .name = "odT3", .clock = &FlowSheet::odT3, .interval = 200 },
        { .name = "suiT1", .clock = &FlowSheet::suiT1, .interval = 500, .enabled = false },
    };
    Service clock;
    PictureStore pictures;
    FlowSheet sheet;
    std::vector<std::pair<QString, std::int64_t>> ticks;
};

using Clocks = ClocksOn<VirtualTimerService>;

/// Clocks of the rhythms the plant runs at, and one switched on later.
constexpr TimerRow kRhythms[] = {
    { .name = "daT", .clock = &FlowSheet::daT, .interval = 30 },
    { .name = "nouT", .clock = &FlowSheet::nouT, .interval = 50 },
    { .name = "odT12", .clock = &FlowSheet::odT12, .interval = 100 },
    { .name = "jiaT", .clock = &FlowSheet::jiaT, .interval = 500 },
    { .name = "hanT1", .clock = &FlowSheet::hanT1, .interval = 50, .enabled = false },
};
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

    // Clocks due in the same millisecond tick in the order of their rows, whatever order they
    // were switched on in.
    void tiesRunInTableOrder()
    {
        Clocks c;
        c.sheet.suiT1().setEnabled(true);
        c.sheet.startTimers(); // daT and odT3 after suiT1
        c.clock.advanceTo(3000);
        const std::vector<std::pair<QString, std::int64_t>> expected {
            { QStringLiteral("daT"), 3000 }, { QStringLiteral("odT3"), 3000 }, { QStringLiteral("suiT1"), 3000 }
        };
        QCOMPARE(std::vector(c.ticks.end() - 3, c.ticks.end()), expected);
    }

    // Switching off stops a clock at once, even a tick that fell due at the same moment.
    void disablingStopsATickAlreadyDue()
    {
        Clocks c;
        c.sheet.startTimers();
        // daT and odT3 both fall due at 600; daT, the first row, runs first and stops odT3.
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

    // In the program each tick reaches its handler at its own millisecond: the service wakes
    // exactly when the next tick falls due, for clocks started together and for one started at
    // an odd moment, and delivers the same ticks in the same order as the exact time line.
    void realTimeTicksAtTheirOwnMillisecond()
    {
        ClocksOn<SteppedRealTime> real(kRhythms);
        real.clock.real = 1000; // the window opens
        real.sheet.startTimers();
        real.clock.runTo(1007);
        real.sheet.hanT1().setEnabled(true);
        real.clock.runTo(3000);

        ClocksOn<VirtualTimerService> exact(kRhythms);
        exact.sheet.startTimers();
        exact.clock.advanceTo(7);
        exact.sheet.hanT1().setEnabled(true);
        exact.clock.advanceTo(2000);
        std::set<std::int64_t> dueTimes;
        for (auto &[name, time] : exact.ticks) {
            time += 1000;
            dueTimes.insert(time);
        }
        QCOMPARE(real.ticks, exact.ticks);
        QCOMPARE(real.clock.wakes, Times(dueTimes.begin(), dueTimes.end()));

        QCOMPARE(real.timesOf("daT").front(), 1030);
        QCOMPARE(real.timesOf("jiaT"), (Times { 1500, 2000, 2500, 3000 }));
        QCOMPARE(real.timesOf("hanT1").front(), 1057);
        QCOMPARE(real.timesOf("hanT1").back(), 2957);
        // Ticks of one millisecond run in the order of the clocks' rows.
        const auto at2500 = std::find_if(real.ticks.begin(), real.ticks.end(), [](const auto &tick) { return tick.second == 2500; });
        QCOMPARE(at2500->first, QStringLiteral("daT"));
        QCOMPARE((at2500 + 1)->first, QStringLiteral("nouT"));
        QCOMPARE((at2500 + 2)->first, QStringLiteral("odT12"));
        QCOMPARE((at2500 + 3)->first, QStringLiteral("jiaT"));
    }

    // A wake that comes a little late delivers the tick then, and the clock keeps its rhythm;
    // a wake more than a period late delivers the clock's tick once, and it goes on one
    // interval after the wake.
    void realTimeLateWakes()
    {
        ClocksOn<SteppedRealTime> late(kRhythms);
        late.clock.real = 1000;
        late.clock.lateness = 3;
        late.sheet.startTimers();
        late.clock.runTo(1400);
        QCOMPARE(late.timesOf("daT"), (Times { 1033, 1063, 1093, 1123, 1153, 1183, 1213, 1243, 1273, 1303, 1333, 1363, 1393 }));
        QCOMPARE(late.timesOf("odT12"), (Times { 1103, 1203, 1303 }));

        ClocksOn<SteppedRealTime> busy(kRhythms);
        busy.clock.real = 1000;
        busy.sheet.startTimers();
        busy.clock.runTo(1030);
        busy.clock.wakeAt(1100); // daT missed 1060 and 1090, nouT 1050; odT12 falls due now
        QCOMPARE(busy.timesOf("daT"), (Times { 1030, 1100 }));
        QCOMPARE(busy.timesOf("nouT"), (Times { 1100 }));
        QCOMPARE(busy.timesOf("odT12"), (Times { 1100 }));
        busy.clock.runTo(1200);
        QCOMPARE(busy.timesOf("daT"), (Times { 1030, 1100, 1130, 1160, 1190 }));
        QCOMPARE(busy.timesOf("nouT"), (Times { 1100, 1150, 1200 }));
        QCOMPARE(busy.timesOf("odT12"), (Times { 1100, 1200 }));
    }

    // The service asks to be woken only when the time of the next tick changes: a handler that
    // switches clocks on and off during a wake leaves the asking to the end of the wake, and a
    // wake that comes early asks again for the tick still to come.
    void realTimeArmsOncePerChange()
    {
        ClocksOn<SteppedRealTime> c(kRhythms);
        c.sheet.startTimers();
        QCOMPARE(c.clock.arms, 1);
        c.sheet.daT().setHandler([&] {
            c.sheet.hanT1().setEnabled(!c.sheet.hanT1().enabled());
            c.sheet.hanT1().setEnabled(!c.sheet.hanT1().enabled());
        });
        c.clock.runTo(30);
        QCOMPARE(c.clock.arms, 2); // 30, then the wake asked for 50
        c.clock.wakeAt(40); // woken early: nothing is due yet
        QCOMPARE(c.clock.arms, 3);
        QCOMPARE(c.clock.wakeTime(), std::optional<std::int64_t>(50));
    }

    // A handler that asks the schedule to run on delivers nothing from inside its tick; the
    // outer run goes on as before.
    void noTicksInsideATick()
    {
        Clocks c;
        c.sheet.startTimers();
        c.sheet.odT3().setHandler([&] {
            c.ticks.emplace_back(QStringLiteral("odT3"), c.clock.now());
            c.clock.advanceTo(c.clock.now() + 1000);
        });
        c.clock.advanceTo(400);
        QCOMPARE(c.timesOf("odT3"), (Times { 200, 400 }));
        QCOMPARE(c.timesOf("daT").size(), size_t(13));
    }

    // When the window goes, its clocks go with it: no tick reaches a handler afterwards.
    void noTickAfterTheWindowCloses()
    {
        VirtualTimerService clock;
        PictureStore pictures;
        int ticks = 0;
        {
            FlowSheet sheet(clock, pictures, Layout { Clocks::rows, {}, {} });
            sheet.daT().setHandler([&] { ++ticks; });
            sheet.startTimers();
            clock.advanceTo(60);
        }
        QCOMPARE(ticks, 2);
        clock.advanceTo(1000);
        QCOMPARE(ticks, 2);
    }

    // A handler that starts a clock in a wake where another clock missed whole periods starts
    // it at the time of its own tick. daT and odT12 both fall due at 300, but the wake comes at
    // 340: daT missed a period and ticks at the wake, odT12 ticks at its own 300 and starts
    // hanT1, whose ticks fall due at 350, 400, 450.
    void clockStartedInALateWakeKeepsItsPlace()
    {
        static constexpr TimerRow rows[] = {
            { .name = "daT", .clock = &FlowSheet::daT, .interval = 30 },
            { .name = "odT12", .clock = &FlowSheet::odT12, .interval = 100 },
            { .name = "hanT1", .clock = &FlowSheet::hanT1, .interval = 50, .enabled = false },
        };
        ClocksOn<SteppedRealTime> c(rows);
        c.sheet.odT12().setHandler([&] {
            c.ticks.emplace_back(QStringLiteral("odT12"), c.clock.now());
            if (c.timesOf("odT12").size() == 3)
                c.sheet.hanT1().setEnabled(true);
        });
        c.sheet.startTimers();
        c.clock.runTo(290);
        c.clock.wakeAt(340);
        QCOMPARE(c.timesOf("daT").back(), 340);
        QCOMPARE(c.timesOf("odT12"), (Times { 100, 200, 340 }));
        c.clock.runTo(450);
        QCOMPARE(c.timesOf("hanT1"), (Times { 350, 400, 450 }));
        QCOMPARE(c.timesOf("daT"), (Times { 30, 60, 90, 120, 150, 180, 210, 240, 270, 340, 370, 400, 430 }));
    }

    // The program after late wakes keeps its time line. On time to 870 ms, then woken at 970:
    // daT missed a period, but skakuT2, due at 900, hands the mixer shaft over at its own time,
    // so the pair changes hands at 1200, 1500 and 1800, as after a wake on time. After the
    // thread was busy from 4980 to 6980, hanT2, due at 5000, sets the upper trucks off at 5000:
    // they missed their first steps and move at the wake.
    void programKeepsItsTimeLineAfterLateWakes()
    {
        PlantOn<SteppedRealTime> shaft;
        Times handovers;
        bool lowerHalf = shaft.sheet.skakuT2().enabled();
        shaft.clock.setAfterWake([&] {
            if (shaft.sheet.skakuT2().enabled() != lowerHalf) {
                lowerHalf = !lowerHalf;
                handovers.push_back(shaft.clock.real);
            }
        });
        shaft.clock.runTo(870);
        shaft.clock.wakeAt(970);
        shaft.clock.runTo(2000);
        QCOMPARE(handovers, (Times { 300, 600, 970, 1200, 1500, 1800 }));

        PlantOn<SteppedRealTime> trucks;
        Frame &truck = trucks.sheet.hanF(1);
        trucks.clock.runTo(4980);
        QCOMPARE_EQ(truck.left(), 1020.f);
        trucks.clock.wakeAt(6980);
        QCOMPARE_EQ(truck.left(), 1010.f);
        trucks.clock.runTo(7030);
        QCOMPARE_EQ(truck.left(), 1000.f);
    }

    // When the window opens, every clock of the program runs but the four that wait for a
    // handler, and each ticks first one interval later.
    void programClocksAtStart()
    {
        Plant plant;
        const std::set<QString> waiting { "suiT1", "suiT2", "skakuT3", "hanT1" };
        std::map<QString, std::int64_t> firstTicks;
        for (Timer *timer : plant.sheet.timers())
            timer->setHandler([&, timer] { firstTicks.try_emplace(timer->name(), plant.clock.now()); });
        plant.runTo(5000);
        for (const Timer *timer : plant.sheet.timers()) {
            const auto first = firstTicks.find(timer->name());
            if (waiting.contains(timer->name()))
                QVERIFY2(first == firstTicks.end(), qPrintable(timer->name() + " ticked before a handler started it"));
            else
                QVERIFY2(first != firstTicks.end() && first->second == timer->interval(),
                         qPrintable(timer->name() + " did not tick first one interval after the window opened"));
        }
        QCOMPARE(firstTicks.size(), size_t(36));
    }
};

QTEST_MAIN(TestTimers)
#include "tst_timers.moc"
