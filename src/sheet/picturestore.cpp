#include "sheet/picturestore.h"

#include <QImageReader>
#include <QPainter>

#include <cstdio>

namespace tarnim {
namespace {

/// For a pointer icon, the 32 × 32 image with alpha; for any other file its first image. Where
/// there is none, a null image and `why` says what went wrong.
QImage decode(const QString &path, bool pointer, QString &why)
{
    QImageReader reader(path);
    QImage best;
    do {
        QImage image = reader.read();
        if (image.isNull()) {
            why = reader.errorString();
            break;
        }
        if (!pointer)
            return image;
        if (image.size() == QSize(32, 32) && (best.isNull() || image.depth() > best.depth()))
            best = image;
    } while (reader.jumpToNextImage());
    if (best.isNull() && why.isEmpty())
        why = QStringLiteral("no 32 × 32 image in it");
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

const QImage &PictureStore::decoded(PictureId id)
{
    const auto found = m_decoded.find(id);
    if (found != m_decoded.end())
        return found->second;
    const bool pointer = id == PictureId::HomepagePointer || id == PictureId::FacilityPointer;
    QString why;
    QImage image = decode(resourcePath(id), pointer, why);
    if (image.isNull()) {
        // A build that left the picture out of its resources gets here, and so does one whose
        // data no installed image plugin can decode.
        std::fprintf(stderr, "tarnim: could not read the built-in picture %s (%s); a grey stand-in takes its place\n",
                     qPrintable(resourcePath(id)), qPrintable(why));
        image = placeholder();
    }
    return m_decoded.emplace(id, std::move(image)).first->second;
}

PicturePtr PictureStore::fresh(PictureId id)
{
    if (id == PictureId::None)
        return nullptr;
    return std::make_shared<const Picture>(decoded(id));
}

PicturePtr PictureStore::get(PictureId id)
{
    PicturePtr &cached = m_cache[id];
    if (!cached)
        cached = fresh(id);
    return cached;
}

} // namespace tarnim
