// The facility explanations: the box that a facility caption fills with its text, the frame
// that blinks around it and the mascot that talks beside it, driven by simulated mouse moves
// in virtual time.

#include "explanationtexts.h"
#include "testsupport.h"

#include "explain/explanations.h"
#include "window/flowsheetwidget.h"
#include "sheet/layout/layoutrow.h"
#include "window/mouserouter.h"
#include "sheet/textlayout.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace tarnim;
using namespace tarnim::test;

namespace {

/// Which picture object the mascot `sui(0)` refers to.
enum class Mouth { Start, Open, Closed, Other };

/// The pointer's behaviour while a timeline runs.
enum class Pointer {
    Resting,  ///< One move onto the caption, then still.
    Wiggling, ///< Moves about over the one caption every 10 ms.
    Hopping,  ///< Every 30 ms a single move straight onto another facility caption.
};

} // namespace

Q_DECLARE_METATYPE(Mouth)
Q_DECLARE_METATYPE(Pointer)

namespace {

const QRect kWindowRect(0, 0, kClientWidth, kClientHeight);

/// Every pixel of `area` (within the window) at which the mouse goes to `wanted`, the middle
/// of the area first.
std::vector<QPoint> pointsRoutedTo(const MouseRouter &router, QRect area, const Receiver &wanted)
{
    area &= kWindowRect;
    std::vector<QPoint> points;
    if (area.isEmpty())
        return points;
    if (router.receiverAt(area.center()) == wanted)
        points.push_back(area.center());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QPoint(x, y) != area.center() && router.receiverAt(QPoint(x, y)) == wanted)
                points.emplace_back(x, y);
        }
    }
    return points;
}

/// A pixel at which the mouse reaches the caption `n(index)`.
QPoint pointOnCaption(const Plant &plant, const MouseRouter &router, int index)
{
    Label &label = plant.sheet.n(index);
    const std::vector<QPoint> points = pointsRoutedTo(router, label.pixelBox(), { Receiver::Label, &label });
    if (points.empty())
        qFatal("no pixel of the window reaches n(%d)", index);
    return points.front();
}

/// A pixel over the bare pink background: the window takes the mouse and no visible shape or
/// line is drawn there.
QPoint bareBackground(const Plant &plant, const MouseRouter &router)
{
    // Searched from the bottom right corner, where the sheet is mostly empty.
    for (int y = kClientHeight - 1; y >= 0; --y) {
        for (int x = kClientWidth - 1; x >= kClientWidth / 2; --x) {
            const QPoint point(x, y);
            if (router.receiverAt(point).type != Receiver::Window)
                continue;
            const bool drawnOver = std::any_of(plant.sheet.windowless().begin(), plant.sheet.windowless().end(), [&](const Element *element) {
                if (element->kind() == Kind::Shape)
                    return static_cast<const Shape *>(element)->visible() && element->pixelBox().contains(point);
                if (element->kind() == Kind::Line)
                    return static_cast<const Line *>(element)->visible() && element->pixelBox().contains(point);
                return false;
            });
            if (!drawnOver)
                return point;
        }
    }
    qFatal("no bare background on the sheet");
}

/// The state of everything the explanation shows, compared as one value so that a failure
/// names each part.
struct Shown {
    bool box = false;
    QString text;
    bool frame = false;
    int border = 0; ///< 1 while the frame's border is on.
    bool mascot = false;
    Mouth mouth = Mouth::Other;
    bool mascotClock = false;
    bool frameClock = false;

    bool operator==(const Shown &) const = default;
};

QString describe(const Shown &s)
{
    static const char *const mouths[] = { "start", "open", "closed", "other" };
    return QStringLiteral("box %1, frame %2 border %3, mascot %4 %5, suiT1 %6, suiT2 %7")
        .arg(s.box ? "shown" : "hidden", s.frame ? "shown" : "hidden")
        .arg(s.border)
        .arg(s.mascot ? "shown" : "hidden", mouths[int(s.mouth)], s.mascotClock ? "on" : "off", s.frameClock ? "on" : "off");
}

