// The sludge line as the window opens: its pumps, rake, dryer and truck where they stand, the
// look of every run of highlights before any clock ticks and the crossings of the steam line.
// The values the movers read from it are checked by what the movers do, in tst_movers.

#include "testsupport.h"

#include "sheet/layout/layoutrow.h"

#include <QMap>
#include <QtTest>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace tarnim;
using namespace tarnim::test;
using namespace tarnim::test::colours;

namespace {

Shape *shapeOf(const FlowSheet &sheet, const QString &array, int index)
{
    return dynamic_cast<Shape *>(sheet.find(array, index));
}

Line *lineOf(const FlowSheet &sheet, const QString &array, int index)
{
    return dynamic_cast<Line *>(sheet.find(array, index));
}

/// Whether an element is drawn at all.
bool isShown(const Element *element)
{
    if (const auto *shape = dynamic_cast<const Shape *>(element))
        return shape->visible();
    if (const auto *line = dynamic_cast<const Line *>(element))
        return line->visible();
    if (const auto *label = dynamic_cast<const Label *>(element))
        return label->visible();
    if (const auto *image = dynamic_cast<const Image *>(element))
        return image->visible();
    return true;
}

using ColourMap = QMap<int, quint32>;

/// The runs that the clocks paint in this area, as array, first and last index. Every element of
/// the area outside them keeps its start look for good.
struct Run {
    const char *array;
    int lo, hi;
};
constexpr Run kRuns[] = {
    {"od", 33, 39}, {"po", 4, 11}, {"od", 40, 47}, {"od", 49, 57}, {"od", 58, 61},
    {"ike", 19, 22}, {"kan", 76, 78}, {"kan", 98, 100}, {"od", 62, 70}, {"ike", 26, 28},
    {"kan", 56, 58}, {"od", 91, 102}, {"od", 71, 84}, {"od", 85, 87}, {"od", 88, 90},
    {"od", 103, 105}, {"od", 148, 150}, {"ike", 40, 42}, {"od", 106, 140}, {"od", 151, 165},
    {"od", 141, 147}, {"ike", 43, 46}, {"ike", 50, 57}, {"kaku", 0, 4},
};

bool inRun(const QString &array, int index)
{
    for (const Run &run : kRuns) {
        if (array == QLatin1String(run.array) && index >= run.lo && index <= run.hi)
            return true;
    }
    return false;
}

} // namespace

class TestSludgeLine : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase();

    void startLook_data();
    void startLook();
    void startLookOnScreen_data();
    void startLookOnScreen();
    void pumps_data();
    void pumps();
    void rake_data();
    void rake();
    void steamLineCrossings_data();
    void steamLineCrossings();
    void dryerCasingIsUnfilled_data();
    void dryerCasingIsUnfilled();
    void truckCovers_data();
    void truckCovers();
    void elementsOutsideRunsKeepTheirLook();

private:
    std::unique_ptr<StillSheet> m_still;
    QImage m_image;
};

void TestSludgeLine::initTestCase()
{
    m_still = std::make_unique<StillSheet>();
    m_image = m_still->render();
    QCOMPARE(m_image.size(), QSize(kClientWidth, kClientHeight));
}

