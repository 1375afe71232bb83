/*
 * Converts a Color to a QColor: system colours map to fixed light values (unknown ones to black),
 * others unpack red from the low byte.
 */
#include "sheet/color.h"

namespace tarnim {

QColor toQColor(Color color)
{
    if (color & kSystemColorFlag) {
        switch (color) {
        case kWindowText:
        case kButtonText:
            return QColor(0, 0, 0);
        case kButtonFace:
            return QColor(0xF0, 0xF0, 0xF0);
        default:
            return QColor(0, 0, 0);
        }
    }
    // Example: 0x00FFC0FF gives red 0xFF, green 0xC0, blue 0xFF.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace tarnim