/// Reads the explanation's state; `start` is the picture object the mascot started with.
/// 1 while the blinking frame's border is on, 0 while it is off.
int borderOf(const Shape &frame)
{
    return frame.borderStyle() == BorderStyle::Solid ? 1 : 0;
}

Shown shown(const Plant &plant, const PicturePtr &start)
{
    FlowSheet &sheet = plant.sheet;
    const PicturePtr &picture = sheet.sui(0).picture();
    Mouth mouth = Mouth::Other;
    if (picture == sheet.sui(1).picture())
        mouth = Mouth::Open;
    else if (picture == start)
        mouth = Mouth::Start;
    else if (picture == sheet.sui(2).picture())
        mouth = Mouth::Closed;
    return { sheet.setumei().visible(), sheet.setumei().caption(), sheet.setumei2().visible(), borderOf(sheet.setumei2()),
        sheet.sui(0).visible(), mouth, sheet.suiT1().enabled(), sheet.suiT2().enabled() };
}

#define COMPARE_SHOWN(actual, expected)                                                                                  \
    do {                                                                                                                 \
        const Shown a_ = (actual), e_ = (expected);                                                                      \
        QVERIFY2(a_ == e_, qPrintable(QStringLiteral("got %1\n   expected %2%3").arg(describe(a_), describe(e_),        \
                                          a_.text == e_.text ? QString() : QStringLiteral("\n   text differs"))));      \
    } while (false)

/// What the frame and the mascot show at a time after the first hover since start.
struct Checkpoint {
    int ms;
    bool frame;
    int border;
    bool mascot;
    Mouth mouth;
};

// The frame's border starts on, so the first tick turns it off and it is first seen at 200 ms;
// the mascot first shows at 500 ms with its mouth open.
constexpr Checkpoint kFirstHover[] = {
    { 0, false, 1, false, Mouth::Start },
    { 99, false, 1, false, Mouth::Start },
    { 100, true, 0, false, Mouth::Start },
    { 199, true, 0, false, Mouth::Start },
    { 200, true, 1, false, Mouth::Start },
    { 300, true, 0, false, Mouth::Start },
    { 400, true, 1, false, Mouth::Start },
    { 499, true, 1, false, Mouth::Start },
    { 500, true, 0, true, Mouth::Open },
    { 600, true, 1, true, Mouth::Open },
    { 999, true, 0, true, Mouth::Open },
    { 1000, true, 1, true, Mouth::Closed },
    { 1100, true, 0, true, Mouth::Closed },
    { 1499, true, 1, true, Mouth::Closed },
    { 1500, true, 0, true, Mouth::Open },
    { 2000, true, 1, true, Mouth::Closed },
    { 2500, true, 0, true, Mouth::Open },
};

} // namespace

class TestExplain : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase();

    void timeline_data();
    void timeline();
    void shortHover_data();
    void shortHover();
    void leaveKeepsBorderAndMouth_data();
    void leaveKeepsBorderAndMouth();
    void nonFacilityCaptions_data();
    void nonFacilityCaptions();
    void keepers_data();
    void keepers();
    void hiders_data();
    void hiders();
    void travellingToTheBoxHidesIt();
    void leavingTheWindowHidesNothing();
    void mascotSharesItsPictures();
    void shownText_data();
    void shownText();
    void frameBlinksOnScreen();
};

void TestExplain::initTestCase()
{
    installFontSubstitutes();
    QVERIFY2(japaneseFontAvailable(), "a Japanese font is needed to lay out the explanations");
}

void TestExplain::timeline_data()
{
    QTest::addColumn<int>("hoverAt");
    QTest::addColumn<Pointer>("pointer");

    QTest::newRow("resting, at start") << 0 << Pointer::Resting;
    QTest::newRow("resting, 1234 ms after start") << 1234 << Pointer::Resting;
    QTest::newRow("moving about over one caption") << 1234 << Pointer::Wiggling;
    QTest::newRow("hopping from caption to caption") << 777 << Pointer::Hopping;
}

