#pragma once

#include "sheet/picture.h"
#include "sheet/pictureid.h"

#include <QString>

#include <map>

namespace tarnim {

/// The built-in pictures, each decoded once on first use and shared from then on.
class PictureStore {
public:
    /// The picture for `id`: for a pointer icon its 32 × 32 image. A picture that is missing from
    /// the program's resources gives a plain placeholder, so the sheet still draws.
    PicturePtr get(PictureId id);

    /// A picture object of its own for `id`, shared with nobody (two rows that must not share).
    PicturePtr fresh(PictureId id);

    /// Where each picture lives among the program's resources.
    static QString resourcePath(PictureId id);

private:
    std::map<PictureId, PicturePtr> m_cache;
};

} // namespace tarnim
