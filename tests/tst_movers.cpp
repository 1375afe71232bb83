// The movers: the two upper trucks and the bottom truck with their pauses, the dried-sludge lump
// and the two grit lumps, in virtual time; what a move repaints; and how a truck is drawn.

#include "testsupport.h"
#include "animation/movers.h"
#include "sheet/layout/layoutrow.h"
#include "sheet/textlayout.h"

#include <QList>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tarnim;
using namespace tarnim::test;

namespace {

constexpr std::int64_t kTick = 50; ///< Every mover ticks every 50 ms.

/// The sheet with only the movers bound and no clock running: a test ticks one clock by hand
/// and sees exactly what that one handler repainted.
struct MoverSheet : StillSheet {
    MoverSheet()
    {
        sheet.setRepaintCallback([this](const QRegion &area) {
            repainted += area;
            ++repaints;
        });
    }

    /// Raises one `Timer` event, switching the clock on first if it is off. What the test itself
    /// moved beforehand is not counted as repainted by the handler.
    void tick(Timer &timer)
    {
        timer.setEnabled(true);
        sheet.takeDamage();
        repainted = QRegion();
        repaints = 0;
        timer.tick();
    }

    /// Puts the grit lumps other than `moving` where no rule of the lift holds: the grit lumps
    /// tick together, and a test then sees `moving` alone move.
    void parkOtherGritLumps(int moving)
    {
        for (int lump : { 0, 1 }) {
            if (lump != moving) {
                sheet.tinsa(lump).setLeft(3300);
                sheet.tinsa(lump).setTop(900);
            }
        }
    }

    Movers movers { sheet };
    QRegion repainted;
    int repaints = 0;
};

Timer &timerNamed(FlowSheet &sheet, const QString &name)
{
    return static_cast<Timer &>(*sheet.find(name, kNoIndex));
}

/// Whether `width` columns of `a` from `ax` match those of `b` from `bx`, over rows top..bottom - 1:
/// the same truck drawn at two places.
bool sameColumns(const QImage &a, int ax, const QImage &b, int bx, int width, int top, int bottom)
{
    for (int x = 0; x < width; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (a.pixel(ax + x, y) != b.pixel(bx + x, y))
                return false;
        }
    }
    return true;
}

} // namespace

