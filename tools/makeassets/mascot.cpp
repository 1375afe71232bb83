// The mascot: a life buoy with a face. The thick blue ring is its body and the hole in the
// middle its face, left transparent so that the window shows through; a cream fish-tail fin
// rises from the top right, thin pink arms end in white cartoon gloves (the left one hanging,
// the right one raised with the palm up, presenting something), and thin pink legs end in
// yellow flippers. Two pictures share the pose and differ only in the mouth.

#include "canvas.h"
#include "pictures.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace makeassets {

namespace {

// The closed-mouth picture's size; the open-mouth picture is one pixel larger on every side
// and shows the same figure in its middle.
constexpr int kWidth = 353;
constexpr int kHeight = 301;
constexpr int kSupersample = 3;

// The ring.
const QPointF kCentre(168, 138);
constexpr double kOuterRadius = 86.0;
constexpr double kInnerRadius = 44.0;
const QPointF kFigureShift(-14, -1);

constexpr double kOutlineWidth = 3.2;
constexpr double kLimbWidth = 8.0;

const QColor kOutline(0x1A, 0x22, 0x3E);
const QColor kBlueShadow(0x26, 0x54, 0xA2);
const QColor kBlueMid(0x3C, 0x7C, 0xD0);
const QColor kBlueLight(0x86, 0xB8, 0xF0);
const QColor kSpeckle(0xA4, 0xC8, 0xF4);
const QColor kFinCream(0xFF, 0xF5, 0xDC);
const QColor kFinShade(0xF0, 0xDC, 0xB4);
const QColor kFinRib(0xF0, 0x80, 0x28);
const QColor kSkinPink(0xF6, 0xA6, 0xBA);
const QColor kGloveWhite(0xFF, 0xFF, 0xFF);
const QColor kGloveShade(0xC4, 0xC8, 0xDA);
const QColor kFlipperYellow(0xFF, 0xF1, 0x9A);
const QColor kFlipperRidge(0xDC, 0xB8, 0x48);
const QColor kEyeBlack(0x10, 0x10, 0x14);
const QColor kMouthLine(0x2A, 0x14, 0x18);
const QColor kMouthInside(0xE2, 0x3E, 0x1A);
const QColor kTongue(0xFF, 0xA8, 0x64);

QPen outlinePen(double width = kOutlineWidth)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A limb: a thin coloured tube with the dark outline round it.
void drawLimb(QPainter &p, const QPainterPath &spine, const QColor &colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, kLimbWidth + 2 * kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spine);
    p.setPen(QPen(colour, kLimbWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spine);
}

// The fish-tail fin, rising from behind the ring at the top right: a narrow root that
// flares into two lobes with a forked edge, ribbed in orange.
void drawFin(QPainter &p)
{
    const QPointF root(224, 78);
    QPainterPath fin;
    fin.moveTo(206, 66);
    fin.cubicTo(216, 52, 228, 36, 234, 20);   // inner side up to the upper lobe
    fin.quadTo(238, 10, 244, 5);              // upper lobe tip
    fin.cubicTo(256, 18, 268, 34, 282, 44);   // the fork: in to the notch...
    fin.cubicTo(300, 44, 322, 42, 342, 46);   // ...and out to the lower lobe
    fin.cubicTo(326, 58, 300, 70, 270, 78);   // its underside
    fin.cubicTo(256, 82, 246, 88, 240, 96);   // back to the ring
    fin.closeSubpath();

    QRadialGradient cream(root, 130);
    cream.setColorAt(0.0, kFinShade);
    cream.setColorAt(0.5, kFinCream);
    cream.setColorAt(1.0, kFinCream);
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawPath(fin);

    // Ribs fan out from the root towards the edge.
    p.save();
    p.setClipPath(fin);
    p.setPen(QPen(kFinRib, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF tips[] = { { 240, 10 }, { 252, 18 }, { 264, 30 }, { 280, 44 }, { 298, 44 }, { 316, 44 }, { 334, 48 } };
    for (const QPointF &tip : tips) {
        QPainterPath rib;
        rib.moveTo(root);
        const QPointF mid = (root + tip) / 2 + QPointF(-(tip.y() - root.y()) * 0.06, (tip.x() - root.x()) * 0.06);
        rib.quadTo(mid, tip - (tip - root) * 0.06);
        p.drawPath(rib);
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen());
    p.drawPath(fin);
}

// Draws one part of a glove: white, outlined. Parts drawn later lie over earlier ones, and
// their outlines mark where fingers overlap.
void drawGlovePart(QPainter &p, const QPainterPath &part)
{
    p.setPen(outlinePen(2.8));
    p.setBrush(kGloveWhite);
    p.drawPath(part);
}

QPainterPath capsule(QPointF from, QPointF to, double width)
{
    QPainterPath spine;
    spine.moveTo(from);
    spine.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(spine);
}

// A white cartoon glove hanging from the wrist, seen from the back of the hand: cuff, puffy
// hand, three fingers and a thumb turned towards the body. Drawn pointing straight down.
void drawHangingGlove(QPainter &p, QPointF wrist)
{
    p.save();
    p.translate(wrist);
    // Fingers first, the middle one longest; the back of the hand covers their roots.
    drawGlovePart(p, capsule({ -8.5, 22 }, { -9.5, 37 }, 9.5));
    drawGlovePart(p, capsule({ 8.5, 22 }, { 9, 36 }, 9.5));
    drawGlovePart(p, capsule({ 0, 22 }, { 0, 41 }, 10));
    drawGlovePart(p, capsule({ 10, 14 }, { 19, 24 }, 9.5)); // the thumb, towards the ring
    QPainterPath back;
    back.addEllipse(QPointF(0, 15), 13.5, 12.5);
    drawGlovePart(p, back);
    // Three stitched lines on the back of the glove.
    p.setPen(QPen(kGloveShade, 1.8, Qt::SolidLine, Qt::RoundCap));
    for (double x : { -5.0, 0.0, 5.0 })
        p.drawLine(QPointF(x, 10), QPointF(x, 19));
    // The cuff: a rolled band at the wrist.
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(-11.5, -3, 23, 10), 4.5, 4.5);
    drawGlovePart(p, cuff);
    p.restore();
}

// A white cartoon glove held out flat with the palm turned up, fingers pointing away from
// the body, thumb raised: the gesture of presenting something on the open hand. Seen a
// little from above, the fingers lie one behind the other.
void drawPresentingGlove(QPainter &p, QPointF wrist)
{
    p.save();
    p.translate(wrist);
    p.rotate(-6);
    drawGlovePart(p, capsule({ 8, -8 }, { 12, -26 }, 10));      // the thumb, raised
    drawGlovePart(p, capsule({ 20, -9 }, { 42, -14 }, 8.5));    // far finger
    drawGlovePart(p, capsule({ 22, -3 }, { 47, -8 }, 9));       // middle finger
    drawGlovePart(p, capsule({ 20, 3 }, { 44, 0 }, 9));         // near finger
    QPainterPath palm;
    palm.addEllipse(QPointF(15, -1), 13, 10);
    drawGlovePart(p, palm);
    // The hollow of the palm.
    p.setPen(QPen(kGloveShade, 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hollow;
    hollow.moveTo(8, -4);
    hollow.quadTo(16, 1, 24, -4);
    p.drawPath(hollow);
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(-6, -12, 10, 23), 4.5, 4.5);
    drawGlovePart(p, cuff);
    p.restore();
}

// A diving flipper on the end of a leg, pointing outwards (`direction` +1 right, -1 left).
void drawFlipper(QPainter &p, QPointF ankle, int direction)
{
    p.save();
    p.translate(ankle);
    p.scale(direction, 1);
    QPainterPath flipper;
    flipper.moveTo(-8, -6);
    flipper.cubicTo(-2, -10, 8, -8, 14, -4);   // the foot pocket
    flipper.cubicTo(26, 0, 38, 2, 50, 4);     // the blade's upper edge
    flipper.cubicTo(54, 10, 54, 20, 50, 26);  // its broad rounded end
    flipper.cubicTo(36, 26, 18, 24, 4, 22);   // the sole
    flipper.cubicTo(-6, 20, -12, 12, -8, -6);
    flipper.closeSubpath();

    p.setPen(outlinePen());
    p.setBrush(kFlipperYellow);
    p.drawPath(flipper);
    p.setPen(QPen(kFlipperRidge, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 6), QPointF(46, 10));
    p.drawLine(QPointF(18, 14), QPointF(46, 19));
    p.restore();
}

// The body: a torus seen from the front, lit from the upper left, its blue mottled and
// speckled. Drawn pixel by pixel on the supersampled canvas, in canvas pixels.
QImage drawRing(QSize canvasSize, QPointF centre, double scale)
{
    QImage ring(canvasSize, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    const double lx = -0.5, ly = -0.62, lz = 0.6;
    const double mid = (kOuterRadius + kInnerRadius) / 2;
    const double half = (kOuterRadius - kInnerRadius) / 2;
    for (int y = 0; y < ring.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(ring.scanLine(y));
        for (int x = 0; x < ring.width(); ++x) {
            // Back in picture pixels.
            const double px = (x + 0.5) / scale;
            const double py = (y + 0.5) / scale;
            const double dx = px - centre.x();
            const double dy = py - centre.y();
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > kOuterRadius || r < kInnerRadius)
                continue;
            // The tube's round cross-section gives the normal.
            const double across = (r - mid) / half; // -1 at the hole, +1 outside
            const double nz = std::sqrt(std::max(0.0, 1 - across * across));
            const double nx = across * dx / r;
            const double ny = across * dy / r;
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double hx = lx, hy = ly, hz = lz + 1; // half vector towards the viewer
            const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
            const double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 18.0);

            // Mottling: blotches of lighter and darker blue.
            const double blotch = fractalNoise(px / 11.0, py / 11.0, 4, 0xB10E);
            QColor c = diffuse < 0.5 ? mix(kBlueShadow, kBlueMid, diffuse / 0.5)
                                     : mix(kBlueMid, kBlueLight, (diffuse - 0.5) / 0.5 * 0.55);
            c = blotch > 0 ? mix(c, kBlueLight, blotch * 0.55) : mix(c, kBlueShadow, -blotch * 0.45);
            c = mix(c, QColor(Qt::white), clamp01(specular * 0.55));
            line[x] = c.rgb();
        }
    }

    // Speckles: small lighter spots scattered over the ring.
    QPainter p(&ring);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    Random random(0x5EC);
    for (int i = 0; i < 260; ++i) {
        const double angle = random.range(0, 2 * M_PI);
        const double radius = std::sqrt(random.range(kInnerRadius * kInnerRadius, kOuterRadius * kOuterRadius));
        const QPointF at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        const double size = random.range(0.7, 2.1);
        QColor c = random.uniform() < 0.12 ? QColor(0xDC, 0xEC, 0xFF) : kSpeckle;
        c.setAlphaF(float(random.range(0.45, 0.9)));
        p.setBrush(c);
        p.drawEllipse(at, size * random.range(0.8, 1.3), size * random.range(0.8, 1.3));
    }
    // Keep the speckles on the ring.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, canvasSize.width() / scale, canvasSize.height() / scale));
    QPainterPath body;
    body.addEllipse(centre, kOuterRadius, kOuterRadius);
    body.addEllipse(centre, kInnerRadius, kInnerRadius);
    p.setBrush(Qt::black);
    p.drawPath(outside.subtracted(body));
    return ring;
}

void drawEyes(QPainter &p, QPointF centre)
{
    for (double side : { -1.0, 1.0 }) {
        const QPointF eye = centre + QPointF(side * 15, -15);
        p.setPen(Qt::NoPen);
        p.setBrush(kEyeBlack);
        p.drawEllipse(eye, 6.2, 9.2);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(-1.8, -3.6), 2.3, 2.8);
        p.drawEllipse(eye + QPointF(2.0, 3.4), 1.0, 1.0);
    }
}

void drawClosedMouth(QPainter &p, QPointF centre)
{
    // A thin smile whose ends turn up.
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-25, 3));
    smile.quadTo(centre + QPointF(-23, 8), centre + QPointF(-19, 9));
    smile.cubicTo(centre + QPointF(-10, 20), centre + QPointF(10, 20), centre + QPointF(19, 9));
    smile.quadTo(centre + QPointF(23, 8), centre + QPointF(25, 3));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMouthLine, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(smile);
}

