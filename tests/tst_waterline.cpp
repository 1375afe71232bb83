// The water line as the window opens: its pumps, pipes, tanks and trucks where they stand, the
// look of every run of highlights before any clock ticks, and what lies above what where
// elements overlap. The values the movers read from it are checked by what the movers do, in
// tst_movers.

#include "testsupport.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace tarnim;
using namespace tarnim::test;
using namespace tarnim::test::colours;

namespace {

/// The colours met walking from `from` one pixel at a time in direction (dx, dy), each run of
/// equal pixels given once.
QList<quint32> colourRuns(const QImage &image, QPoint from, int dx, int dy, int steps)
{
    QList<quint32> runs;
    for (int i = 0; i < steps; ++i) {
        const quint32 colour = pixelBgr(image, from.x() + i * dx, from.y() + i * dy);
        if (runs.isEmpty() || runs.last() != colour)
            runs.append(colour);
    }
    return runs;
}

/// The box of a shape in twips.
QRectF twipBox(const Shape &shape)
{
    return QRectF(shape.left(), shape.top(), shape.width(), shape.height());
}

QList<int> span(int first, int last)
{
    QList<int> indices;
    for (int i = first; i <= last; ++i)
        indices.append(i);
    return indices;
}

} // namespace

class TestWaterLine : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase();

    void pumpsAreConcentricWithTheInnerCircleOnTop_data();
    void pumpsAreConcentricWithTheInnerCircleOnTop();
    void pipeBlocksLieBetweenTheirLines_data();
    void pipeBlocksLieBetweenTheirLines();
    void neighbouringPipeBlocksOverlap_data();
    void neighbouringPipeBlocksOverlap();
    void overlapsDrawTheUpperElement_data();
    void overlapsDrawTheUpperElement();
    void onlyTheUpperGritLumpPassesOverThePump_data();
    void onlyTheUpperGritLumpPassesOverThePump();
    void dischargePipeEndsUnderThePhotograph();

    void runsStartWithTheirStartLook_data();
    void runsStartWithTheirStartLook();
    void finalScraperTopRunStartsBlackNotWindowText();

    void truckPartsStackInTheirOwnOrder_data();
    void truckPartsStackInTheirOwnOrder();
    void truckPartsSitInTheirFrames_data();
    void truckPartsSitInTheirFrames();
    void trucksCoverNothingAtTheirStartPlaces_data();
    void trucksCoverNothingAtTheirStartPlaces();

private:
    StillSheet m_still;
    QImage m_image;
};

void TestWaterLine::initTestCase()
{
    m_image = m_still.render();
    QCOMPARE(m_image.size(), QSize(kClientWidth, kClientHeight));
}

// A pump is two filled circles with one centre: the inner one (earlier row, diameter 195) over
// the outer one (diameter 315), so from the centre outwards every direction meets the inner
// colour, a border, a ring of the outer colour and the outer border. In the reverse order the
// outer disc would hide the inner one; off-centre circles give rings of unequal width.
void TestWaterLine::pumpsAreConcentricWithTheInnerCircleOnTop_data()
{
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("outer");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<quint32>("innerColour");
    QTest::addColumn<quint32>("outerColour");

    QTest::newRow("grit lift pump po(0)/po(1)") << 0 << 1 << QPointF(2917.5, 1507.5) << kLightBlue << kPaleBlue;
    QTest::newRow("sewage pump po(2)/po(3)") << 2 << 3 << QPointF(3457.5, 2827.5) << kMagenta << kViolet;
}

