// Drawing and repaint, on small tables of our own: figures, fills and borders, lines, labels,
// frames, the stacking order, and repainting exactly what a handler changed.

#include "testsupport.h"
#include "sheet/layout/layoutrow.h"
#include "sheet/textlayout.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>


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
        for (const Row &row : m_rows)
            std::visit([&](const auto &r) { m_order.push_back({ r.name, r.index }); }, row);
        sheet = std::make_unique<FlowSheet>(clock, pictures, Layout { {}, { m_rows }, m_order });
    }

    QImage render() const { return renderSheet(*sheet); }

    std::vector<Row> m_rows;
    std::vector<OrderEntry> m_order;
    VirtualTimerService clock;
    PictureStore pictures;
    std::unique_ptr<FlowSheet> sheet;
};

/// The pixels of the window that something drawn above `shape` paints, as opaque pixels of an
/// otherwise transparent image: the elements after it in the window's painting order and, for a
/// truck part, the parts of its truck that lie on top of it.
QImage coveredAbove(const FlowSheet &sheet, const Shape &shape)
{
    QImage covered(kClientWidth, kClientHeight, QImage::Format_ARGB32_Premultiplied);
    covered.fill(Qt::transparent);
    QPainter painter(&covered);
    SheetPainter sheetPainter(sheet);
    const Element &onWindow = shape.parent() ? static_cast<const Element &>(*shape.parent()) : shape;
    const auto &order = sheet.paintOrder();
    for (auto it = std::find(order.begin(), order.end(), &onWindow) + 1; it < order.end(); ++it) {
        if ((*it)->visible())
            sheetPainter.paintElement(painter, **it);
    }
    if (const Frame *frame = shape.parent()) {
        painter.setClipRect(frame->pixelBox());
        for (const Shape *part : frame->children()) {
            if (part == &shape)
                break;
            if (part->visible())
                sheetPainter.paintShape(painter, *part, frame->left(), frame->top());
        }
    }
    return covered;
}

/// Pixels walled in by a figure that show what lies beneath it (`showsBeneath`): pixels with
/// pixels of the figure (`isFigure`) both to their left and right in their row and both above and
/// below in their column. A convex figure drawn whole has none.
std::vector<QPoint> holes(const QRect &area, const std::function<bool(QPoint)> &isFigure, const std::function<bool(QPoint)> &showsBeneath)
{
    std::vector<int> rowFirst(size_t(area.height()), INT_MAX), rowLast(size_t(area.height()), INT_MIN);
    std::vector<int> columnFirst(size_t(area.width()), INT_MAX), columnLast(size_t(area.width()), INT_MIN);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isFigure(QPoint(x, y)))
                continue;
            const size_t row = size_t(y - area.top()), column = size_t(x - area.left());
            rowFirst[row] = std::min(rowFirst[row], x);
            rowLast[row] = std::max(rowLast[row], x);
            columnFirst[column] = std::min(columnFirst[column], y);
            columnLast[column] = std::max(columnLast[column], y);
        }
    }
    std::vector<QPoint> found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const size_t row = size_t(y - area.top()), column = size_t(x - area.left());
            const bool walledIn = x > rowFirst[row] && x < rowLast[row] && y > columnFirst[column] && y < columnLast[column];
            if (walledIn && showsBeneath(QPoint(x, y)))
                found.emplace_back(x, y);
        }
    }
    return found;
}

