/*
 * Provides the shared drawing helpers: a random source whose output depends only on its seed and
 * the number of draws, lattice value noise summed into fractal noise, a supersampled canvas that
 * paints at a multiple of the target size and box-averages back down, a linear colour mix, and a
 * two-pass exact Euclidean distance transform of a mask. The noise and random values are pure
 * functions of their inputs, so the same seeds give the same pictures on every run. Drawing goes
 * through the canvas's painter, and result() must come last because it ends that painter.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace makeassets {

std::uint64_t Random::next()
{
    // The state is only ever stepped by a fixed increment, and a scrambled copy of it is returned,
    // so the sequence for a given seed is fixed.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform()
{
    // Keeps the top 53 bits, the width of a double's mantissa, and scales them by 2^-53, so the
    // largest result is (2^53 - 1) / 2^53 and 1 is never reached.
    return double(next() >> 11) * (1.0 / double(1ull << 53));
}

namespace {

double latticeValue(int x, int y, std::uint32_t seed)
{
    // Unsigned arithmetic wraps, so negative coordinates and large seeds hash without overflow
    // trouble.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Uses the low 24 bits: 0 maps to -1 and 0xFFFFFF maps to 1, so lattice values span [-1, 1]
    // inclusive.
    return double(h & 0xFFFFFF) / double(0xFFFFFF) * 2.0 - 1.0;
}

// Quintic ease: fade(0) = 0, fade(0.5) = 0.125 * 4 = 0.5, fade(1) = 1, and its slope and curvature
// vanish at both ends, so the noise shows no creases along lattice lines.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

} // namespace

double valueNoise(double x, double y, std::uint32_t seed)
{
    // floor rather than truncation keeps negative coordinates in the right cell: x = -0.25 gives
    // cell -1 with a fraction of 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double a = latticeValue(ix, iy, seed);
    const double b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed);
    const double d = latticeValue(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corners with eased weights; at integer points the result is
    // exactly the corner value.
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, int octaves, std::uint32_t seed, double persistence)
{
    double sum = 0;
    double amplitude = 1;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, offset by i * 7919, so the octaves do not share one
        // lattice.
        sum += amplitude * valueNoise(x, y, seed + std::uint32_t(i) * 7919u);
        norm += amplitude;
        amplitude *= persistence;
        // An irrational-ish factor and a shift keep the octaves' lattices from lining up.
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.7;
    }
    // Dividing by the sum of the amplitudes keeps the weighted average in range; with persistence
    // 0.5 and three octaves, norm is 1 + 0.5 + 0.25 = 1.75.
    return sum / norm;
}

Supersampled::Supersampled(int width, int height, int factor)
    : m_image(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied)
    , m_factor(factor)
    , m_width(width)
    , m_height(height)
{
    // A QImage built this way starts with uninitialised data, and the transparent fill lets
    // downsampled edges carry partial alpha.
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Callers then draw in target pixels: a 10 by 10 canvas with factor 4 paints into a 40 by 40
    // image.
    m_painter.scale(factor, factor);
}

QImage Supersampled::result()
{
    // A second call skips end() and downsamples the same image again.
    if (m_painter.isActive())
        m_painter.end();
    return boxDownsample(m_image, m_factor);
}

QImage boxDownsample(const QImage &source, int factor)
{
    // Averaging premultiplied values means transparent samples add no colour: a block that is half
    // opaque red and half transparent becomes red at half alpha, not a darker red.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Integer division drops any rows or columns beyond the last whole block.
    const int w = image.width() / factor;
    const int h = image.height() / factor;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int n = factor * factor;
    for (int y = 0; y < h; ++y) {
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const auto *src = reinterpret_cast<const QRgb *>(image.constScanLine(y * factor + sy));
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb p = src[x * factor + sx];
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Adding n / 2 before dividing rounds to nearest; with factor 4, n is 16, so a sum of
            // 24 gives (24 + 8) / 16 = 2.
            dst[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
        }
    }
    return out;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Interpolates each channel, alpha included, on straight floating-point components.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

namespace {

// One-dimensional squared distance transform (Felzenszwalb and Huttenlocher): the lower
// envelope of the parabolas rooted at every sample.
void distance1d(const std::vector<double> &f, std::vector<double> &d, int n)
{
    // v holds the sample positions whose parabolas form the envelope and z the boundaries between
    // them; k is the last parabola kept.
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    // Gives the x at which the parabolas rooted at q and p cross; every p in v is below q, so the
    // denominator is never zero.
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / double(2 * q - 2 * p);
    };
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // A new parabola that crosses at or before the current boundary hides the last one, which
        // is then dropped; z[0] = -infinity stops the loop at k = 0.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    // Walks the boundaries left to right, so each sample reads the parabola whose interval holds
    // it.
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < double(q))
            ++k;
        const int p = v[k];
        d[q] = double(q - p) * double(q - p) + f[p];
    }
}

} // namespace

std::vector<float> distanceInside(const QImage &mask)
{
    const int w = mask.width();
    const int h = mask.height();
    // Inside pixels start at a large finite value rather than infinity, so the crossings in meet
    // never subtract infinity from infinity; outside pixels are the zero-distance sources.
    const double far = 1e12;
    std::vector<double> grid(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grid[std::size_t(y) * w + x] = qAlpha(mask.pixel(x, y)) >= 128 ? far : 0.0;

    // Scratch buffers sized for the longer side and reused by both passes.
    std::vector<double> f(std::max(w, h)), d(std::max(w, h));
    // Columns first give the squared vertical distance, and the row pass adds the horizontal part:
    // a pixel 4 rows and 3 columns from its nearest outside pixel gets 16, then 16 + 9 = 25, and a
    // root of 5.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[y] = grid[std::size_t(y) * w + x];
        distance1d(f, d, h);
        for (int y = 0; y < h; ++y)
            grid[std::size_t(y) * w + x] = d[y];
    }
    std::vector<float> result(grid.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            f[x] = grid[std::size_t(y) * w + x];
        distance1d(f, d, w);
        for (int x = 0; x < w; ++x)
            result[std::size_t(y) * w + x] = float(std::sqrt(d[x]));
    }
    return result;
}

} // namespace makeassets