void TestWaterLine::pumpsAreConcentricWithTheInnerCircleOnTop()
{
    QFETCH(int, inner);
    QFETCH(int, outer);
    QFETCH(QPointF, centre);
    QFETCH(quint32, innerColour);
    QFETCH(quint32, outerColour);

    const FlowSheet &sheet = m_still.sheet;
    for (const auto &[index, diameter] : { std::pair { inner, 195.0f }, std::pair { outer, 315.0f } }) {
        const Shape &circle = sheet.po(index);
        QCOMPARE(circle.figure(), Figure::Circle);
        QCOMPARE(std::min(circle.width(), circle.height()), diameter);
        QCOMPARE(QPointF(circle.left() + circle.width() / 2, circle.top() + circle.height() / 2), centre);
    }

    const QPoint middle = pixelOf(centre.x(), centre.y());
    QCOMPARE(hex(pixelBgr(m_image, middle.x(), middle.y())), hex(innerColour));

    const quint32 outline = drawnAs(kWindowText);
    const QList<quint32> expected { innerColour, outline, outerColour, outline };
    const int dirs[4][2] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };
    QList<int> reach; // pixels from the centre to the outer border, per direction
    for (const auto &dir : dirs) {
        const QList<quint32> runs = colourRuns(m_image, middle, dir[0], dir[1], 16);
        QStringList shown;
        for (quint32 colour : runs)
            shown << hex(colour);
        QVERIFY2(runs.mid(0, 4) == expected,
            qPrintable(QStringLiteral("direction (%1, %2): %3").arg(dir[0]).arg(dir[1]).arg(shown.join(' '))));
        int step = 0;
        for (int changes = 0; changes < 3; ++step) {
            if (pixelBgr(m_image, middle.x() + (step + 1) * dir[0], middle.y() + (step + 1) * dir[1])
                != pixelBgr(m_image, middle.x() + step * dir[0], middle.y() + step * dir[1]))
                ++changes;
        }
        reach.append(step);
    }
    // The outer ring ends as far from the centre on each side; the centre pixel may lie half a
    // pixel off the middle, so the two sides may differ by one.
    QVERIFY2(std::abs(reach[0] - reach[1]) <= 1 && std::abs(reach[2] - reach[3]) <= 1,
        qPrintable(QStringLiteral("outer border at right %1, left %2, down %3, up %4").arg(reach[0]).arg(reach[1]).arg(reach[2]).arg(reach[3])));
}

// A pipe is a run of blocks 195 twips across that begin on the first line, with the second line
// 180 twips further on, so each line lies along one edge of the blocks. One row per straight
// stretch. A block at a bend belongs to both stretches; of its two lines in each, only the outer
// one, which runs on to the outer corner, lies alongside it.
void TestWaterLine::pipeBlocksLieBetweenTheirLines_data()
{
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("bend"); // the block at a bend, or -1

    QTest::newRow("upper inflow") << span(11, 14) << "p" << 0 << 1 << false << -1;
    QTest::newRow("lower inflow") << span(177, 180) << "p" << 2 << 3 << false << -1;
    QTest::newRow("rising main, lower run") << span(0, 3) << "kan" << 0 << 1 << false << -1;
    QTest::newRow("rising main, rising run") << span(4, 8) << "kan" << 2 << 3 << true << -1;
    QTest::newRow("rising main, top run") << span(9, 10) << "kan" << 4 << 5 << false << -1;
    QTest::newRow("from the final settling tank, down") << span(181, 182) << "kan" << 111 << 112 << true << 182;
    QTest::newRow("from the final settling tank, left") << span(182, 184) << "kan" << 109 << 110 << false << 182;
    QTest::newRow("to the primary settling tank") << span(16, 18) << "kan" << 6 << 7 << false << -1;
    QTest::newRow("to the aeration tank") << span(19, 21) << "kan" << 8 << 9 << false << -1;
    QTest::newRow("to the final settling tank") << span(22, 24) << "kan" << 24 << 23 << false << -1;
    QTest::newRow("to the chlorine mixing tank") << span(25, 27) << "kan" << 22 << 21 << false << -1;
    QTest::newRow("discharge") << span(28, 32) << "kan" << 29 << 30 << false << -1;
}

void TestWaterLine::pipeBlocksLieBetweenTheirLines()
{
    QFETCH(QList<int>, blocks);
    QFETCH(QString, lines);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, vertical);
    QFETCH(int, bend);

    const FlowSheet &sheet = m_still.sheet;
    const auto &array = lines == QLatin1String("p") ? sheet.p : sheet.kan;
    const Line &a = array(first);
    const Line &b = array(second);
    // Both lines run along the pipe.
    if (vertical) {
        QCOMPARE(a.x1(), a.x2());
        QCOMPARE(b.x1(), b.x2());
    } else {
        QCOMPARE(a.y1(), a.y2());
        QCOMPARE(b.y1(), b.y2());
    }
    const float edge = vertical ? a.x1() : a.y1();
    QCOMPARE((vertical ? b.x1() : b.y1()) - edge, 180.0f);
    const auto along = [vertical](const Line &line) {
        return std::pair { std::min(vertical ? line.y1() : line.x1(), vertical ? line.y2() : line.x2()),
            std::max(vertical ? line.y1() : line.x1(), vertical ? line.y2() : line.x2()) };
    };

    for (int index : blocks) {
        const Shape &block = sheet.od(index);
        const QString name = nameOf("od", index);
        QCOMPARE(vertical ? block.left() : block.top(), edge);
        QCOMPARE(vertical ? block.width() : block.height(), 195.0f);
        // Each block lies alongside both lines (a block at a bend alongside its outer line only).
        const float from = vertical ? block.top() : block.left();
        const float to = from + (vertical ? block.height() : block.width());
        int alongside = 0;
        for (const Line *line : { &a, &b }) {
            const auto [lo, hi] = along(*line);
            alongside += from < hi && to > lo ? 1 : 0;
        }
        QVERIFY2(alongside == (index == bend ? 1 : 2), qPrintable(QStringLiteral("%1 lies along %2 of its lines").arg(name).arg(alongside)));
    }
}

