#pragma once

#include "sheet/pictureid.h"

#include <QImage>

#include <cstdint>
#include <map>
#include <memory>

namespace tarnim {

/// A decoded picture. Elements share it by reference; its handle tells objects apart.
class Picture {
public:
    explicit Picture(QImage image);

    const QImage &image() const { return m_image; }
    /// Equal for two references exactly when they share this object. A serial number given
    /// out by the program, never derived from an address.
    std::int32_t handle() const { return m_handle; }

private:
    QImage m_image;
    std::int32_t m_handle;
};

using PicturePtr = std::shared_ptr<const Picture>;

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
