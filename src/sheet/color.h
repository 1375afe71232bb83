#pragma once

#include <QColor>

#include <cstdint>

namespace tarnim {

/// 0x00BBGGRR (red in the low byte), or a system colour 0x800000nn resolved when drawn.
using Color = std::uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;
inline constexpr Color kWindowText = 0x80000008u; ///< Default outline of shapes and lines.
inline constexpr Color kButtonText = 0x80000012u; ///< Default text colour of labels.
inline constexpr Color kButtonFace = 0x8000000Fu; ///< Default background of labels.
inline constexpr Color kPink = 0x00FFC0FFu;       ///< The window's own background.

/// The colour a Color value draws as. System colours come from a fixed light scheme, so the
/// dark outlines and captions stay dark even under a dark desktop theme.
QColor toQColor(Color color);

} // namespace tarnim
