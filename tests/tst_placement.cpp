// Where the window opens: its outer frame centred on the screen's available area, and its
// top-left corner, caption bar included, never off that area.

#include "offscreen.h"
#include "window/placement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace tarnim;

class TestPlacement : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    // The frame's top-left corner for screens, panels, frames and windows of all sizes.
    void framePosition_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("expected");
        const QSize sheet(1151, 610);
        // left, top, right, bottom: a caption bar 20 pixels high and a border of one.
        const QMargins caption(1, 20, 1, 1);
        QTest::newRow("no frame") << QRect(0, 0, 1600, 900) << sheet << QMargins() << QPoint(224, 145);
        // The frame, 1153 x 631, is centred, not the client area inside it.
        QTest::newRow("framed") << QRect(0, 0, 1600, 900) << sheet << caption << QPoint(223, 134);
        QTest::newRow("uneven frame") << QRect(0, 0, 1600, 900) << sheet << QMargins(8, 30, 2, 4) << QPoint(219, 128);
        QTest::newRow("panel at the top") << QRect(0, 32, 1600, 868) << sheet << caption << QPoint(223, 150);
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1600, 900) << sheet << caption << QPoint(2143, 134);
        QTest::newRow("exactly fits") << QRect(0, 0, 1153, 631) << sheet << caption << QPoint(0, 0);
        // Larger than the area: the caption bar stays on it, the rest hangs off right and below.
        QTest::newRow("too tall") << QRect(0, 0, 1280, 600) << sheet << caption << QPoint(63, 0);
        QTest::newRow("too wide") << QRect(0, 0, 1024, 768) << sheet << caption << QPoint(0, 68);
        QTest::newRow("twice the scale") << QRect(0, 0, 800, 450) << sheet << caption << QPoint(0, 0);
        QTest::newRow("twice the scale below a panel") << QRect(0, 16, 800, 434) << sheet << caption << QPoint(0, 16);
        QTest::newRow("left of the primary screen") << QRect(-1024, -100, 1024, 768) << sheet << caption << QPoint(-1024, -32);
    }
    void framePosition()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(centredFramePosition(available, client, frame), expected);
    }

    // Placing happens before the window exists on the display, where its position is still that
    // of its frame; on a platform without a window manager the client area is centred.
    void placesBeforeTheWindowIsMade_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("fits the screen") << QSize(200, 100);
        QTest::newRow("larger than the screen") << QSize(4000, 3000);
    }
    void placesBeforeTheWindowIsMade()
    {
        QFETCH(QSize, size);
        QWidget window;
        window.setFixedSize(size);
        placeCentred(window);
        QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.pos(), centredFramePosition(available, size, QMargins()));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