// The first hover blinks the frame from 200 ms and shows the mascot talking from 500 ms, and
// moving the pointer about over facility captions keeps that rhythm from the first move.
void TestExplain::timeline()
{
    QFETCH(int, hoverAt);
    QFETCH(Pointer, pointer);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();

    // The moves of the pointer: pixels of n(14) to wiggle over, or captions to hop to.
    Label &caption = plant.sheet.n(14);
    std::vector<QPoint> wiggle = pointsRoutedTo(router, caption.pixelBox(), { Receiver::Label, &caption });
    QVERIFY(wiggle.size() > 10);
    const std::array hops = { 14, 2, 29, 0, 31, 8, 19 };
    int move = 0;
    auto nextMove = [&] {
        ++move;
        if (pointer == Pointer::Wiggling) {
            router.move(wiggle[size_t(move * 7) % wiggle.size()]);
            return caption.index();
        }
        const int index = hops[size_t(move) % hops.size()];
        router.move(pointOnCaption(plant, router, index));
        return index;
    };

    plant.runTo(hoverAt);
    router.move(pointOnCaption(plant, router, 14));
    int showing = 14;
    const int period = pointer == Pointer::Wiggling ? 10 : 30;
    std::int64_t moveDue = hoverAt + period;

    for (const Checkpoint &c : kFirstHover) {
        const std::int64_t at = hoverAt + c.ms;
        while (pointer != Pointer::Resting && moveDue <= at) {
            plant.runTo(moveDue);
            showing = nextMove();
            // A move straight onto another caption replaces the text at once.
            QCOMPARE(plant.sheet.setumei().caption(), plant.sheet.setu(showing).caption());
            moveDue += period;
        }
        plant.runTo(at);
        const Shown expected { true, plant.sheet.setu(showing).caption(), c.frame, c.border, c.mascot, c.mouth, true, true };
        QVERIFY2(shown(plant, start) == expected,
            qPrintable(QStringLiteral("%1 ms after the hover: got %2\n   expected %3").arg(c.ms).arg(describe(shown(plant, start)), describe(expected))));
    }
    // sui(1) and sui(2) only hold the pictures.
    QVERIFY(!plant.sheet.sui(1).visible());
    QVERIFY(!plant.sheet.sui(2).visible());
}

void TestExplain::shortHover_data()
{
    QTest::addColumn<int>("hoverFor");
    QTest::addColumn<bool>("frameTicked");
    QTest::addColumn<bool>("mascotShown");
    QTest::addColumn<int>("border");

    QTest::newRow("1 ms") << 1 << false << false << 1;
    QTest::newRow("99 ms") << 99 << false << false << 1;
    QTest::newRow("100 ms: the frame ticks, with its border off") << 100 << true << false << 0;
    QTest::newRow("499 ms") << 499 << true << false << 1;
    QTest::newRow("500 ms") << 500 << true << true << 0;
}

// A hover shorter than 100 ms shows nothing; one shorter than 500 ms shows no mascot and
// leaves its picture alone; after the leave nothing ticks any more.
void TestExplain::shortHover()
{
    QFETCH(int, hoverFor);
    QFETCH(bool, frameTicked);
    QFETCH(bool, mascotShown);
    QFETCH(int, border);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();
    const QPoint bare = bareBackground(plant, router);

    plant.runTo(300);
    router.move(pointOnCaption(plant, router, 7));
    plant.runTo(300 + hoverFor);
    QCOMPARE(plant.sheet.setumei2().visible(), frameTicked);
    QCOMPARE(borderOf(plant.sheet.setumei2()), border);
    QCOMPARE(plant.sheet.sui(0).visible(), mascotShown);
    QCOMPARE(plant.sheet.sui(0).picture() == start, !mascotShown);

    router.move(bare);
    const Shown left = shown(plant, start);
    COMPARE_SHOWN(left, (Shown { false, plant.sheet.setu(7).caption(), false, border, false, mascotShown ? Mouth::Open : Mouth::Start, false, false }));
    plant.runTo(5000);
    COMPARE_SHOWN(shown(plant, start), left);
}

