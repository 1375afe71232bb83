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
    , m_pacer([this](const Damage &area) { repaintFrame(area); })
    , m_router(sheet)
{
    setWindowTitle(QStringLiteral("Tarnim"));
    setFixedSize(kClientWidth, kClientHeight);
    // Every pixel is painted by paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    m_sheet.setRepaintCallback([this](const Damage &area) { m_pacer.changed(area); });
}

FlowSheetWidget::~FlowSheetWidget()
{
    m_sheet.setRepaintCallback({});
}

void FlowSheetWidget::repaintFrame(const Damage &area)
{
    // NOTE: The window is repainted, and sent to the X server, in the joined rectangles the
    // sheet is painted in, not in the exact changed area. Clipped to the exact area, every fill
    // inside a joined rectangle walked its dozens of pieces, and each piece went to the server
    // as a request of its own.
    m_frameRects = joinedRects(area.boxes(), kJoinWaste); // a box recorded twice joins itself
    m_frameArea = unionOf(m_frameRects);
    repaint(m_frameArea);
}

void FlowSheetWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (event->region() == m_frameArea)
        paintSheet(painter, m_sheet, m_frameRects);
    else
        paintSheet(painter, m_sheet, event->region()); // exposed, or more than the frame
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
