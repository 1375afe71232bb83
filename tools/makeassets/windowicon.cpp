// The window icon: the initial T as a piece of jewellery. A serif capital of polished gold
// whose raised rim runs all round the letter, and whose sunken face is set with small clear
// gems, some of them catching the light.

#include "canvas.h"
#include "pictures.h"

#include <QPainterPath>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <tuple>

namespace makeassets {

namespace {

// The letter is designed on a 256-unit square.
constexpr double kDesign = 256.0;

// Widths of the rim, in design units.
constexpr double kRimWidth = 13.0;
constexpr double kRimCrest = 5.5;   // distance from the outer edge to the top of the rim
constexpr double kRimHeight = 7.0;  // height of the crest above the outer edge
constexpr double kBedHeight = 2.0;  // the sunken face the stones sit in

constexpr double kGemRadius = 4.9;
constexpr double kGemGap = 2.2;

// Gold, from the shadowed side of a curve to the glint of the light on it.
const QColor kGoldShadow(0x5C, 0x3A, 0x0C);
const QColor kGoldBody(0xC8, 0x94, 0x2A);
const QColor kGoldLight(0xFF, 0xE2, 0x8A);
const QColor kGoldGlint(0xFF, 0xFB, 0xE8);
const QColor kGoldEdge(0x4A, 0x2C, 0x06);

// Clear stones: nearly white in the middle, steel blue-grey in the facets that look away.
const QColor kGemSeat(0x3A, 0x26, 0x08);
const QColor kGemClear(0xFF, 0xFF, 0xFF);
const QColor kGemPale(0xE4, 0xEC, 0xF4);
const QColor kGemDeep(0x50, 0x5C, 0x70);
const QColor kGemFacetDark(0x48, 0x52, 0x66);
const QColor kSparkle(0xFF, 0xFF, 0xFF);

QPainterPath letterT()
{
    QPainterPath p;
    p.moveTo(16, 14);
    p.lineTo(240, 14);
    // Right end of the bar: the serif drops to a point and sweeps back into the bar.
    p.lineTo(238, 102);
    p.quadTo(228, 66, 194, 62);
    p.lineTo(172, 62);
    p.quadTo(155, 62, 155, 82); // bracket into the stem
    p.lineTo(155, 194);
    p.quadTo(156, 224, 198, 226); // bracket into the foot
    p.lineTo(198, 242);
    p.lineTo(58, 242);
    p.lineTo(58, 226);
    p.quadTo(100, 224, 101, 194);
    p.lineTo(101, 82);
    p.quadTo(101, 62, 84, 62);
    p.lineTo(62, 62);
    p.quadTo(28, 66, 18, 102);
    p.closeSubpath();
    return p;
}

// Height of the metal at a given distance inside the letter's edge: a rounded bead that
// rises from the edge, crests, and falls to the sunken face.
double rimHeight(double inside)
{
    if (inside <= kRimCrest) {
        const double t = inside / kRimCrest;
        return kRimHeight * std::sqrt(std::max(0.0, 1.0 - (1.0 - t) * (1.0 - t)));
    }
    if (inside <= kRimWidth) {
        const double t = (inside - kRimCrest) / (kRimWidth - kRimCrest);
        return kBedHeight + (kRimHeight - kBedHeight) * 0.5 * (1.0 + std::cos(M_PI * t));
    }
    return kBedHeight;
}

// Polished metal mostly shows what it reflects: a bright sky above, a dark band at the
// horizon, warm ground below, and the lamp at the upper left as a glint. `u` and `v` place the
// point on the letter (0..1), so that even flat gold shows a soft sweep of light across it.
QColor shadeGold(double nx, double ny, double nz, double u, double v)
{
    const double lx = -0.45, ly = -0.65, lz = 0.61;
    // Reflection of the viewing direction (0, 0, 1) about the normal.
    const double rx = 2 * nz * nx;
    const double ry = 2 * nz * ny + 0.35 * (v - 0.45) + 0.2 * (u - 0.5);
    const double rz = 2 * nz * nz - 1;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const double specular = std::pow(std::max(0.0, rx * lx + ry * ly + rz * lz), 30.0);

    // The environment: light above, a dark horizon just below straight ahead, warm floor.
    QColor c;
    if (ry < -0.15)
        c = mix(kGoldBody, kGoldLight, smoothstep(-0.15, -0.7, ry));
    else if (ry < 0.25)
        c = mix(kGoldBody, kGoldShadow, smoothstep(-0.15, 0.25, ry));
    else
        c = mix(kGoldShadow, kGoldBody, 0.8 * smoothstep(0.25, 0.9, ry));
    c = mix(c, kGoldShadow, 0.35 * (1 - diffuse));
    c = mix(c, kGoldGlint, clamp01(specular * 1.4));
    return c;
}

// A round brilliant seen from above: a dark girdle, an octagonal table, and sixteen facets
// round it, each throwing back a different brightness (that patchwork is what makes a clear
// stone look like a stone). Some facets show the gold of the setting.
void drawGem(QPainter &p, QPointF centre, double r, Random &random, bool sparkles)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGemSeat);
    p.drawEllipse(centre, r * 1.1, r * 1.1);
    p.setBrush(kGemDeep);
    p.drawEllipse(centre, r, r);

