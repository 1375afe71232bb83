// The river photograph: a wide blue river seen from a height, running from the middle
// distance towards the viewer between a gravel bank on the left and a bank of trees on the
// right; woods and a plain beyond, low blue mountains under a pale sky on the horizon. The
// photograph is printed on white with slightly rounded corners and the river's name below.
//
// The landscape is computed pixel by pixel: each pixel below the horizon is traced to a
// point on flat ground (x across, z away from the viewer), and what lies at that point
// decides its colour. Textures are noise in ground coordinates, so they shrink with distance
// as they would in a photograph.

#include "canvas.h"
#include "pictures.h"

#include <QFont>
#include <QFontInfo>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace makeassets {

namespace {

constexpr int kWidth = 244;
constexpr int kHeight = 206;
// The print on its card: margins of white, and a wider strip below for the name.
const QRect kPrint(5, 5, 234, 176);
constexpr double kCornerRadius = 5.0;
constexpr int kSupersample = 3;

const QString kRiverName = QStringLiteral("ミルナ川");
const QString kNameFont = QStringLiteral("IPAPGothic");
constexpr int kNamePixelSize = 12;

// The view: the ground's vanishing line (as a share of the print's height from the top), the
// scale of depth, and the width of the view.
constexpr double kVanish = 0.245;
constexpr double kDepthScale = 0.55;
constexpr double kViewWidth = 1.25;

// The river in ground units, and where it comes into view.
constexpr double kRiverWidth = 0.52;
constexpr double kRiverEnd = 6.5;

const QColor kSkyHigh(0xBC, 0xD0, 0xE4);
const QColor kSkyLow(0xE8, 0xEE, 0xF0);
const QColor kMountainFar(0x9E, 0xB2, 0xCC);
const QColor kMountainNear(0x76, 0x8E, 0xB2);
const QColor kHaze(0xC6, 0xD2, 0xDC);
const QColor kWaterDeep(0x2C, 0x5C, 0x9C);
const QColor kWaterMid(0x42, 0x76, 0xB4);
const QColor kWaterLight(0x8A, 0xAE, 0xD6);
const QColor kGravel(0xBA, 0xB2, 0xA2);
const QColor kGravelDark(0x8C, 0x84, 0x76);
const QColor kGravelLight(0xDC, 0xD6, 0xCA);
const QColor kLeafLight(0x7E, 0x9E, 0x52);
const QColor kLeaf(0x48, 0x6C, 0x34);
const QColor kLeafShadow(0x1E, 0x38, 0x18);
const QColor kMeadow(0x8E, 0xA4, 0x5C);
const QColor kField(0xB0, 0xB2, 0x7A);
const QColor kFieldGreen(0x7C, 0x9C, 0x52);

// Tree crowns seen from above: cells with one crown each, of varying size. `shade` is 1 at a
// crown's lit top-left and 0 in the gaps between crowns; `tint` (-1..1) differs from crown to
// crown, as the greens of different trees do.
struct Crown {
    double shade;
    double tint;
};

Crown crowns(double x, double y, std::uint32_t seed)
{
    const int cx = int(std::floor(x));
    const int cy = int(std::floor(y));
    double best = 9;
    double bestDx = 0, bestDy = 0, bestTint = 0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            Random cell(std::uint64_t(std::int64_t(cx + i) * 73856093) ^ std::uint64_t(std::int64_t(cy + j) * 19349663) ^ seed);
            const double px = cx + i + cell.uniform();
            const double py = cy + j + cell.uniform();
            const double size = cell.range(0.5, 1.05);
            const double tint = cell.range(-1, 1);
            const double dx = (x - px) / size;
            const double dy = (y - py) / size;
            // Crowns are ragged, not round.
            const double d = (dx * dx + dy * dy) * (1 + 0.25 * valueNoise(x * 4, y * 4, seed + 1));
            if (d < best) {
                best = d;
                bestDx = dx;
                bestDy = dy;
                bestTint = tint;
            }
        }
    if (best > 1)
        return { 0, bestTint };
    const double height = std::sqrt(1 - best);
    return { clamp01(0.5 * height + 0.45 * (-0.6 * bestDx - 0.8 * bestDy) + 0.25), bestTint };
}

// The colour of a stretch of woodland at ground point (x, z).
QColor woodland(double x, double z, double detail, std::uint32_t seed)
{
    const Crown crown = crowns(x * 30.0, z * 30.0, seed);
    QColor leaf = crown.tint > 0.3 ? mix(kLeaf, kLeafLight, (crown.tint - 0.3) * 1.2)
                                   : mix(kLeaf, QColor(0x2E, 0x5A, 0x2A), (0.3 - crown.tint) * 0.8);
    if (crown.tint > 0.9)
        leaf = mix(leaf, QColor(0x9C, 0xA8, 0x5A), 0.4); // a yellower tree here and there
    const double shade = 0.15 + 0.85 * crown.shade;
    return mix(kLeafShadow, mix(kLeaf, leaf, detail), shade * (0.8 + 0.2 * detail) + 0.2 * (1 - detail));
}

