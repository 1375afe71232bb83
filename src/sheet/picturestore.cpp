#include "sheet/picturestore.h"

#include <QImageReader>
#include <QPainter>

namespace tarnim {
namespace {

/// For a pointer icon, the 32 × 32 image with alpha; for any other file its first image.
QImage decode(const QString &path, bool pointer)
{
    QImageReader reader(path);
    QImage best;
    do {
        QImage image = reader.read();
        if (image.isNull())
            break;
        if (!pointer)
            return image;
        if (image.size() == QSize(32, 32) && (best.isNull() || image.depth() > best.depth()))
            best = image;
    } while (reader.jumpToNextImage());
    return best;
}

QImage placeholder()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 31, 31);
    painter.drawLine(0, 0, 31, 31);
    painter.drawLine(31, 0, 0, 31);
    return image;
}

} // namespace

QString PictureStore::resourcePath(PictureId id)
{
    switch (id) {
    case PictureId::WindowIcon:
        return QStringLiteral(":/assets/tarnim.ico");
    case PictureId::HomepagePointer:
        return QStringLiteral(":/assets/homepage.ico");
    case PictureId::FacilityPointer:
        return QStringLiteral(":/assets/facility.ico");
    case PictureId::MascotClosed:
        return QStringLiteral(":/assets/mascot-closed.gif");
    case PictureId::MascotOpen:
        return QStringLiteral(":/assets/mascot-open.gif");
    case PictureId::River:
        return QStringLiteral(":/assets/river.jpg");
    case PictureId::None:
        break;
    }
    return {};
}

PicturePtr PictureStore::fresh(PictureId id)
{
    if (id == PictureId::None)
        return nullptr;
    const bool pointer = id == PictureId::HomepagePointer || id == PictureId::FacilityPointer;
    QImage image = decode(resourcePath(id), pointer);
    return std::make_shared<const Picture>(image.isNull() ? placeholder() : std::move(image));
}

PicturePtr PictureStore::get(PictureId id)
{
    PicturePtr &cached = m_cache[id];
    if (!cached)
        cached = fresh(id);
    return cached;
}

} // namespace tarnim
