#pragma once

#include "paint/sheetpainter.h"
#include "sheet/damage.h"
#include "window/mouserouter.h"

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

    /// Paints at once what the handlers of the moment that has just run changed (the clocks
    /// call this after each wake; the window after each mouse event).
    void paintChanges();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updatePointer(QPoint pixel);

    FlowSheet &m_sheet;
    SheetPainter m_painter;
    MouseRouter m_router;
    Damage m_changed;                ///< What handlers changed since the last paint.
    std::vector<QRect> m_paintRects; ///< The rectangles of the changes being painted.
    QRegion m_paintArea;             ///< The area they cover.
    std::map<std::int32_t, QCursor> m_cursors; ///< By picture handle.
    std::int32_t m_shownPointer = 0;
};

} // namespace tarnim
