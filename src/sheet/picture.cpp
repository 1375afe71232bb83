#include "sheet/picture.h"

namespace tarnim {
namespace {

std::int32_t nextHandle()
{
    // One program makes a handful of pictures; a 32-bit serial never runs out.
    static std::int32_t serial = 0;
    return ++serial;
}

} // namespace

Picture::Picture(QImage image)
    : m_image(std::move(image))
    , m_handle(nextHandle())
{
}

} // namespace tarnim