// Along a pipe, and round its bends, each block overlaps the next by one pixel (15 twips); the
// overlap is the full 195 twips across. The only wider overlap is od(23)/od(24), 75 twips.
void TestWaterLine::neighbouringPipeBlocksOverlap_data()
{
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<int>("wideAfter"); // the block followed by a 75-twip overlap, or -1

    QTest::newRow("upper inflow") << span(11, 14) << -1;
    QTest::newRow("lower inflow") << span(177, 180) << -1;
    QTest::newRow("rising main") << span(0, 10) << -1;
    QTest::newRow("from the final settling tank") << span(181, 184) << -1;
    QTest::newRow("to the primary settling tank") << span(16, 18) << -1;
    QTest::newRow("to the aeration tank") << span(19, 21) << -1;
    QTest::newRow("to the final settling tank") << span(22, 24) << 23;
    QTest::newRow("to the chlorine mixing tank") << span(25, 27) << -1;
    QTest::newRow("discharge") << span(28, 32) << -1;
}

void TestWaterLine::neighbouringPipeBlocksOverlap()
{
    QFETCH(QList<int>, blocks);
    QFETCH(int, wideAfter);

    const FlowSheet &sheet = m_still.sheet;
    for (qsizetype i = 0; i + 1 < blocks.size(); ++i) {
        const QRectF overlap = twipBox(sheet.od(blocks[i])) & twipBox(sheet.od(blocks[i + 1]));
        const QString pair = nameOf("od", blocks[i]) + "/" + nameOf("od", blocks[i + 1]);
        QVERIFY2(!overlap.isEmpty(), qPrintable(pair + " do not overlap"));
        const double expected = blocks[i] == wideAfter ? 75 : 15;
        QVERIFY2(std::min(overlap.width(), overlap.height()) == expected && std::max(overlap.width(), overlap.height()) == 195,
            qPrintable(QStringLiteral("%1 overlap %2 x %3 twips").arg(pair).arg(overlap.width()).arg(overlap.height())));
    }
}

// Where two elements overlap the upper one is seen: pipe lines over their blocks (except where
// the blocks of the two inlet pipes at the final settling tank and the mixing tank lie over
// their lines), an end block over the wall of the tank it reaches into (except the lower
// inflow's last block under the second grit chamber), tank walls over their contents, grit over
// water. Each point is a pixel where the two differ in colour and nothing else is drawn.
void TestWaterLine::overlapsDrawTheUpperElement_data()
{
    QTest::addColumn<QPointF>("at"); // twips
    QTest::addColumn<quint32>("expected");

    const quint32 outline = drawnAs(kWindowText);
    QTest::newRow("p(0) over od(12)") << QPointF(1357, 2220) << outline;
    QTest::newRow("kan(111) over od(181)") << QPointF(5940, 900) << outline;
    QTest::newRow("od(22) over kan(24)") << QPointF(9960, 1560) << kBlue;
    QTest::newRow("od(25) over kan(22)") << QPointF(11820, 1560) << kBlue;
    QTest::newRow("od(14) over the wall tin(0)") << QPointF(2040, 2325) << kLightBlue;
    QTest::newRow("the wall ike(37) over od(180)") << QPointF(2160, 3450) << outline;
    QTest::newRow("the wall ike(3) over the water ike(2)") << QPointF(6300, 1875) << outline;
    QTest::newRow("the grit tin(2) over the water tin(1)") << QPointF(2700, 2925) << kBrick;
}