// Before any clock ticks every run shows the look its rows give: most with the first element
// lit, the gas riser `od(85..87)` with none, the shaft with `kan(56)` teal, all five bubbles shown,
// each pump of `poT4` a blue disc in a light blue ring and the rake's end-on piece hidden.
void TestSludgeLine::startLook_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<bool>("lines"); // BorderColor of lines, else FillColor of shapes
    QTest::addColumn<quint32>("base");
    QTest::addColumn<ColourMap>("others"); // members that differ from the base
    QTest::addColumn<QList<int>>("hidden");

    auto row = [](const char *tag, const char *array, int lo, int hi, bool lines, quint32 base, ColourMap others, QList<int> hidden = {}) {
        QTest::newRow(tag) << QString::fromLatin1(array) << lo << hi << lines << base << others << hidden;
    };
    row("raw sludge, odT7", "od", 33, 39, false, kOrange, {{33, kBrick}});
    row("raw-sludge pump, poT3", "po", 4, 5, false, kLightGreen, {{4, kMidGreen}});
    row("gravity-thickened sludge, odT8", "od", 40, 47, false, kBrick, {{40, kDarkBrown}});
    row("return sludge, odT9", "od", 49, 57, false, kOrange, {{49, kBrick}});
    row("excess sludge, odT10", "od", 58, 61, false, kOrange, {{58, kBrick}});
    row("centrifuge, nouT", "ike", 19, 22, false, kLightBlue, {{19, kDarkBrown}});
    row("dosing line to the centrifuge, gyoT", "kan", 76, 78, true, kDarkGreen, {{76, kGreen}});
    row("dosing line to the plates, gyoT", "kan", 98, 100, true, kDarkGreen, {{98, kGreen}});
    row("mechanically thickened sludge, odT11", "od", 62, 70, false, kBrick, {{62, kDarkBrown}});
    row("three pumps, poT4", "po", 6, 11, false, kLightBlue, {{6, kBlue}, {9, kBlue}, {11, kBlue}});
    row("mixer motor, skakuT", "ike", 26, 28, false, kGrey, {{26, kDarkGrey}});
    row("mixer shaft, skakuT2 and skakuT3", "kan", 56, 58, true, kLightBlue, {{56, kTeal}});
    row("transfer to the secondary digester, odT15", "od", 91, 102, false, kBrick, {{91, kDarkBrown}});
    row("gas main, odT12", "od", 71, 84, false, kPeach, {{71, kPalePeach}});
    row("secondary gas riser, odT13, none lit", "od", 85, 87, false, kPeach, {});
    row("gas to the holder, odT14", "od", 88, 90, false, kPeach, {{88, kPalePeach}});
    row("gas to the boiler, odT14", "od", 103, 105, false, kPeach, {{103, kPalePeach}});
    row("cake to the dryer, odT14", "od", 148, 150, false, kBrick, {{148, kDarkBrown}});
    row("flame, bwT", "ike", 40, 42, false, kOlive, {{40, kRed}});
    row("steam to the digester, odT16", "od", 106, 135, false, kSalmon, {{106, kRed}});
    row("steam bubbles, odT16, all shown", "od", 136, 140, false, kSalmon, {});
    row("steam to the dryer, odT19", "od", 151, 165, false, kSalmon, {{151, kRed}});
    row("digested sludge to dewatering, odT17", "od", 141, 147, false, kBrick, {{141, kDarkBrown}});
    row("dewatering plates, daT", "ike", 43, 46, false, kTeal, {{43, kLightCyan}});
    row("dryer discs, odT18", "ike", 50, 57, false, kGrey, {{50, kLightGrey}});
    row("rake, kakuT phase 0", "kaku", 0, 4, false, kGrey, {{0, kLightGrey}, {1, kLightGrey}, {2, kVeryLightGrey}}, {2});
    row("od(48), in no run", "od", 48, 48, false, kBrick, {});
    row("compost heap, in no run", "od", 166, 170, false, kDarkGrey, {});
}

void TestSludgeLine::startLook()
{
    QFETCH(QString, array);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(bool, lines);
    QFETCH(quint32, base);
    QFETCH(ColourMap, others);
    QFETCH(QList<int>, hidden);

    const FlowSheet &sheet = m_still->sheet;
    for (int i = lo; i <= hi; ++i) {
        const QString name = nameOf(array, i);
        const quint32 expected = others.value(i, base);
        quint32 actual = 0;
        bool visible = false;
        if (lines) {
            const Line *line = lineOf(sheet, array, i);
            QVERIFY2(line, qPrintable(name + QLatin1String(" is not a line of the sheet")));
            actual = line->borderColor();
            visible = line->visible();
        } else {
            const Shape *shape = shapeOf(sheet, array, i);
            QVERIFY2(shape, qPrintable(name + QLatin1String(" is not a shape of the sheet")));
            actual = shape->fillColor();
            visible = shape->visible();
            QVERIFY2(shape->fillStyle() == FillStyle::Solid, qPrintable(name + QLatin1String(" is not filled")));
        }
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 is %2, expected %3").arg(name, hex(actual), hex(expected))));
        QVERIFY2(visible == !hidden.contains(i), qPrintable(name + (visible ? QLatin1String(" is shown") : QLatin1String(" is hidden"))));
    }
}

