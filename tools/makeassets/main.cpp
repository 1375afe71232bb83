// Draws the program's pictures and writes them in the formats the program carries:
// three 15-image icon files, two GIF89a pictures of the mascot and a JPEG photograph,
// plus PNG renderings of the window icon for the desktop's icon theme.

#include "giffile.h"
#include "icofile.h"
#include "pictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

using namespace makeassets;

namespace {

// The window's own pink shows around the mascot, so its soft edges are blended towards it.
const QColor kWindowPink(0xFF, 0xC0, 0xFF);

constexpr int kClosedTransparentIndex = 96;
constexpr int kOpenTransparentIndex = 117;
constexpr int kGifTableSize = 128;
constexpr int kJpegQuality = 90;

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool writeJpeg(const QString &path, const QImage &image, QString *error)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(kJpegQuality);
    // Baseline and 2x2 chroma subsampling are the JPEG writer's defaults.
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

bool writeThemeIcons(const QDir &assets, QString *error)
{
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!assets.mkpath(dir)) {
            *error = QStringLiteral("cannot create %1").arg(assets.filePath(dir));
            return false;
        }
        const QString path = assets.filePath(dir + QStringLiteral("/tarnim.png"));
        QImageWriter writer(path, "png");
        if (!writer.write(drawWindowIcon(size).convertToFormat(QImage::Format_ARGB32))) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: makeassets <assets directory>\n");
        return 2;
    }
    QDir assets(args.at(1));
    if (!assets.exists() && !QDir().mkpath(assets.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(assets.path()));
        return 1;
    }

    QString error;
    const bool ok = writeFile(assets.filePath(QStringLiteral("tarnim.ico")), buildIcon(drawWindowIcon), &error)
        && writeFile(assets.filePath(QStringLiteral("homepage.ico")), buildIcon(drawHomepageIcon), &error)
        && writeFile(assets.filePath(QStringLiteral("facility.ico")), buildIcon(drawFacilityIcon), &error)
        && writeGif(assets.filePath(QStringLiteral("mascot-closed.gif")), drawMascot(Mouth::Closed), kGifTableSize,
                    kClosedTransparentIndex, kWindowPink, &error)
        && writeGif(assets.filePath(QStringLiteral("mascot-open.gif")), drawMascot(Mouth::Open), kGifTableSize,
                    kOpenTransparentIndex, kWindowPink, &error)
        && writeJpeg(assets.filePath(QStringLiteral("river.jpg")), drawRiverPhotograph(), &error)
        && writeThemeIcons(assets, &error);
    if (!ok) {
        std::fprintf(stderr, "makeassets: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