void TestWaterLine::overlapsDrawTheUpperElement()
{
    QFETCH(QPointF, at);
    QFETCH(quint32, expected);

    const QPoint pixel = pixelOf(at.x(), at.y());
    QCOMPARE(hex(pixelBgr(m_image, pixel.x(), pixel.y())), hex(expected));
}

// The upper lump is drawn over the pump as it rises past it, the lower one under it. Each lump
// is put on the pump's centre in turn.
void TestWaterLine::onlyTheUpperGritLumpPassesOverThePump_data()
{
    QTest::addColumn<int>("lump");
    QTest::addColumn<quint32>("seen");

    QTest::newRow("tinsa(1) over the pump") << 1 << kBrick;
    QTest::newRow("tinsa(0) under the pump") << 0 << kLightBlue;
}

void TestWaterLine::onlyTheUpperGritLumpPassesOverThePump()
{
    QFETCH(int, lump);
    QFETCH(quint32, seen);

    StillSheet still;
    Shape &moving = still.sheet.tinsa(lump);
    moving.setLeft(2820);
    moving.setTop(1507.5f - moving.height() / 2);
    const QImage image = still.render();
    const QPoint centre = pixelOf(2917.5, 1507.5);
    QCOMPARE(hex(pixelBgr(image, centre.x(), centre.y())), hex(seen));
}

// The discharge pipe's last block reaches 15 twips under the photograph, which covers it: the
// pixel column at the photograph's left edge shows no light blue, the one before it does.
void TestWaterLine::dischargePipeEndsUnderThePhotograph()
{
    const FlowSheet &sheet = m_still.sheet;
    const Shape &last = sheet.od(32);
    const Image &river = sheet.Image1();
    QCOMPARE(last.left() + last.width() - river.left(), 15.0f);
    QVERIFY(river.visible());
    QVERIFY(river.stretch());
    QVERIFY(river.picture());

    const auto &order = sheet.windowless();
    const auto position = [&](const Element *element) { return std::find(order.begin(), order.end(), element) - order.begin(); };
    QVERIFY(position(&river) < position(&last));

    const int edge = pixelOf(river.left(), 0).x();
    for (int y = pixelOf(0, last.top()).y() + 2; y < pixelOf(0, last.top() + last.height()).y() - 2; ++y) {
        QVERIFY2(pixelBgr(m_image, edge, y) != kLightBlue, qPrintable(QStringLiteral("row %1").arg(y)));
        QCOMPARE(hex(pixelBgr(m_image, edge - 1, y)), hex(kLightBlue));
    }
}

// Every run of highlights as it stands before its clock first ticks, one row per run, values
// in index order. Most runs start with the highlight on their lowest index; the discharge pipe
// and the pipe from the final settling tank start without one, the chains with their last
// piece lit and the final tank's top run black, and all four bubbles show.
void TestWaterLine::runsStartWithTheirStartLook_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QList<quint32>>("values");

    const auto lit = [](quint32 highlight, quint32 base, int count) {
        QList<quint32> values(count, base);
        values[0] = highlight;
        return values;
    };
    const quint32 text = kWindowText;

    QTest::newRow("odT3 od(0..10)") << "od" << 0 << "FillColor" << lit(kBlue, kLightBlue, 11);
    QTest::newRow("odT4 od(11..14)") << "od" << 11 << "FillColor" << lit(kBlue, kLightBlue, 4);
    QTest::newRow("odT4 od(28..31)") << "od" << 28 << "FillColor" << QList<quint32>(4, kLightBlue);
    QTest::newRow("odT4 od(177..180)") << "od" << 177 << "FillColor" << lit(kBlue, kLightBlue, 4);
    QTest::newRow("odT4 od(181..184)") << "od" << 181 << "FillColor" << QList<quint32>(4, kLightBlue);
    QTest::newRow("odT5 od(16..18)") << "od" << 16 << "FillColor" << lit(kBlue, kLightBlue, 3);
    QTest::newRow("odT5 od(19..21)") << "od" << 19 << "FillColor" << lit(kBlue, kLightBlue, 3);
    QTest::newRow("odT5 od(22..24)") << "od" << 22 << "FillColor" << lit(kBlue, kLightBlue, 3);
    QTest::newRow("odT5 od(25..27)") << "od" << 25 << "FillColor" << lit(kBlue, kLightBlue, 3);
    QTest::newRow("odT6 kan(13..16)") << "kan" << 13 << "BorderColor" << QList<quint32> { text, text, text, kWhite };
    QTest::newRow("odT6 kan(17..20)") << "kan" << 17 << "BorderColor" << QList<quint32> { kBlack, text, text, kWhite };
    QTest::newRow("odT2 sisa(0..11)") << "sisa" << 0 << "FillColor" << lit(kGrey, kLightGrey, 12);
    QTest::newRow("poT1 po(0..1)") << "po" << 0 << "FillColor" << QList<quint32> { kLightBlue, kPaleBlue };
    QTest::newRow("poT2 po(2..3)") << "po" << 2 << "FillColor" << QList<quint32> { kMagenta, kViolet };
    QTest::newRow("bwT bw(0..2)") << "bw" << 0 << "FillColor" << QList<quint32> { kLightGrey, kGrey, kGrey };
    QTest::newRow("bwT2 bw(7..10)") << "bw" << 7 << "Visible" << QList<quint32>(4, 1);
    QTest::newRow("jiaT kan(25..28)") << "kan" << 25 << "BorderColor" << lit(kYellow, kOlive, 4);
    QTest::newRow("od(32), in no run") << "od" << 32 << "FillColor" << QList<quint32> { kLightBlue };
}