void TestExplain::leaveKeepsBorderAndMouth_data()
{
    QTest::addColumn<int>("leaveAfter");
    QTest::addColumn<int>("border");
    QTest::addColumn<Mouth>("mouth");
    QTest::addColumn<int>("frameSeenAfter");
    QTest::addColumn<Mouth>("nextMouth");

    // The frame ticks every 100 ms from a border that starts on; the mascot every 500 ms.
    QTest::newRow("after one frame tick") << 150 << 0 << Mouth::Start << 100 << Mouth::Open;
    QTest::newRow("after two frame ticks") << 250 << 1 << Mouth::Start << 200 << Mouth::Open;
    QTest::newRow("after one mascot tick") << 750 << 0 << Mouth::Open << 100 << Mouth::Closed;
    QTest::newRow("after two mascot ticks") << 1200 << 1 << Mouth::Closed << 200 << Mouth::Open;
    QTest::newRow("after three mascot ticks") << 1730 << 0 << Mouth::Open << 100 << Mouth::Closed;
}

// A leave hides everything but keeps the text, the frame's border state and the mascot's
// picture; the next hover starts both clocks afresh and carries on from that state.
void TestExplain::leaveKeepsBorderAndMouth()
{
    QFETCH(int, leaveAfter);
    QFETCH(int, border);
    QFETCH(Mouth, mouth);
    QFETCH(int, frameSeenAfter);
    QFETCH(Mouth, nextMouth);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();
    const QPoint bare = bareBackground(plant, router);
    const QString firstText = plant.sheet.setu(2).caption();
    const QString secondText = plant.sheet.setu(23).caption();

    const int hover = 400;
    plant.runTo(hover);
    router.move(pointOnCaption(plant, router, 2));
    plant.runTo(hover + leaveAfter);
    router.move(bare);
    COMPARE_SHOWN(shown(plant, start), (Shown { false, firstText, false, border, false, mouth, false, false }));

    // A short leave: the old rhythms would tick within it, the stopped clocks do not.
    const int rehover = hover + leaveAfter + 30;
    plant.runTo(rehover);
    COMPARE_SHOWN(shown(plant, start), (Shown { false, firstText, false, border, false, mouth, false, false }));
    router.move(pointOnCaption(plant, router, 23));
    COMPARE_SHOWN(shown(plant, start), (Shown { true, secondText, false, border, false, mouth, true, true }));

    // Each clock ticks first one interval after the new hover.
    plant.runTo(rehover + 99);
    COMPARE_SHOWN(shown(plant, start), (Shown { true, secondText, false, border, false, mouth, true, true }));
    auto frameSeen = [&] { return plant.sheet.setumei2().visible() && borderOf(plant.sheet.setumei2()) == 1; };
    plant.runTo(rehover + 100);
    QCOMPARE(borderOf(plant.sheet.setumei2()), 1 - border);
    QCOMPARE(frameSeen(), frameSeenAfter == 100);
    plant.runTo(rehover + 200);
    QCOMPARE(frameSeen(), frameSeenAfter == 200);

    plant.runTo(rehover + 499);
    QVERIFY(!plant.sheet.sui(0).visible());
    QCOMPARE(shown(plant, start).mouth, mouth);
    plant.runTo(rehover + 500);
    QVERIFY(plant.sheet.sui(0).visible());
    QCOMPARE(shown(plant, start).mouth, nextMouth);
}

void TestExplain::nonFacilityCaptions_data()
{
    QTest::addColumn<int>("index");
    for (int index : { 9, 10, 11, 16, 21, 22, 24, 25, 26, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41 })
        QTest::addRow("n(%d)", index) << index;
}