// Sideways position of the river's middle at depth z: nearly straight close by, swinging to
// the right in the distance where it disappears behind the trees.
double riverCentre(double z)
{
    return -0.06 + 0.05 * std::sin(z * 1.3) + 0.06 * std::max(0.0, z - 3.0) * std::max(0.0, z - 3.0);
}

QColor skyAt(double v)
{
    const double t = clamp01(v / kVanish);
    return mix(kSkyHigh, kSkyLow, std::pow(t, 1.5));
}

// The mountains' ridge heights at a position across the view, as shares of the print height.
double farRidge(double u) { return 0.048 + 0.03 * fractalNoise(u * 5.0, 1.5, 5, 0x3A1) + 0.012 * std::sin(u * 5.5 + 1.0); }
double nearRidge(double u) { return 0.024 + 0.026 * fractalNoise(u * 7.0, 4.5, 5, 0x3A2) - 0.01 * std::cos(u * 4.0); }

QColor groundAt(double u, double v)
{
    const double z = kDepthScale / (v - kVanish);
    const double x = (u - 0.5) * z * kViewWidth;
    const double centre = riverCentre(z);
    const double bankNoise = fractalNoise(z * 3.0, 0.5, 3, 0x77);
    const double left = centre - kRiverWidth / 2 + 0.02 * bankNoise;
    const double right = centre + kRiverWidth / 2 + 0.03 * fractalNoise(z * 9.0, 2.5, 4, 0x78);
    const double gravelEdge = left - (0.2 + 0.08 * fractalNoise(z * 1.5, 7.5, 3, 0x79));
    // Fine detail fades with distance, as a lens would blur it.
    const double detail = clamp01(1.6 / z);

    QColor c;
    const bool riverHere = z < kRiverEnd + 0.6 * fractalNoise(x * 3, 0.3, 2, 0x7A);
    if (riverHere && x > left && x < right) {
        // Water: the sky's light on it in the distance, deeper blue close by, soft ripples
        // stretched along the flow and a scatter of small glints.
        const double across = (x - left) / (right - left);
        const double ripple = fractalNoise(x * 30.0, z * 5.0, 4, 0x51);
        const double swell = fractalNoise(x * 6.0, z * 1.2, 3, 0x53);
        const double glint = valueNoise(x * 160.0, z * 40.0, 0x52) + 0.3 * swell;
        const double sheen = clamp01(std::pow(1 - (v - kVanish) / (1 - kVanish), 2.0));
        c = mix(kWaterMid, kWaterDeep, clamp01(0.45 + 0.35 * std::sin(across * 3.1) + 0.2 * swell));
        c = mix(c, kWaterLight, clamp01(0.8 * sheen + 0.12 * ripple * detail + 0.08));
        if (glint > 0.86)
            c = mix(c, QColor(0xDC, 0xE8, 0xF4), clamp01((glint - 0.86) * 5.0) * 0.5 * detail);
        // Shallows along the gravel, the shadow and reflection of the trees along the right bank.
        c = mix(c, QColor(0x6E, 0x8E, 0x98), 0.5 * smoothstep(0.06, 0.0, x - left));
        c = mix(c, QColor(0x22, 0x3E, 0x3C), 0.6 * smoothstep(0.07, 0.0, right - x));
    } else if (riverHere && x <= left && x > gravelEdge) {
        // Gravel: pale stones, darker where wet by the water.
        const double grain = valueNoise(x * 260.0, z * 260.0, 0x61) * detail;
        const double patch = fractalNoise(x * 9.0, z * 4.0, 3, 0x62);
        c = mix(kGravel, grain > 0 ? kGravelLight : kGravelDark, std::abs(grain) * 0.8);
        c = mix(c, kGravelDark, clamp01(0.25 * patch + 0.1));
        // Bands along the river where floods sorted the stones.
        c = mix(c, kGravelLight, 0.2 * std::sin((x - left) * 90.0 + 2.0 * patch) * detail);
        c = mix(c, kGravelDark, 0.6 * smoothstep(0.035, 0.0, left - x));
        // Scrub where the gravel gives way to the meadow.
        const double scrub = smoothstep(0.04, 0.0, x - gravelEdge) * clamp01(0.5 + crowns(x * 40, z * 40, 0x63).shade);
        c = mix(c, kLeaf, 0.7 * scrub);
    } else if (riverHere && x >= right) {
        // The bank of trees on the right: crowns close together.
        c = woodland(x, z, detail, 0x71);
    } else {
        // Beyond: a plain of fields and meadows with woods scattered over it.
        const double wood = fractalNoise(x * 1.6, z * 1.1, 4, 0x81) + (z < kRiverEnd + 1.5 && x > left ? 0.45 : 0.0)
            + (x < gravelEdge && z < 3.0 ? 0.1 : 0.0);
        if (wood > 0.12) {
            c = woodland(x, z, detail, 0x82);
            // Woods thin out at their edges.
            c = mix(c, kMeadow, 0.5 * smoothstep(0.2, 0.12, wood));
        } else {
            // Parcels of field and meadow, each with its own tint and the lines of its tilling.
            const double px = std::floor(x * 5.0 + 0.4 * z);
            const double pz = std::floor(z * 1.1);
            const double parcel = valueNoise(px + 0.5, pz + 0.5, 0x83);
            const double lines = std::sin((x * 140.0 + z * (parcel > 0 ? 30.0 : -20.0)));
            c = parcel > 0.25 ? kField : (parcel > -0.35 ? kMeadow : kFieldGreen);
            c = mix(c, kHaze, 0.1 * lines * detail);
            c = mix(c, kLeaf, clamp01(0.2 * fractalNoise(x * 30, z * 10, 3, 0x84) * detail + 0.08));
            // Bushes dotted over the meadow near the river.
            const Crown bush = crowns(x * 30.0, z * 30.0, 0x85);
            if (bush.shade > 0 && fractalNoise(x * 3.0, z * 3.0, 2, 0x86) > 0.15)
                c = mix(c, woodland(x, z, detail, 0x85), 0.8);
        }
    }
    // Air between the viewer and the ground.
    return mix(c, kHaze, clamp01(1 - std::exp(-z / 16.0)));
}

