#pragma once

// Writes Windows icon files made of uncompressed bitmap entries, each with its AND mask.

#include <QByteArray>
#include <QImage>

#include <functional>

namespace makeassets {

/// One image of an icon file: its square size in pixels and its bits per pixel (4, 8, 24 or 32).
struct IconEntry {
    int size;
    int bits;
};

/// The fifteen images every icon of the program carries, in file order.
extern const IconEntry kIconEntries[15];

/// Builds an icon file. `render(size)` draws the design at that size with alpha; each entry is
/// reduced to its colour depth. Pixels under half coverage are transparent in the mask.
QByteArray buildIcon(const std::function<QImage(int size)> &render);

} // namespace makeassets
