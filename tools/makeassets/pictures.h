#pragma once

// The six pictures of the program, each drawn by one function.

#include <QImage>

namespace makeassets {

/// The window icon: a jewelled gold serif T on a transparent square of `size` pixels.
QImage drawWindowIcon(int size);

/// The homepage pointer: a red three-dimensional serif H on a transparent square.
QImage drawHomepageIcon(int size);

/// The facility pointer: a dark blue question mark with a thin white edge.
QImage drawFacilityIcon(int size);

enum class Mouth { Closed, Open };

/// The mascot, a life buoy with a face, arms, legs and a tail fin, on transparency.
/// Closed mouth: 353 x 301 pixels; open mouth: 355 x 303, the same figure centred.
QImage drawMascot(Mouth mouth);

/// The river photograph on its white card with the river's name, 244 x 206, opaque.
QImage drawRiverPhotograph();

} // namespace makeassets
