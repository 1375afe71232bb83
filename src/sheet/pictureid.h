#pragma once

#include <cstdint>

namespace tarnim {

/// The pictures built into the program.
enum class PictureId : std::uint8_t {
    None,
    WindowIcon,
    HomepagePointer, ///< Red H over the homepage label.
    FacilityPointer, ///< Blue question mark over the facility labels.
    MascotClosed,
    MascotOpen,
    River,
};

} // namespace tarnim
