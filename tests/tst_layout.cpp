// The layout table as a whole: every row in the stacking order exactly once, the counts per
// kind and per array, the rules every row keeps, and the window built from it.

#include "testsupport.h"
#include "sheet/layout/layoutrow.h"

#include <QTest>

#include <functional>
#include <map>
#include <set>
#include <string>

using namespace tarnim;
using namespace tarnim::test;

Q_DECLARE_METATYPE(std::vector<tarnim::OrderEntry>)

namespace {

using Key = std::pair<std::string, int>;

QString describe(const Key &key)
{
    return nameOf(QString::fromStdString(key.first), key.second);
}

/// Every element in the order the window is built: the clocks in the order of their rows, then
/// the drawn elements in stacking order, its ranges taken apart as the program takes them apart.
std::vector<Key> buildOrder()
{
    std::vector<Key> keys;
    for (const TimerRow &clock : clockRows())
        keys.emplace_back(clock.name, kNoIndex);
    for (const OrderPlace &place : expandOrder(stackingOrder()))
        keys.emplace_back(place.name, place.index);
    return keys;
}

Key keyOf(const Row &row)
{
    return std::visit([](const auto &r) -> Key { return { r.name, r.index }; }, row);
}

std::vector<const Row *> allRows()
{
    std::vector<const Row *> rows;
    for (auto area : sheetLayout().areas) {
        for (const Row &row : area)
            rows.push_back(&row);
    }
    return rows;
}

template<typename R>
std::vector<const R *> rowsOf()
{
    std::vector<const R *> result;
    for (const Row *row : allRows()) {
        if (const R *r = std::get_if<R>(row))
            result.push_back(r);
    }
    return result;
}

template<typename R>
QString nameOfRow(const R &row)
{
    return nameOf(QString::fromLatin1(row.name), row.index);
}

/// Notes `row` in `faults` where it carries `attribute` with the value its kind starts with
/// anyway (`kindDefault`), read through `convert` where the table keeps a number of its own.
template<typename T, typename D, typename Convert = std::identity>
void noteDefault(QStringList &faults, const QString &row, const char *attribute, const std::optional<T> &carried, const D &kindDefault,
    Convert convert = {})
{
    if (carried && convert(*carried) == kindDefault)
        faults << QStringLiteral("%1 carries its kind's own %2").arg(row, QLatin1String(attribute));
}

/// A window of one element of each kind built from rows that carry nothing: what each kind
/// starts with where its row says nothing.
struct BareKinds {
    static constexpr TimerRow kClock[] = { { .name = "suiT2", .clock = &FlowSheet::suiT2, .interval = 100 } };
    static constexpr OrderEntry kOrder[] = { { "hanF", 0 }, { "od", 0 }, { "kan", 0 }, { "n", 0 }, { "Image1" } };
    const Row rows[5] = { FrameRow { .name = "hanF", .index = 0 }, ShapeRow { .name = "od", .index = 0 },
        LineRow { .name = "kan", .index = 0 }, LabelRow { .name = "n", .index = 0 }, ImageRow { .name = "Image1" } };

    VirtualTimerService clock;
    PictureStore pictures;
    FlowSheet sheet { clock, pictures, Layout { kClock, { rows }, kOrder } };
};

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    // Every row of every area stands in the stacking order exactly once, and nothing else does.
    void everyRowOnceInTheOrder()
    {
        const std::vector<Key> order = buildOrder();
        QCOMPARE(int(order.size()), 594);
        std::set<Key> ordered;
        for (const Key &key : order)
            QVERIFY2(ordered.insert(key).second, qPrintable(describe(key) + QStringLiteral(" stands twice in the order")));

        std::vector<Key> keys;
        for (const TimerRow &clock : clockRows())
            keys.emplace_back(clock.name, kNoIndex);
        for (const Row *row : allRows())
            keys.push_back(keyOf(*row));
        std::set<Key> rows;
        for (const Key &key : keys) {
            QVERIFY2(rows.insert(key).second, qPrintable(describe(key) + QStringLiteral(" has two rows")));
            QVERIFY2(ordered.count(key), qPrintable(describe(key) + QStringLiteral(" is not in the stacking order")));
        }
        for (const Key &key : order)
            QVERIFY2(rows.count(key), qPrintable(describe(key) + QStringLiteral(" has no row")));
    }

