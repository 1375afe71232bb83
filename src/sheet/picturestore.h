#pragma once

#include "sheet/picture.h"
#include "sheet/pictureid.h"

#include <QImage>
#include <QString>

#include <map>

namespace tarnim {

/// The built-in pictures, each decoded once on first use and shared from then on.
class PictureStore {
public:
    /// The picture for `id`: for a pointer icon its 32 × 32 image. A picture that cannot be read
    /// (missing from the program's resources, or data no installed image plugin decodes) is said
    /// on stderr once, with the reason, and gives a plain placeholder, so the sheet still draws.
    PicturePtr get(PictureId id);

    /// A picture object of its own for `id`, shared with nobody (two rows that must not share).
    PicturePtr fresh(PictureId id);

    /// Where each picture lives among the program's resources.
    static QString resourcePath(PictureId id);

private:
    /// The image of `id`, decoded on first use.
    const QImage &decoded(PictureId id);

    std::map<PictureId, QImage> m_decoded;
    std::map<PictureId, PicturePtr> m_cache;
};

} // namespace tarnim
