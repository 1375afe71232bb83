// Drawing and repaint, on small tables of our own: figures, fills and borders, lines, labels,
// frames, the stacking order, and repainting exactly what a handler changed.

#include "testsupport.h"
#include "window/framepacer.h"
#include "window/layoutrow.h"
#include "window/textlayout.h"

#include <QPainter>
#include <QTest>

using namespace tarnim;
using namespace tarnim::test;

namespace {

constexpr Color kRed = 0x000000FF;
constexpr Color kBlue = 0x00FF0000;
constexpr Color kGreen = 0x0000FF00;
constexpr Color kBlack = 0x00000000;

/// A window built from `rows`, stacked in the order given (first on top).
struct Fixture {
    explicit Fixture(std::vector<Row> rows)
        : m_rows(std::move(rows))
    {
        for (const Row &row : m_rows) {
            std::visit([&](const auto &r) {
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TimerRow>)
                    m_order.push_back({ r.name });
                else
                    m_order.push_back({ r.name, r.index });
            },
                row);
        }
        sheet = std::make_unique<FlowSheet>(clock, pictures, Layout { { m_rows }, m_order });
    }

    QImage render() const { return renderSheet(*sheet); }

    std::vector<Row> m_rows;
    std::vector<OrderEntry> m_order;
    VirtualTimerService clock;
    PictureStore pictures;
    std::unique_ptr<FlowSheet> sheet;
};

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void pixels_data()
    {
        QTest::addColumn<std::vector<Row>>("rows");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<quint32>("expected");

        // A circle in a tall box takes the width as its diameter and is centred: 195 twips
        // across at pixels 188..201 × 94..107.
        const std::vector<Row> circle = { ShapeRow { .name = "od", .index = 0, .left = 2820, .top = 1380, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = kRed, .borderStyle = 0 } };
        QTest::newRow("circle centre") << circle << QPoint(194, 100) << quint32(kRed);
        QTest::newRow("circle leaves the box's top empty") << circle << QPoint(194, 92) << quint32(kPink);
        QTest::newRow("circle leaves the box's bottom empty") << circle << QPoint(194, 108) << quint32(kPink);
        QTest::newRow("circle reaches its top") << circle << QPoint(194, 94) << quint32(kRed);

        // A transparent shape draws no fill, whatever colour it stores.
        const std::vector<Row> transparent = { ShapeRow { .name = "od", .index = 0, .left = 300, .top = 300, .width = 600, .height = 600, .fillColor = kBlue, .borderWidth = 2 } };
        QTest::newRow("transparent inside") << transparent << QPoint(40, 40) << quint32(kPink);
        // The border is centred on the outline: 2 px at 19..20 on the left edge (x 20).
        QTest::newRow("border outside half") << transparent << QPoint(19, 40) << quint32(kBlack);
        QTest::newRow("border inside half") << transparent << QPoint(20, 40) << quint32(kBlack);
        QTest::newRow("inside the border") << transparent << QPoint(21, 40) << quint32(kPink);
        QTest::newRow("right border") << transparent << QPoint(60, 40) << quint32(kBlack);
        QTest::newRow("past the right border") << transparent << QPoint(61, 40) << quint32(kPink);

        // A solid shape without a colour of its own is black.
        const std::vector<Row> solid = { ShapeRow { .name = "bw", .index = 3, .left = 300, .top = 300, .width = 300, .height = 300, .fillStyle = 0, .borderStyle = 0 } };
        QTest::newRow("default fill is black") << solid << QPoint(25, 25) << quint32(kBlack);

        // A border is drawn over the fill; without a border the stored border colour is unseen.
        const std::vector<Row> bordered = { ShapeRow { .name = "od", .index = 0, .left = 300, .top = 300, .width = 600, .height = 600, .fillStyle = 0, .fillColor = kGreen, .borderColor = kRed, .borderWidth = 4 } };
        QTest::newRow("border over fill") << bordered << QPoint(21, 40) << quint32(kRed);
        QTest::newRow("fill inside a wide border") << bordered << QPoint(22, 40) << quint32(kGreen);
        const std::vector<Row> borderless = { ShapeRow { .name = "od", .index = 0, .left = 300, .top = 300, .width = 600, .height = 600, .fillStyle = 0, .fillColor = kGreen, .borderStyle = 0, .borderColor = kRed, .borderWidth = 4 } };
        QTest::newRow("no border, no border colour") << borderless << QPoint(20, 40) << quint32(kGreen);

        // The first row lies on top where two overlap.
        const std::vector<Row> stacked = {
            ShapeRow { .name = "od", .index = 0, .left = 300, .top = 300, .width = 300, .height = 300, .fillStyle = 0, .fillColor = kRed, .borderStyle = 0 },
            ShapeRow { .name = "od", .index = 1, .left = 450, .top = 300, .width = 300, .height = 300, .fillStyle = 0, .fillColor = kBlue, .borderStyle = 0 },
        };
        QTest::newRow("first row on top") << stacked << QPoint(35, 25) << quint32(kRed);
        QTest::newRow("second row where alone") << stacked << QPoint(45, 25) << quint32(kBlue);

        // Two pipe lines that meet end to end close their corner (square caps).
        const std::vector<Row> corner = {
            LineRow { .name = "kan", .index = 0, .x1 = 600, .y1 = 600, .x2 = 1500, .y2 = 600, .borderWidth = 2 },
            LineRow { .name = "kan", .index = 1, .x1 = 600, .y1 = 600, .x2 = 600, .y2 = 1500, .borderWidth = 2 },
        };
        QTest::newRow("line corner closed") << corner << QPoint(39, 39) << quint32(kBlack);
        QTest::newRow("line body") << corner << QPoint(70, 39) << quint32(kBlack);
        QTest::newRow("line is 2 px") << corner << QPoint(70, 41) << quint32(kPink);
        const std::vector<Row> wide = { LineRow { .name = "tisa", .index = 8, .x1 = 600, .y1 = 600, .x2 = 1500, .y2 = 600, .borderColor = kRed, .borderWidth = 6 } };
        QTest::newRow("6 px line top") << wide << QPoint(70, 37) << quint32(kRed);
        QTest::newRow("6 px line bottom") << wide << QPoint(70, 42) << quint32(kRed);
        QTest::newRow("6 px line no further") << wide << QPoint(70, 43) << quint32(kPink);

        // A frame is an opaque pink surface above everything, its parts clipped to it.
        const std::vector<Row> truck = {
            ShapeRow { .name = "od", .index = 0, .left = 0, .top = 0, .width = 3000, .height = 3000, .fillStyle = 0, .fillColor = kBlue, .borderStyle = 0 },
            FrameRow { .name = "hanF", .index = 0, .left = 600, .top = 600, .width = 900, .height = 600, .backColor = kPink, .borderStyle = 0 },
            ShapeRow { .name = "han", .index = 0, .frame = 0, .left = 600, .top = 0, .width = 900, .height = 300, .fillStyle = 0, .fillColor = kRed, .borderStyle = 0 },
        };
        QTest::newRow("frame hides what lies beneath") << truck << QPoint(45, 75) << quint32(kPink);
        QTest::newRow("frame's part, placed in the frame") << truck << QPoint(85, 45) << quint32(kRed);
        QTest::newRow("part clipped at the frame's edge") << truck << QPoint(101, 45) << quint32(kBlue);
    }

    // The drawing rules, pixel by pixel.
    void pixels()
    {
        QFETCH(std::vector<Row>, rows);
        QFETCH(QPoint, pixel);
        QFETCH(quint32, expected);
        Fixture fixture(rows);
        const QImage image = fixture.render();
        QCOMPARE(QString::number(pixelBgr(image, pixel.x(), pixel.y()), 16), QString::number(expected, 16));
    }

    // A frame moved past the left edge is drawn clipped there, with its parts.
    void frameBeyondTheLeftEdge()
    {
        Fixture fixture({
            FrameRow { .name = "hanF", .index = 1, .left = 1020, .top = 1320, .width = 1335, .height = 735, .backColor = kPink, .borderStyle = 0 },
            ShapeRow { .name = "han", .index = 7, .frame = 1, .left = 360, .top = 420, .width = 735, .height = 135, .fillStyle = 0, .fillColor = kGreen },
        });
        fixture.sheet->hanF(1).setLeft(-200);
        const QImage image = fixture.render();
        // The chassis spans x -200 + 360 .. + 1095 twips (pixels 11..59), y 1740..1875 (116..124).
        QCOMPARE(pixelBgr(image, 30, 120), quint32(kGreen));
        QCOMPARE(pixelBgr(image, 5, 120), quint32(kPink));
    }

    // A label paints no background and draws its underline in the text colour.
    void labelLook()
    {
        Fixture fixture({
            ShapeRow { .name = "od", .index = 0, .left = 0, .top = 0, .width = 3000, .height = 3000, .fillStyle = 0, .fillColor = kGreen, .borderStyle = 0 },
            LabelRow { .name = "hp", .caption = "homepage", .left = 300, .top = 300, .width = 1125, .height = 240, .font = LabelFont { .points = 12, .italic = true, .underline = true }, .foreColor = 0x00FFFF00, .backStyle = 0, .autoSize = true },
        });
        // Reorder: the label must lie on top of the green block, so build it first.
        std::swap(fixture.m_rows[0], fixture.m_rows[1]);
        fixture.m_order = { { "hp" }, { "od", 0 } };
        fixture.sheet = std::make_unique<FlowSheet>(fixture.clock, fixture.pictures, Layout { { fixture.m_rows }, fixture.m_order });
        const QImage image = fixture.render();
        const QRect box = fixture.sheet->hp().pixelBox();
        int cyan = 0, other = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const quint32 c = pixelBgr(image, x, y);
                if (c == 0x00FFFF00)
                    ++cyan;
                else if (c != kGreen)
                    ++other; // antialiased edges
            }
        }
        QVERIFY(cyan > 40);
        // Between the letters the green beneath shows: no background was painted.
        QVERIFY(pixelBgr(image, box.left() + 1, box.top() + 1) == kGreen);
        // The underline: a row under the text that is cyan most of the way across.
        int bestRow = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            int run = 0;
            for (int x = box.left(); x <= box.right(); ++x)
                run += pixelBgr(image, x, y) == 0x00FFFF00 ? 1 : 0;
            bestRow = std::max(bestRow, run);
        }
        QVERIFY2(bestRow > box.width() * 3 / 4, qPrintable(QString::number(bestRow)));
    }

    void lineBreaking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one character a line") << QStringLiteral("２系") << 13 << QStringList { QStringLiteral("２"), QStringLiteral("系") };
        QTest::newRow("half-width run kept whole") << QStringLiteral("約70,000m3／日") << 40
                                                   << QStringList { QStringLiteral("約"), QStringLiteral("70,000m3"), QStringLiteral("／日") };
        QTest::newRow("break at a space") << QStringLiteral("ab cd") << 20 << QStringList { QStringLiteral("ab"), QStringLiteral("cd") };
        QTest::newRow("fits on one line") << QStringLiteral("第一沈砂池") << 200 << QStringList { QStringLiteral("第一沈砂池") };
    }

    // Lines break before or after any full-width character and at a space, never inside a
    // half-width run.
    void lineBreaking()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        Font font;
        font.points = 9.75f;
        QCOMPARE(breakLines(text, toQFont(font), width), lines);
    }

    // Lines stand one font size apart, and what falls below the box is clipped.
    void linePitchAndClipping()
    {
        Fixture fixture({ LabelRow { .name = "n", .index = 9, .caption = "２系", .left = 300, .top = 300, .width = 195, .height = 435, .font = LabelFont { .points = 9.75f }, .backStyle = 0 } });
        const Label &label = fixture.sheet->n(9);
        QCOMPARE(label.textLayout().lines().size(), 2);
        QCOMPARE(label.textLayout().pitch(), 13);
        const QImage image = fixture.render();
        auto inkInRows = [&](int top, int bottom) {
            int ink = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 20; x < 33; ++x)
                    ink += pixelBgr(image, x, y) != kPink ? 1 : 0;
            return ink;
        };
        QVERIFY(inkInRows(20, 33) > 5); // "２"
        QVERIFY(inkInRows(33, 46) > 5); // "系"
        QCOMPARE(inkInRows(49, 60), 0); // below the 29-px box nothing is drawn
    }

    // A write records the element's box; a write of the same value records nothing; and one
    // handler's writes reach the repaint together.
    void damage()
    {
        Fixture fixture({
            ShapeRow { .name = "od", .index = 0, .left = 300, .top = 300, .width = 300, .height = 300, .fillStyle = 0, .fillColor = kRed, .borderStyle = 0 },
            ShapeRow { .name = "od", .index = 1, .left = 1500, .top = 300, .width = 300, .height = 300, .fillStyle = 0, .fillColor = kRed, .borderStyle = 0 },
            TimerRow { .name = "odT3", .interval = 200 },
        });
        FlowSheet &sheet = *fixture.sheet;
        std::vector<QRegion> repaints;
        sheet.setRepaintCallback([&](const QRegion &area) { repaints.push_back(area); });

        sheet.runHandler([&] { sheet.od(0).setFillColor(kRed); });
        QVERIFY(repaints.empty());

        sheet.runHandler([&] {
            sheet.od(0).setFillColor(kBlue);
            sheet.od(1).setFillColor(kBlue);
            sheet.od(0).setFillColor(kGreen);
        });
        QCOMPARE(int(repaints.size()), 1);
        QCOMPARE(repaints[0], QRegion(QRect(20, 20, 20, 20)) + QRegion(QRect(100, 20, 20, 20)));

        // Hiding repaints the box; recolouring a hidden shape repaints nothing.
        repaints.clear();
        sheet.runHandler([&] { sheet.od(0).setVisible(false); });
        sheet.runHandler([&] { sheet.od(0).setFillColor(kRed); });
        QCOMPARE(int(repaints.size()), 1);

        // A move repaints where it was and where it is now.
        repaints.clear();
        sheet.runHandler([&] { sheet.od(1).setLeft(3000); });
        QCOMPARE(repaints.at(0), QRegion(QRect(100, 20, 20, 20)) + QRegion(QRect(200, 20, 20, 20)));
    }

    // The boxes of a frame, merged, cover exactly their union, in the toolkit's own banded form:
    // equal to the region the toolkit builds box by box, rectangle for rectangle.
    void damageRegionIsTheUnionOfItsBoxes_data()
    {
        QTest::addColumn<std::vector<QRect>>("boxes");
        QTest::newRow("none") << std::vector<QRect> {};
        QTest::newRow("one") << std::vector<QRect> { QRect(5, 5, 10, 10) };
        QTest::newRow("twice the same") << std::vector<QRect> { QRect(5, 5, 10, 10), QRect(5, 5, 10, 10) };
        QTest::newRow("one inside another") << std::vector<QRect> { QRect(0, 0, 30, 30), QRect(10, 10, 5, 5) };
        QTest::newRow("side by side") << std::vector<QRect> { QRect(0, 0, 10, 10), QRect(10, 0, 10, 10) };
        QTest::newRow("one above another") << std::vector<QRect> { QRect(0, 0, 10, 10), QRect(0, 10, 10, 10) };
        QTest::newRow("a gap between rows") << std::vector<QRect> { QRect(0, 0, 10, 10), QRect(0, 12, 10, 10) };
        QTest::newRow("a cross") << std::vector<QRect> { QRect(10, 0, 10, 40), QRect(0, 10, 40, 10) };
        QTest::newRow("steps") << std::vector<QRect> { QRect(0, 0, 20, 10), QRect(10, 5, 20, 10), QRect(20, 10, 20, 10) };
        // Frames as the animation makes them: dozens of small boxes, many overlapping.
        for (int seed = 1; seed <= 40; ++seed) {
            std::uint32_t state = std::uint32_t(seed) * 2654435761u;
            const auto next = [&](int below) {
                state = state * 1664525u + 1013904223u;
                return int((state >> 8) % std::uint32_t(below));
            };
            std::vector<QRect> boxes;
            for (int i = next(60); i >= 0; --i)
                boxes.emplace_back(next(300), next(200), 1 + next(90), 1 + next(50));
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(seed))) << boxes;
        }
    }
    void damageRegionIsTheUnionOfItsBoxes()
    {
        QFETCH(std::vector<QRect>, boxes);
        Damage damage;
        QRegion expected;
        for (const QRect &box : boxes) {
            damage.add(box);
            expected += box;
        }
        const QRegion region = damage.region();
        QCOMPARE(region, expected);
        QCOMPARE(std::vector<QRect>(region.begin(), region.end()), std::vector<QRect>(expected.begin(), expected.end()));
        QCOMPARE(region.boundingRect(), expected.boundingRect());
        // The joined rectangles the window paints in cover every box.
        QCOMPARE(expected - unionOf(joinedRects(damage.boxes(), kJoinWaste)), QRegion());
    }

    // Painting only the damaged area gives the same pixels as painting the whole window.
    void damagedPaintMatchesFullPaint()
    {
        StillSheet still;
        QImage image = still.render();
        QRegion changed;
        still.sheet.setRepaintCallback([&](const QRegion &area) { changed += area; });
        still.sheet.runHandler([&] {
            still.sheet.od(0).setFillColor(0x00FF8080);
            still.sheet.od(5).setFillColor(0x00FF0000);
            still.sheet.hanF(0).setLeft(3500);
            still.sheet.kan(17).setBorderColor(0x00FFFFFF);
        });
        QVERIFY(!changed.isEmpty());
        {
            QPainter painter(&image);
            paintSheet(painter, still.sheet, changed);
        }
        QCOMPARE(image, still.render());
    }

    // The window as the animation leaves it, repainted frame by frame only where handlers
    // changed it, matches a fresh paint of the whole window: the lumps and trucks that moved are
    // drawn at their new places and nothing is left where they were.
    void animatedRepaintsMatchFullPaint()
    {
        Plant plant;
        QImage image = plant.render();
        Damage changed;
        plant.sheet.setRepaintCallback([&](const Damage &area) { changed.add(area); });
        for (std::int64_t ms = 50; ms <= 16000; ms += 50) {
            plant.runTo(ms);
            {
                QPainter painter(&image);
                paintSheet(painter, plant.sheet, changed.region());
            }
            changed.clear();
            if (ms % 250 == 0)
                QVERIFY2(image == plant.render(), qPrintable(QStringLiteral("at %1 ms").arg(ms)));
        }
    }

    // Repaints come in frames of 50 ms. A frame waits until every handler of its moment has run
    // and then repaints all they changed at once; a change less than a beat after a frame waits
    // for the next beat.
    void framePacing()
    {
        std::int64_t now = 1000;
        std::vector<QRegion> repaints;
        FramePacer pacer([&](const Damage &area) { repaints.push_back(area.region()); }, [&] { return now; });
        const Damage a { QRect(0, 0, 10, 10) }, b { QRect(20, 0, 10, 10) }, c { QRect(40, 0, 10, 10) }, d { QRect(60, 0, 10, 10) };

        pacer.changed(a);
        pacer.changed(b); // the same moment
        QVERIFY(repaints.empty());
        QCOMPARE(pacer.msToFrame(), 0);
        pacer.openDueFrame(); // the clocks have run all of the moment
        QCOMPARE(repaints, std::vector<QRegion> { a.region() + b.region() });
        QCOMPARE(pacer.msToFrame(), -1);

        now += 30; // a hover: waits for the next beat
        pacer.changed(c);
        QVERIFY(pacer.msToFrame() > 15 && pacer.msToFrame() <= 20);
        pacer.openDueFrame(); // not due yet
        QCOMPARE(repaints.size(), size_t(1));
        now += 17; // the beat comes a little early: its changes join what waited
        pacer.changed(d);
        pacer.openFrame();
        QCOMPARE(repaints.back(), c.region() + d.region());
        QCOMPARE(repaints.size(), size_t(2));
        QCOMPARE(pacer.msToFrame(), -1);
    }

    // A system colour written at run time draws exactly like the default outline colour.
    void systemColourAtRunTime()
    {
        StillSheet still;
        const QImage before = still.render();
        still.sheet.kan(13).setBorderColor(0x00FFFFFF);
        still.sheet.kan(13).setBorderColor(kWindowText);
        QCOMPARE(still.render(), before);
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
