/*
 * Writes an image as a single-frame GIF89a. Pixels are split at half alpha into transparent and
 * opaque; opaque ones are flattened over a matte colour, reduced with medianCutPalette to
 * tableSize - 1 colours, and stored as indices into a local colour table whose transparentIndex
 * slot is marked transparent by a graphics control extension. Failures return false with a message
 * in *error, and once the file is open, each failing path closes it before returning.
 */
#include "giffile.h"

#include "quantize.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace makeassets {

namespace {

constexpr int kOpaqueAlpha = 128;

// Composites a premultiplied pixel over the opaque matte; the pixel already holds colour times
// alpha, so only the matte's share is added, rounded. At alpha 200 over white, (255 * 55 + 127) /
// 255 = 55 is added.
QRgb overMatte(QRgb premultiplied, const QColor &matte)
{
    const int a = qAlpha(premultiplied);
    const int inv = 255 - a;
    return qRgb(qRed(premultiplied) + (matte.red() * inv + 127) / 255,
                qGreen(premultiplied) + (matte.green() * inv + 127) / 255,
                qBlue(premultiplied) + (matte.blue() * inv + 127) / 255);
}

// Smallest bit count, at least 1, whose power of two covers the table: 16 colours give 4 bits and
// 17 give 5.
int bitsFor(int tableSize)
{
    int bits = 1;
    while ((1 << bits) < tableSize)
        ++bits;
    return bits;
}

} // namespace

bool writeGif(const QString &path, const QImage &source, int tableSize, int transparentIndex,
              const QColor &matte, QString *error)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();

    // Flatten: opaque pixels get their colour over the matte, the rest are transparent.
    std::vector<QRgb> flat(std::size_t(w) * h);
    std::vector<bool> transparent(flat.size());
    std::vector<QRgb> opaque;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const std::size_t i = std::size_t(y) * w + x;
            // Pixels below half alpha take the transparent index, and only the others feed the
            // palette.
            transparent[i] = qAlpha(p) < kOpaqueAlpha;
            if (!transparent[i]) {
                flat[i] = overMatte(p, matte);
                opaque.push_back(flat[i]);
            }
        }

    // The table: the reduced colours sorted dark to light around the transparent slot at its
    // fixed index; slots left over (if the picture has fewer colours) stay black.
    std::vector<QRgb> colours = medianCutPalette(opaque, tableSize - 1);
    // Sorting by grey level orders the table dark to light; slotOf then maps each sorted colour to
    // its table position.
    std::sort(colours.begin(), colours.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    std::vector<QRgb> table(tableSize, qRgb(0, 0, 0));
    std::vector<int> slotOf(colours.size());
    int slot = 0;
    // Slots fill in order and step over transparentIndex once; with transparentIndex 0 and three
    // colours, the slots are 1, 2 and 3.
    for (std::size_t k = 0; k < colours.size(); ++k, ++slot) {
        if (slot == transparentIndex)
            ++slot;
        slotOf[k] = slot;
        table[slot] = colours[k];
    }
    // The transparent slot holds the matte colour, so a viewer that ignores transparency shows the
    // background colour there.
    table[transparentIndex] = matte.rgb();

    std::vector<GifByteType> indices(flat.size());
    // nearestColour indexes the sorted colours, so slotOf turns its answer into a table position.
    for (std::size_t i = 0; i < flat.size(); ++i)
        indices[i] = GifByteType(transparent[i] ? transparentIndex : slotOf[nearestColour(colours, flat[i])]);

    int status = 0;
    GifFileType *gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &status);
    if (!gif) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(GifErrorString(status)));
        return false;
    }
    auto fail = [&](const char *what) {
        *error = QStringLiteral("%1 failed for %2: %3").arg(QString::fromUtf8(what), path,
                                                            QString::fromUtf8(GifErrorString(gif->Error)));
        EGifCloseFile(gif, &status);
        return false;
    };

    // Requests the GIF89a header that the graphics control extension needs.
    EGifSetGifVersion(gif, true);
    // No global table: the colours travel with the image.
    if (EGifPutScreenDesc(gif, w, h, bitsFor(tableSize), 0, nullptr) == GIF_ERROR)
        return fail("EGifPutScreenDesc");

    // There is one frame, so there is no delay and no disposal; the block exists only to name the
    // transparent index.
    GraphicsControlBlock control {};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
        return fail("EGifPutExtension");

    std::vector<GifColorType> gifColours(tableSize);
    for (int i = 0; i < tableSize; ++i)
        gifColours[i] = { GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i])) };
    ColorMapObject *map = GifMakeMapObject(tableSize, gifColours.data());
    const bool described = EGifPutImageDesc(gif, 0, 0, w, h, false, map) != GIF_ERROR;
    // The map is freed whether or not the description succeeded, and failure is reported only
    // after that.
    GifFreeMapObject(map);
    if (!described)
        return fail("EGifPutImageDesc");

    // Rows go out top to bottom, one index byte per pixel, matching the non-interlaced
    // description.
    for (int y = 0; y < h; ++y)
        if (EGifPutLine(gif, indices.data() + std::size_t(y) * w, w) == GIF_ERROR)
            return fail("EGifPutLine");

    if (EGifCloseFile(gif, &status) == GIF_ERROR) {
        *error = QStringLiteral("closing %1 failed: %2").arg(path, QString::fromUtf8(GifErrorString(status)));
        return false;
    }
    // giflib creates the file readable by its owner only; give it the usual permissions.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace makeassets
