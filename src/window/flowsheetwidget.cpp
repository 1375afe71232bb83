#include "flowsheetwidget.h"

#include "painting.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarnim {
namespace {

int toButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int toShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) | (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

FlowSheetWidget::FlowSheetWidget(FlowSheet &sheet, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_sheet(sheet)
    , m_router(sheet)
{
    setWindowTitle(QStringLiteral("Tarnim"));
    setFixedSize(kClientWidth, kClientHeight);
    // Every pixel is painted by paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    m_lateFrame.setSingleShot(true);
    m_lateFrame.setTimerType(Qt::PreciseTimer);
    connect(&m_lateFrame, &QTimer::timeout, this, &FlowSheetWidget::openFrame);
    m_sheet.setRepaintCallback([this](const QRegion &area) { scheduleRepaint(area); });
}

FlowSheetWidget::~FlowSheetWidget()
{
    m_sheet.setRepaintCallback({});
}

// NOTE: Repaints come at most once a frame of 50 ms. Every repaint costs the window system a
// fixed price (a flush and a round trip to the X server) that dwarfs the painting itself; the
// clocks fall due at some 47 distinct moments a second, and repainting after each would take
// several times the program's whole budget. The 50 ms clocks tick at every frame, so a frame
// opens with them, and a change at another moment (the 30 ms clock's, a hover's) waits at most
// one frame. A frame shows whole handlers only: each handler's changes are added at once.
void FlowSheetWidget::scheduleRepaint(const QRegion &area)
{
    if (m_frameOpen) {
        update(area);
        return;
    }
    m_pending += area;
    const qint64 since = m_sinceFrame.isValid() ? m_sinceFrame.elapsed() : kFrameInterval;
    // A little early still counts: clocks of one beat wake a millisecond apart at times.
    if (since >= kFrameInterval - 5)
        openFrame();
    else if (!m_lateFrame.isActive())
        m_lateFrame.start(int(kFrameInterval - since));
}

void FlowSheetWidget::openFrame()
{
    m_lateFrame.stop();
    m_frameOpen = true;
    m_sinceFrame.start();
    update(m_pending);
    m_pending = QRegion();
}

void FlowSheetWidget::paintEvent(QPaintEvent *event)
{
    m_frameOpen = false;
    QPainter painter(this);
    paintSheet(painter, m_sheet, event->region());
}

void FlowSheetWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    m_router.move(pixel, toButtons(event->buttons()), toShift(event->modifiers()));
    updatePointer(pixel);
}

void FlowSheetWidget::mousePressEvent(QMouseEvent *event)
{
    m_router.press(event->position().toPoint(), toButtons(event->button()));
}

void FlowSheetWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    m_router.release(pixel, toButtons(event->button()));
    updatePointer(pixel);
}

void FlowSheetWidget::updatePointer(QPoint pixel)
{
    const PicturePtr picture = m_router.pointerAt(pixel);
    const std::int32_t handle = picture ? picture->handle() : 0;
    if (handle == m_shownPointer)
        return;
    m_shownPointer = handle;
    if (!picture) {
        unsetCursor();
        return;
    }
    auto found = m_cursors.find(handle);
    if (found == m_cursors.end()) {
        // The icon's 32 × 32 image, with its hot spot in the middle (an icon carries none).
        const QPixmap pixmap = QPixmap::fromImage(picture->image());
        found = m_cursors.emplace(handle, QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2)).first;
    }
    setCursor(found->second);
}

} // namespace tarnim
