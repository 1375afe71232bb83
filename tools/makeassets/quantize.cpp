/*
 * Reduces an image's colours to a small palette in two stages. medianCutPalette counts each
 * distinct RGB value, then keeps splitting the box of colours whose weighted spread times pixel
 * count is largest, cutting it at its pixel median. Each box's count-weighted mean becomes a
 * palette colour, and six rounds then move each colour towards the histogram entries nearest it.
 * nearestColour maps a colour to a palette index using the same weighted distance, so the
 * refinement and the later lookup agree on what is nearest.
 */
#include "quantize.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace makeassets {

namespace {

// The eye separates greens best and blues worst; weighting the axes makes the cuts and the
// nearest-colour search follow that.
constexpr std::array<int, 3> kAxisWeight = { 3, 4, 2 };

// One distinct colour of the histogram and the number of pixels that have it.
struct Entry {
    std::array<int, 3> rgb;
    long count;
};

// A group of histogram entries that is either split further or averaged into one palette colour;
// population is the sum of their counts.
struct Box {
    std::vector<Entry> entries;
    long population = 0;

    // Returns the axis (0 red, 1 green, 2 blue) whose range times its weight is largest and stores
    // that weighted range in extent; ties keep the earlier axis, and a box of one colour gives 0.
    int longestAxis(int *extent) const
    {
        int best = 0;
        int bestExtent = -1;
        for (int axis = 0; axis < 3; ++axis) {
            int lo = 255, hi = 0;
            for (const Entry &e : entries) {
                lo = std::min(lo, e.rgb[axis]);
                hi = std::max(hi, e.rgb[axis]);
            }
            const int weighted = (hi - lo) * kAxisWeight[axis];
            if (weighted > bestExtent) {
                bestExtent = weighted;
                best = axis;
            }
        }
        *extent = bestExtent;
        return best;
    }
};

// Weighted squared distance; it is at most 9 × 255² = 585225, well within int.
int distance(const std::array<int, 3> &a, QRgb b)
{
    const int dr = a[0] - qRed(b);
    const int dg = a[1] - qGreen(b);
    const int db = a[2] - qBlue(b);
    return kAxisWeight[0] * dr * dr + kAxisWeight[1] * dg * dg + kAxisWeight[2] * db * db;
}

} // namespace

std::vector<QRgb> medianCutPalette(const std::vector<QRgb> &pixels, int count)
{
    // Alpha bits are masked off, so colours that differ only in alpha share one entry.
    std::map<QRgb, long> histogram;
    for (QRgb p : pixels)
        ++histogram[p & 0xFFFFFF];

    Box all;
    for (const auto &[rgb, n] : histogram) {
        all.entries.push_back({ { int(qRed(rgb)), int(qGreen(rgb)), int(qBlue(rgb)) }, n });
        all.population += n;
    }
    // No pixels gives an empty palette.
    if (all.entries.empty())
        return {};

    std::vector<Box> boxes { all };
    while (int(boxes.size()) < count) {
        // Split the box whose spread, weighted by how many pixels it holds, is largest.
        int chosen = -1;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A box with a single colour cannot be split.
            if (boxes[i].entries.size() < 2)
                continue;
            int extent = 0;
            boxes[i].longestAxis(&extent);
            const double score = double(extent) * double(boxes[i].population);
            if (score > bestScore) {
                bestScore = score;
                chosen = i;
            }
        }
        // Stops early when no box has two colours left, so the palette can be shorter than count.
        if (chosen < 0)
            break;
        Box box = std::move(boxes[chosen]);
        int extent = 0;
        const int axis = box.longestAxis(&extent);
        std::sort(box.entries.begin(), box.entries.end(),
                  [axis](const Entry &a, const Entry &b) { return a.rgb[axis] < b.rgb[axis]; });
        // The cut falls after the first entry where the running count reaches half. Because the
        // loop stops before the last entry, both halves keep a colour. With counts 5, 1, 4
        // (population 10), 5 × 2 ≥ 10 at once, so cut is 1 and the halves are {5} and {1, 4}.
        long half = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
            half += box.entries[i].count;
            cut = i + 1;
            if (half * 2 >= box.population)
                break;
        }
        Box lower, upper;
        lower.entries.assign(box.entries.begin(), box.entries.begin() + long(cut));
        upper.entries.assign(box.entries.begin() + long(cut), box.entries.end());
        for (const Entry &e : lower.entries)
            lower.population += e.count;
        upper.population = box.population - lower.population;
        // The lower half takes the split box's slot and the upper half goes at the end, so no
        // other box moves.
        boxes[chosen] = std::move(lower);
        boxes.push_back(std::move(upper));
    }

    std::vector<QRgb> palette;
    for (const Box &box : boxes) {
        double r = 0, g = 0, b = 0;
        for (const Entry &e : box.entries) {
            r += double(e.rgb[0]) * e.count;
            g += double(e.rgb[1]) * e.count;
            b += double(e.rgb[2]) * e.count;
        }
        const double n = double(box.population);
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }

    // Refine: move every colour to the mean of the histogram entries nearest to it.
    for (int round = 0; round < 6; ++round) {
        // Per palette colour: count-weighted sums of red, green and blue, then the total count of
        // entries assigned to it.
        std::vector<std::array<double, 4>> sums(palette.size(), { 0, 0, 0, 0 });
        for (const Entry &e : all.entries) {
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (int i = 0; i < int(palette.size()); ++i) {
                const int d = distance(e.rgb, palette[i]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            for (int axis = 0; axis < 3; ++axis)
                sums[best][axis] += double(e.rgb[axis]) * e.count;
            sums[best][3] += double(e.count);
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // A colour that no entry chose keeps its previous value.
            if (sums[i][3] <= 0)
                continue;
            palette[i] = qRgb(int(sums[i][0] / sums[i][3] + 0.5), int(sums[i][1] / sums[i][3] + 0.5),
                              int(sums[i][2] / sums[i][3] + 0.5));
        }
    }
    return palette;
}

// Ties go to the lower index; returns -1 when the palette has no index other than skip.
int nearestColour(const std::vector<QRgb> &palette, QRgb colour, int skip)
{
    const std::array<int, 3> rgb { qRed(colour), qGreen(colour), qBlue(colour) };
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        if (i == skip)
            continue;
        const int d = distance(rgb, palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace makeassets
