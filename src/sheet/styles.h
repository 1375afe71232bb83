#pragma once

#include <cstdint>

namespace tarnim {

/// The outline a shape draws.
enum class Figure : std::uint8_t {
    Rectangle,
    Oval,             ///< Fills its box.
    Circle,           ///< The smaller side of its box across, centred.
    RoundedRectangle, ///< Corners rounded by a sixth of the shorter side.
};

/// Whether a shape paints its inside.
enum class FillStyle : std::uint8_t { Solid, Transparent };

/// Whether a shape, label or frame draws a border.
enum class BorderStyle : std::uint8_t { None, Solid };

/// Whether a label paints its background before its text.
enum class BackStyle : std::uint8_t { Transparent, Opaque };

/// The mouse pointer over a label: the ordinary arrow, or the label's own icon.
enum class MousePointer : std::uint8_t { Default, Custom };

} // namespace tarnim