// The start looks that differ from what the first tick leaves are what the window shows: the
// bubbles drawn in salmon, the gas riser unlit, the shaft's top segment teal; `od(48)` brick.
void TestSludgeLine::startLookOnScreen_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("colour");

    for (int i = 136; i <= 140; ++i)
        QTest::addRow("bubble od(%d)", i) << QStringLiteral("od") << i << kSalmon;
    for (int i = 85; i <= 87; ++i)
        QTest::addRow("gas riser od(%d)", i) << QStringLiteral("od") << i << kPeach;
    QTest::newRow("shaft kan(56)") << QStringLiteral("kan") << 56 << kTeal;
    QTest::newRow("shaft kan(57)") << QStringLiteral("kan") << 57 << kLightBlue;
    QTest::newRow("od(48), in no run") << QStringLiteral("od") << 48 << kBrick;
}

void TestSludgeLine::startLookOnScreen()
{
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(quint32, colour);

    // The pixel at the middle of the shape's box or of the line.
    const Element *element = m_still->sheet.find(array, index);
    QVERIFY(element);
    QPoint p;
    if (const auto *shape = dynamic_cast<const Shape *>(element))
        p = pixelOf(shape->left() + shape->width() / 2, shape->top() + shape->height() / 2);
    else if (const auto *line = dynamic_cast<const Line *>(element))
        p = pixelOf((line->x1() + line->x2()) / 2, (line->y1() + line->y2()) / 2);
    QCOMPARE(hex(pixelBgr(m_image, p.x(), p.y())), hex(colour));
}

// Each pump is two circles on one centre, diameters 195 and 315; the inner circle lies on top,
// so the centre shows the inner colour and a ring around it the outer one. For `po(8..11)` the
// higher index is the inner circle.
void TestSludgeLine::pumps_data()
{
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("outer");
    QTest::addColumn<double>("centreX");
    QTest::addColumn<double>("centreY");
    QTest::addColumn<quint32>("disc");
    QTest::addColumn<quint32>("ring");

    QTest::newRow("raw sludge") << 4 << 5 << 6457.5 << 2767.5 << kMidGreen << kLightGreen;
    QTest::newRow("return and excess sludge") << 6 << 7 << 10717.5 << 2887.5 << kBlue << kLightBlue;
    QTest::newRow("gravity-thickened sludge") << 9 << 8 << 4477.5 << 5107.5 << kBlue << kLightBlue;
    QTest::newRow("mechanically thickened sludge") << 11 << 10 << 9037.5 << 3907.5 << kBlue << kLightBlue;
}

void TestSludgeLine::pumps()
{
    QFETCH(int, inner);
    QFETCH(int, outer);
    QFETCH(double, centreX);
    QFETCH(double, centreY);
    QFETCH(quint32, disc);
    QFETCH(quint32, ring);

    const FlowSheet &sheet = m_still->sheet;
    const std::pair<int, double> circles[] = { { inner, 195 }, { outer, 315 } };
    for (const auto &[index, diameter] : circles) {
        const Shape &circle = sheet.po(index);
        QCOMPARE(circle.figure(), Figure::Circle);
        QCOMPARE(double(std::min(circle.width(), circle.height())), diameter);
        QCOMPARE(circle.left() + circle.width() / 2, centreX);
        QCOMPARE(circle.top() + circle.height() / 2, centreY);
        QCOMPARE(circle.borderStyle(), BorderStyle::Solid);
    }

    // The pixel on the centre, and four at 8 pixels from it: between the inner circle's border
    // (radius 6.5 pixels) and the outer one's (10.5).
    const QPoint c = pixelOf(centreX, centreY);
    QCOMPARE(hex(pixelBgr(m_image, c.x(), c.y())), hex(disc));
    const QPoint ringPoints[] = { c + QPoint(-8, 0), c + QPoint(8, 0), c + QPoint(0, -8), c + QPoint(0, 8) };
    for (const QPoint &p : ringPoints)
        QVERIFY2(pixelBgr(m_image, p.x(), p.y()) == ring,
                 qPrintable(QStringLiteral("ring pixel (%1, %2) is %3").arg(p.x()).arg(p.y()).arg(hex(pixelBgr(m_image, p.x(), p.y())))));
}

