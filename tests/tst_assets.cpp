// The six built-in pictures: each file, read from the program's resources, has exactly the
// layout it must have (icon directories, GIF blocks, JPEG markers), and Qt decodes every image
// in it with the transparency where it belongs.

#include "capturedstderr.h"
#include "offscreen.h"
#include "sheet/picturestore.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <queue>
#include <vector>

namespace {

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 le16(const QByteArray &b, qsizetype at) { return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8; }
quint32 le32(const QByteArray &b, qsizetype at) { return le16(b, at) | le16(b, at + 2) << 16; }
quint32 be16(const QByteArray &b, qsizetype at) { return quint32(uchar(b[at])) << 8 | quint32(uchar(b[at + 1])); }
int byteAt(const QByteArray &b, qsizetype at) { return int(uchar(b[at])); }

/// One image of an icon file: square size and bits per pixel.
struct IconEntry {
    int size;
    int bits;
};

/// The fifteen images every icon carries, in file order.
const std::vector<IconEntry> kIconEntries = {
    { 32, 4 },  { 16, 4 },  { 48, 8 },  { 32, 8 },  { 24, 8 },   { 16, 8 },  { 48, 24 }, { 32, 24 },
    { 24, 24 }, { 16, 24 }, { 256, 32 }, { 48, 32 }, { 32, 32 }, { 24, 32 }, { 16, 32 },
};

int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

/// Number of transparent pixels that cannot be reached from the image's border through other
/// transparent pixels: a hole enclosed by the figure.
int enclosedTransparentPixels(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> seen(std::size_t(w) * h, false);
    std::queue<QPoint> open;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || seen[std::size_t(y) * w + x] || qAlpha(image.pixel(x, y)) != 0)
            return;
        seen[std::size_t(y) * w + x] = true;
        open.push({ x, y });
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!seen[std::size_t(y) * w + x] && qAlpha(image.pixel(x, y)) == 0)
                ++enclosed;
    return enclosed;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

public:
    static void initMain() { tarnim::test::drawOffscreenUnlessChosen(); }

private slots:
    void iconFile_data();
    void iconFile();
    void iconImagesDecode_data();
    void iconImagesDecode();
    void mascotFile_data();
    void mascotFile();
    void mascotDecodes_data();
    void mascotDecodes();
    void riverPhotographFile();
    void riverPhotographDecodes();
    void everyPictureIsBuiltIn_data();
    void everyPictureIsBuiltIn();
};

void TestAssets::iconFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("window icon") << QStringLiteral("tarnim.ico");
    QTest::newRow("homepage pointer") << QStringLiteral("homepage.ico");
    QTest::newRow("facility pointer") << QStringLiteral("facility.ico");
}