QString describe(const std::vector<QPoint> &points)
{
    QStringList list;
    for (const QPoint &point : points)
        list << QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
    return list.join(QStringLiteral(", "));
}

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

    // The painting rules, pixel by pixel.
    void pixels()
    {
        QFETCH(std::vector<Row>, rows);
        QFETCH(QPoint, pixel);
        QFETCH(quint32, expected);
        Fixture fixture(rows);
        const QImage image = fixture.render();
        QCOMPARE(QString::number(pixelBgr(image, pixel.x(), pixel.y()), 16), QString::number(expected, 16));
    }

    void fillMeetsBorder_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("borderWidth");
        // Sizes the sheet uses, in twips; each side an odd number of pixels, as most of its
        // figures have, so that one row and one column run through the middle.
        // The table's numbers for the figures.
        constexpr int kOval = 2, kCircle = 3, kRoundedRectangle = 4;
        struct Case {
            const char *name;
            int figure;
            QSize size;
        };
        const Case figures[] = {
            { "wheel", kCircle, QSize(255, 375) },              // 17 px, centred in a tall box
            { "small pump", kCircle, QSize(195, 255) },         // 13 px
            { "large pump", kCircle, QSize(315, 375) },         // 21 px
            { "flat oval", kOval, QSize(915, 495) },            // 61 × 33 px
            { "narrow oval", kOval, QSize(195, 315) },          // 13 × 21 px
            { "round tank", kOval, QSize(1275, 1455) },         // 85 × 97 px
            { "chassis", kRoundedRectangle, QSize(735, 135) },  // 49 × 9 px
            { "cabin", kRoundedRectangle, QSize(255, 435) },    // 17 × 29 px
            { "tank", kRoundedRectangle, QSize(1035, 615) },    // 69 × 41 px
        };
        for (const Case &figure : figures) {
            for (int width = 1; width <= 10; ++width)
                QTest::addRow("%s, %d px border", figure.name, width) << figure.figure << figure.size << width;
        }
    }

    // A curved figure's fill and its border meet: nothing of what lies beneath shows inside the
    // border's outer edge. The border is as wide as it says, centred on the outline with the odd
    // pixel inside, and the figure is symmetric about its box.
    void fillMeetsBorder()
    {
        QFETCH(int, figure);
        QFETCH(QSize, size);
        QFETCH(int, borderWidth);
        constexpr int kLeft = 1500, kTop = 1500;
        Fixture fixture({ ShapeRow { .name = "od", .index = 0, .left = kLeft, .top = kTop, .width = float(size.width()), .height = float(size.height()), .shape = figure, .fillStyle = 0, .fillColor = kRed, .borderColor = kBlue, .borderWidth = borderWidth } });
        const QImage image = fixture.render();

        // The outline in pixels: a circle takes the shorter side, centred.
        QRect outline(kLeft / kTwipsPerPixel, kTop / kTwipsPerPixel, size.width() / kTwipsPerPixel, size.height() / kTwipsPerPixel);
        if (toFigure(figure) == Figure::Circle) {
            const int diameter = std::min(outline.width(), outline.height());
            outline = QRect(outline.left() + (outline.width() - diameter) / 2, outline.top() + (outline.height() - diameter) / 2, diameter, diameter);
        }
        const int outside = borderWidth / 2, inside = borderWidth - outside;
        const QRect outer = outline.adjusted(-outside, -outside, outside, outside);
        const bool hasFill = outline.width() > 2 * inside && outline.height() > 2 * inside;

        const QRect area = outer.adjusted(-3, -3, 3, 3);
        const auto colour = [&](QPoint p) { return pixelBgr(image, p.x(), p.y()); };
        const auto isFigure = [&](QPoint p) { return colour(p) != kPink; };
        QRect drawn;
        std::vector<QPoint> foreign, fillOnBackground, asymmetric;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint p(x, y);
                const quint32 c = colour(p);
                if (c != kPink && c != kRed && c != kBlue)
                    foreign.push_back(p);
                if (isFigure(p))
                    drawn |= QRect(p, QSize(1, 1));
                if (c == kRed) {
                    for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                        if (colour(p + step) == kPink)
                            fillOnBackground.push_back(p);
                    }
                }
                const QPoint mirroredX(outer.left() + outer.right() - x, y), mirroredY(x, outer.top() + outer.bottom() - y);
                if (c != colour(mirroredX) || c != colour(mirroredY))
                    asymmetric.push_back(p);
            }
        }
        QVERIFY2(foreign.empty(), qPrintable(QStringLiteral("neither fill, border nor background at ") + describe(foreign)));
        QCOMPARE(drawn, outer);
        const std::vector<QPoint> walledIn = holes(area, isFigure, [&](QPoint p) { return colour(p) == kPink; });
        QVERIFY2(walledIn.empty(), qPrintable(QStringLiteral("background inside the figure at ") + describe(walledIn)));
        QVERIFY2(fillOnBackground.empty(), qPrintable(QStringLiteral("fill without a border at ") + describe(fillOnBackground)));
        QVERIFY2(asymmetric.empty(), qPrintable(QStringLiteral("not symmetric at ") + describe(asymmetric)));

        // Across the middle row and column the border is exactly its width, then the fill.
        const int middleX = outer.left() + outer.width() / 2, middleY = outer.top() + outer.height() / 2;
        for (int i = 0; i < borderWidth; ++i) {
            QCOMPARE(QString::number(colour(QPoint(outer.left() + i, middleY)), 16), QString::number(kBlue, 16));
            QCOMPARE(QString::number(colour(QPoint(middleX, outer.top() + i)), 16), QString::number(kBlue, 16));
        }
        const quint32 within = hasFill ? kRed : kBlue;
        QCOMPARE(QString::number(colour(QPoint(outer.left() + borderWidth, middleY)), 16), QString::number(within, 16));
        QCOMPARE(QString::number(colour(QPoint(middleX, outer.top() + borderWidth)), 16), QString::number(within, 16));
    }

    // The same on the real sheet in its start state, on the window and in the truck frames: no
    // solid curved figure with a border lets what lies beneath it show within its outer edge.
    // What lies beneath is the window drawn without the figure; pixels that something drawn
    // above the figure paints are left out.
    void fillMeetsBorderOnTheSheet()
    {
        StillSheet still;
        const QImage shown = still.render();
        QStringList checked;
        for (const auto &element : still.sheet.elements()) {
            if (element->kind() != Kind::Shape)
                continue;
            auto &shape = static_cast<Shape &>(*element);
            if (!shape.visible() || shape.figure() == Figure::Rectangle || shape.fillStyle() != FillStyle::Solid
                || shape.borderStyle() != BorderStyle::Solid || shape.borderWidth() <= 0)
                continue;
            const QString name = nameOf(shape);
            const QImage covered = coveredAbove(still.sheet, shape);
            shape.setVisible(false);
            const QImage beneath = still.render();
            shape.setVisible(true);

            const QRgb fill = toQColor(shape.fillColor()).rgb(), border = toQColor(shape.borderColor()).rgb();
            const auto open = [&](QPoint p) { return qAlpha(covered.pixel(p)) == 0; };
            const auto isFigure = [&](QPoint p) { return open(p) && shown.pixel(p) != beneath.pixel(p); };
            const auto showsBeneath = [&](QPoint p) {
                const QRgb c = shown.pixel(p);
                return open(p) && c == beneath.pixel(p) && c != fill && c != border;
            };
            const QRect area = shape.pixelBox() & QRect(0, 0, kClientWidth, kClientHeight);
            const std::vector<QPoint> walledIn = holes(area, isFigure, showsBeneath);
            QVERIFY2(walledIn.empty(), qPrintable(name + QStringLiteral(": what lies beneath shows at ") + describe(walledIn)));
            checked << name;
        }
        // The trucks' six wheels are among them.
        for (int wheel : { 2, 3, 4, 5, 11, 12 })
            QVERIFY2(checked.contains(QStringLiteral("han(%1)").arg(wheel)), qPrintable(checked.join(u' ')));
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
        fixture.sheet = std::make_unique<FlowSheet>(fixture.clock, fixture.pictures, Layout { {}, { fixture.m_rows }, fixture.m_order });
        const QImage image = fixture.render();
        const QRect box = fixture.sheet->hp().pixelBox();
        int cyan = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const quint32 c = pixelBgr(image, x, y);
                cyan += c == 0x00FFFF00 ? 1 : 0;
                // The text's smoothed edges mix cyan with the green beneath, which leaves red
                // at 0 and green full; any other colour is a background or a stray fill.
                QVERIFY2((c & 0x0000FFFF) == 0x0000FF00, qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(hex(c))));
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

        // The room of a few characters, for the rows whose break depends on their widths.
        Font font;
        font.points = 9.75f;
        const QFontMetricsF metrics(toQFont(font));
        auto roomFor = [&](const QString &text) { return int(std::ceil(metrics.horizontalAdvance(text))); };
        QTest::newRow("a stop goes down with the character before it")
            << QStringLiteral("流入します。") << roomFor(QStringLiteral("流入します"))
            << QStringList { QStringLiteral("流入しま"), QStringLiteral("す。") };
        QTest::newRow("a closing bracket and stop go down with a half-width run")
            << QStringLiteral("濃度約1.6%）。") << roomFor(QStringLiteral("濃度約1.6%"))
            << QStringList { QStringLiteral("濃度約"), QStringLiteral("1.6%）。") };
        QTest::newRow("a half-width comma goes down too")
            << QStringLiteral("ユルカ,ロクサ") << roomFor(QStringLiteral("ユルカ"))
            << QStringList { QStringLiteral("ユル"), QStringLiteral("カ,ロク"), QStringLiteral("サ") };
        QTest::newRow("an opening bracket goes down with what it opens")
            << QStringLiteral("脱水機（遠心") << roomFor(QStringLiteral("脱水機（"))
            << QStringList { QStringLiteral("脱水機"), QStringLiteral("（遠心") };
        // A space between a mark and its neighbour parts them no more than the line does.
        QTest::newRow("a stop after a space goes down with the character before it")
            << QStringLiteral("流入します 。") << roomFor(QStringLiteral("流入します"))
            << QStringList { QStringLiteral("流入しま"), QStringLiteral("す 。") };
        QTest::newRow("a half-width bracket after a space, too")
            << QStringLiteral("濃度 )") << roomFor(QStringLiteral("濃度"))
            << QStringList { QStringLiteral("濃"), QStringLiteral("度 )") };
        QTest::newRow("an opening bracket before a space goes down with what it opens")
            << QStringLiteral("脱水機（ 遠心") << roomFor(QStringLiteral("脱水機（"))
            << QStringList { QStringLiteral("脱水機"), QStringLiteral("（ 遠心") };
    }

    // Lines break before or after any full-width character and at a space, never inside a
    // half-width run, never before a closing mark and never after an opening one.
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

    // The boxes of a repaint, merged, cover exactly their union, in the toolkit's own banded form:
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
        // Repaints as the animation makes them: dozens of small boxes, many overlapping.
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
