// The clock contract, in virtual time: first tick one interval after switching on, switching on
// a running clock keeps its period, switching off stops it at once, missed ticks are dropped.

#include "testsupport.h"
#include "window/layoutrow.h"

#include <QTest>

using namespace tarnim;
using namespace tarnim::test;

namespace {

/// Three clocks of a small window of our own, each recording when it ticks.
struct Clocks {
    Clocks()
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
    VirtualTimerService clock;
    PictureStore pictures;
    FlowSheet sheet;
    std::vector<std::pair<QString, std::int64_t>> ticks;
};

using Times = std::vector<std::int64_t>;

} // namespace

class TestTimers : public QObject {
    Q_OBJECT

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