// The rake arm of the gravity thickener is symmetric about the shaft's centre line x 4477.5;
// its end-on middle piece starts hidden, so the dark green shaft shows where it would lie.
void TestSludgeLine::rake_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<quint32>("leftPixel");
    QTest::addColumn<quint32>("rightPixel");

    QTest::newRow("outer segments") << 0 << 4 << kLightGrey << kGrey;
    QTest::newRow("inner segments") << 1 << 3 << kLightGrey << kGrey;
    QTest::newRow("end-on piece, hidden over the shaft") << 2 << 2 << kDarkGreen << kDarkGreen;
}

void TestSludgeLine::rake()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(quint32, leftPixel);
    QFETCH(quint32, rightPixel);

    const FlowSheet &sheet = m_still->sheet;
    const Shape &a = sheet.kaku(left);
    const Shape &b = sheet.kaku(right);
    const double axis = 4477.5;
    QCOMPARE(double(sheet.ike(23).left() + sheet.ike(23).width() / 2), axis);
    QCOMPARE(axis - a.left(), double(b.left() + b.width()) - axis);
    QCOMPARE(a.width(), b.width());
    QCOMPARE(a.top(), b.top());
    QCOMPARE(a.height(), b.height());

    const double y = a.top() + a.height() / 2;
    const QPoint pa = pixelOf(a.left() + a.width() / 2, y);
    const QPoint pb = pixelOf(b.left() + b.width() / 2, y);
    QCOMPARE(hex(pixelBgr(m_image, pa.x(), pa.y())), hex(leftPixel));
    QCOMPARE(hex(pixelBgr(m_image, pb.x(), pb.y())), hex(rightPixel));
}

// Where a pipe crosses the steam line `od(110..135)` it is drawn whole on top: its block hides
// the steam line's upper line `kan(85)`, and its own side lines run on across the steam blocks.
void TestSludgeLine::steamLineCrossings_data()
{
    QTest::addColumn<int>("leftLine");
    QTest::addColumn<int>("topBlock");    // the crossing block over the steam line's upper line
    QTest::addColumn<int>("bottomBlock"); // the crossing block over the steam line's middle
    QTest::addColumn<double>("x");        // the crossing pipe's centre line

    QTest::newRow("transfer riser") << 65 << 98 << 98 << 8437.5;
    QTest::newRow("digested-sludge pipe") << 87 << 141 << 142 << 9337.5;
    QTest::newRow("dryer steam pipe") << 95 << 161 << 162 << 12097.5;
}

void TestSludgeLine::steamLineCrossings()
{
    QFETCH(int, leftLine);
    QFETCH(int, topBlock);
    QFETCH(int, bottomBlock);
    QFETCH(double, x);

    const FlowSheet &sheet = m_still->sheet;
    const Line &upper = sheet.kan(85);
    QCOMPARE(upper.y1(), 6240.0f);

    // Both pixel rows that the 2-pixel line at y 6240 would paint show the crossing block.
    const QPoint onLine = pixelOf(x, 6240);
    for (int dy : { -1, 0 })
        QCOMPARE(hex(pixelBgr(m_image, onLine.x(), onLine.y() + dy)), hex(sheet.od(topBlock).fillColor()));
    const QPoint middle = pixelOf(x, 6330);
    QCOMPARE(hex(pixelBgr(m_image, middle.x(), middle.y())), hex(sheet.od(bottomBlock).fillColor()));

    // The crossing pipe's left line is drawn over the steam block beneath it.
    const Line &side = sheet.kan(leftLine);
    QCOMPARE(side.x1(), side.x2());
    QCOMPARE(hex(pixelBgr(m_image, pixelOf(side.x1(), 6330).x(), middle.y())), hex(drawnAs(side.borderColor())));
}