// The icon directory lists the fifteen images in order, each an uncompressed bitmap (never
// PNG) whose header, colour table, colour rows and AND mask fill exactly its stated size.
void TestAssets::iconFile()
{
    QFETCH(QString, name);
    const QByteArray ico = resource(name);
    QVERIFY2(!ico.isEmpty(), qPrintable(name));
    QVERIFY(ico.size() >= 6 + 16 * 15);
    QCOMPARE(le16(ico, 0), 0u); // reserved
    QCOMPARE(le16(ico, 2), 1u); // an icon, not a cursor
    QCOMPARE(le16(ico, 4), 15u);

    qsizetype expectedOffset = 6 + 16 * 15;
    for (int i = 0; i < 15; ++i) {
        const IconEntry want = kIconEntries[std::size_t(i)];
        const qsizetype dir = 6 + 16 * i;
        const QByteArray row = QStringLiteral("entry %1 (%2x%2, %3 bits)").arg(i + 1).arg(want.size).arg(want.bits).toUtf8();
        // Width and height bytes; 0 stands for 256.
        QVERIFY2(byteAt(ico, dir) == want.size % 256, row.constData());
        QVERIFY2(byteAt(ico, dir + 1) == want.size % 256, row.constData());
        QVERIFY2(byteAt(ico, dir + 2) == (want.bits == 4 ? 16 : 0), row.constData());
        QVERIFY2(byteAt(ico, dir + 3) == 0, row.constData());
        QVERIFY2(le16(ico, dir + 4) == 1, row.constData());
        QVERIFY2(le16(ico, dir + 6) == quint32(want.bits), row.constData());
        const quint32 bytes = le32(ico, dir + 8);
        const quint32 offset = le32(ico, dir + 12);
        // The images follow the directory back to back, and the last one ends the file.
        QVERIFY2(offset == quint32(expectedOffset), row.constData());
        QVERIFY2(qsizetype(offset) + qsizetype(bytes) <= ico.size(), row.constData());
        expectedOffset += bytes;

        QVERIFY2(!ico.mid(offset, 8).startsWith("\x89PNG"), row.constData());
        // BITMAPINFOHEADER: colour rows and mask rows together make twice the height.
        QVERIFY2(le32(ico, offset) == 40, row.constData());
        QVERIFY2(le32(ico, offset + 4) == quint32(want.size), row.constData());
        QVERIFY2(le32(ico, offset + 8) == quint32(2 * want.size), row.constData());
        QVERIFY2(le16(ico, offset + 12) == 1, row.constData());
        QVERIFY2(le16(ico, offset + 14) == quint32(want.bits), row.constData());
        QVERIFY2(le32(ico, offset + 16) == 0, row.constData()); // BI_RGB, uncompressed
        const int palette = want.bits <= 8 ? 4 * (1 << want.bits) : 0;
        const int pixelRow = rowBytes(want.size, want.bits);
        const int maskRow = rowBytes(want.size, 1);
        QVERIFY2(bytes == quint32(40 + palette + pixelRow * want.size + maskRow * want.size), row.constData());

        // The AND mask (rows bottom up) leaves the corners to the background, and under every
        // masked pixel the colour is black, so that drawing by mask and XOR changes nothing
        // there. Images with alpha carry the same mask for readers that ignore alpha.
        const qsizetype pixels = offset + 40 + palette;
        const qsizetype mask = pixels + qsizetype(pixelRow) * want.size;
        auto masked = [&](int x, int y) {
            return (byteAt(ico, mask + qsizetype(want.size - 1 - y) * maskRow + x / 8) & (0x80 >> (x % 8))) != 0;
        };
        auto colourAt = [&](int x, int y) -> QRgb {
            const qsizetype line = pixels + qsizetype(want.size - 1 - y) * pixelRow;
            int index = 0;
            switch (want.bits) {
            case 4:
                index = (byteAt(ico, line + x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
                break;
            case 8:
                index = byteAt(ico, line + x);
                break;
            default: {
                const qsizetype at = line + qsizetype(x) * (want.bits / 8);
                return qRgb(byteAt(ico, at + 2), byteAt(ico, at + 1), byteAt(ico, at));
            }
            }
            const qsizetype entry = offset + 40 + 4 * index;
            return qRgb(byteAt(ico, entry + 2), byteAt(ico, entry + 1), byteAt(ico, entry));
        };
        const int last = want.size - 1;
        for (const QPoint corner : { QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last) })
            QVERIFY2(masked(corner.x(), corner.y()), row.constData());
        int shown = 0;
        for (int y = 0; y < want.size; ++y)
            for (int x = 0; x < want.size; ++x) {
                if (!masked(x, y))
                    ++shown;
                else if (want.bits != 32)
                    QVERIFY2(colourAt(x, y) == qRgb(0, 0, 0), row.constData());
            }
        QVERIFY2(shown >= want.size * want.size / 10, row.constData());
    }
    QCOMPARE(expectedOffset, ico.size());
}

void TestAssets::iconImagesDecode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    for (const char *name : { "tarnim.ico", "homepage.ico", "facility.ico" })
        for (int i = 0; i < 15; ++i) {
            const IconEntry e = kIconEntries[std::size_t(i)];
            QTest::addRow("%s #%d %dx%d %d-bit", name, i + 1, e.size, e.size, e.bits)
                << QString::fromLatin1(name) << i << e.size << e.bits;
        }
}