void drawOpenMouth(QPainter &p, QPointF centre)
{
    // A wide laughing mouth: a straight-ish upper lip and a deep round lower one.
    QPainterPath mouth;
    mouth.moveTo(centre + QPointF(-24, 5));
    mouth.cubicTo(centre + QPointF(-10, 8), centre + QPointF(10, 8), centre + QPointF(24, 5));
    mouth.cubicTo(centre + QPointF(24, 26), centre + QPointF(12, 35), centre + QPointF(0, 35));
    mouth.cubicTo(centre + QPointF(-12, 35), centre + QPointF(-24, 26), centre + QPointF(-24, 5));
    mouth.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(kMouthInside);
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setBrush(kTongue);
    p.drawEllipse(centre + QPointF(2, 35), 15, 11);
    p.setPen(QPen(mix(kTongue, kMouthInside, 0.5), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(2, 27), centre + QPointF(2, 32));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMouthLine, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mouth);
}

} // namespace

QImage drawMascot(Mouth mouth)
{
    const int margin = mouth == Mouth::Open ? 1 : 0;
    Supersampled canvas(kWidth + 2 * margin, kHeight + 2 * margin, kSupersample);
    QPainter &p = canvas.painter();
    // The figure was laid out a little right of centre; this brings it to the middle.
    p.translate(margin + kFigureShift.x(), margin + kFigureShift.y());

    // Behind the ring: the fin, the legs and the arms, so that they seem to come from it.
    drawFin(p);

    QPainterPath leftLeg;
    leftLeg.moveTo(150, 200);
    leftLeg.cubicTo(148, 228, 142, 248, 140, 268);
    QPainterPath rightLeg;
    rightLeg.moveTo(188, 200);
    rightLeg.cubicTo(190, 228, 196, 248, 198, 268);
    drawLimb(p, leftLeg, kSkinPink);
    drawLimb(p, rightLeg, kSkinPink);

    QPainterPath leftArm;
    leftArm.moveTo(96, 150);
    leftArm.cubicTo(72, 158, 58, 176, 52, 214);
    QPainterPath rightArm;
    rightArm.moveTo(240, 150);
    rightArm.cubicTo(266, 160, 288, 160, 294, 140);
    rightArm.cubicTo(297, 130, 298, 124, 298, 118);
    drawLimb(p, leftArm, kSkinPink);
    drawLimb(p, rightArm, kSkinPink);

    // The ring, then its outline on both edges.
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, drawRing(canvas.image().size(), kCentre + kFigureShift + QPointF(margin, margin), kSupersample));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(3.6));
    p.drawEllipse(kCentre, kOuterRadius, kOuterRadius);
    p.drawEllipse(kCentre, kInnerRadius, kInnerRadius);

    // Hands and feet over the ends of the limbs.
    drawHangingGlove(p, QPointF(52, 216));
    drawPresentingGlove(p, QPointF(300, 114));
    drawFlipper(p, QPointF(140, 270), -1);
    drawFlipper(p, QPointF(198, 270), +1);

    // The face, in the hole.
    drawEyes(p, kCentre);
    if (mouth == Mouth::Closed)
        drawClosedMouth(p, kCentre);
    else
        drawOpenMouth(p, kCentre);

    return canvas.result();
}

} // namespace makeassets