// The captions that name no facility raise the caption event and do nothing: a hidden box
// stays hidden, a shown one keeps its text, and the clocks keep their rhythm.
void TestExplain::nonFacilityCaptions()
{
    QFETCH(int, index);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();
    int raised = 0;
    auto &mouseMove = plant.sheet.n(index).events().mouseMove;
    const auto handler = mouseMove;
    mouseMove = [&](const MouseArgs &args) {
        ++raised;
        handler(args);
    };
    const QPoint point = pointOnCaption(plant, router, index);

    const Shown before = shown(plant, start);
    router.move(point);
    QCOMPARE(raised, 1);
    COMPARE_SHOWN(shown(plant, start), before);
    plant.runTo(1000);
    COMPARE_SHOWN(shown(plant, start), before);

    // Showing: the moves onto the caption change nothing, and the rhythm of the hover at
    // 1000 ms goes on (frame ticks at 1100, 1200, ...; mascot at 1500).
    mouseMove = handler;
    router.move(pointOnCaption(plant, router, 15));
    const QString text = plant.sheet.setu(15).caption();
    plant.runTo(1150);
    for (int at = 1150; at <= 1450; at += 50) {
        plant.runTo(at);
        router.move(point);
    }
    COMPARE_SHOWN(shown(plant, start), (Shown { true, text, true, 1, false, Mouth::Start, true, true }));
    plant.runTo(1500);
    COMPARE_SHOWN(shown(plant, start), (Shown { true, text, true, 0, true, Mouth::Open, true, true }));
}

void TestExplain::keepers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");

    QTest::newRow("the shown box setumei") << "setumei" << int(kNoIndex) << int(Receiver::Label);
    QTest::newRow("the shown mascot sui(0)") << "sui" << 0 << int(Receiver::Image);
    QTest::newRow("the grit truck hanF(0)") << "hanF" << 0 << int(Receiver::Frame);
    QTest::newRow("the screenings truck hanF(1)") << "hanF" << 1 << int(Receiver::Frame);
    QTest::newRow("the dried-sludge truck hanF(2)") << "hanF" << 2 << int(Receiver::Frame);
    QTest::newRow("the title tai") << "tai" << int(kNoIndex) << int(Receiver::Label);
    QTest::newRow("the homepage label hp") << "hp" << int(kNoIndex) << int(Receiver::Label);
    QTest::newRow("the river photograph Image1") << "Image1" << int(kNoIndex) << int(Receiver::Image);
}

// The pointer over an element that has no mouse handler keeps the explanation as it is.
void TestExplain::keepers()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(int, type);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();
    Element *element = plant.sheet.find(name, index);
    QVERIFY(element);

    plant.runTo(2000);
    router.move(pointOnCaption(plant, router, 20));
    plant.runTo(2600); // the frame shown with its border on, the mascot open
    const Shown before = shown(plant, start);
    COMPARE_SHOWN(before, (Shown { true, plant.sheet.setu(20).caption(), true, 1, true, Mouth::Open, true, true }));

    const std::vector<QPoint> points = pointsRoutedTo(router, element->pixelBox(), { Receiver::Type(type), element });
    QVERIFY2(!points.empty(), "the pointer cannot reach the element");
    router.move(points.front());
    router.move(points.back());
    COMPARE_SHOWN(shown(plant, start), before);
    plant.runTo(2700);
    COMPARE_SHOWN(shown(plant, start), (Shown { true, plant.sheet.setu(20).caption(), true, 0, true, Mouth::Open, true, true }));
}

void TestExplain::hiders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");

    QTest::newRow("the blinking frame setumei2") << "setumei2" << int(kNoIndex);
    QTest::newRow("the aeration tank ike(5)") << "ike" << 5;
    QTest::newRow("the legend box Shape1") << "Shape1" << int(kNoIndex);
    QTest::newRow("the pipe line kan(0)") << "kan" << 0;
    QTest::newRow("the inflow line p(0)") << "p" << 0;
    QTest::newRow("the bare background") << QString() << int(kNoIndex);
}

