#pragma once

#include "mouserouter.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <map>

namespace tarnim {

/// The window: paints the sheet, repaints what handlers changed, and passes the mouse on.
class FlowSheetWidget final : public QWidget {
    Q_OBJECT

public:
    explicit FlowSheetWidget(FlowSheet &sheet, QWidget *parent = nullptr);
    ~FlowSheetWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updatePointer(QPoint pixel);
    void scheduleRepaint(const QRegion &area);
    void openFrame();

    /// Shortest time between two repaints: the period of the plant's fastest common beat.
    static constexpr int kFrameInterval = 50;

    FlowSheet &m_sheet;
    QRegion m_pending;         ///< Changed since the last repaint, waiting for the next frame.
    QElapsedTimer m_sinceFrame;
    bool m_frameOpen = false;  ///< A repaint is on its way; what changes meanwhile joins it.
    QTimer m_lateFrame;        ///< Repaints what waits when no further change opens a frame.
    MouseRouter m_router;
    std::map<std::int32_t, QCursor> m_cursors; ///< By picture handle.
    std::int32_t m_shownPointer = 0;
};

} // namespace tarnim
