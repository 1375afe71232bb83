// The facility pointer: a dark blue question mark with a thin white edge, standing upright in
// the middle of the square and about two thirds as tall as it.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace makeassets {

namespace {

// The mark is designed on a 100-unit square.
constexpr double kDesign = 100.0;
constexpr double kStroke = 11.5;    // thickness of the hook
constexpr double kDotRadius = 6.6;
constexpr double kEdge = 2.6;       // the white edge, outside the blue

const QColor kBlueTop(0x1C, 0x3C, 0xA8);
const QColor kBlueBottom(0x06, 0x16, 0x6E);
const QColor kEdgeWhite(0xFF, 0xFF, 0xFF);

QPainterPath questionMark()
{
    // The hook: a round bow over the top, a tail curling back to the middle, a short stem.
    QPainterPath spine;
    const QRectF bow(50 - 15.5, 35 - 15.5, 31, 31);
    spine.arcMoveTo(bow, 195);
    spine.arcTo(bow, 195, -245);
    spine.cubicTo(56.5, 51.5, 50, 53.5, 50, 59);
    spine.lineTo(50, 64);

    QPainterPathStroker stroker;
    stroker.setWidth(kStroke);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath mark = stroker.createStroke(spine);
    mark.addEllipse(QPointF(50, 77), kDotRadius, kDotRadius);
    return mark.simplified();
}

} // namespace

QImage drawFacilityIcon(int size)
{
    Supersampled canvas(size, size, std::max(4, int(std::ceil(1024.0 / size))));
    QPainter &p = canvas.painter();
    const double scale = size / kDesign;
    p.scale(scale, scale);

    const QPainterPath mark = questionMark();
    // The edge stays at least one pixel wide so that the smallest images keep it.
    const double edge = std::max(kEdge, 1.0 / scale);
    p.setPen(QPen(kEdgeWhite, 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kEdgeWhite);
    p.drawPath(mark);

    const QRectF box = mark.boundingRect();
    QLinearGradient blue(box.topLeft(), box.bottomLeft());
    blue.setColorAt(0, kBlueTop);
    blue.setColorAt(1, kBlueBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(mark);
    return canvas.result();
}

} // namespace makeassets
