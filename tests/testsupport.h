#pragma once

// Shared by the tests: the real program on virtual clocks, and pixels of its window.

#include "tarnim.h"
#include "window/painting.h"
#include "window/timerservice.h"

#include <QImage>
#include <QUrl>

#include <vector>

namespace tarnim::test {

/// Records the addresses the homepage link asks to open.
class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const QUrl &url) override { opened.push_back(url); }
    std::vector<QUrl> opened;
};

/// The whole program on virtual time, clocks started as when the window opens.
struct Plant {
    Plant() { app.sheet().startTimers(); }

    VirtualTimerService clock;
    PictureStore pictures;
    RecordingUrlOpener browser;
    Tarnim app { clock, pictures, browser };
    FlowSheet &sheet = app.sheet();

    /// Lets virtual time run to `ms` since the window opened.
    void runTo(std::int64_t ms) { clock.advanceTo(ms); }
    QImage render() const { return renderSheet(sheet); }
};

/// Just the sheet with no handlers bound, on virtual clocks that are not started.
struct StillSheet {
    VirtualTimerService clock;
    PictureStore pictures;
    FlowSheet sheet { clock, pictures };
    QImage render() const { return renderSheet(sheet); }
};

/// A colour as 0x00BBGGRR, to compare pixels with the values of the layout.
inline quint32 bgr(QRgb rgb)
{
    return quint32(qBlue(rgb)) << 16 | quint32(qGreen(rgb)) << 8 | quint32(qRed(rgb));
}

/// The colour of one pixel of a rendered window as 0x00BBGGRR.
inline quint32 pixelBgr(const QImage &image, int x, int y)
{
    return bgr(image.pixel(x, y));
}

} // namespace tarnim::test