// The pointer over a shape, a line or the bare background reaches the window, which hides the
// box, the frame and the mascot and stops both clocks.
void TestExplain::hiders()
{
    QFETCH(QString, name);
    QFETCH(int, index);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();

    plant.runTo(1000);
    router.move(pointOnCaption(plant, router, 28));
    plant.runTo(1600);
    QCOMPARE(shown(plant, start).mascot, true);

    QPoint point = bareBackground(plant, router);
    if (!name.isEmpty()) {
        const Element *element = plant.sheet.find(name, index);
        QVERIFY(element);
        std::vector<QPoint> points;
        if (element->kind() == Kind::Line) {
            // Along the line itself.
            const auto *line = static_cast<const Line *>(element);
            const QPoint a(toPixels(line->x1()), toPixels(line->y1())), b(toPixels(line->x2()), toPixels(line->y2()));
            const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            for (int i = 0; i <= steps; ++i) {
                const QPoint p = a + (b - a) * i / std::max(steps, 1);
                if (router.receiverAt(p).type == Receiver::Window)
                    points.push_back(p);
            }
        } else {
            points = pointsRoutedTo(router, element->pixelBox(), {});
        }
        QVERIFY2(!points.empty(), "the pointer cannot reach the window over the element");
        point = points[points.size() / 2];
    }
    router.move(point);
    const Shown hidden { false, plant.sheet.setu(28).caption(), false, 1, false, Mouth::Open, false, false };
    COMPARE_SHOWN(shown(plant, start), hidden);
    plant.runTo(5000);
    COMPARE_SHOWN(shown(plant, start), hidden);
}

// The frame rings the box, so a pointer travelling from a caption onto the box hides it on
// the way; the hidden box then catches nothing, and over its area the box stays hidden.
void TestExplain::travellingToTheBoxHidesIt()
{
    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();

    const QPoint from = pointOnCaption(plant, router, 5);
    const QPoint to = plant.sheet.setumei().pixelBox().center();
    router.move(from);
    plant.runTo(700);
    QVERIFY(plant.sheet.setumei().visible());
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 1; i <= steps; ++i)
        router.move(from + (to - from) * i / steps);
    QCOMPARE(router.receiverAt(to).type, Receiver::Window);
    const Shown hidden { false, plant.sheet.setu(5).caption(), false, 0, false, Mouth::Open, false, false };
    COMPARE_SHOWN(shown(plant, start), hidden);
    plant.runTo(2000);
    COMPARE_SHOWN(shown(plant, start), hidden);
}