// The dryer casing `ike(48)` stores a fill colour but is not filled: in the strips 120 twips high
// above and below the drum the window's pink shows through; the drum itself is deep green.
void TestSludgeLine::dryerCasingIsUnfilled_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<quint32>("colour");

    QTest::newRow("strip above the drum, left") << 11700.0 << 7200.0 << kPink;
    QTest::newRow("strip above the drum, right") << 12450.0 << 7200.0 << kPink;
    QTest::newRow("strip below the drum, left") << 11700.0 << 7875.0 << kPink;
    QTest::newRow("strip below the drum, right") << 12450.0 << 7875.0 << kPink;
    QTest::newRow("drum, right of the upper discs") << 12560.0 << 7350.0 << kDeepGreen;
}

void TestSludgeLine::dryerCasingIsUnfilled()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(quint32, colour);

    const Shape &casing = m_still->sheet.ike(48);
    QCOMPARE(casing.fillStyle(), FillStyle::Transparent);
    QCOMPARE(hex(casing.fillColor()), hex(0x00C00000));
    QVERIFY(x > casing.left() && x < casing.left() + casing.width());
    QVERIFY(y > casing.top() && y < casing.top() + casing.height());

    const QPoint p = pixelOf(x, y);
    QCOMPARE(hex(pixelBgr(m_image, p.x(), p.y())), hex(colour));
}

// The dried-sludge truck hides nothing at its start place; at the end of its drive it covers the
// barn's left wall, the lower end of the roof's left slope and four columns of the heap.
void TestSludgeLine::truckCovers_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<QStringList>("covered");

    QTest::newRow("start place") << 12300.0f << QStringList {};
    QTest::newRow("end of the drive")
        << 14880.0f << QStringList { "kan(105)", "kan(107)", "od(166)", "od(167)", "od(168)", "od(169)" };
}

void TestSludgeLine::truckCovers()
{
    QFETCH(float, left);
    QFETCH(QStringList, covered);

    StillSheet still;
    Frame &truck = still.sheet.hanF(2);
    truck.setLeft(left);
    const QRect box = truck.pixelBox();

    QStringList hit;
    for (const Element *element : still.sheet.windowless()) {
        if (isShown(element) && element->pixelBox().intersects(box))
            hit << nameOf(*element);
    }
    hit.sort();
    covered.sort();
    QCOMPARE(hit, covered);
}

// No clock paints an element of this area outside the runs, and nothing but the lump `tinsa(3)`
// and the truck moves: after ten seconds of running every other element looks as it did at start.
void TestSludgeLine::elementsOutsideRunsKeepTheirLook()
{
    Plant plant;
    struct Look {
        QString name;
        const Element *element;
        quint32 colour;
        bool visible;
        QRect box;
    };
    auto lookOf = [](const Element *element) -> std::pair<quint32, bool> {
        if (const auto *shape = dynamic_cast<const Shape *>(element))
            return { shape->fillColor(), shape->visible() };
        if (const auto *line = dynamic_cast<const Line *>(element))
            return { line->borderColor(), line->visible() };
        return { 0, true };
    };

    std::vector<Look> looks;
    for (const Row &row : sludgeLineRows()) {
        QString array;
        int index = kNoIndex;
        if (const auto *shape = std::get_if<ShapeRow>(&row)) {
            array = QString::fromLatin1(shape->name);
            index = shape->index;
        } else if (const auto *line = std::get_if<LineRow>(&row)) {
            array = QString::fromLatin1(line->name);
            index = line->index;
        } else {
            continue;
        }
        if (inRun(array, index) || (array == QLatin1String("tinsa") && index == 3) || array == QLatin1String("han"))
            continue;
        const Element *element = plant.sheet.find(array, index);
        QVERIFY2(element, qPrintable(nameOf(array, index)));
        const auto [colour, visible] = lookOf(element);
        looks.push_back({ nameOf(array, index), element, colour, visible, element->pixelBox() });
    }
    QVERIFY(looks.size() > 100);

    plant.runTo(10000);
    for (const Look &look : looks) {
        const auto [colour, visible] = lookOf(look.element);
        QVERIFY2(colour == look.colour, qPrintable(look.name + QLatin1String(" changed colour to ") + hex(colour)));
        QVERIFY2(visible == look.visible, qPrintable(look.name + QLatin1String(" changed visibility")));
        QVERIFY2(look.element->pixelBox() == look.box, qPrintable(look.name + QLatin1String(" moved")));
    }
}

QTEST_MAIN(TestSludgeLine)
#include "tst_sludgeline.moc"