// Qt reads every image, the 256 x 256 one included, at its size. Where Qt applies the
// transparency (the mask of the palette images, the alpha of the 32-bit ones) the corners are
// clear and a fair part of the square is covered; only the images with alpha have soft edges.
// NOTE: Qt's reader ignores the mask of 24-bit images, so they come out opaque; their mask is
// checked in the file itself (iconFile).
void TestAssets::iconImagesDecode()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bits);
    QImageReader reader(QStringLiteral(":/assets/") + name);
    QCOMPARE(reader.imageCount(), 15);
    QVERIFY(reader.jumpToImage(index));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));

    int coloured = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            coloured += qAlpha(image.pixel(x, y)) > 0 && (image.pixel(x, y) & 0xFFFFFF) != 0;
    QVERIFY(coloured >= size * size / 10);
    if (bits == 24)
        return;

    for (const QPoint corner : { QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1) })
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    int opaque = 0;
    int partial = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int a = qAlpha(image.pixel(x, y));
            opaque += a == 255;
            partial += a > 0 && a < 255;
        }
    QVERIFY2(opaque >= size * size / 10, qPrintable(QStringLiteral("only %1 opaque pixels").arg(opaque)));
    if (bits == 32)
        QVERIFY(partial > 0);
    else
        QCOMPARE(partial, 0);
}

void TestAssets::mascotFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("transparentIndex");
    QTest::newRow("mouth closed") << QStringLiteral("mascot-closed.gif") << 353 << 301 << 96;
    QTest::newRow("mouth open") << QStringLiteral("mascot-open.gif") << 355 << 303 << 117;
}

// GIF89a with no global colour table, a graphic control block naming the transparent index,
// one image with a local table of 128 colours, not interlaced, and nothing after it.
void TestAssets::mascotFile()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, transparentIndex);
    const QByteArray gif = resource(name);
    QVERIFY2(gif.size() > 13 + 8 + 10 + 3 * 128, qPrintable(name));

    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(int(le16(gif, 6)), width);
    QCOMPARE(int(le16(gif, 8)), height);
    QCOMPARE(byteAt(gif, 10) & 0x80, 0); // no global colour table

    qsizetype at = 13;
    bool controlSeen = false;
    // Extensions before the image; the graphic control block among them.
    while (byteAt(gif, at) == 0x21) {
        const int label = byteAt(gif, at + 1);
        if (label == 0xF9) {
            QCOMPARE(byteAt(gif, at + 2), 4);
            QCOMPARE(byteAt(gif, at + 3) & 0x01, 1); // transparent colour flag
            QCOMPARE(byteAt(gif, at + 6), transparentIndex);
            controlSeen = true;
        }
        at += 2;
        while (byteAt(gif, at) != 0)
            at += 1 + byteAt(gif, at);
        ++at;
    }
    QVERIFY(controlSeen);

    QCOMPARE(byteAt(gif, at), 0x2C); // image descriptor
    QCOMPARE(int(le16(gif, at + 1)), 0);
    QCOMPARE(int(le16(gif, at + 3)), 0);
    QCOMPARE(int(le16(gif, at + 5)), width);
    QCOMPARE(int(le16(gif, at + 7)), height);
    const int packed = byteAt(gif, at + 9);
    QCOMPARE(packed & 0x80, 0x80); // local colour table
    QCOMPARE(packed & 0x40, 0);    // not interlaced
    QCOMPARE(packed & 0x07, 6);    // 2^(6+1) = 128 colours
    at += 10 + 3 * 128;

    // The image data: a code size, then sub-blocks up to an empty one. Then the trailer.
    at += 1;
    while (at < gif.size() && byteAt(gif, at) != 0)
        at += 1 + byteAt(gif, at);
    QVERIFY(at < gif.size());
    ++at;
    QCOMPARE(at, gif.size() - 1);
    QCOMPARE(byteAt(gif, at), 0x3B);
}

void TestAssets::mascotDecodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("mouth closed") << QStringLiteral("mascot-closed.gif") << QSize(353, 301);
    QTest::newRow("mouth open") << QStringLiteral("mascot-open.gif") << QSize(355, 303);
}

// Qt decodes one still image with hard transparency: transparent all round the figure and in
// the face, which the ring encloses, so the window shows through both.
void TestAssets::mascotDecodes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(QStringLiteral(":/assets/") + name);
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());

    int transparent = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            QVERIFY(a == 0 || a == 255);
            transparent += a == 0;
        }
    for (const QPoint corner : { QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                 QPoint(size.width() - 1, size.height() - 1) })
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    const int area = size.width() * size.height();
    QVERIFY(transparent > area / 4);
    QVERIFY(transparent < area * 9 / 10);
    // The face: a sizeable transparent hole inside the ring.
    QVERIFY(enclosedTransparentPixels(image) > 1000);
}