QColor landscapeAt(double u, double v)
{
    const double mountainsFoot = kVanish + kDepthScale / 26.0;
    if (v >= mountainsFoot)
        return groundAt(u, v);
    const double nearTop = mountainsFoot - nearRidge(u);
    const double farTop = mountainsFoot - farRidge(u) - 0.015;
    if (v >= nearTop) {
        const double shade = fractalNoise(u * 30.0, v * 40.0, 3, 0x91);
        return mix(mix(kMountainNear, kHaze, 0.35 * (v - nearTop) / (mountainsFoot - nearTop)), kMountainFar, 0.2 * shade);
    }
    if (v >= farTop) {
        const double shade = fractalNoise(u * 24.0, v * 30.0, 3, 0x92);
        return mix(kMountainFar, kMountainNear, 0.15 + 0.15 * shade);
    }
    const double cloud = fractalNoise(u * 3.0, v * 8.0, 4, 0x93);
    return mix(skyAt(v), QColor(Qt::white), clamp01(cloud * 0.5));
}

QImage drawPhotograph(QSize size)
{
    const int w = size.width() * kSupersample;
    const int h = size.height() * kSupersample;
    QImage big(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(big.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = landscapeAt((x + 0.5) / w, (y + 0.5) / h).rgb();
    }
    QImage photo = boxDownsample(big, kSupersample);

    // Film grain and a light fall-off towards the corners.
    Random grain(0x9A1);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const double dx = (x + 0.5) / photo.width() - 0.5;
            const double dy = (y + 0.5) / photo.height() - 0.5;
            const double falloff = 1 - 0.22 * (dx * dx + dy * dy);
            const double noise = grain.range(-3.0, 3.0);
            auto channel = [&](int value) { return std::clamp(int(value * falloff + noise + 0.5), 0, 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
    return photo;
}

} // namespace

QImage drawRiverPhotograph()
{
    QImage card(kWidth, kHeight, QImage::Format_RGB32);
    card.fill(Qt::white);
    const QImage photo = drawPhotograph(kPrint.size());

    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(kPrint), kCornerRadius, kCornerRadius);
    p.setClipPath(corners);
    p.drawImage(kPrint.topLeft(), photo);
    p.setClipping(false);

    QFont font(kNameFont);
    font.setPixelSize(kNamePixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (QFontInfo(font).family() != kNameFont)
        std::fprintf(stderr, "makeassets: font %s not found, the river's name uses %s\n", qPrintable(kNameFont),
                     qPrintable(QFontInfo(font).family()));
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect strip(kPrint.left(), kPrint.bottom() + 1, kPrint.width() - 2, kHeight - kPrint.bottom() - 1);
    p.drawText(strip, Qt::AlignRight | Qt::AlignVCenter, kRiverName);
    p.end();
    return card;
}

} // namespace makeassets