// Leaving the window straight from a caption raises no window move: the explanation goes on
// blinking and talking. The window takes the toolkit's leave event as nothing.
void TestExplain::leavingTheWindowHidesNothing()
{
    Plant plant;
    FlowSheetWidget widget(plant.sheet);
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();

    // n(0) touches the window's left edge.
    const QPoint point = pointOnCaption(plant, router, 0);
    sendMouse(widget, QEvent::MouseMove, point);
    QVERIFY(plant.sheet.setumei().visible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    plant.runTo(1000);
    COMPARE_SHOWN(shown(plant, start), (Shown { true, plant.sheet.setu(0).caption(), true, 1, true, Mouth::Closed, true, true }));
}

// The mascot shares its picture object with sui(1) or sui(2) after every tick, never copies
// it, and never gets its start object back, also across leaves.
void TestExplain::mascotSharesItsPictures()
{
    Plant plant;
    MouseRouter router(plant.sheet);
    FlowSheet &sheet = plant.sheet;
    const PicturePtr start = sheet.sui(0).picture();
    const PicturePtr open = sheet.sui(1).picture();
    const PicturePtr closed = sheet.sui(2).picture();
    QVERIFY(start && open && closed);
    QVERIFY(start->handle() != open->handle());
    QVERIFY(open->handle() != closed->handle());
    const QPoint bare = bareBackground(plant, router);

    std::int32_t last = start->handle();
    int ticks = 0;
    std::int64_t hoverAt = 0;
    router.move(pointOnCaption(plant, router, 12));
    for (std::int64_t at = 1; at <= 8000; ++at) {
        plant.runTo(at);
        // Now and then a leave and a new hover; the alternation carries on across them.
        if (at % 1700 == 0) {
            router.move(bare);
            router.move(pointOnCaption(plant, router, 12));
            hoverAt = at;
        }
        const PicturePtr &now = sheet.sui(0).picture();
        if (now->handle() == last)
            continue;
        ++ticks;
        QCOMPARE((at - hoverAt) % 500, 0);
        QVERIFY2(now == open || now == closed, "the mascot must share the object of sui(1) or sui(2)");
        QCOMPARE(now->handle(), (now == open ? open : closed)->handle());
        QVERIFY(now->handle() != start->handle());
        // Open follows the start picture and closed; closed follows open.
        QCOMPARE(now == open, last != open->handle());
        last = now->handle();
    }
    QVERIFY(ticks >= 10);
    // The holders keep their own pictures.
    QCOMPARE(sheet.sui(1).picture(), open);
    QCOMPARE(sheet.sui(2).picture(), closed);
}

void TestExplain::shownText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    for (const Explanation &explanation : kExplanations)
        QTest::addRow("n(%d) %s", explanation.index, explanation.facility) << explanation.index << QString::fromUtf8(explanation.text);
}

// Each facility caption under the pointer shows its own explanation in the box at once, and
// starts both clocks.
void TestExplain::shownText()
{
    QFETCH(int, index);
    QFETCH(QString, text);

    Plant plant;
    MouseRouter router(plant.sheet);
    const PicturePtr start = plant.sheet.sui(0).picture();
    // The box is repainted once, with the new text, after the handler has made all its writes.
    std::vector<QString> repainted;
    plant.sheet.setRepaintCallback([&](const QRegion &) { repainted.push_back(plant.sheet.setumei().caption()); });

    plant.runTo(450);
    repainted.clear();
    router.move(pointOnCaption(plant, router, index));
    COMPARE_SHOWN(shown(plant, start), (Shown { true, text, false, 1, false, Mouth::Start, true, true }));
    QCOMPARE(repainted, std::vector<QString> { text });
    // The holder keeps its text: the box has a copy.
    QCOMPARE(plant.sheet.setu(index).caption(), text);
    QVERIFY(!plant.sheet.setu(index).visible());
}

// On screen the frame's yellow border blinks in the margin round the box, 100 ms on and
// 100 ms off, and is gone after a leave.
void TestExplain::frameBlinksOnScreen()
{
    Plant plant;
    MouseRouter router(plant.sheet);
    // The middle of the frame's top edge, in the margin above the box.
    const QRect frame = pixelRect(1680, 5940, 4935, 2355);
    const QPoint margin(frame.center().x(), frame.top());
    QVERIFY(!plant.sheet.setumei().pixelBox().contains(margin));
    constexpr quint32 yellow = 0x0080FFFF, pink = 0x00FFC0FF;

    router.move(pointOnCaption(plant, router, 17));
    const struct {
        int ms;
        quint32 colour;
    } expected[] = { { 0, pink }, { 100, pink }, { 200, yellow }, { 300, pink }, { 400, yellow }, { 1000, yellow } };
    for (const auto &e : expected) {
        plant.runTo(e.ms);
        QVERIFY2(pixelBgr(plant.render(), margin.x(), margin.y()) == e.colour, qPrintable(QStringLiteral("at %1 ms").arg(e.ms)));
    }
    router.move(bareBackground(plant, router));
    QCOMPARE(pixelBgr(plant.render(), margin.x(), margin.y()), pink);
}

QTEST_MAIN(TestExplain)
#include "tst_explain.moc"
