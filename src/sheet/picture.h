#pragma once

#include "sheet/pictureid.h"

#include <QImage>

#include <cstdint>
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

} // namespace tarnim
