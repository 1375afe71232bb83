#pragma once

// Small helpers shared by the drawings: a reproducible random source, value noise,
// supersampled canvases and a few colour operations.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace makeassets {

/// A tiny deterministic generator (SplitMix64). The standard distributions differ between
/// library implementations, so the pictures would change from machine to machine with them.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    /// Uniform in [0, 1).
    double uniform();
    /// Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * uniform(); }

private:
    std::uint64_t m_state;
};

/// Smooth value noise in [-1, 1] on an integer lattice, different for every seed.
double valueNoise(double x, double y, std::uint32_t seed);

/// Fractal sum of value noise octaves, roughly in [-1, 1].
double fractalNoise(double x, double y, int octaves, std::uint32_t seed, double persistence = 0.5);

/// A transparent ARGB canvas `factor` times larger than the wanted image, with a painter
/// already scaled so that drawing code works in the wanted image's pixels.
class Supersampled {
public:
    Supersampled(int width, int height, int factor);
    QPainter &painter() { return m_painter; }
    QImage &image() { return m_image; }
    int factor() const { return m_factor; }
    /// Ends painting and averages each factor x factor block into one pixel.
    QImage result();

private:
    QImage m_image;
    QPainter m_painter;
    int m_factor;
    int m_width;
    int m_height;
};

/// Averages each factor x factor block of a premultiplied image into one pixel.
QImage boxDownsample(const QImage &image, int factor);

/// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, double t);

/// Euclidean distance (in pixels) from each pixel inside the mask to the nearest pixel outside.
/// The mask is "inside" where alpha >= 128.
std::vector<float> distanceInside(const QImage &mask);

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

} // namespace makeassets
