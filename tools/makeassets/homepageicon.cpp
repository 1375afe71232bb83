// The homepage pointer: a thick red slab-serif H as a solid block, turned a little to the
// right and seen a little from above, so that its top and right-hand side faces show.

#include "canvas.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace makeassets {

namespace {

// The letter's front is designed on a 100-unit square; the block is this deep behind it.
constexpr double kDepth = 15.0;
// How far the block is turned (about the vertical axis) and tipped (about the horizontal).
constexpr double kTurnDegrees = 21.0;
constexpr double kTipDegrees = 17.0;
// Distance from the eye to the letter's middle; a shorter distance gives stronger perspective.
constexpr double kEyeDistance = 330.0;
// Room left round the letter, as a share of the square.
constexpr double kMargin = 0.025;

const QColor kRedLight(0xFF, 0x5A, 0x4E);
const QColor kRedFront(0xE8, 0x14, 0x1E);
const QColor kRedDeep(0xB4, 0x00, 0x10);
const QColor kRedShade(0x7A, 0x00, 0x0C);
const QColor kRedDark(0x4C, 0x00, 0x06);
const QColor kHighlight(0xFF, 0xC8, 0xC0);

struct Vec3 {
    double x, y, z;
    Vec3 operator-(const Vec3 &o) const { return { x - o.x, y - o.y, z - o.z }; }
    Vec3 operator+(const Vec3 &o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec3 operator*(double s) const { return { x * s, y * s, z * s }; }
    double dot(const Vec3 &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3 &o) const { return { y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x }; }
    Vec3 normalized() const
    {
        const double n = std::sqrt(dot(*this));
        return { x / n, y / n, z / n };
    }
};

// The front outline of the H, clockwise on screen (y grows downwards): two stems with slab
// serifs at both ends and a bar between them.
std::vector<QPointF> outlineH()
{
    return {
        { 4, 6 },   { 44, 6 },  { 44, 18 }, { 36, 18 }, { 36, 42 }, { 64, 42 }, { 64, 18 },
        { 56, 18 }, { 56, 6 },  { 96, 6 },  { 96, 18 }, { 88, 18 }, { 88, 82 }, { 96, 82 },
        { 96, 94 }, { 56, 94 }, { 56, 82 }, { 64, 82 }, { 64, 58 }, { 36, 58 }, { 36, 82 },
        { 44, 82 }, { 44, 94 }, { 4, 94 },  { 4, 82 },  { 12, 82 }, { 12, 18 }, { 4, 18 },
    };
}

// Design space to eye space: centre the block, turn it, tip it. The eye looks along +z.
Vec3 toEye(const Vec3 &p)
{
    const double turn = kTurnDegrees * M_PI / 180.0;
    const double tip = kTipDegrees * M_PI / 180.0;
    Vec3 q { p.x - 50, p.y - 50, p.z - kDepth / 2 };
    // Turning to the left brings the right-hand faces round towards the eye.
    Vec3 r { q.x * std::cos(turn) + q.z * std::sin(turn), q.y, -q.x * std::sin(turn) + q.z * std::cos(turn) };
    // Tipping the top away brings the upper faces into view.
    return { r.x, r.y * std::cos(tip) - r.z * std::sin(tip), r.y * std::sin(tip) + r.z * std::cos(tip) };
}

QPointF project(const Vec3 &eye)
{
    const double s = kEyeDistance / (kEyeDistance + eye.z);
    return { eye.x * s, eye.y * s };
}

struct Face {
    std::vector<Vec3> corners; // in eye space
    Vec3 normal;
    double distance;
};

} // namespace

QImage drawHomepageIcon(int size)
{
    const std::vector<QPointF> outline = outlineH();
    const int n = int(outline.size());
    const Vec3 eye { 0, 0, -kEyeDistance };
    // Light from the upper left and in front, in eye space (pointing towards the lamp).
    const Vec3 light = Vec3 { -0.55, -0.75, -0.45 }.normalized();

    std::vector<Vec3> front(n), back(n);
    for (int i = 0; i < n; ++i) {
        front[i] = toEye({ outline[i].x(), outline[i].y(), 0 });
        back[i] = toEye({ outline[i].x(), outline[i].y(), kDepth });
    }

    // Fit the projected block into the square.
    QRectF bounds;
    std::vector<QPointF> frontOnScreen(n), backOnScreen(n);
    for (int i = 0; i < n; ++i) {
        frontOnScreen[i] = project(front[i]);
        backOnScreen[i] = project(back[i]);
        bounds |= QRectF(frontOnScreen[i], QSizeF(0.001, 0.001));
        bounds |= QRectF(backOnScreen[i], QSizeF(0.001, 0.001));
    }
    // At least a pixel of margin (the outline reaches into it), so that even the smallest
    // image has clear corners.
    const double usable = size - 2 * std::max(kMargin * size, 1.2);
    const double fit = usable / std::max(bounds.width(), bounds.height());
    QTransform place;
    place.translate(size / 2.0, size / 2.0);
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());

