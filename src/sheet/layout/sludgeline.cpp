// The sludge line: raw, return and excess sludge from the settling tanks, the two thickeners,
// the digesters with their gas and steam, dewatering, the dryer, the dried-sludge truck and the
// compost barn. A row carries only the attributes whose start value differs from its kind's
// default. Rows stand grouped by facility in the order of the flow; the stacking order list,
// not this table, decides the order in which they are built and drawn.
//
// Some rows carry values that never show; the table keeps every attribute a row carries all the same:
// every block but the rake and the lumps stores a border width of 2 with no border, some blocks
// store a black border colour, the dryer casing `ike(48)` stores a fill colour it never uses and
// the digester cover `ike(16)` a back colour that a shape does not paint.

#include "sheet/layout/layoutrow.h"

namespace tarnim {
namespace {

// clang-format off
constexpr Row kRows[] = {
    // Raw sludge from the primary settling tank's hopper, past its pump, into the gravity thickener.
    LineRow{.name = "kan", .index = 31, .x1 = 6360, .y1 = 2340, .x2 = 6360, .y2 = 4020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 32, .x1 = 6540, .y1 = 2340, .x2 = 6540, .y2 = 4200, .borderWidth = 2},
    LineRow{.name = "kan", .index = 33, .x1 = 5100, .y1 = 4020, .x2 = 6360, .y2 = 4020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 34, .x1 = 5100, .y1 = 4200, .x2 = 6540, .y2 = 4200, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 33, .left = 6360, .top = 2340, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 34, .left = 6360, .top = 2760, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 35, .left = 6360, .top = 3180, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 36, .left = 6360, .top = 3600, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 37, .left = 6060, .top = 4020, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 38, .left = 5580, .top = 4020, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 39, .left = 5100, .top = 4020, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "po", .index = 4, .left = 6360, .top = 2640, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = 0x0000C000, .borderWidth = 2}, // mid green
    ShapeRow{.name = "po", .index = 5, .left = 6300, .top = 2580, .width = 315, .height = 375, .shape = 3, .fillStyle = 0, .fillColor = 0x0080FF80, .borderWidth = 2}, // light green

    // Gravity thickener: tank, rake shaft, the rake arm (its middle piece seen end-on, hidden at first) and the conical floor.
    ShapeRow{.name = "ike", .index = 14, .left = 3840, .top = 3840, .width = 1275, .height = 795, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 15, .left = 3840, .top = 4020, .width = 1275, .height = 615, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "ike", .index = 23, .left = 4440, .top = 3600, .width = 75, .height = 975, .fillStyle = 0, .fillColor = 0x00008000, .borderStyle = 0, .borderWidth = 2}, // dark green
    ShapeRow{.name = "kaku", .index = 0, .left = 3840, .top = 4380, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0}, // light grey
    ShapeRow{.name = "kaku", .index = 1, .left = 4140, .top = 4380, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0}, // light grey
    ShapeRow{.name = "kaku", .index = 2, .left = 4440, .top = 4380, .width = 75, .height = 195, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderStyle = 0, .visible = false}, // very light grey
    ShapeRow{.name = "kaku", .index = 3, .left = 4500, .top = 4380, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0}, // grey
    ShapeRow{.name = "kaku", .index = 4, .left = 4800, .top = 4380, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0}, // grey
    LineRow{.name = "kan", .index = 35, .x1 = 3840, .y1 = 4620, .x2 = 4500, .y2 = 4860, .borderWidth = 2},
    LineRow{.name = "kan", .index = 36, .x1 = 4440, .y1 = 4860, .x2 = 5100, .y2 = 4620, .borderWidth = 2},

    // Gravity-thickened sludge, past its pump, to the primary digester.
    LineRow{.name = "kan", .index = 37, .x1 = 4380, .y1 = 4620, .x2 = 4380, .y2 = 5640, .borderWidth = 2},
    LineRow{.name = "kan", .index = 38, .x1 = 4560, .y1 = 4620, .x2 = 4560, .y2 = 5460, .borderWidth = 2},
    LineRow{.name = "kan", .index = 39, .x1 = 4560, .y1 = 5460, .x2 = 7020, .y2 = 5460, .borderWidth = 2},
    LineRow{.name = "kan", .index = 40, .x1 = 4380, .y1 = 5640, .x2 = 6900, .y2 = 5640, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 40, .left = 4380, .top = 4620, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2}, // dark brown
    ShapeRow{.name = "od", .index = 41, .left = 4380, .top = 5040, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 42, .left = 4380, .top = 5460, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 43, .left = 4860, .top = 5460, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 44, .left = 5340, .top = 5460, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 45, .left = 5820, .top = 5460, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 46, .left = 6240, .top = 5460, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 47, .left = 6720, .top = 5460, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "po", .index = 8, .left = 4320, .top = 4920, .width = 315, .height = 375, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF8080, .borderWidth = 2}, // light blue
    ShapeRow{.name = "po", .index = 9, .left = 4380, .top = 4980, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF0000, .borderWidth = 2}, // blue

    // Return and excess sludge from the final settling tank's hopper and their common pump.
    LineRow{.name = "kan", .index = 41, .x1 = 10620, .y1 = 2340, .x2 = 10620, .y2 = 2760, .borderWidth = 2},
    LineRow{.name = "kan", .index = 42, .x1 = 10800, .y1 = 2340, .x2 = 10800, .y2 = 4020, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 48, .left = 10620, .top = 2340, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "po", .index = 6, .left = 10620, .top = 2760, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF0000, .borderWidth = 2}, // blue
    ShapeRow{.name = "po", .index = 7, .left = 10560, .top = 2700, .width = 315, .height = 375, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF8080, .borderWidth = 2}, // light blue
    // The return sludge, left, up and into the aeration tank.
    LineRow{.name = "kan", .index = 43, .x1 = 7920, .y1 = 2760, .x2 = 10620, .y2 = 2760, .borderWidth = 2},
    LineRow{.name = "kan", .index = 44, .x1 = 7740, .y1 = 2940, .x2 = 10620, .y2 = 2940, .borderWidth = 2},
    LineRow{.name = "kan", .index = 45, .x1 = 7920, .y1 = 2100, .x2 = 7920, .y2 = 2760, .borderWidth = 2},
    LineRow{.name = "kan", .index = 46, .x1 = 7740, .y1 = 1920, .x2 = 7740, .y2 = 2940, .borderWidth = 2},
    LineRow{.name = "kan", .index = 47, .x1 = 7740, .y1 = 1920, .x2 = 8220, .y2 = 1920, .borderWidth = 2},
    LineRow{.name = "kan", .index = 48, .x1 = 8220, .y1 = 2100, .x2 = 7920, .y2 = 2100, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 49, .left = 10080, .top = 2760, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 50, .left = 9600, .top = 2760, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 51, .left = 9120, .top = 2760, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 52, .left = 8640, .top = 2760, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 53, .left = 8160, .top = 2760, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 54, .left = 7740, .top = 2760, .width = 435, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 55, .left = 7740, .top = 2340, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 56, .left = 7740, .top = 1920, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 57, .left = 7920, .top = 1920, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    // The excess sludge, down and into the centrifuge.
    LineRow{.name = "kan", .index = 49, .x1 = 10620, .y1 = 2940, .x2 = 10620, .y2 = 3840, .borderWidth = 2},
    LineRow{.name = "kan", .index = 50, .x1 = 10080, .y1 = 3840, .x2 = 10620, .y2 = 3840, .borderWidth = 2},
    LineRow{.name = "kan", .index = 51, .x1 = 10080, .y1 = 4020, .x2 = 10800, .y2 = 4020, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 58, .left = 10620, .top = 3000, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 59, .left = 10620, .top = 3420, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 60, .left = 10440, .top = 3840, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange
    ShapeRow{.name = "od", .index = 61, .left = 10080, .top = 3840, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x000080FF, .borderStyle = 0, .borderWidth = 2}, // orange

    // Mechanical thickener (the centrifuge) with its coagulant tank and dosing line.
    ShapeRow{.name = "ike", .index = 19, .left = 9900, .top = 3660, .width = 195, .height = 555, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2}, // dark brown
    ShapeRow{.name = "ike", .index = 20, .left = 9720, .top = 3720, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2}, // light blue
    ShapeRow{.name = "ike", .index = 21, .left = 9540, .top = 3780, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2}, // light blue
    ShapeRow{.name = "ike", .index = 22, .left = 9360, .top = 3840, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2}, // light blue
    ShapeRow{.name = "ike", .index = 24, .left = 10140, .top = 3000, .width = 375, .height = 555, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 25, .left = 10140, .top = 3120, .width = 375, .height = 435, .fillStyle = 0, .fillColor = 0x0000FF00, .borderStyle = 0, .borderWidth = 2}, // green
    LineRow{.name = "kan", .index = 76, .x1 = 10140, .y1 = 3360, .x2 = 9900, .y2 = 3360, .borderColor = 0x0000FF00, .borderWidth = 2}, // green
    LineRow{.name = "kan", .index = 77, .x1 = 9900, .y1 = 3360, .x2 = 9900, .y2 = 3600, .borderColor = 0x00008000, .borderWidth = 2}, // dark green
    LineRow{.name = "kan", .index = 78, .x1 = 9900, .y1 = 3600, .x2 = 9900, .y2 = 3840, .borderColor = 0x00008000, .borderWidth = 2}, // dark green

    // Mechanically thickened sludge, past its pump, down to the digester.
    LineRow{.name = "kan", .index = 54, .x1 = 6840, .y1 = 3840, .x2 = 9360, .y2 = 3840, .borderWidth = 2},
    LineRow{.name = "kan", .index = 55, .x1 = 7020, .y1 = 4020, .x2 = 9360, .y2 = 4020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 52, .x1 = 6840, .y1 = 5460, .x2 = 6840, .y2 = 3840, .borderWidth = 2},
    LineRow{.name = "kan", .index = 53, .x1 = 7020, .y1 = 5280, .x2 = 7020, .y2 = 4020, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 62, .left = 8880, .top = 3840, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2}, // dark brown
    ShapeRow{.name = "od", .index = 63, .left = 8400, .top = 3840, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 64, .left = 7920, .top = 3840, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 65, .left = 7440, .top = 3840, .width = 495, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 66, .left = 7020, .top = 3840, .width = 435, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 67, .left = 6840, .top = 3840, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 68, .left = 6840, .top = 4260, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 69, .left = 6840, .top = 4680, .width = 195, .height = 435, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 70, .left = 6840, .top = 5100, .width = 195, .height = 375, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "po", .index = 10, .left = 8880, .top = 3720, .width = 315, .height = 375, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF8080, .borderWidth = 2}, // light blue
    ShapeRow{.name = "po", .index = 11, .left = 8940, .top = 3780, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF0000, .borderWidth = 2}, // blue

    // Primary digester: body, cover, foundation, mixer motor, shaft, guide lines and steam bubbles.
    ShapeRow{.name = "ike", .index = 17, .left = 6780, .top = 5280, .width = 1275, .height = 1455, .shape = 2, .fillStyle = 0, .fillColor = 0x000040C0, .borderWidth = 2}, // brick
    ShapeRow{.name = "ike", .index = 16, .left = 7020, .top = 5220, .width = 855, .height = 255, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderWidth = 2, .backColor = 0x00FFC0FF}, // very light grey
    ShapeRow{.name = "ike", .index = 18, .left = 6780, .top = 6600, .width = 1275, .height = 195, .fillStyle = 0, .fillColor = 0x00404040, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "ike", .index = 26, .left = 7260, .top = 5100, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "ike", .index = 27, .left = 7380, .top = 5100, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 28, .left = 7500, .top = 5100, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderWidth = 2}, // grey
    LineRow{.name = "kan", .index = 56, .x1 = 7440, .y1 = 5460, .x2 = 7440, .y2 = 5220, .borderColor = 0x00C0C000, .borderWidth = 3}, // teal
    LineRow{.name = "kan", .index = 57, .x1 = 7440, .y1 = 5760, .x2 = 7440, .y2 = 5460, .borderColor = 0x00FF8080, .borderWidth = 3}, // light blue
    LineRow{.name = "kan", .index = 58, .x1 = 7440, .y1 = 6060, .x2 = 7440, .y2 = 5760, .borderColor = 0x00FF8080, .borderWidth = 3}, // light blue
    LineRow{.name = "kan", .index = 59, .x1 = 7380, .y1 = 6240, .x2 = 7380, .y2 = 5280, .borderColor = 0x00E0E0E0, .borderWidth = 2}, // very light grey
    LineRow{.name = "kan", .index = 60, .x1 = 7500, .y1 = 6240, .x2 = 7500, .y2 = 5280, .borderColor = 0x00E0E0E0, .borderWidth = 2}, // very light grey
    ShapeRow{.name = "od", .index = 136, .left = 7740, .top = 6240, .width = 255, .height = 195, .shape = 3, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 137, .left = 7380, .top = 6240, .width = 255, .height = 195, .shape = 3, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 138, .left = 7020, .top = 6180, .width = 255, .height = 195, .shape = 3, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 139, .left = 7080, .top = 5820, .width = 255, .height = 195, .shape = 3, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 140, .left = 7500, .top = 5700, .width = 195, .height = 195, .shape = 3, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon

    // Transfer to the secondary digester, across the steam line, and the secondary digester.
    LineRow{.name = "kan", .index = 61, .x1 = 7320, .y1 = 6600, .x2 = 7320, .y2 = 7200, .borderWidth = 2},
    LineRow{.name = "kan", .index = 62, .x1 = 7500, .y1 = 6600, .x2 = 7500, .y2 = 7020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 63, .x1 = 7500, .y1 = 7020, .x2 = 8340, .y2 = 7020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 64, .x1 = 7320, .y1 = 7200, .x2 = 8520, .y2 = 7200, .borderWidth = 2},
    LineRow{.name = "kan", .index = 65, .x1 = 8340, .y1 = 5460, .x2 = 8340, .y2 = 7020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 66, .x1 = 8520, .y1 = 5580, .x2 = 8520, .y2 = 7140, .borderWidth = 2},
    LineRow{.name = "kan", .index = 67, .x1 = 8340, .y1 = 5460, .x2 = 9060, .y2 = 5460, .borderWidth = 2},
    LineRow{.name = "kan", .index = 68, .x1 = 8520, .y1 = 5640, .x2 = 9060, .y2 = 5640, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 91, .left = 7320, .top = 6600, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2}, // dark brown
    ShapeRow{.name = "od", .index = 92, .left = 7320, .top = 6840, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 93, .left = 7320, .top = 7020, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 94, .left = 7680, .top = 7020, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 95, .left = 8040, .top = 7020, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 96, .left = 8340, .top = 6840, .width = 195, .height = 375, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 97, .left = 8340, .top = 6480, .width = 195, .height = 375, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 98, .left = 8340, .top = 6120, .width = 195, .height = 375, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 99, .left = 8340, .top = 5760, .width = 195, .height = 375, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 100, .left = 8340, .top = 5460, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 101, .left = 8520, .top = 5460, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 102, .left = 8820, .top = 5460, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "ike", .index = 29, .left = 9060, .top = 5400, .width = 1035, .height = 615, .shape = 4, .fillStyle = 0, .fillColor = 0x000040C0, .borderColor = 0x00000000, .borderWidth = 2}, // brick
    ShapeRow{.name = "ike", .index = 30, .left = 9120, .top = 5220, .width = 915, .height = 255, .shape = 4, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderColor = 0x00000000, .borderWidth = 2}, // very light grey

    // Digestion gas main, from both digesters to the desulfuriser.
    LineRow{.name = "kan", .index = 69, .x1 = 7680, .y1 = 4560, .x2 = 7680, .y2 = 5220, .borderWidth = 2},
    LineRow{.name = "kan", .index = 70, .x1 = 7860, .y1 = 4800, .x2 = 7860, .y2 = 5220, .borderWidth = 2},
    LineRow{.name = "kan", .index = 71, .x1 = 7680, .y1 = 4560, .x2 = 11040, .y2 = 4560, .borderWidth = 2},
    LineRow{.name = "kan", .index = 72, .x1 = 7860, .y1 = 4740, .x2 = 9840, .y2 = 4740, .borderWidth = 2},
    LineRow{.name = "kan", .index = 75, .x1 = 10020, .y1 = 4740, .x2 = 11040, .y2 = 4740, .borderWidth = 2},
    LineRow{.name = "kan", .index = 73, .x1 = 9840, .y1 = 4740, .x2 = 9840, .y2 = 5220, .borderWidth = 2},
    LineRow{.name = "kan", .index = 74, .x1 = 10020, .y1 = 4740, .x2 = 10020, .y2 = 5220, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 71, .left = 7680, .top = 4980, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x00C0E0FF, .borderStyle = 0, .borderWidth = 2}, // pale peach
    ShapeRow{.name = "od", .index = 72, .left = 7680, .top = 4740, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 73, .left = 7680, .top = 4560, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 74, .left = 7860, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 75, .left = 8160, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 76, .left = 8460, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 77, .left = 8760, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 78, .left = 9060, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 79, .left = 9360, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 80, .left = 9660, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 81, .left = 9960, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 82, .left = 10260, .top = 4560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 83, .left = 10560, .top = 4560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 84, .left = 10800, .top = 4560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 85, .left = 9840, .top = 5040, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 86, .left = 9840, .top = 4860, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 87, .left = 9840, .top = 4680, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach

    // Desulfuriser.
    ShapeRow{.name = "ike", .index = 31, .left = 10800, .top = 5100, .width = 855, .height = 195, .fillStyle = 0, .fillColor = 0x00404040, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "ike", .index = 32, .left = 11040, .top = 4500, .width = 375, .height = 615, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // light grey
    ShapeRow{.name = "ike", .index = 33, .left = 11100, .top = 4500, .width = 255, .height = 315, .shape = 3, .fillStyle = 0, .fillColor = 0x00C0E0FF, .borderColor = 0x00000000, .borderWidth = 2}, // pale peach

    // Gas to the gas holder, and the gas holder.
    LineRow{.name = "kan", .index = 79, .x1 = 11400, .y1 = 4740, .x2 = 12120, .y2 = 4740, .borderWidth = 2},
    LineRow{.name = "kan", .index = 80, .x1 = 11400, .y1 = 4920, .x2 = 12120, .y2 = 4920, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 88, .left = 11400, .top = 4740, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00C0E0FF, .borderStyle = 0, .borderWidth = 2}, // pale peach
    ShapeRow{.name = "od", .index = 89, .left = 11640, .top = 4740, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 90, .left = 11880, .top = 4740, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "ike", .index = 35, .left = 12120, .top = 4440, .width = 915, .height = 495, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // light grey
    ShapeRow{.name = "ike", .index = 36, .left = 12120, .top = 4740, .width = 915, .height = 255, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // light grey
    ShapeRow{.name = "ike", .index = 34, .left = 12120, .top = 4980, .width = 915, .height = 315, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // light grey

    // Gas to the heating boiler, and the boiler with its three flame rings.
    LineRow{.name = "kan", .index = 81, .x1 = 13020, .y1 = 4740, .x2 = 13680, .y2 = 4740, .borderWidth = 2},
    LineRow{.name = "kan", .index = 82, .x1 = 13020, .y1 = 4920, .x2 = 13680, .y2 = 4920, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 103, .left = 13020, .top = 4740, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00C0E0FF, .borderStyle = 0, .borderWidth = 2}, // pale peach
    ShapeRow{.name = "od", .index = 104, .left = 13260, .top = 4740, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "od", .index = 105, .left = 13500, .top = 4740, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x0080C0FF, .borderStyle = 0, .borderWidth = 2}, // peach
    ShapeRow{.name = "ike", .index = 38, .left = 13680, .top = 4740, .width = 915, .height = 315, .shape = 4, .fillStyle = 0, .fillColor = 0x0000C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // olive
    ShapeRow{.name = "ike", .index = 39, .left = 13620, .top = 5100, .width = 1095, .height = 195, .shape = 4, .fillStyle = 0, .fillColor = 0x0000C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // olive
    ShapeRow{.name = "ike", .index = 40, .left = 14040, .top = 4860, .width = 255, .height = 75, .shape = 4, .fillStyle = 0, .fillColor = 0x000000FF, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // red
    ShapeRow{.name = "ike", .index = 41, .left = 13860, .top = 4800, .width = 555, .height = 195, .shape = 4, .fillStyle = 0, .fillColor = 0x0000C0C0, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // olive
    ShapeRow{.name = "ike", .index = 42, .left = 13800, .top = 4680, .width = 675, .height = 435, .shape = 4, .fillStyle = 0, .fillColor = 0x0000C0C0, .borderColor = 0x00000000, .borderWidth = 2}, // olive

    // Steam from the boiler down and left to the primary digester.
    LineRow{.name = "kan", .index = 83, .x1 = 14040, .y1 = 5280, .x2 = 14040, .y2 = 5940, .borderWidth = 2},
    LineRow{.name = "kan", .index = 89, .x1 = 14040, .y1 = 5880, .x2 = 14040, .y2 = 6240, .borderWidth = 2},
    LineRow{.name = "kan", .index = 84, .x1 = 14220, .y1 = 5280, .x2 = 14220, .y2 = 6420, .borderWidth = 2},
    LineRow{.name = "kan", .index = 85, .x1 = 8040, .y1 = 6240, .x2 = 14040, .y2 = 6240, .borderWidth = 2},
    LineRow{.name = "kan", .index = 86, .x1 = 7920, .y1 = 6420, .x2 = 14220, .y2 = 6420, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 106, .left = 14040, .top = 5280, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x000000FF, .borderStyle = 0, .borderWidth = 2}, // red
    ShapeRow{.name = "od", .index = 107, .left = 14040, .top = 5520, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 108, .left = 14040, .top = 5760, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 109, .left = 14040, .top = 6000, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 110, .left = 13980, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 111, .left = 13740, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 112, .left = 13500, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 113, .left = 13260, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 114, .left = 13020, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 115, .left = 12780, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 116, .left = 12540, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 117, .left = 12300, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 118, .left = 12060, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 119, .left = 11820, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 120, .left = 11580, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 121, .left = 11340, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 122, .left = 11100, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 123, .left = 10860, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 124, .left = 10620, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 125, .left = 10380, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 126, .left = 10140, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 127, .left = 9900, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 128, .left = 9660, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 129, .left = 9420, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 130, .left = 9180, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 131, .left = 8940, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 132, .left = 8700, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 133, .left = 8460, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 134, .left = 8220, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 135, .left = 7980, .top = 6240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon

    // Steam branching off to the dryer.
    LineRow{.name = "kan", .index = 94, .x1 = 12000, .y1 = 5520, .x2 = 14040, .y2 = 5520, .borderWidth = 2},
    LineRow{.name = "kan", .index = 97, .x1 = 12180, .y1 = 5700, .x2 = 14040, .y2 = 5700, .borderWidth = 2},
    LineRow{.name = "kan", .index = 95, .x1 = 12000, .y1 = 5520, .x2 = 12000, .y2 = 7140, .borderWidth = 2},
    LineRow{.name = "kan", .index = 96, .x1 = 12180, .y1 = 5700, .x2 = 12180, .y2 = 7140, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 151, .left = 13800, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x000000FF, .borderStyle = 0, .borderWidth = 2}, // red
    ShapeRow{.name = "od", .index = 152, .left = 13560, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 153, .left = 13320, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 154, .left = 13080, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 155, .left = 12840, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 156, .left = 12600, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 157, .left = 12360, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 158, .left = 12120, .top = 5520, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 159, .left = 12000, .top = 5520, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 160, .left = 12000, .top = 5760, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 161, .left = 12000, .top = 6000, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 162, .left = 12000, .top = 6240, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 163, .left = 12000, .top = 6480, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 164, .left = 12000, .top = 6720, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon
    ShapeRow{.name = "od", .index = 165, .left = 12000, .top = 6960, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x008080FF, .borderStyle = 0, .borderWidth = 2}, // salmon

    // Digested sludge from the secondary digester, across the steam line, to the dewatering machine.
    LineRow{.name = "kan", .index = 87, .x1 = 9240, .y1 = 6000, .x2 = 9240, .y2 = 7620, .borderWidth = 2},
    LineRow{.name = "kan", .index = 88, .x1 = 9420, .y1 = 6000, .x2 = 9420, .y2 = 7440, .borderWidth = 2},
    LineRow{.name = "kan", .index = 90, .x1 = 9420, .y1 = 7440, .x2 = 9720, .y2 = 7440, .borderWidth = 2},
    LineRow{.name = "kan", .index = 91, .x1 = 9240, .y1 = 7620, .x2 = 9720, .y2 = 7620, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 141, .left = 9240, .top = 6000, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2}, // dark brown
    ShapeRow{.name = "od", .index = 142, .left = 9240, .top = 6300, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 143, .left = 9240, .top = 6600, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 144, .left = 9240, .top = 6840, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 145, .left = 9240, .top = 7140, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 146, .left = 9240, .top = 7440, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 147, .left = 9480, .top = 7440, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick

    // Dewatering machine: four plates on a base, with its coagulant tank and dosing line.
    ShapeRow{.name = "ike", .index = 43, .left = 9720, .top = 7260, .width = 915, .height = 135, .fillStyle = 0, .fillColor = 0x00FFFF80, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // light cyan
    ShapeRow{.name = "ike", .index = 44, .left = 9720, .top = 7380, .width = 915, .height = 135, .fillStyle = 0, .fillColor = 0x00C0C000, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // teal
    ShapeRow{.name = "ike", .index = 45, .left = 9720, .top = 7500, .width = 915, .height = 135, .fillStyle = 0, .fillColor = 0x00C0C000, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // teal
    ShapeRow{.name = "ike", .index = 46, .left = 9720, .top = 7620, .width = 915, .height = 135, .fillStyle = 0, .fillColor = 0x00C0C000, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // teal
    ShapeRow{.name = "ike", .index = 47, .left = 9660, .top = 7740, .width = 1035, .height = 135, .fillStyle = 0, .fillColor = 0x00C00000, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // dark blue
    ShapeRow{.name = "ike", .index = 58, .left = 9600, .top = 6480, .width = 375, .height = 555, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 59, .left = 9600, .top = 6600, .width = 375, .height = 435, .fillStyle = 0, .fillColor = 0x0000FF00, .borderStyle = 0, .borderWidth = 2}, // green
    LineRow{.name = "kan", .index = 98, .x1 = 9960, .y1 = 6780, .x2 = 10200, .y2 = 6780, .borderColor = 0x0000FF00, .borderWidth = 2}, // green
    LineRow{.name = "kan", .index = 99, .x1 = 10200, .y1 = 6780, .x2 = 10200, .y2 = 7020, .borderColor = 0x00008000, .borderWidth = 2}, // dark green
    LineRow{.name = "kan", .index = 100, .x1 = 10200, .y1 = 7020, .x2 = 10200, .y2 = 7260, .borderColor = 0x00008000, .borderWidth = 2}, // dark green

    // Dewatered cake to the dryer.
    LineRow{.name = "kan", .index = 92, .x1 = 10620, .y1 = 7440, .x2 = 11580, .y2 = 7440, .borderWidth = 2},
    LineRow{.name = "kan", .index = 93, .x1 = 10620, .y1 = 7620, .x2 = 11580, .y2 = 7620, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 148, .left = 10620, .top = 7440, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2}, // dark brown
    ShapeRow{.name = "od", .index = 149, .left = 10920, .top = 7440, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick
    ShapeRow{.name = "od", .index = 150, .left = 11220, .top = 7440, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2}, // brick

    // Dryer: the unfilled casing, the drum and eight discs in two staggered rows.
    ShapeRow{.name = "ike", .index = 48, .left = 11580, .top = 7140, .width = 1035, .height = 795, .fillColor = 0x00C00000, .borderColor = 0x00000000, .borderWidth = 2}, // unfilled; stores dark blue
    ShapeRow{.name = "ike", .index = 49, .left = 11580, .top = 7260, .width = 1035, .height = 555, .fillStyle = 0, .fillColor = 0x00004000, .borderColor = 0x00000000, .borderWidth = 2}, // deep green
    ShapeRow{.name = "ike", .index = 50, .left = 11580, .top = 7260, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // light grey
    ShapeRow{.name = "ike", .index = 51, .left = 11700, .top = 7500, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 52, .left = 11820, .top = 7260, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 53, .left = 11940, .top = 7500, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 54, .left = 12060, .top = 7260, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 55, .left = 12180, .top = 7500, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 56, .left = 12300, .top = 7260, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey
    ShapeRow{.name = "ike", .index = 57, .left = 12420, .top = 7500, .width = 195, .height = 315, .shape = 2, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderColor = 0x00000000, .borderWidth = 2}, // grey

    // Dried-sludge chute, the V under its mouth and the two lumps.
    LineRow{.name = "kan", .index = 101, .x1 = 12600, .y1 = 7320, .x2 = 13080, .y2 = 7320, .borderWidth = 2},
    LineRow{.name = "kan", .index = 102, .x1 = 12600, .y1 = 7500, .x2 = 12900, .y2 = 7500, .borderWidth = 2},
    LineRow{.name = "kan", .index = 103, .x1 = 12900, .y1 = 7500, .x2 = 12900, .y2 = 7860, .borderWidth = 2},
    LineRow{.name = "kan", .index = 104, .x1 = 13080, .y1 = 7320, .x2 = 13080, .y2 = 7860, .borderWidth = 2},
    LineRow{.name = "jin", .index = 24, .x1 = 12960, .y1 = 7980, .x2 = 12780, .y2 = 7740, .borderWidth = 2},
    LineRow{.name = "jin", .index = 23, .x1 = 13020, .y1 = 7980, .x2 = 13200, .y2 = 7740, .borderWidth = 2},
    ShapeRow{.name = "tinsa", .index = 2, .left = 12900, .top = 7800, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0}, // dark grey
    ShapeRow{.name = "tinsa", .index = 3, .left = 12600, .top = 7320, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0}, // dark grey

    // Dried-sludge truck, facing right; its parts are placed within the frame.
    FrameRow{.name = "hanF", .index = 2, .left = 12300, .top = 8040, .width = 1215, .height = 735, .backColor = 0x00FFC0FF, .borderStyle = 0}, // pink
    ShapeRow{.name = "han", .index = 14, .frame = 2, .left = 240, .top = 420, .width = 735, .height = 135, .shape = 4, .fillStyle = 0, .fillColor = 0x00FF0000}, // blue
    ShapeRow{.name = "han", .index = 13, .frame = 2, .left = 900, .top = 120, .width = 255, .height = 435, .shape = 4, .fillStyle = 0, .fillColor = 0x00FF0000}, // blue
    ShapeRow{.name = "han", .index = 12, .frame = 2, .left = 300, .top = 360, .width = 255, .height = 435, .shape = 3, .fillStyle = 0}, // black by default
    ShapeRow{.name = "han", .index = 11, .frame = 2, .left = 840, .top = 360, .width = 255, .height = 435, .shape = 3, .fillStyle = 0}, // black by default
    ShapeRow{.name = "han", .index = 10, .frame = 2, .left = 300, .top = 180, .width = 615, .height = 255, .shape = 4, .fillStyle = 0, .fillColor = 0x00404040}, // dark grey

    // Compost barn: roof, walls and the heap inside.
    LineRow{.name = "kan", .index = 105, .x1 = 15900, .y1 = 7620, .x2 = 14880, .y2 = 8100, .borderWidth = 2},
    LineRow{.name = "kan", .index = 106, .x1 = 16500, .y1 = 7920, .x2 = 15900, .y2 = 7620, .borderWidth = 2},
    LineRow{.name = "kan", .index = 107, .x1 = 15180, .y1 = 7980, .x2 = 15180, .y2 = 8700, .borderWidth = 2},
    LineRow{.name = "kan", .index = 108, .x1 = 16380, .y1 = 7860, .x2 = 16380, .y2 = 8700, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 166, .left = 15180, .top = 8400, .width = 255, .height = 315, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "od", .index = 167, .left = 15420, .top = 8280, .width = 255, .height = 435, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "od", .index = 168, .left = 15660, .top = 8100, .width = 255, .height = 615, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "od", .index = 169, .left = 15900, .top = 8220, .width = 255, .height = 495, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2}, // dark grey
    ShapeRow{.name = "od", .index = 170, .left = 16140, .top = 8040, .width = 255, .height = 675, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2}, // dark grey
};
// clang-format on

} // namespace

// Hands the window the sludge-line rows. sheetLayout() lists them second, after the water line.
// The rows stand in flow order, but the window builds and draws them in the order that
// stackingOrder() gives. For example, the truck frame hanF(2) and its parts han(14) down to
// han(10) come near the start of that list, so they lie above every windowless element. Each han
// row here names frame 2, so hanF(2), also in this table, must stay. Their left and top are
// measured inside that frame: han(13) at 900 with width 255 ends at 1155, within the frame's width
// of 1215.
std::span<const Row> sludgeLineRows()
{
    // The view covers the static constexpr array without copying it, and it stays valid for the
    // whole program. Its length comes from the array, so a row added to the table shows up with no
    // change here. The pipe segments overlap so the pipes show no gaps. The steam line od(110) to
    // od(135) steps 240 twips to the left while each segment is 255 wide, an overlap of 15.
    // Tracing it, od(111) starts at 13740, and 13740 − 240 × 24 = 7980 gives od(135). That covers
    // kan(85), which runs from 8040 to 14040. Colours read as 0x00BBGGRR, so 0x000080FF is red FF,
    // green 80, blue 00.
    return kRows;
}

} // namespace tarnim