    void orderRangesTakenApart_data()
    {
        QTest::addColumn<std::vector<OrderEntry>>("order");
        QTest::addColumn<QStringList>("places");

        QTest::newRow("a single element") << std::vector<OrderEntry> { { "hp" } } << QStringList { "hp" };
        QTest::newRow("one member") << std::vector<OrderEntry> { { "n", 41 } } << QStringList { "n(41)" };
        QTest::newRow("a range upwards") << std::vector<OrderEntry> { { "ike", 40, 42 } } << QStringList { "ike(40)", "ike(41)", "ike(42)" };
        QTest::newRow("a range downwards") << std::vector<OrderEntry> { { "od", 184, 181 } }
                                           << QStringList { "od(184)", "od(183)", "od(182)", "od(181)" };
        QTest::newRow("a range of one") << std::vector<OrderEntry> { { "tinsa", 3, 3 } } << QStringList { "tinsa(3)" };
        QTest::newRow("a range from 0") << std::vector<OrderEntry> { { "sui", 2, 0 } } << QStringList { "sui(2)", "sui(1)", "sui(0)" };
        QTest::newRow("entries in turn") << std::vector<OrderEntry> { { "han", 9 }, { "han", 3, 2 }, { "setumei2" } }
                                         << QStringList { "han(9)", "han(3)", "han(2)", "setumei2" };
    }

    // A range in the stacking order stands for its members one at a time, from the first index
    // written to the last, in place.
    void orderRangesTakenApart()
    {
        QFETCH(std::vector<OrderEntry>, order);
        QFETCH(QStringList, places);
        QStringList expanded;
        for (const OrderPlace &place : expandOrder(order))
            expanded << nameOf(QString::fromLatin1(place.name), place.index);
        QCOMPARE(expanded, places);
    }

    // The window holds 594 elements of six kinds, built in the order of the table.
    void kindsAndBuildOrder()
    {
        StillSheet still;
        std::map<Kind, int> kinds;
        for (const auto &element : still.sheet.elements())
            ++kinds[element->kind()];
        QCOMPARE(kinds[Kind::Shape], 318);
        QCOMPARE(kinds[Kind::Line], 152);
        QCOMPARE(kinds[Kind::Label], 77);
        QCOMPARE(kinds[Kind::Timer], 40);
        QCOMPARE(kinds[Kind::Image], 4);
        QCOMPARE(kinds[Kind::Frame], 3);

        const std::vector<Key> order = buildOrder();
        const auto &elements = still.sheet.elements();
        QCOMPARE(elements.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            const Key built { elements[i]->name().toStdString(), elements[i]->index() };
            QVERIFY2(built == order[i], qPrintable(QStringLiteral("row %1: %2").arg(i + 1).arg(describe(order[i]))));
        }
        QCOMPARE(int(still.sheet.windowless().size()), 536);
    }