class TestMovers : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    // The upper pair: still for 5 s, drives apart, jumps back to 900 and 3100, pauses 5 s.
    void upperPair_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<float>("screenings");
        QTest::addColumn<float>("grit");
        QTest::addColumn<bool>("driving");

        QTest::newRow("still before the first pause ends") << qint64(4999) << 1020.f << 3120.f << false;
        QTest::newRow("pause over, not yet moved") << qint64(5000) << 1020.f << 3120.f << true;
        QTest::newRow("first move") << qint64(5050) << 1010.f << 3130.f << true;
        QTest::newRow("tick 122 at the limit, not reset") << qint64(11100) << -200.f << 4340.f << true;
        QTest::newRow("tick 123 jumps back") << qint64(11150) << 900.f << 3100.f << false;
        QTest::newRow("still through the pause") << qint64(16149) << 900.f << 3100.f << false;
        QTest::newRow("second pause over") << qint64(16150) << 900.f << 3100.f << true;
        QTest::newRow("second drive, first move") << qint64(16200) << 890.f << 3110.f << true;
        QTest::newRow("second drive, tick 110 at the limit") << qint64(21650) << -200.f << 4200.f << true;
        QTest::newRow("second drive, tick 111 jumps back") << qint64(21700) << 900.f << 3100.f << false;
        QTest::newRow("third drive, last tick") << qint64(32200) << -200.f << 4200.f << true;
        QTest::newRow("third jump") << qint64(32250) << 900.f << 3100.f << false;
    }
    void upperPair()
    {
        QFETCH(qint64, ms);
        QFETCH(float, screenings);
        QFETCH(float, grit);
        QFETCH(bool, driving);

        Plant plant;
        plant.runTo(ms);
        QCOMPARE_EQ(plant.sheet.hanF(1).left(), screenings);
        QCOMPARE_EQ(plant.sheet.hanF(0).left(), grit);
        QCOMPARE(plant.sheet.hanT1().enabled(), driving);
        QCOMPARE(plant.sheet.hanT2().enabled(), !driving);
    }

    // The bottom truck drives at once; the first pause clock at 5 s leaves it driving.
    void bottomTruck_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<float>("left");
        QTest::addColumn<bool>("driving");
        QTest::addColumn<bool>("pauseClock");

        QTest::newRow("moves at the first tick") << qint64(50) << 12310.f << true << true;
        QTest::newRow("tick 99") << qint64(4950) << 13290.f << true << true;
        QTest::newRow("5 s: tick 100 and the pause clock") << qint64(5000) << 13300.f << true << false;
        QTest::newRow("keeps its rhythm after 5 s") << qint64(5050) << 13310.f << true << false;
        QTest::newRow("tick 258 on the eave, not reset") << qint64(12900) << 14880.f << true << false;
        QTest::newRow("tick 259 jumps back") << qint64(12950) << 12300.f << false << true;
        QTest::newRow("still through the pause") << qint64(17949) << 12300.f << false << true;
        QTest::newRow("pause over, not yet moved") << qint64(17950) << 12300.f << true << false;
        QTest::newRow("second drive, first move") << qint64(18000) << 12310.f << true << false;
        QTest::newRow("second drive, tick 258") << qint64(30850) << 14880.f << true << false;
        QTest::newRow("second drive, tick 259 jumps back") << qint64(30900) << 12300.f << false << true;
    }
    void bottomTruck()
    {
        QFETCH(qint64, ms);
        QFETCH(float, left);
        QFETCH(bool, driving);
        QFETCH(bool, pauseClock);

        Plant plant;
        plant.runTo(ms);
        QCOMPARE_EQ(plant.sheet.hanF(2).left(), left);
        QCOMPARE(plant.sheet.hanT3().enabled(), driving);
        QCOMPARE(plant.sheet.hanT4().enabled(), pauseClock);
    }

    // Seen after every handler for 50 s: no truck is ever shown past its limit, the upper pair
    // moves as one, each cycle has exactly one clock running, and the jumps come on time.
    void trucksAsEveryRepaintShowsThem()
    {
        Plant plant;
        FlowSheet &sheet = plant.sheet;
        float lowestScreenings = 1e9f, highestScreenings = -1e9f, highestGrit = -1e9f, lowestGrit = 1e9f;
        float highestBottom = -1e9f;
        float previousScreenings = sheet.hanF(1).left(), previousBottom = sheet.hanF(2).left();
        QList<qint64> upperJumps, bottomJumps;
        QList<float> pairSums;
        bool bothUpperClocks = false, bothBottomClocksAfterStart = false;

        sheet.setRepaintCallback([&](const QRegion &) {
            const float screenings = sheet.hanF(1).left();
            const float grit = sheet.hanF(0).left();
            const float bottom = sheet.hanF(2).left();
            lowestScreenings = std::min(lowestScreenings, screenings);
            highestScreenings = std::max(highestScreenings, screenings);
            lowestGrit = std::min(lowestGrit, grit);
            highestGrit = std::max(highestGrit, grit);
            highestBottom = std::max(highestBottom, bottom);
            if (screenings > previousScreenings)
                upperJumps.append(plant.clock.now());
            if (bottom < previousBottom)
                bottomJumps.append(plant.clock.now());
            previousScreenings = screenings;
            previousBottom = bottom;
            // The two move in the same tick by the same step, so their sum only changes at a jump.
            if (!pairSums.contains(grit + screenings))
                pairSums.append(grit + screenings);
            bothUpperClocks |= sheet.hanT1().enabled() == sheet.hanT2().enabled();
            if (plant.clock.now() > 5000)
                bothBottomClocksAfterStart |= sheet.hanT3().enabled() == sheet.hanT4().enabled();
        });
        plant.runTo(50000);

        QCOMPARE_EQ(lowestScreenings, -200.f);
        QCOMPARE_EQ(highestScreenings, 1020.f);
        QCOMPARE_EQ(lowestGrit, 3100.f);
        QCOMPARE_EQ(highestGrit, 4340.f);
        QCOMPARE_EQ(highestBottom, 14880.f);
        QCOMPARE(upperJumps, (QList<qint64> { 11150, 21700, 32250, 42800 }));
        QCOMPARE(bottomJumps, (QList<qint64> { 12950, 30900, 48850 }));
        QCOMPARE(pairSums, (QList<float> { 4140.f, 4000.f }));
        QVERIFY(!bothUpperClocks);
        QVERIFY(!bothBottomClocksAfterStart);
    }

    // The lumps after the first tick, at the end of each stretch of a first and a later lap,
    // and on their back ticks.
    void lumps_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("lump");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");

        // The dried-sludge lump: along the outlet leg, down the drop, back to the dryer.
        QTest::newRow("sludge: first tick") << 1 << 3 << 12607.f << 7320.f;
        QTest::newRow("sludge: along, first lap") << 41 << 3 << 12887.f << 7320.f;
        QTest::newRow("sludge: first step down") << 42 << 3 << 12887.f << 7327.f;
        QTest::newRow("sludge: down, first lap") << 110 << 3 << 12887.f << 7803.f;
        QTest::newRow("sludge: back on tick 111") << 111 << 3 << 12615.f << 7320.f;
        QTest::newRow("sludge: second lap starts") << 112 << 3 << 12622.f << 7320.f;
        QTest::newRow("sludge: along, later lap") << 150 << 3 << 12888.f << 7320.f;
        QTest::newRow("sludge: down, later lap") << 219 << 3 << 12888.f << 7803.f;
        QTest::newRow("sludge: back on tick 220") << 220 << 3 << 12615.f << 7320.f;
        QTest::newRow("sludge: back on tick 329") << 329 << 3 << 12615.f << 7320.f;

        // The lower grit lump: up the shaft, along the top, down into the chute, back.
        QTest::newRow("grit 0: first tick") << 1 << 0 << 2820.f << 2590.f;
        QTest::newRow("grit 0: up, first lap") << 41 << 0 << 2820.f << 590.f;
        QTest::newRow("grit 0: along, first lap") << 57 << 0 << 3620.f << 590.f;
        QTest::newRow("grit 0: down, first lap") << 68 << 0 << 3620.f << 1140.f;
        QTest::newRow("grit 0: back on tick 69") << 69 << 0 << 2820.f << 2625.f;
        QTest::newRow("grit 0: up, later lap") << 110 << 0 << 2820.f << 575.f;
        QTest::newRow("grit 0: along, later lap") << 126 << 0 << 3620.f << 575.f;
        QTest::newRow("grit 0: down, later lap") << 138 << 0 << 3620.f << 1175.f;
        QTest::newRow("grit 0: back on tick 139") << 139 << 0 << 2820.f << 2625.f;
        QTest::newRow("grit 0: back on tick 209") << 209 << 0 << 2820.f << 2625.f;

        // The upper grit lump starts on the back threshold; going up is tested first.
        QTest::newRow("grit 1: first tick goes up") << 1 << 1 << 2820.f << 1090.f;
        QTest::newRow("grit 1: up, first lap") << 11 << 1 << 2820.f << 590.f;
        QTest::newRow("grit 1: along, first lap") << 27 << 1 << 3620.f << 590.f;
        QTest::newRow("grit 1: down, first lap") << 38 << 1 << 3620.f << 1140.f;
        QTest::newRow("grit 1: back on tick 39") << 39 << 1 << 2820.f << 2625.f;
        QTest::newRow("grit 1: down, later lap") << 108 << 1 << 3620.f << 1175.f;
        QTest::newRow("grit 1: back on tick 109") << 109 << 1 << 2820.f << 2625.f;
        QTest::newRow("grit 1: back on tick 179") << 179 << 1 << 2820.f << 2625.f;
    }
    void lumps()
    {
        QFETCH(int, tick);
        QFETCH(int, lump);
        QFETCH(float, left);
        QFETCH(float, top);

        Plant plant;
        plant.runTo(kTick * tick);
        QCOMPARE_EQ(plant.sheet.tinsa(lump).left(), left);
        QCOMPARE_EQ(plant.sheet.tinsa(lump).top(), top);
    }

    // Over 20 s the lumps go back exactly on their back ticks, and the resting lump never moves.
    void lumpBackTicks()
    {
        Plant plant;
        FlowSheet &sheet = plant.sheet;
        QList<qint64> backs[4];
        float previous[4] = { sheet.tinsa(0).left(), sheet.tinsa(1).left(), 0, sheet.tinsa(3).left() };
        sheet.setRepaintCallback([&](const QRegion &) {
            for (int lump : { 0, 1, 3 }) {
                const float left = sheet.tinsa(lump).left();
                if (left < previous[lump])
                    backs[lump].append(plant.clock.now() / kTick);
                previous[lump] = left;
            }
        });
        plant.runTo(20000);

        QCOMPARE(backs[0], (QList<qint64> { 69, 139, 209, 279, 349 }));
        QCOMPARE(backs[1], (QList<qint64> { 39, 109, 179, 249, 319, 389 }));
        QCOMPARE(backs[3], (QList<qint64> { 111, 220, 329 }));
        QCOMPARE_EQ(sheet.tinsa(2).left(), 12900.f);
        QCOMPARE_EQ(sheet.tinsa(2).top(), 7800.f);
    }

    // A grit lump where no rule holds stays put, repaints nothing, and the other lump still moves.
    void gritLumpWhereNoRuleHolds_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");

        QTest::newRow("right of the shaft, just under the top") << 3000.f << 601.f;
        QTest::newRow("middle of the gap") << 3300.f << 900.f;
        QTest::newRow("left of the down leg, just above the grit") << 3599.f << 1139.f;
    }
    void gritLumpWhereNoRuleHolds()
    {
        QFETCH(float, left);
        QFETCH(float, top);

        MoverSheet still;
        Shape &stuck = still.sheet.tinsa(0);
        Shape &moving = still.sheet.tinsa(1);
        stuck.setLeft(left);
        stuck.setTop(top);
        const QRect stuckBox = stuck.pixelBox();

        for (int tick = 0; tick < 3; ++tick)
            still.tick(still.sheet.odT1());
        QCOMPARE_EQ(stuck.left(), left);
        QCOMPARE_EQ(stuck.top(), top);
        QCOMPARE_EQ(moving.top(), 1140.f - 3 * 50.f);
        QVERIFY(!still.repainted.intersects(stuckBox));
    }

    // A grit lump on the very edge of a rule's area follows that rule; just past the edge it
    // would follow another rule or none (gritLumpWhereNoRuleHolds). Each edge is a line of the
    // lift: the shaft's right side tisa(3).X2, its top tisa(2).Y1, the down leg tisa(4).X1 and
    // the grit's surface tisa(8).Y1.
    void gritLumpOnTheEdgeOfARule_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");

        QTest::newRow("in the shaft, just left of its right side: up") << QPointF(2999, 601) << QPointF(2999, 551);
        QTest::newRow("on the top line, right of the shaft: along") << QPointF(3000, 600) << QPointF(3050, 600);
        QTest::newRow("on the down leg's left side: down") << QPointF(3600, 700) << QPointF(3600, 750);
        QTest::newRow("in the down leg, just above the grit: down") << QPointF(3620, 1139) << QPointF(3620, 1189);
        QTest::newRow("on the grit's surface: back") << QPointF(3620, 1140) << QPointF(2820, 2625);
    }
    void gritLumpOnTheEdgeOfARule()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);

        MoverSheet still;
        Shape &lump = still.sheet.tinsa(0);
        lump.setLeft(float(from.x()));
        lump.setTop(float(from.y()));
        still.parkOtherGritLumps(0);
        still.tick(still.sheet.odT1());
        QCOMPARE_EQ(lump.left(), float(to.x()));
        QCOMPARE_EQ(lump.top(), float(to.y()));
    }

    // A step below a pixel is kept exactly and painting rounds only the sum: the sludge lump
    // moves 7 px in 15 ticks, and its drawn left edge follows.
    void subPixelStepsAddUp()
    {
        MoverSheet still;
        Shape &lump = still.sheet.tinsa(3);
        const int row = lump.pixelBox().center().y();
        const auto drawnLeftEdge = [&] {
            const QImage image = still.render();
            for (int x = 835; x < 870; ++x) {
                if (pixelBgr(image, x, row) == 0x00404040)
                    return x;
            }
            return -1;
        };
        const int startEdge = drawnLeftEdge();
        QCOMPARE_EQ(lump.pixelBox().left(), 840);

        for (int tick = 1; tick <= 15; ++tick) {
            still.tick(still.sheet.odT20());
            QCOMPARE_EQ(lump.left(), 12600.f + 7.f * tick);
            QCOMPARE_EQ(lump.pixelBox().left(), toPixels(12600.f + 7.f * tick));
        }
        QCOMPARE_EQ(lump.pixelBox().left(), 847);
        QCOMPARE(drawnLeftEdge(), startEdge + 7);
    }

    // Limits and restart places come from the shapes they belong to, read at the tick: one of
    // them is moved before the tick.
    void readsShapesAtTheTick_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("lump");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<float>("value");
        QTest::addColumn<QPointF>("to");

        QTest::newRow("the resting lump raised to the moving one: the drop is already over")
            << "odT20" << 3 << QPointF(12887, 7320) << "tinsa" << 2 << "Top" << 7320.f << QPointF(12615, 7320);
        QTest::newRow("the dryer moved: the lump restarts on its new right edge")
            << "odT20" << 3 << QPointF(12887, 7803) << "ike" << 48 << "Left" << 11000.f << QPointF(12035, 7320);
        QTest::newRow("the grit on the chamber floor raised: a returning lump sits on its new top")
            << "odT1" << 1 << QPointF(3620, 1175) << "tin" << 2 << "Top" << 2700.f << QPointF(2820, 2505);
    }
    void readsShapesAtTheTick()
    {
        QFETCH(QString, timer);
        QFETCH(int, lump);
        QFETCH(QPointF, from);
        QFETCH(QString, shape);
        QFETCH(int, index);
        QFETCH(QString, attribute);
        QFETCH(float, value);
        QFETCH(QPointF, to);

        MoverSheet still;
        Shape &moving = still.sheet.tinsa(lump);
        moving.setLeft(float(from.x()));
        moving.setTop(float(from.y()));
        still.parkOtherGritLumps(lump);
        auto &moved = static_cast<Shape &>(*still.sheet.find(shape, index));
        if (attribute == QLatin1String("Left"))
            moved.setLeft(value);
        else
            moved.setTop(value);
        still.tick(timerNamed(still.sheet, timer));
        QCOMPARE_EQ(moving.left(), float(to.x()));
        QCOMPARE_EQ(moving.top(), float(to.y()));
    }

    // A move repaints the box the element leaves and the box it enters, nothing more.
    void moveRepaintsOldAndNewBox_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QStringList>("moved");
        QTest::addColumn<QList<int>>("indices");

        QTest::newRow("sludge lump") << "odT20" << QStringList { "tinsa" } << QList<int> { 3 };
        QTest::newRow("grit lumps") << "odT1" << QStringList { "tinsa", "tinsa" } << QList<int> { 0, 1 };
    }
    void moveRepaintsOldAndNewBox()
    {
        QFETCH(QString, timer);
        QFETCH(QStringList, moved);
        QFETCH(QList<int>, indices);

        MoverSheet still;
        const auto boxes = [&] {
            QRegion region;
            for (qsizetype i = 0; i < moved.size(); ++i)
                region += still.sheet.find(moved[i], indices[i])->pixelBox();
            return region;
        };
        // Several ticks, so that sub-pixel steps that change no pixel edge are among them.
        for (int tick = 0; tick < 5; ++tick) {
            const QRegion before = boxes();
            still.tick(timerNamed(still.sheet, timer));
            QCOMPARE(still.repaints, 1);
            QCOMPARE(still.repainted, before + boxes());
        }
    }

    // The back rules write in their order (the sludge lump Top then Left, a grit lump Left then
    // Top): the repainted area holds the box of the place in between, not the other corner.
    void backRulesWriteInOrder_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("lump");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("back");
        QTest::addColumn<QPointF>("between");
        QTest::addColumn<QPointF>("otherCorner");

        QTest::newRow("sludge lump, Top then Left") << "odT20" << 3 << QPointF(12888, 7803) << QPointF(12615, 7320)
                                                    << QPointF(12888, 7320) << QPointF(12615, 7803);
        QTest::newRow("grit lump, Left then Top") << "odT1" << 0 << QPointF(3620, 1175) << QPointF(2820, 2625)
                                                  << QPointF(2820, 1175) << QPointF(3620, 2625);
    }
    void backRulesWriteInOrder()
    {
        QFETCH(QString, timer);
        QFETCH(int, lump);
        QFETCH(QPointF, from);
        QFETCH(QPointF, back);
        QFETCH(QPointF, between);
        QFETCH(QPointF, otherCorner);

        MoverSheet still;
        Shape &moving = still.sheet.tinsa(lump);
        moving.setLeft(float(from.x()));
        moving.setTop(float(from.y()));
        still.parkOtherGritLumps(lump);
        still.tick(timerNamed(still.sheet, timer));
        QCOMPARE_EQ(moving.left(), float(back.x()));
        QCOMPARE_EQ(moving.top(), float(back.y()));
        const auto boxAt = [&](QPointF corner) { return pixelRect(float(corner.x()), float(corner.y()), moving.width(), moving.height()); };
        QVERIFY(still.repainted.contains(boxAt(between)));
        QVERIFY(!still.repainted.intersects(boxAt(otherCorner)));
    }

    // A truck is one rigid picture: a move within the same pixel repaints nothing, and a move
    // to the next pixel repaints the box it leaves and the box it enters; the window repainted
    // there alone shows the truck at its new place exactly.
    void truckMoveRepaintsWhatChanged_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QList<int>>("trucks");
        QTest::newRow("upper pair") << "hanT1" << QList<int> { 0, 1 };
        QTest::newRow("bottom truck") << "hanT3" << QList<int> { 2 };
    }
    void truckMoveRepaintsWhatChanged()
    {
        QFETCH(QString, timer);
        QFETCH(QList<int>, trucks);

        MoverSheet still;
        const auto boxes = [&] {
            QRegion region;
            for (int truck : trucks)
                region += still.sheet.hanF(truck).pixelBox();
            return region;
        };
        QImage image = still.render();
        int moves = 0, stills = 0;
        for (int tick = 0; tick < 12; ++tick) {
            const QRegion before = boxes();
            still.tick(timerNamed(still.sheet, timer));
            const QRegion after = boxes();
            if (after == before) {
                QCOMPARE(still.repaints, 0);
                ++stills;
                continue;
            }
            ++moves;
            QCOMPARE(still.repaints, 1);
            QCOMPARE(still.repainted, before + after);
            {
                QPainter painter(&image);
                paintSheet(painter, still.sheet, still.repainted);
            }
            QVERIFY2(image == still.render(), qPrintable(QStringLiteral("after tick %1").arg(tick)));
        }
        QVERIFY(moves > 0 && stills > 0);
    }

    // A jump repaints both the place left and the restart place, so no truck is left behind.
    void jumpRepaintsBothPlaces()
    {
        MoverSheet still;
        Frame &screenings = still.sheet.hanF(1);
        Frame &grit = still.sheet.hanF(0);
        screenings.setLeft(-200);
        grit.setLeft(4200);
        const QRegion before = QRegion(screenings.pixelBox()) + grit.pixelBox();
        still.tick(still.sheet.hanT1());
        QCOMPARE_EQ(screenings.left(), 900.f);
        QCOMPARE_EQ(grit.left(), 3100.f);
        QCOMPARE(still.repaints, 1);
        const QRegion after = QRegion(screenings.pixelBox()) + grit.pixelBox();
        QCOMPARE(still.repainted.intersected(before + after), before + after);
        QVERIFY(!still.sheet.hanT1().enabled());
        QVERIFY(still.sheet.hanT2().enabled());
    }

    // A truck hides what lies under it: the grit truck over the rising main looks exactly as it
    // does at its start place, where it covers nothing.
    void truckHidesWhatLiesUnder()
    {
        MoverSheet still;
        Frame &truck = still.sheet.hanF(0);
        const QRect home = truck.pixelBox();
        const QImage atHome = still.render();
        // The rising main shows light blue while the truck stands elsewhere.
        const QPoint risingMain = still.sheet.od(7).pixelBox().center();
        QCOMPARE(pixelBgr(atHome, risingMain.x(), risingMain.y()), 0x00FF8080u);

        truck.setLeft(3120 + 80 * kTwipsPerPixel); // 80 pixels right, over od(6..8)
        const QRect moved = truck.pixelBox();
        QCOMPARE(moved, home.translated(80, 0));
        QVERIFY(moved.contains(risingMain));
        const QImage over = still.render();

        QVERIFY(sameColumns(over, moved.left(), atHome, home.left(), home.width(), home.top(), home.bottom() + 1));
        for (int x = moved.left(); x <= moved.right(); ++x) {
            for (int y = moved.top(); y <= moved.bottom(); ++y)
                QVERIFY2(pixelBgr(over, x, y) != 0x00FF8080u, qPrintable(QString("rising main shows at %1,%2").arg(x).arg(y)));
        }
    }

    // The screenings truck at its lowest place is cut off at the window's left edge.
    void truckClippedAtLeftEdge()
    {
        MoverSheet still;
        Frame &truck = still.sheet.hanF(1);
        // 1015 lies 81 pixels right of -200 and covers nothing, like the start place.
        truck.setLeft(1015);
        const QRect whole = truck.pixelBox();
        const QImage reference = still.render();
        truck.setLeft(-200);
        const QRect cut = truck.pixelBox();
        QCOMPARE(cut, whole.translated(-81, 0));
        const QImage image = still.render();

        // What shows of it is its right part, pixel for pixel: window column x shows what column
        // x + 81 showed before.
        QVERIFY(cut.left() < 0);
        QVERIFY(sameColumns(image, 0, reference, 81, cut.right() + 1, cut.top(), cut.bottom() + 1));
        // At x 0 the cab shows, teal.
        const int cabRow = cut.top() + 20;
        QCOMPARE(pixelBgr(image, 0, cabRow), 0x00C0C000u);
        QCOMPARE(pixelBgr(reference, 81, cabRow), 0x00C0C000u);
    }
};

QTEST_MAIN(TestMovers)
#include "tst_movers.moc"
