#pragma once

// Where the window opens: its outer frame centred on the screen, its caption bar always on it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tarnim {

/// The top-left corner of the window's outer frame (the client area grown by the frame margins)
/// centred on the screen's available area, but never above or left of that area: a window larger
/// than the screen keeps its caption bar, and with it the controls to move and close it, on the
/// screen.
QPoint centredFramePosition(const QRect &available, const QSize &client, const QMargins &frame);

/// The frame that the window manager says it will put around `window`, asked before the window
/// is first shown; no margins where there is no window manager, where it does not say, or where
/// the platform is not X11.
QMargins expectedFrameMargins(const QWidget &window);

/// Places `window` so that its frame is centred on its screen.
/// NOTE: Call it before the window is first shown. Until the window exists on the display its
/// position is that of its frame's top-left corner, which the window manager then honours, so
/// the window appears in its place and never jumps there.
void placeCentred(QWidget &window);

} // namespace tarnim
