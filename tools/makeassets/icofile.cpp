/*
 * Builds a Windows icon file in memory from a render callback. Each entry in kIconEntries pairs a
 * size with a bit depth; each size is rendered once and cached, and bitmapEntry encodes it as a
 * bitmap info header, an optional palette, bottom-up colour rows and a 1-bit AND mask. buildIcon
 * then writes the 6-byte icon header and one 16-byte directory record per entry, whose offsets
 * point at the entries, appended after the directory in the same order.
 */
#include "icofile.h"

#include "quantize.h"

#include <QDataStream>
#include <QHash>

namespace makeassets {

// Entries are written in this order; sizes repeat at several depths, and bitmapEntry handles only
// 4, 8, 24 and 32 bits.
const IconEntry kIconEntries[15] = {
    { 32, 4 },  { 16, 4 },  { 48, 8 },  { 32, 8 },  { 24, 8 },  { 16, 8 },  { 48, 24 }, { 32, 24 },
    { 24, 24 }, { 16, 24 }, { 256, 32 }, { 48, 32 }, { 32, 32 }, { 24, 32 }, { 16, 32 },
};

namespace {

constexpr int kOpaqueAlpha = 128;

// Rows are padded to whole 32-bit words: 16 pixels at 4 bits take 8 bytes, and 24 pixels at 1 bit
// take 4.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// Low byte first, as the file layout stores its numbers.
void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray &out, qint64 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The colour table of a palette entry. Index 0 stays black: masked-out pixels point at it,
// so that the classic AND/XOR drawing leaves the background untouched.
std::vector<QRgb> iconPalette(const QImage &image, int colours)
{
    std::vector<QRgb> opaque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= kOpaqueAlpha)
                opaque.push_back(p);
        }
    // Black is placed in slot 0 before the median-cut colours, so those fill slots 1 to colours -
    // 1; a short palette is padded with black to exactly colours entries.
    std::vector<QRgb> palette { qRgb(0, 0, 0) };
    for (QRgb c : medianCutPalette(opaque, colours - 1))
        palette.push_back(c);
    while (int(palette.size()) < colours)
        palette.push_back(qRgb(0, 0, 0));
    return palette;
}

QByteArray bitmapEntry(const QImage &design, int bits)
{
    // Straight (not premultiplied) colours: the file stores them that way.
    const QImage image = design.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();

    QByteArray out;
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows together.
    put32(out, 40);
    put32(out, w);
    put32(out, 2 * h);
    put16(out, 1);
    put16(out, bits);
    put32(out, 0); // uncompressed
    put32(out, qint64(rowBytes(w, bits) + rowBytes(w, 1)) * h);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    std::vector<QRgb> palette;
    if (bits <= 8) {
        // 4 bits give a 16-entry table and 8 bits a 256-entry one, each colour stored as blue,
        // green, red and a zero byte.
        palette = iconPalette(image, 1 << bits);
        for (QRgb c : palette) {
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append(char(0));
        }
    }

    // Colour rows, bottom row first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w, bits), '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const bool opaque = qAlpha(p) >= kOpaqueAlpha;
            switch (bits) {
            case 4: {
                // Transparent pixels use index 0, the reserved black; the even pixel fills the
                // high nibble, so x = 0 shifts left by 4 and x = 1 fills the low nibble.
                const int index = opaque ? nearestColour(palette, p, 0) : 0;
                row[x / 2] = char(uchar(row[x / 2]) | (x % 2 == 0 ? index << 4 : index));
                break;
            }
            case 8:
                row[x] = char(opaque ? nearestColour(palette, p, 0) : 0);
                break;
            case 24:
                // Transparent pixels keep the zero bytes the row was filled with, which is black.
                if (opaque) {
                    row[3 * x] = char(qBlue(p));
                    row[3 * x + 1] = char(qGreen(p));
                    row[3 * x + 2] = char(qRed(p));
                }
                break;
            case 32:
                // Keeps every pixel with any alpha, so semi-transparent edges survive at 32 bits,
                // while the mask below still uses the half-alpha threshold.
                if (qAlpha(p) > 0) {
                    row[4 * x] = char(qBlue(p));
                    row[4 * x + 1] = char(qGreen(p));
                    row[4 * x + 2] = char(qRed(p));
                    row[4 * x + 3] = char(qAlpha(p));
                }
                break;
            default:
                Q_UNREACHABLE();
            }
        }
        out.append(row);
    }

    // The AND mask: a set bit keeps the background.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w, 1), '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) < kOpaqueAlpha)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray buildIcon(const std::function<QImage(int size)> &render)
{
    QHash<int, QImage> designs;
    QList<QByteArray> entries;
    for (const IconEntry &entry : kIconEntries) {
        // Each size is rendered only once and reused for every depth at that size.
        if (!designs.contains(entry.size))
            designs.insert(entry.size, render(entry.size));
        entries.append(bitmapEntry(designs.value(entry.size), entry.bits));
    }

    const int count = int(std::size(kIconEntries));
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, count);
    // Image data begins after the 6-byte header and 16 bytes per record, and each offset adds the
    // sizes of the entries before it; with 15 entries, the first begins at 246.
    qint64 offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const IconEntry &entry = kIconEntries[i];
        out.append(char(entry.size >= 256 ? 0 : entry.size)); // 0 stands for 256
        out.append(char(entry.size >= 256 ? 0 : entry.size));
        out.append(char(entry.bits == 4 ? 16 : 0)); // colours in the table; 0 when 256 or more
        out.append(char(0));
        put16(out, 1);          // planes
        put16(out, entry.bits); // bits per pixel
        put32(out, entries[i].size());
        put32(out, offset);
        offset += entries[i].size();
    }
    for (const QByteArray &e : entries)
        out.append(e);
    return out;
}

} // namespace makeassets