    const double table = 0.5 * r;
    auto at = [&](double radius, double degrees) {
        const double a = degrees * M_PI / 180.0;
        return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    };
    for (int i = 0; i < 16; ++i) {
        // Even facets run from a table edge to the girdle, odd ones from a table corner.
        const double a = i * 22.5;
        QPainterPath facet;
        if (i % 2 == 0) {
            facet.moveTo(at(table, a - 22.5));
            facet.lineTo(at(r, a));
            facet.lineTo(at(table, a + 22.5));
        } else {
            facet.moveTo(at(table, a));
            facet.lineTo(at(r, a - 22.5));
            facet.lineTo(at(r, a + 22.5));
        }
        facet.closeSubpath();
        // Facets turned towards the lamp at the upper left are brighter on the whole.
        const double rad = a * M_PI / 180.0;
        const double facing = -0.6 * std::cos(rad) - 0.8 * std::sin(rad);
        const double brightness = clamp01(0.5 + 0.35 * facing + random.range(-0.5, 0.5));
        QColor c = mix(kGemFacetDark, kGemClear, brightness);
        if (random.uniform() < 0.35)
            c = mix(c, kGoldLight, 0.55);
        p.setBrush(c);
        p.drawPath(facet);
    }
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i)
        octagon << at(table, i * 45.0 + 22.5);
    QLinearGradient tableLight(centre + QPointF(-table, -table), centre + QPointF(table, table));
    tableLight.setColorAt(0, kGemClear);
    tableLight.setColorAt(0.6, kGemPale);
    tableLight.setColorAt(1, kGemFacetDark);
    p.setBrush(tableLight);
    p.drawPolygon(octagon);

    // The girdle line and a bright point on every stone.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGemDeep, 0.12 * r));
    p.drawEllipse(centre, r * 0.96, r * 0.96);
    p.setPen(Qt::NoPen);
    p.setBrush(kSparkle);
    p.drawEllipse(centre + QPointF(-0.3 * r, -0.32 * r), 0.2 * r, 0.2 * r);

    if (sparkles) {
        // A star of light: four long thin rays and a soft glow.
        const QPointF c = centre + QPointF(-0.25 * r, -0.3 * r);
        QRadialGradient glow(c, 1.0 * r);
        glow.setColorAt(0.0, QColor(255, 255, 255, 255));
        glow.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(c, 1.0 * r, 1.0 * r);
        for (const auto &[arm, waist, angle] : { std::tuple { 2.1 * r, 0.09 * r, 0.0 },
                                                  std::tuple { 1.1 * r, 0.07 * r, 45.0 } }) {
            for (int i = 0; i < 2; ++i) {
                const double a = (angle + 90.0 * i) * M_PI / 180.0;
                const QPointF along(std::cos(a), std::sin(a));
                const QPointF across(-along.y(), along.x());
                QPainterPath ray;
                ray.moveTo(c - arm * along);
                ray.lineTo(c + waist * across);
                ray.lineTo(c + arm * along);
                ray.lineTo(c - waist * across);
                ray.closeSubpath();
                p.setBrush(kSparkle);
                p.drawPath(ray);
            }
        }
    }
}

} // namespace

QImage drawWindowIcon(int size)
{
    // Draw large and average down, so every size shows the same design.
    const int factor = std::max(4, int(std::ceil(1024.0 / size)));
    const int canvas = size * factor;
    const double scale = double(canvas) / kDesign;
    const QPainterPath letter = letterT();

    QImage mask(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.fillPath(letter, Qt::black);
    }

    // The metal: heights from the distance to the edge, lit as polished gold.
    const std::vector<float> inside = distanceInside(mask);
    auto heightAt = [&](int x, int y) {
        x = std::clamp(x, 0, canvas - 1);
        y = std::clamp(y, 0, canvas - 1);
        return rimHeight(inside[std::size_t(y) * canvas + x] / scale);
    };
    QImage image(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < canvas; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *coverage = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < canvas; ++x) {
            const int alpha = qAlpha(coverage[x]);
            if (alpha == 0)
                continue;
            // Slopes per design unit.
            const double dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * scale / 2;
            const double dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * scale / 2;
            const double n = std::sqrt(dx * dx + dy * dy + 1);
            const QColor c = shadeGold(-dx / n, -dy / n, 1 / n, double(x) / canvas, double(y) / canvas);
            line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), alpha));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // Pavé: stones placed greedily, those near the rim first so that they follow its line,
    // then smaller ones in the gaps. Every stone lies wholly on the sunken face.
    struct Stone {
        QPointF centre;
        double radius;
    };
    std::vector<Stone> stones;
    auto depthAt = [&](double x, double y) {
        const int cx = std::clamp(int(x * scale), 0, canvas - 1);
        const int cy = std::clamp(int(y * scale), 0, canvas - 1);
        return double(inside[std::size_t(cy) * canvas + cx]) / scale;
    };
    for (double radius : { kGemRadius, kGemRadius * 0.62 }) {
        std::vector<std::pair<double, QPointF>> candidates;
        for (double y = 0; y < kDesign; y += 0.5)
            for (double x = 0; x < kDesign; x += 0.5) {
                const double depth = depthAt(x, y);
                if (depth >= kRimWidth + radius * 0.85)
                    candidates.push_back({ depth, QPointF(x, y) });
            }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[depth, point] : candidates) {
            bool free = true;
            for (const Stone &s : stones) {
                const QPointF d = s.centre - point;
                const double need = s.radius + radius + kGemGap;
                if (d.x() * d.x() + d.y() * d.y() < need * need) {
                    free = false;
                    break;
                }
            }
            if (free)
                stones.push_back({ point, radius });
        }
    }
    Random random(0x7A12);
    for (const Stone &s : stones)
        drawGem(p, s.centre, s.radius, random, s.radius >= kGemRadius && random.uniform() < 0.25);

    // A fine dark line round the letter keeps it apart from any background.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldEdge, std::max(1.6, 0.6 * kDesign / size), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setClipPath(letter);
    p.drawPath(letter);
    p.end();

    return boxDownsample(image, factor);
}

} // namespace makeassets