// A baseline JFIF JPEG, 244 x 206, three components with the luma sampled 2 x 2 and both
// chroma components 1 x 1 (4:2:0).
void TestAssets::riverPhotographFile()
{
    const QByteArray jpeg = resource(QStringLiteral("river.jpg"));
    QVERIFY(jpeg.size() > 100);
    QCOMPARE(be16(jpeg, 0), 0xFFD8u);
    QCOMPARE(be16(jpeg, 2), 0xFFE0u);
    QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));

    // Walk the marker segments up to the start of the scan.
    qsizetype at = 2;
    int frameMarker = 0;
    QByteArray frame;
    while (at + 4 <= jpeg.size()) {
        QCOMPARE(byteAt(jpeg, at), 0xFF);
        const int marker = byteAt(jpeg, at + 1);
        const qsizetype length = be16(jpeg, at + 2);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            QCOMPARE(frameMarker, 0); // one frame only
            frameMarker = marker;
            frame = jpeg.mid(at + 4, length - 2);
        }
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    QCOMPARE(frameMarker, 0xC0); // baseline DCT
    QCOMPARE(byteAt(frame, 0), 8);
    QCOMPARE(int(be16(frame, 1)), 206);
    QCOMPARE(int(be16(frame, 3)), 244);
    QCOMPARE(byteAt(frame, 5), 3);
    QCOMPARE(byteAt(frame, 6 + 1), 0x22); // Y
    QCOMPARE(byteAt(frame, 9 + 1), 0x11); // Cb
    QCOMPARE(byteAt(frame, 12 + 1), 0x11); // Cr
    QCOMPARE(be16(jpeg, jpeg.size() - 2), 0xFFD9u);
}

// Qt decodes the photograph: opaque, white card at the corners, a coloured landscape inside.
void TestAssets::riverPhotographDecodes()
{
    QImageReader reader(QStringLiteral(":/assets/river.jpg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(244, 206));
    QVERIFY(!image.hasAlphaChannel());
    // The card is white where the rounded corners of the print leave it bare.
    for (const QPoint corner : { QPoint(0, 0), QPoint(243, 0), QPoint(0, 205), QPoint(243, 205) })
        QVERIFY(qGray(image.pixel(corner)) > 235);
    // The middle of the print is the river: clearly blue.
    const QColor middle = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
    QVERIFY2(middle.blue() > middle.red() + 30,
             qPrintable(QStringLiteral("rgb(%1, %2, %3)").arg(middle.red()).arg(middle.green()).arg(middle.blue())));
}

void TestAssets::everyPictureIsBuiltIn_data()
{
    QTest::addColumn<tarnim::PictureId>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window icon") << tarnim::PictureId::WindowIcon << QSize(32, 32);
    QTest::newRow("homepage pointer") << tarnim::PictureId::HomepagePointer << QSize(32, 32);
    QTest::newRow("facility pointer") << tarnim::PictureId::FacilityPointer << QSize(32, 32);
    QTest::newRow("mascot, mouth closed") << tarnim::PictureId::MascotClosed << QSize(353, 301);
    QTest::newRow("mascot, mouth open") << tarnim::PictureId::MascotOpen << QSize(355, 303);
    QTest::newRow("river photograph") << tarnim::PictureId::River << QSize(244, 206);
}

// Every picture the sheet asks the store for is built into the program and decodes: the store
// gives the picture itself, at its own size, and has nothing to say about a stand-in.
void TestAssets::everyPictureIsBuiltIn()
{
    QFETCH(tarnim::PictureId, id);
    QFETCH(QSize, size);

    tarnim::test::CapturedStderr captured;
    tarnim::PictureStore store;
    const tarnim::PicturePtr picture = store.get(id);
    const QByteArray said = captured.written();
    QVERIFY2(said.isEmpty(), said.constData());
    QVERIFY(picture);
    QCOMPARE(picture->image().size(), size);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