    void arrays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("highest");
        const std::pair<const char *, std::pair<int, int>> arrays[] = {
            { "hanF", { 3, 2 } }, { "han", { 15, 14 } }, { "sui", { 3, 2 } }, { "setu", { 32, 31 } },
            { "n", { 42, 41 } }, { "kan", { 113, 112 } }, { "od", { 183, 184 } }, { "tinsa", { 6, 5 } },
            { "sisa", { 13, 12 } }, { "jin", { 25, 24 } }, { "ike", { 60, 59 } }, { "po", { 12, 11 } },
            { "kaku", { 5, 4 } }, { "kaki", { 8, 7 } }, { "bw", { 11, 10 } }, { "p", { 4, 3 } },
            { "tisa", { 10, 9 } }, { "tin", { 3, 2 } },
        };
        for (const auto &[name, size] : arrays)
            QTest::newRow(name) << QString::fromLatin1(name) << size.first << size.second;
    }

    // Each array has its members, from 0 without a gap; only `od` lacks 15 and 171.
    void arrays()
    {
        QFETCH(QString, name);
        QFETCH(int, members);
        QFETCH(int, highest);
        StillSheet still;
        int found = 0;
        for (int index = 0; index <= highest + 1; ++index) {
            const bool present = still.sheet.find(name, index) != nullptr;
            const bool expected = index <= highest && !(name == QLatin1String("od") && (index == 15 || index == 171));
            QVERIFY2(present == expected, qPrintable(nameOf(name, index)));
            found += present ? 1 : 0;
        }
        QCOMPARE(found, members);
    }

    // The lookup the handlers use knows the holes of `od`.
    void absentMembers()
    {
        StillSheet still;
        QVERIFY(still.sheet.od.contains(14) && still.sheet.od.contains(16));
        QVERIFY(!still.sheet.od.contains(15) && !still.sheet.od.contains(171));
        QVERIFY(still.sheet.od.contains(170) && still.sheet.od.contains(172));
        QCOMPARE(still.sheet.od.count(), 183);
    }

    // The truck parts lie in their frames, and nowhere else is anything in a frame.
    void truckPartsInTheirFrames()
    {
        StillSheet still;
        const std::vector<std::vector<int>> parts = { { 0, 1, 2, 3, 9 }, { 4, 5, 6, 7, 8 }, { 10, 11, 12, 13, 14 } };
        for (int frame = 0; frame < 3; ++frame) {
            for (int part : parts[size_t(frame)])
                QCOMPARE(still.sheet.han(part).parent(), &still.sheet.hanF(frame));
            QCOMPARE(int(still.sheet.hanF(frame).children().size()), 5);
        }
        for (const Element *element : still.sheet.windowless())
            QVERIFY(!element->parent());
    }

    // A row carries only what differs from what its kind starts with: a row that writes a
    // kind's own value is a slip in writing the table, or hides one.
    void rowsCarryOnlyWhatDiffers()
    {
        const BareKinds bare;
        QStringList faults;
        const Shape &shape = bare.sheet.od(0);
        for (const ShapeRow *r : rowsOf<ShapeRow>()) {
            const QString row = nameOfRow(*r);
            noteDefault(faults, row, "Shape", r->shape, shape.figure(), toFigure);
            noteDefault(faults, row, "FillStyle", r->fillStyle, shape.fillStyle(), toFillStyle);
            noteDefault(faults, row, "FillColor", r->fillColor, shape.fillColor());
            noteDefault(faults, row, "BorderStyle", r->borderStyle, shape.borderStyle(), toBorderStyle);
            noteDefault(faults, row, "BorderColor", r->borderColor, shape.borderColor());
            noteDefault(faults, row, "BorderWidth", r->borderWidth, shape.borderWidth());
            noteDefault(faults, row, "BackColor", r->backColor, shape.backColor());
            noteDefault(faults, row, "Visible", r->visible, shape.visible());
        }
        const Line &line = bare.sheet.kan(0);
        for (const LineRow *r : rowsOf<LineRow>()) {
            const QString row = nameOfRow(*r);
            noteDefault(faults, row, "BorderColor", r->borderColor, line.borderColor());
            noteDefault(faults, row, "BorderWidth", r->borderWidth, line.borderWidth());
            noteDefault(faults, row, "Visible", r->visible, line.visible());
        }
        const Label &label = bare.sheet.n(0);
        for (const LabelRow *r : rowsOf<LabelRow>()) {
            const QString row = nameOfRow(*r);
            noteDefault(faults, row, "ForeColor", r->foreColor, label.foreColor());
            noteDefault(faults, row, "BackStyle", r->backStyle, label.backStyle(), toBackStyle);
            noteDefault(faults, row, "BackColor", r->backColor, label.backColor());
            noteDefault(faults, row, "BorderStyle", r->borderStyle, label.borderStyle(), toBorderStyle);
            noteDefault(faults, row, "AutoSize", r->autoSize, label.autoSize());
            noteDefault(faults, row, "Visible", r->visible, label.visible());
            noteDefault(faults, row, "MousePointer", r->mousePointer, label.mousePointer(), toMousePointer);
        }
        const Image &image = bare.sheet.Image1();
        for (const ImageRow *r : rowsOf<ImageRow>()) {
            const QString row = nameOfRow(*r);
            noteDefault(faults, row, "Visible", r->visible, image.visible());
            noteDefault(faults, row, "Stretch", r->stretch, image.stretch());
        }
        const Frame &frame = bare.sheet.hanF(0);
        for (const FrameRow *r : rowsOf<FrameRow>()) {
            const QString row = nameOfRow(*r);
            noteDefault(faults, row, "BackColor", r->backColor, frame.backColor());
            noteDefault(faults, row, "BorderStyle", r->borderStyle, frame.borderStyle(), toBorderStyle);
        }
        for (const TimerRow &r : clockRows())
            noteDefault(faults, QString::fromLatin1(r.name), "Enabled", r.enabled, bare.sheet.suiT2().enabled());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // How the sheet draws, row by row: a shape given a colour of its own is filled with it, but
    // for the three whose colour is never seen (the outlines ike(37) and ike(48), and the frame
    // setumei2, which is its border alone); a shape on the window that shows a border draws it
    // at least 2 pixels wide, a truck part 1 pixel; every line is at least 2 pixels wide; every
    // picture is stretched to its box; and a truck's frame is the window's pink without a border,
    // so that only its parts show.
    void rowsDrawAsTheSheetDoes()
    {
        StillSheet still;
        const QStringList unseenFill { "ike(37)", "ike(48)", "setumei2" };
        QStringList faults;
        for (const ShapeRow *r : rowsOf<ShapeRow>()) {
            const auto &shape = static_cast<const Shape &>(*still.sheet.find(QString::fromLatin1(r->name), r->index));
            const QString name = nameOf(shape);
            const bool filled = shape.fillStyle() == FillStyle::Solid;
            if (r->fillColor && filled == unseenFill.contains(name))
                faults << name + (filled ? QLatin1String(" is filled") : QLatin1String(" is not filled with its colour"));
            if (shape.borderStyle() == BorderStyle::Solid && (shape.parent() ? shape.borderWidth() != 1 : shape.borderWidth() < 2))
                faults << QStringLiteral("%1 has a border %2 px wide").arg(name).arg(shape.borderWidth());
        }
        for (const Element *element : still.sheet.windowless()) {
            if (element->kind() == Kind::Line && static_cast<const Line *>(element)->borderWidth() < 2)
                faults << nameOf(*element) + QLatin1String(" is a thin line");
            if (element->kind() == Kind::Image && !static_cast<const Image *>(element)->stretch())
                faults << nameOf(*element) + QLatin1String(" is not stretched");
        }
        for (const Frame *frame : still.sheet.frames()) {
            if (frame->backColor() != kPink || frame->borderStyle() != BorderStyle::None)
                faults << nameOf(*frame) + QLatin1String(" shows its frame");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }

    // The window opens with the explanation box, its texts, its frame and the mascot hidden,
    // and the rake's end-on piece; everything else shows. Four clocks are off.
    void startState()
    {
        StillSheet still;
        FlowSheet &sheet = still.sheet;
        const QStringList hiddenArrays { "setumei", "setumei2", "setu", "sui" };
        for (const auto &element : sheet.elements()) {
            if (element->kind() == Kind::Timer)
                continue;
            const bool hidden = hiddenArrays.contains(element->name()) || nameOf(*element) == QLatin1String("kaku(2)");
            QVERIFY2(element->visible() != hidden, qPrintable(nameOf(*element) + (hidden ? " shows" : " is hidden")));
        }
        int enabled = 0;
        for (const Timer *timer : sheet.timers())
            enabled += timer->enabled() ? 1 : 0;
        QCOMPARE(enabled, 36);
        for (auto *timer : { &sheet.suiT2, &sheet.suiT1, &sheet.skakuT3, &sheet.hanT1 })
            QVERIFY((*timer)().enabled() == false);
        // Two rows carry the same picture and must not start as one object with the open mouth.
        QVERIFY(sheet.sui(0).picture()->handle() != sheet.sui(1).picture()->handle());
    }

    // Every clock has its `Timer` handler, and the three mouse events theirs: 43 in all.
    void everyEventBound()
    {
        Plant plant;
        for (const Timer *timer : plant.sheet.timers())
            QVERIFY2(timer->hasHandler(), qPrintable(timer->name()));
        plant.sheet.n.forEach([](const Label &caption) { QVERIFY(caption.events().mouseMove); });
        QVERIFY(plant.sheet.windowEvents().mouseMove);
        QVERIFY(plant.sheet.hp().events().click);
    }

    // Each clock's row binds the member its name says, and no two rows bind one member.
    void clockRowsBindTheirMembers()
    {
        StillSheet still;
        std::set<const Timer *> bound;
        for (const TimerRow &row : clockRows()) {
            const Timer &clock = (still.sheet.*row.clock)();
            QCOMPARE(clock.name(), QString::fromLatin1(row.name));
            QCOMPARE(clock.interval(), row.interval);
            QVERIFY2(bound.insert(&clock).second, row.name);
        }
        QCOMPARE(int(bound.size()), 40);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
