#pragma once

#include "framepacer.h"
#include "mouserouter.h"

#include <QCursor>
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

    /// Paints the changes of the beat whose handlers have just run, if its frame is due.
    void paintDueFrame() { m_pacer.openDueFrame(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// Repaints a frame's changes at once.
    void repaintFrame(const Damage &area);
    void updatePointer(QPoint pixel);

    FlowSheet &m_sheet;
    FramePacer m_pacer;
    MouseRouter m_router;
    std::vector<QRect> m_frameRects; ///< The rectangles of the frame being painted.
    QRegion m_frameArea;             ///< The area they cover.
    std::map<std::int32_t, QCursor> m_cursors; ///< By picture handle.
    std::int32_t m_shownPointer = 0;
};

} // namespace tarnim