void TestWaterLine::runsStartWithTheirStartLook()
{
    QFETCH(QString, array);
    QFETCH(int, first);
    QFETCH(QString, attribute);
    QFETCH(QList<quint32>, values);

    const FlowSheet &sheet = m_still.sheet;
    QList<quint32> actual;
    for (int i = 0; i < values.size(); ++i) {
        Element *element = sheet.find(array, first + i);
        QVERIFY2(element, qPrintable(nameOf(array, first + i) + " is missing"));
        if (attribute == QLatin1String("BorderColor")) {
            auto *line = dynamic_cast<Line *>(element);
            QVERIFY(line);
            actual.append(line->borderColor());
        } else {
            auto *shape = dynamic_cast<Shape *>(element);
            QVERIFY(shape);
            QCOMPARE(shape->fillStyle(), FillStyle::Solid); // every stepped shape is filled solid
            actual.append(attribute == QLatin1String("Visible") ? quint32(shape->visible()) : shape->fillColor());
        }
    }
    QStringList got, want;
    for (quint32 v : actual)
        got << hex(v);
    for (quint32 v : values)
        want << hex(v);
    QCOMPARE(got, want);
}

// The top run of the final settling tank's chain starts black 0x00000000, stored as such, not
// the window-text system colour that the other chain lines take, nor white.
void TestWaterLine::finalScraperTopRunStartsBlackNotWindowText()
{
    const Line &topRun = m_still.sheet.kan(17);
    QCOMPARE(hex(topRun.borderColor()), hex(kBlack));
    QCOMPARE(topRun.borderWidth(), 2);
    const QPoint middle = pixelOf((topRun.x1() + topRun.x2()) / 2, topRun.y1());
    QCOMPARE(hex(pixelBgr(m_image, middle.x(), middle.y())), hex(kBlack));
}

// Inside a truck the wheels and the load lie above the chassis; the screenings truck's chassis
// lies above its cab, the grit truck's cab above its chassis. Each row shows one pair alone, the
// truck's other parts hidden, and names the pixels (a box in twips) where only the upper part
// can give the colour seen: a wheel's black over the teal chassis, the chassis's left border
// across the cab, the cab's teal over the chassis's right border.
void TestWaterLine::truckPartsStackInTheirOwnOrder_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<QRectF>("area"); // twips, on the window
    QTest::addColumn<quint32>("expected");

    const quint32 outline = drawnAs(kWindowText);
    QTest::newRow("screenings: wheel han(4) over chassis han(7)") << 1 << 4 << 7 << QRectF(1905, 1800, 45, 60) << kBlack;
    QTest::newRow("screenings: chassis han(7) over cab han(6)") << 1 << 7 << 6 << QRectF(1380, 1770, 1, 75) << outline;
    QTest::newRow("grit: wheel han(2) over chassis han(0)") << 0 << 2 << 0 << QRectF(3525, 1800, 45, 60) << kBlack;
    QTest::newRow("grit: cab han(1) over chassis han(0)") << 0 << 1 << 0 << QRectF(4050, 1770, 59, 75) << kTeal;
}

