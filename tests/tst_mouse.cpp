// Who takes the mouse: a truck frame, else the topmost visible label or image over its whole
// box, else the window; the pointer shape over each; and the homepage click.

#include "testsupport.h"
#include "window/mouserouter.h"

#include <QTest>

using namespace tarnim;
using namespace tarnim::test;

namespace {

QPoint centreOf(const Element &element)
{
    return element.pixelBox().center();
}

} // namespace

class TestMouse : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void receivers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("receiver");
        QTest::newRow("facility label") << "n" << 0 << int(Receiver::Label) << "n(0)";
        // n(3) lies under the outline of its chamber and still takes the mouse.
        QTest::newRow("label under an outline") << "n" << 3 << int(Receiver::Label) << "n(3)";
        QTest::newRow("truck frame") << "hanF" << 0 << int(Receiver::Frame) << "hanF(0)";
        QTest::newRow("title") << "tai" << -1 << int(Receiver::Label) << "tai";
        QTest::newRow("river photograph") << "Image1" << -1 << int(Receiver::Image) << "Image1";
        // Shapes and lines never take the mouse; hidden elements neither.
        QTest::newRow("tank") << "ike" << 5 << int(Receiver::Window) << "window";
        QTest::newRow("pipe block") << "od" << 3 << int(Receiver::Window) << "window";
        QTest::newRow("hidden box") << "setumei" << -1 << int(Receiver::Window) << "window";
        QTest::newRow("hidden mascot") << "sui" << 0 << int(Receiver::Window) << "window";
    }

    // The precedence of receivers.
    void receivers()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(QString, receiver);
        StillSheet still;
        MouseRouter router(still.sheet);
        const Element *element = still.sheet.find(name, index);
        QVERIFY(element);
        const Receiver got = router.receiverAt(centreOf(*element));
        QCOMPARE(int(got.type), type);
        QCOMPARE(got.element ? nameOf(*got.element) : QStringLiteral("window"), receiver);
    }

    // A frame moved over a label takes the mouse there, and the pointer is the arrow.
    void frameAboveLabel()
    {
        StillSheet still;
        MouseRouter router(still.sheet);
        // The lower part of the final settling tank's caption lies in the band the trucks drive in.
        const QPoint overLabel(centreOf(still.sheet.n(14)).x(), toPixels(1350));
        QCOMPARE(router.receiverAt(overLabel).element, &still.sheet.n(14));
        QVERIFY(router.pointerAt(overLabel));
        still.sheet.hanF(0).setLeft(still.sheet.n(14).left() - 300);
        still.sheet.takeDamage();
        QCOMPARE(int(router.receiverAt(overLabel).type), int(Receiver::Frame));
        QVERIFY(!router.pointerAt(overLabel));
    }

    // Moves reach the handler of the caption array with the member's index, or the window's.
    void movesReachTheirHandlers()
    {
        StillSheet still;
        std::vector<int> labelMoves;
        int windowMoves = 0;
        onCaptionMoves(still.sheet, [&](int index, const MouseArgs &) { labelMoves.push_back(index); });
        still.sheet.windowEvents().mouseMove = [&](const MouseArgs &) { ++windowMoves; };
        MouseRouter router(still.sheet);
        router.move(centreOf(still.sheet.n(25)));
        router.move(centreOf(still.sheet.n(7)));
        router.move(centreOf(still.sheet.tai()));
        router.move(centreOf(still.sheet.hanF(2)));
        router.move(QPoint(1140, 600));
        QCOMPARE(labelMoves, (std::vector<int> { 25, 7 }));
        QCOMPARE(windowMoves, 1);
    }

    void pointers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("picture");
        QTest::newRow("facility label") << "n" << 12 << int(PictureId::FacilityPointer);
        QTest::newRow("homepage") << "hp" << -1 << int(PictureId::HomepagePointer);
        QTest::newRow("custom pointer without an icon") << "n" << 25 << int(PictureId::None);
        QTest::newRow("plain caption") << "n" << 9 << int(PictureId::None);
        QTest::newRow("title") << "tai" << -1 << int(PictureId::None);
    }

    // The pointer is the receiving label's own icon, else the arrow.
    void pointers()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, picture);
        StillSheet still;
        MouseRouter router(still.sheet);
        const PicturePtr pointer = router.pointerAt(centreOf(*still.sheet.find(name, index)));
        if (PictureId(picture) == PictureId::None)
            QVERIFY(!pointer);
        else
            QCOMPARE(pointer, still.pictures.get(PictureId(picture)));
    }

    // One click, one call; a press on the link released elsewhere is no click; moving over the
    // link does nothing.
    void homepageClicks()
    {
        Plant plant;
        MouseRouter router(plant.sheet);
        const QPoint link = centreOf(plant.sheet.hp());
        router.move(link);
        QVERIFY(plant.browser.opened.empty());
        for (int i = 0; i < 2; ++i) {
            router.press(link, 1);
            router.release(link, 1);
        }
        QCOMPARE(int(plant.browser.opened.size()), 2);
        QCOMPARE(plant.browser.opened.front(), QUrl(QString::fromLatin1(kHomepageAddress)));
        QCOMPARE(plant.browser.opened.front().scheme(), QStringLiteral("https"));

        router.press(link, 1);
        router.release(QPoint(5, 600), 1);
        router.press(QPoint(5, 600), 1);
        router.release(link, 1);
        router.press(link, 2);
        router.release(link, 2);
        QCOMPARE(int(plant.browser.opened.size()), 2);
    }

    // While a button is held, moves stay with what was pressed on.
    void buttonHeldKeepsTheReceiver()
    {
        StillSheet still;
        std::vector<int> labelMoves;
        int windowMoves = 0;
        onCaptionMoves(still.sheet, [&](int index, const MouseArgs &args) {
            QCOMPARE(args.button, 1);
            labelMoves.push_back(index);
        });
        still.sheet.windowEvents().mouseMove = [&](const MouseArgs &) { ++windowMoves; };
        MouseRouter router(still.sheet);
        const QPoint label = centreOf(still.sheet.n(2));
        router.press(label, 1);
        router.move(QPoint(1140, 600), 1);
        QCOMPARE(windowMoves, 0);
        QCOMPARE(labelMoves, std::vector<int> { 2 });
        router.release(QPoint(1140, 600), 1);
        router.move(QPoint(1140, 600));
        QCOMPARE(windowMoves, 1);
    }
};

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
