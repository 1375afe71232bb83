#pragma once

// Shared by the tests: the real program on virtual clocks, and pixels of its window.

#include "offscreen.h"
#include "tarnim.h"
#include "paint/sheetpainter.h"
#include "clock/realtimeservice.h"
#include "clock/virtualtimerservice.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <cmath>
#include <functional>
#include <vector>

namespace tarnim::test {

/// The plant's colour words, as 0x00BBGGRR.
namespace colours {
inline constexpr quint32 kBrick = 0x000040C0;
inline constexpr quint32 kOrange = 0x000080FF;
inline constexpr quint32 kDarkBrown = 0x00004080;
inline constexpr quint32 kPeach = 0x0080C0FF;
inline constexpr quint32 kPalePeach = 0x00C0E0FF;
inline constexpr quint32 kSalmon = 0x008080FF;
inline constexpr quint32 kRed = 0x000000FF;
inline constexpr quint32 kLightBlue = 0x00FF8080;
inline constexpr quint32 kBlue = 0x00FF0000;
inline constexpr quint32 kLightGreen = 0x0080FF80;
inline constexpr quint32 kMidGreen = 0x0000C000;
inline constexpr quint32 kGreen = 0x0000FF00;
inline constexpr quint32 kDarkGreen = 0x00008000;
inline constexpr quint32 kDeepGreen = 0x00004000;
inline constexpr quint32 kLightCyan = 0x00FFFF80;
inline constexpr quint32 kTeal = 0x00C0C000;
inline constexpr quint32 kOlive = 0x0000C0C0;
inline constexpr quint32 kLightGrey = 0x00C0C0C0;
inline constexpr quint32 kGrey = 0x00808080;
inline constexpr quint32 kDarkGrey = 0x00404040;
inline constexpr quint32 kVeryLightGrey = 0x00E0E0E0;
inline constexpr quint32 kPaleBlue = 0x00FFC0C0;
inline constexpr quint32 kBlack = 0x00000000;
inline constexpr quint32 kWhite = 0x00FFFFFF;
inline constexpr quint32 kYellow = 0x0000FFFF;
inline constexpr quint32 kMagenta = 0x00FF00FF;
inline constexpr quint32 kViolet = 0x00FF80FF;
inline constexpr quint32 kPaleCyan = 0x00FFFFC0;
} // namespace colours

/// Records the addresses the homepage link asks to open.
class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const QUrl &url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

/// The whole program, clocks started as when the window opens: on virtual time, or on any
/// other clock service.
template <typename Service = VirtualTimerService>
struct PlantOn {
    PlantOn() { app.sheet().startTimers(); }

    Service clock;
    PictureStore pictures;
    RecordingUrlOpener browser;
    Tarnim app { clock, pictures, browser };
    FlowSheet &sheet = app.sheet();

    /// Lets virtual time run to `ms` since the window opened.
    void runTo(std::int64_t ms) { clock.advanceTo(ms); }
    QImage render() const { return renderSheet(sheet); }
};
using Plant = PlantOn<>;

/// The program's real-time service on a clock the test moves: wakes come when the service asks
/// for them, each `lateness` milliseconds after the time asked for, and the times they came at
/// are kept.
struct SteppedRealTime final : RealTimeService {
    using RealTimeService::wake;
    std::int64_t now() const override { return real; }
    void armWake(std::optional<std::int64_t>) override { ++arms; }

    /// Lets real time run to `until`, waking the service each time it asks.
    void runTo(std::int64_t until)
    {
        for (auto wake = wakeTime(); wake && *wake + lateness <= until; wake = wakeTime())
            wakeAt(*wake + lateness);
        real = std::max(real, until);
    }
    void wakeAt(std::int64_t at)
    {
        real = at;
        wakes.push_back(at);
        wake();
    }

    std::int64_t real = 0;
    std::int64_t lateness = 0;
    int arms = 0;
    std::vector<std::int64_t> wakes;
};

/// Just the sheet with no handlers bound, on virtual clocks that are not started.
struct StillSheet {
    VirtualTimerService clock;
    PictureStore pictures;
    FlowSheet sheet { clock, pictures };
    QImage render() const { return renderSheet(sheet); }
};

/// Sends `window` a mouse event at `pixel` of its client area, as the toolkit would.
inline void sendMouse(QWidget &window, QEvent::Type type, QPoint pixel, Qt::MouseButton button = Qt::NoButton,
    Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pixel), window.mapToGlobal(QPointF(pixel)), button, buttons, modifiers);
    QApplication::sendEvent(&window, &event);
}

/// Binds `handler` to the `MouseMove` of every caption of `n`, told the caption's index.
inline void onCaptionMoves(FlowSheet &sheet, const std::function<void(int, const MouseArgs &)> &handler)
{
    sheet.n.forEach([&](Label &caption) {
        caption.events().mouseMove = [handler, index = caption.index()](const MouseArgs &args) { handler(index, args); };
    });
}

/// A colour as 0x00BBGGRR, to compare pixels with the values of the layout.
inline quint32 bgr(QRgb rgb)
{
    return quint32(qBlue(rgb)) << 16 | quint32(qGreen(rgb)) << 8 | quint32(qRed(rgb));
}

/// The pixel whose square holds the point (x, y) in twips.
inline QPoint pixelOf(double x, double y)
{
    return QPoint(int(std::floor(x / kTwipsPerPixel)), int(std::floor(y / kTwipsPerPixel)));
}

/// The colour of one pixel of a rendered window as 0x00BBGGRR.
inline quint32 pixelBgr(const QImage &image, int x, int y)
{
    return bgr(image.pixel(x, y));
}

/// What a stored colour (a system colour included) draws as, to compare with pixels.
inline quint32 drawnAs(Color color)
{
    return bgr(toQColor(color).rgb());
}

/// A colour or other value written the way the layout writes it, for readable failures.
inline QString hex(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

/// An element's name as the sheet writes it: `od(6)`, or `setumei` for a single element.
inline QString nameOf(const QString &array, int index)
{
    return index == kNoIndex ? array : QStringLiteral("%1(%2)").arg(array).arg(index);
}

inline QString nameOf(const Element &element)
{
    return nameOf(element.name(), element.index());
}

} // namespace tarnim::test