void TestWaterLine::truckPartsStackInTheirOwnOrder()
{
    QFETCH(int, frame);
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(QRectF, area);
    QFETCH(quint32, expected);

    StillSheet still;
    for (Shape *part : still.sheet.hanF(frame).children())
        part->setVisible(part->index() == upper || part->index() == lower);
    const QImage image = still.render();
    const QPoint from = pixelOf(area.left(), area.top());
    const QPoint to = pixelOf(area.right(), area.bottom());
    for (int y = from.y(); y <= to.y(); ++y) {
        for (int x = from.x(); x <= to.x(); ++x) {
            if (pixelBgr(image, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(hex(pixelBgr(image, x, y)))));
        }
    }
}

// Truck parts: which frame holds each, its fill, and the 1-pixel window-text border every part
// has. The wheels keep the default black fill. Each part lies inside its frame; the wheel han(4)
// (a circle of 255 in a 375-high box) touches the frame's bottom edge.
void TestWaterLine::truckPartsSitInTheirFrames_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("frame");
    QTest::addColumn<quint32>("fill");

    QTest::newRow("han(0) grit chassis") << 0 << 0 << kTeal;
    QTest::newRow("han(1) grit cab") << 1 << 0 << kTeal;
    QTest::newRow("han(2) grit rear wheel") << 2 << 0 << kBlack;
    QTest::newRow("han(3) grit front wheel") << 3 << 0 << kBlack;
    QTest::newRow("han(9) grit load") << 9 << 0 << quint32(0x00008000);
    QTest::newRow("han(4) screenings rear wheel") << 4 << 1 << kBlack;
    QTest::newRow("han(5) screenings front wheel") << 5 << 1 << kBlack;
    QTest::newRow("han(6) screenings cab") << 6 << 1 << kTeal;
    QTest::newRow("han(7) screenings chassis") << 7 << 1 << kTeal;
    QTest::newRow("han(8) screenings load") << 8 << 1 << quint32(0x0000C000);
}

void TestWaterLine::truckPartsSitInTheirFrames()
{
    QFETCH(int, part);
    QFETCH(int, frame);
    QFETCH(quint32, fill);

    const FlowSheet &sheet = m_still.sheet;
    const Shape &shape = sheet.han(part);
    const Frame &truck = sheet.hanF(frame);
    QCOMPARE(shape.parent(), &truck);
    QVERIFY(std::find(truck.children().begin(), truck.children().end(), &shape) != truck.children().end());
    QCOMPARE(shape.fillStyle(), FillStyle::Solid);
    QCOMPARE(hex(shape.fillColor()), hex(fill));
    QCOMPARE(shape.borderStyle(), BorderStyle::Solid);
    QCOMPARE(shape.borderWidth(), 1);
    QCOMPARE(hex(shape.borderColor()), hex(kWindowText));
    QRectF figure = twipBox(shape);
    if (shape.figure() == Figure::Circle) {
        const float diameter = std::min(shape.width(), shape.height());
        figure = QRectF(figure.center() - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
    }
    QVERIFY2(QRectF(0, 0, truck.width(), truck.height()).contains(figure),
        qPrintable(QStringLiteral("figure at %1, %2, %3 x %4").arg(figure.left()).arg(figure.top()).arg(figure.width()).arg(figure.height())));
    if (part == 4)
        QCOMPARE(figure.bottom(), double(truck.height()));
}

// At their start places the two upper trucks hide nothing: with the truck driven out of the
// window, every pixel of the place it stood on is the window's pink.
void TestWaterLine::trucksCoverNothingAtTheirStartPlaces_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRectF>("place");

    QTest::newRow("grit truck hanF(0)") << 0 << QRectF(3120, 1320, 1215, 735);
    QTest::newRow("screenings truck hanF(1)") << 1 << QRectF(1020, 1320, 1335, 735);
}

void TestWaterLine::trucksCoverNothingAtTheirStartPlaces()
{
    QFETCH(int, frame);
    QFETCH(QRectF, place);

    StillSheet still;
    Frame &truck = still.sheet.hanF(frame);
    QCOMPARE(QRectF(truck.left(), truck.top(), truck.width(), truck.height()), place);
    QCOMPARE(hex(truck.backColor()), hex(kPink));
    QCOMPARE(truck.borderStyle(), BorderStyle::None);

    const QRect box = truck.pixelBox();
    truck.setLeft(30000);
    const QImage image = still.render();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (pixelBgr(image, x, y) != kPink)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) under the truck is %3").arg(x).arg(y).arg(hex(pixelBgr(image, x, y)))));
        }
    }
}
QTEST_MAIN(TestWaterLine)
#include "tst_waterline.moc"