    // The side faces that look towards the eye, farthest first.
    std::vector<Face> sides;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Face f;
        f.corners = { front[i], front[j], back[j], back[i] };
        f.normal = (front[j] - front[i]).cross(back[i] - front[i]).normalized();
        const Vec3 centre = (front[i] + front[j] + back[i] + back[j]) * 0.25;
        if (f.normal.dot(eye - centre) <= 0)
            continue;
        f.distance = std::sqrt((centre - eye).dot(centre - eye));
        sides.push_back(f);
    }
    std::sort(sides.begin(), sides.end(), [](const Face &a, const Face &b) { return a.distance > b.distance; });

    Supersampled canvas(size, size, std::max(4, int(std::ceil(1024.0 / size))));
    QPainter &p = canvas.painter();
    // Lines never thinner than about two thirds of a pixel of the final image.
    const double edgeWidth = std::max(0.9 * size / 100.0, 0.7) / fit;

    p.setTransform(place, true);
    for (const Face &f : sides) {
        QPolygonF quad;
        for (const Vec3 &c : f.corners)
            quad << project(c);
        const double lit = std::max(0.0, f.normal.dot(light));
        const QColor colour = lit > 0.5 ? mix(kRedDeep, kRedLight, (lit - 0.5) / 0.5) : mix(kRedShade, kRedDeep, lit / 0.5);
        p.setPen(QPen(colour, edgeWidth * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPolygon(quad);
    }

    // The front face: bright red, deepening towards the lower right, with a soft gloss.
    QPolygonF face;
    for (const QPointF &pt : frontOnScreen)
        face << pt;
    const QRectF faceBounds = face.boundingRect();
    QLinearGradient frontLight(faceBounds.topLeft(), faceBounds.bottomRight());
    frontLight.setColorAt(0.0, kRedLight);
    frontLight.setColorAt(0.35, kRedFront);
    frontLight.setColorAt(1.0, kRedDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(frontLight);
    p.drawPolygon(face);

    // Bevel light: edges of the front that face the lamp get a light line inside them,
    // the others a dark one.
    QPainterPath faceClip;
    faceClip.addPolygon(face);
    faceClip.closeSubpath();
    p.save();
    p.setClipPath(faceClip, Qt::IntersectClip);
    // A soft sheen across the upper part of the face, as on glossy paint.
    QLinearGradient sheen(faceBounds.topLeft(), QPointF(faceBounds.left() + faceBounds.width() * 0.25,
                                                        faceBounds.top() + faceBounds.height() * 0.55));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 85));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(faceBounds, sheen);
    for (int i = 0; i < n; ++i) {
        const QPointF a = frontOnScreen[i];
        const QPointF b = frontOnScreen[(i + 1) % n];
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        // Outward normal of a clockwise outline (y down).
        const QPointF outward(along.y() / length, -along.x() / length);
        const double facing = -0.6 * outward.x() - 0.8 * outward.y();
        QColor c = facing > 0.2 ? kHighlight : kRedDark;
        c.setAlphaF(float(std::min(1.0, 0.25 + std::abs(facing))));
        p.setPen(QPen(c, 2.2 * edgeWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
    p.restore();

    // A dark line round the whole block keeps it clear on any background.
    QPainterPath silhouette = faceClip;
    for (const Face &f : sides) {
        QPolygonF quad;
        for (const Vec3 &c : f.corners)
            quad << project(c);
        QPainterPath q;
        q.addPolygon(quad);
        q.closeSubpath();
        silhouette = silhouette.united(q);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRedDark, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(silhouette.simplified());
    return canvas.result();
}

} // namespace makeassets
