#include "window/flowsheetwidget.h"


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
    , m_painter(sheet)
    , m_router(sheet)
{
    setWindowTitle(QStringLiteral("Tarnim"));
    setFixedSize(kClientWidth, kClientHeight);
    // Every pixel is painted by paintEvent, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    m_sheet.setRepaintCallback([this](const Damage &area) { m_changed.add(area); });
}

FlowSheetWidget::~FlowSheetWidget()
{
    m_sheet.setRepaintCallback({});
}

void FlowSheetWidget::paintChanges()
{
    if (m_changed.isEmpty())
        return;
    // NOTE: The window is repainted, and sent to the X server, in the joined rectangles the
    // sheet is painted in, not in the exact changed area. Clipped to the exact area, every fill
    // inside a joined rectangle walked its dozens of pieces, and each piece went to the server
    // as a request of its own.
    m_paintRects = joinedRects(m_changed.boxes()); // a box recorded twice joins itself
    m_changed.clear();
    m_paintArea = unionOf(m_paintRects);
    // Painted now, not posted: the moment's changes reach the screen before anything else runs.
    repaint(m_paintArea);
}

void FlowSheetWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (event->region() == m_paintArea)
        m_painter.paint(painter, m_paintRects);
    else
        m_painter.paint(painter, event->region()); // exposed, or more than the changes
}

void FlowSheetWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    m_router.move(pixel, toButtons(event->buttons()), toShift(event->modifiers()));
    paintChanges();
    updatePointer(pixel);
}

void FlowSheetWidget::mousePressEvent(QMouseEvent *event)
{
    m_router.press(event->position().toPoint(), toButtons(event->button()));
    paintChanges();
}

void FlowSheetWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    m_router.release(pixel, toButtons(event->button()));
    paintChanges();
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
