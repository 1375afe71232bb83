// The window itself, offscreen: it paints what each moment's handlers changed, exactly there
// and before anything else runs.

#include "testsupport.h"
#include "window/flowsheetwidget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using namespace tarnim;
using namespace tarnim::test;

namespace {

const QPoint kBareSheet(kClientWidth - 5, kClientHeight - 5); ///< A pixel where nothing is drawn.

/// Keeps the area of every paint event a widget gets.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget &widget) { widget.installEventFilter(this); }
    std::vector<QRegion> painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

/// The program on the real-time service, driven by a clock of the test's, in a window shown
/// offscreen, with a twin on virtual time that runs the same time line and records what each
/// moment changes.
struct Shown {
    Shown()
    {
        clock.setAfterWake([this] { window.paintChanges(); });
        window.show();
        twin.sheet.setRepaintCallback([this](const Damage &area) { twinChanged.add(area); });
    }

    /// Moves the pointer to `pixel` of the window, as the toolkit would.
    void moveTo(QPoint pixel)
    {
        sendMouse(window, QEvent::MouseMove, pixel);
    }

    /// The window's pixels as they are, without painting anything.
    QImage onWindow() const { return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32); }
    QImage fresh() { return renderSheet(program.sheet()).convertToFormat(QImage::Format_RGB32); }
    /// The area the window paints for what the twin recorded: the boxes joined as it joins them,
    /// within the window.
    QRegion twinArea() const { return unionOf(joinedRects(twinChanged.boxes())) & window.rect(); }

    SteppedRealTime clock;
    PictureStore pictures;
    RecordingUrlOpener browser;
    Tarnim program { clock, pictures, browser };
    FlowSheetWidget window { program.sheet() };
    Plant twin;
    Damage twinChanged;
};

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

public:
    static void initMain() { drawOffscreenUnlessChosen(); }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    // A tick's changes are on the window when the wake that delivered them returns: painted
    // once, exactly in the joined boxes the moment's handlers changed, and the window then
    // equals a full paint of the sheet.
    void ticksArePaintedInTheirWake()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.program.sheet().startTimers();
        QCOMPARE(shown.onWindow(), shown.fresh());

        PaintRecorder recorder(shown.window);
        int changedOnWindow = 0;
        // Among them the trucks: driving, reaching past the left edge, jumping back.
        for (std::int64_t due : { 30, 50, 60, 90, 100, 120, 150, 180, 200, 5000, 5010, 5050, 5100, 10950, 11000, 11050, 11100, 11150, 11200, 12900, 12950 }) {
            // Up to the moment, each earlier one as a moment of its own.
            shown.twin.runTo(due - 1);
            shown.twinChanged.clear();
            shown.clock.runTo(due - 1);
            recorder.painted.clear();
            const QImage before = shown.onWindow();

            shown.twin.runTo(due);
            shown.clock.runTo(due);
            const QString at = QStringLiteral("at %1 ms").arg(due);
            const QImage after = shown.onWindow();
            if (shown.twinChanged.isEmpty()) {
                QVERIFY2(recorder.painted.empty(), qPrintable(at));
                QCOMPARE(after, before);
            } else {
                QCOMPARE(shown.clock.wakes.back(), due);
                QCOMPARE(recorder.painted, std::vector<QRegion> { shown.twinArea() });
                changedOnWindow += after != before ? 1 : 0;
            }
            QVERIFY2(after == shown.fresh(), qPrintable(at));
        }
        QVERIFY(changedOnWindow >= 8);
    }

    // Through two rounds of every truck, with their drives, jumps and waits, the window shows
    // after every moment exactly what a full paint of the sheet shows.
    void windowFollowsTheSheet()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.program.sheet().startTimers();
        for (std::int64_t ms = 10; ms <= 23000; ms += 10) {
            const std::size_t wakes = shown.clock.wakes.size();
            shown.clock.runTo(ms);
            if (shown.clock.wakes.size() != wakes)
                QVERIFY2(shown.onWindow() == shown.fresh(), qPrintable(QStringLiteral("at %1 ms").arg(ms)));
        }
    }

    // Pointing at a facility caption shows its explanation as soon as the mouse event has been
    // handled, and moving onto the bare window hides it the same way.
    void hoverIsPaintedAtOnce()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        shown.moveTo(shown.program.sheet().n(6).pixelBox().center());
        QVERIFY(shown.program.sheet().setumei().visible());
        QCOMPARE(shown.onWindow(), shown.fresh());

        shown.moveTo(kBareSheet);
        QVERIFY(!shown.program.sheet().setumei().visible());
        QCOMPARE(shown.onWindow(), shown.fresh());
    }

    // The window's painter keeps the pixels it drew for each element, also while the element is
    // hidden. Hovering one facility, leaving it and hovering others, with the frame blinking and
    // the mascot talking in between, the window shows after every moment exactly what a fresh
    // painter paints: the box's new text, never the one kept from before.
    void hoverAfterHoverShowsTheNewText()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        FlowSheet &sheet = shown.program.sheet();
        std::int64_t now = 0;
        // Lets the clocks run for `ms`, comparing the window with a fresh paint after every wake.
        const auto runFor = [&](std::int64_t ms, const QString &during) {
            for (const std::int64_t until = now + ms; now < until;) {
                now += 10;
                const std::size_t wakes = shown.clock.wakes.size();
                shown.clock.runTo(now);
                if (shown.clock.wakes.size() != wakes)
                    QVERIFY2(shown.onWindow() == shown.fresh(), qPrintable(QStringLiteral("%1, at %2 ms").arg(during).arg(now)));
            }
        };
        // n(6) the sewage pump, n(14) the final settling tank (the longest text), n(7) the
        // distribution tank, and n(6) again.
        for (int caption : { 6, 14, 7, 6 }) {
            const QString hovering = QStringLiteral("hovering %1").arg(nameOf(sheet.n(caption)));
            shown.moveTo(sheet.n(caption).pixelBox().center());
            QVERIFY(sheet.setumei().visible());
            QCOMPARE(sheet.setumei().caption(), sheet.setu(caption).caption());
            QVERIFY2(shown.onWindow() == shown.fresh(), qPrintable(hovering));
            // Past the mascot's first open mouth and a few blinks of the frame.
            runFor(700, hovering);
            QVERIFY(sheet.sui(0).visible() && sheet.setumei2().visible());

            shown.moveTo(kBareSheet);
            QVERIFY(!sheet.setumei().visible() && !sheet.sui(0).visible() && !sheet.setumei2().visible());
            QVERIFY2(shown.onWindow() == shown.fresh(), qPrintable(QStringLiteral("left %1").arg(nameOf(sheet.n(caption)))));
        }
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
