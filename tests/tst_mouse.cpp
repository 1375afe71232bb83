// Who takes the mouse: a truck frame, else the topmost visible label or image over its whole
// box, else the window; what a move tells its handler; the pointer shape over each; and the
// homepage click.

#include "capturedstderr.h"
#include "testsupport.h"
#include "window/flowsheetwidget.h"
#include "window/mouserouter.h"
#include "window/urlopener.h"

#include <QRegularExpression>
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

    void moveArguments_data()
    {
        QTest::addColumn<QPoint>("pressAt");               // where the buttons go down, if any do
        QTest::addColumn<Qt::MouseButtons>("held");       // pressed in turn at pressAt, then held
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("shift");

        // n(2) stands at 2220, 3000 twips: its box starts at pixel (148, 200) and ends at (232, 216).
        const QPoint caption(160, 210);
        const QPoint bare(1140, 600);
        QTest::newRow("caption, its first pixel") << QPoint() << Qt::MouseButtons() << QPoint(148, 200) << Qt::KeyboardModifiers()
                                                  << "n(2)" << 0.f << 0.f << 0 << 0;
        QTest::newRow("caption, inside") << QPoint() << Qt::MouseButtons() << caption << Qt::KeyboardModifiers()
                                         << "n(2)" << 180.f << 150.f << 0 << 0;
        QTest::newRow("caption, its last pixel") << QPoint() << Qt::MouseButtons() << QPoint(232, 216) << Qt::KeyboardModifiers()
                                                 << "n(2)" << 1260.f << 240.f << 0 << 0;
        QTest::newRow("bare window, from the client area's corner") << QPoint() << Qt::MouseButtons() << bare << Qt::KeyboardModifiers()
                                                                    << "window" << 17100.f << 9000.f << 0 << 0;
        QTest::newRow("Shift") << QPoint() << Qt::MouseButtons() << caption << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << "n(2)" << 180.f << 150.f << 0 << 1;
        QTest::newRow("Alt") << QPoint() << Qt::MouseButtons() << bare << Qt::KeyboardModifiers(Qt::AltModifier)
                             << "window" << 17100.f << 9000.f << 0 << 4;
        QTest::newRow("all three keys") << QPoint() << Qt::MouseButtons() << caption << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
                                        << "n(2)" << 180.f << 150.f << 0 << 7;
        // A held button keeps the moves with what it went down on, measured from that one's box.
        QTest::newRow("left held from the caption onto the bare window") << caption << Qt::MouseButtons(Qt::LeftButton) << bare << Qt::KeyboardModifiers()
                                                                         << "n(2)" << 14880.f << 6000.f << 1 << 0;
        QTest::newRow("left and right held, above and left of the caption") << caption << (Qt::LeftButton | Qt::RightButton) << QPoint(100, 190)
                                                                             << Qt::KeyboardModifiers(Qt::ShiftModifier) << "n(2)" << -720.f << -150.f << 3 << 1;
        QTest::newRow("right held from the window onto the caption") << bare << Qt::MouseButtons(Qt::RightButton) << caption << Qt::KeyboardModifiers()
                                                                     << "window" << 2400.f << 3150.f << 2 << 0;
        QTest::newRow("middle held over the caption") << caption << Qt::MouseButtons(Qt::MiddleButton) << caption << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                      << "n(2)" << 180.f << 150.f << 4 << 2;
    }

    // A move reaches its receiver's MouseMove with the buttons held (1 left, 2 right, 4 middle),
    // the keys (1 Shift, 2 Ctrl, 4 Alt) and the pointer in twips from the top-left corner of
    // the receiver's box, or of the client area for the window.
    void moveArguments()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(QPoint, at);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, receiver);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, button);
        QFETCH(int, shift);

        StillSheet still;
        std::vector<std::pair<QString, MouseArgs>> moves;
        onCaptionMoves(still.sheet, [&](int index, const MouseArgs &args) { moves.emplace_back(nameOf(QStringLiteral("n"), index), args); });
        still.sheet.windowEvents().mouseMove = [&](const MouseArgs &args) { moves.emplace_back(QStringLiteral("window"), args); };
        FlowSheetWidget window(still.sheet);
        Qt::MouseButtons down;
        for (Qt::MouseButton pressed : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
            if (!(held & pressed))
                continue;
            down |= pressed;
            sendMouse(window, QEvent::MouseButtonPress, pressAt, pressed, down, modifiers);
        }
        sendMouse(window, QEvent::MouseMove, at, Qt::NoButton, held, modifiers);

        QCOMPARE(int(moves.size()), 1);
        const auto &[got, args] = moves.front();
        QCOMPARE(got, receiver);
        QCOMPARE_EQ(args.x, x);
        QCOMPARE_EQ(args.y, y);
        QCOMPARE(args.button, button);
        QCOMPARE(args.shift, shift);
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

    // Where the desktop cannot open the homepage, the toolkit warns first (here the offscreen
    // platform, which opens nothing; under X with no browser, "Unable to detect a web browser"),
    // then one line of ours on stderr names the address; the window goes on.
    void homepageThatCannotOpenSaysSo()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl")));
        CapturedStderr captured;
        DesktopUrlOpener().open(QUrl(QString::fromLatin1(kHomepageAddress)));
        const QByteArray said = captured.written();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("tarnim: ") && said.contains(kHomepageAddress), said.constData());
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
