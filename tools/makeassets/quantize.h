#pragma once

// Colour reduction for the palette images (16- and 256-colour icon entries, the GIFs).

#include <QRgb>

#include <vector>

namespace makeassets {

/// Chooses at most `count` colours that represent `pixels` well: median cut over the
/// colour histogram, then a few rounds of k-means refinement. Alpha is ignored.
std::vector<QRgb> medianCutPalette(const std::vector<QRgb> &pixels, int count);

/// Index of the palette colour nearest to `colour`, skipping the index `skip` (pass -1 to
/// skip nothing).
int nearestColour(const std::vector<QRgb> &palette, QRgb colour, int skip = -1);

} // namespace makeassets
