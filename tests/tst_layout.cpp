// The layout table as a whole: every row in the stacking order exactly once, the counts per
// kind, per array and per carried attribute, and the window built from it.

#include "testsupport.h"
#include "sheet/layout/layoutrow.h"

#include <QTest>

#include <algorithm>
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

template<typename R, typename Pred>
int countRows(Pred pred)
{
    int n = 0;
    for (const R *row : rowsOf<R>())
        n += pred(*row) ? 1 : 0;
    return n;
}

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

    // How many rows carry each attribute. A slip in transcribing a style shows up here.
    void carriedAttributes()
    {
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.shape.has_value(); }), 80);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.shape == 2; }), 25);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.shape == 3; }), 36);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.shape == 4; }), 19);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.fillColor.has_value(); }), 292);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.fillStyle == 0; }), 296);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return !r.fillStyle.has_value(); }), 22);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.borderColor.has_value(); }), 28);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.borderColor == 0x00000000u; }), 27);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.borderStyle == 0; }), 252);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return !r.borderStyle.has_value(); }), 66);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.borderWidth.has_value(); }), 279);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.borderWidth == 2; }), 277);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.backColor.has_value(); }), 1);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.visible == false; }), 2);
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.frame != kNoIndex; }), 15);
        // Solid shapes without a colour of their own: the wheels and the blower base, black.
        QCOMPARE(countRows<ShapeRow>([](auto &r) { return r.fillStyle == 0 && !r.fillColor; }), 7);

        QCOMPARE(countRows<LineRow>([](auto &r) { return r.borderColor.has_value(); }), 22);
        QCOMPARE(countRows<LineRow>([](auto &r) { return r.borderWidth == 2; }), 145);
        QCOMPARE(countRows<LineRow>([](auto &r) { return r.borderWidth == 3; }), 3);
        QCOMPARE(countRows<LineRow>([](auto &r) { return r.borderWidth == 6; }), 4);
        QCOMPARE(countRows<LineRow>([](auto &r) { return r.visible.has_value(); }), 0);

        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.caption != nullptr; }), 66);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.backColor == kPink; }), 75);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.backColor == 0x00FFFFC0u; }), 1);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.foreColor.has_value(); }), 2);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.font.has_value(); }), 45);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.autoSize == true; }), 26);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.visible == false; }), 33);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.borderStyle == 1; }), 33);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.backStyle == 0; }), 45);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.mousePointer == 99; }), 24);
        QCOMPARE(countRows<LabelRow>([](auto &r) { return r.mouseIcon != PictureId::None; }), 23);

        QCOMPARE(countRows<ImageRow>([](auto &r) { return r.picture != PictureId::None; }), 4);
        QCOMPARE(countRows<ImageRow>([](auto &r) { return r.visible == false; }), 3);
        QCOMPARE(countRows<ImageRow>([](auto &r) { return r.stretch == true; }), 4);

        QCOMPARE(countRows<FrameRow>([](auto &r) { return r.backColor == kPink && r.borderStyle == 0; }), 3);
        QCOMPARE(std::count_if(clockRows().begin(), clockRows().end(), [](auto &r) { return r.enabled == false; }), 4);
    }

    // The window opens with the explanation hidden, the rake piece hidden and four clocks off.
    void startState()
    {
        StillSheet still;
        FlowSheet &sheet = still.sheet;
        QVERIFY(!sheet.setumei().visible());
        QVERIFY(!sheet.setumei2().visible());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!sheet.sui(i).visible());
        for (int i = 0; i < 32; ++i)
            QVERIFY(!sheet.setu(i).visible());
        QVERIFY(!sheet.kaku(2).visible());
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
