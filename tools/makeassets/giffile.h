#pragma once

// Writes single-image GIF89a files with a local colour table and a transparent index.

#include <QColor>
#include <QImage>
#include <QString>

namespace makeassets {

/// Writes `image` as a GIF89a with no global colour table and a local table of `tableSize`
/// colours, one of which (`transparentIndex`) is the transparent colour. Pixels under half
/// coverage become transparent; partly covered edge pixels are blended over `matte` first, the
/// colour that will lie behind the picture. Returns false with a message on failure.
bool writeGif(const QString &path, const QImage &image, int tableSize, int transparentIndex,
              const QColor &matte, QString *error);

} // namespace makeassets
