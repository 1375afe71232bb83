// The water line across the top of the sheet: the two inflows, the grit chambers with the bar
// screen and the grit lift, the two upper trucks, the sewage pump and rising main, the
// distribution tank, the primary settling tank, the aeration tank with its blower, the final
// settling tank, the chlorine dosing and the discharge pipe to the river photograph.
//
// Colours are 0x00BBGGRR. The ones that recur: light blue 0x00FF8080 (water), blue 0x00FF0000
// (the flow highlight), brick 0x000040C0 (grit and sludge), light grey 0x00C0C0C0 and grey
// 0x00808080 (screenings), teal 0x00C0C000 (truck bodies). A pipe block carries BorderWidth 2
// although it has no border; the screenings and the grit lumps carry none. Truck parts are
// placed relative to their frame.

#include "sheet/layout/layoutrow.h"

namespace tarnim {
namespace {

// clang-format off
constexpr Row kRows[] = {
    // The upper inflow into the first grit chamber.
    LineRow{.name = "p", .index = 0, .x1 = 900, .y1 = 2220, .x2 = 2040, .y2 = 2220, .borderWidth = 2},
    LineRow{.name = "p", .index = 1, .x1 = 900, .y1 = 2400, .x2 = 2040, .y2 = 2400, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 11, .left = 900, .top = 2220, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 12, .left = 1200, .top = 2220, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 13, .left = 1500, .top = 2220, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 14, .left = 1800, .top = 2220, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The lower inflow into the second grit chamber.
    LineRow{.name = "p", .index = 2, .x1 = 900, .y1 = 3360, .x2 = 2160, .y2 = 3360, .borderWidth = 2},
    LineRow{.name = "p", .index = 3, .x1 = 900, .y1 = 3540, .x2 = 2160, .y2 = 3540, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 177, .left = 900, .top = 3360, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 178, .left = 1200, .top = 3360, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 179, .left = 1500, .top = 3360, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 180, .left = 1800, .top = 3360, .width = 375, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The first grit chamber: wall, water and the grit on its floor.
    ShapeRow{.name = "tin", .index = 0, .left = 2040, .top = 2100, .width = 1575, .height = 915, .borderWidth = 2},
    ShapeRow{.name = "tin", .index = 1, .left = 2040, .top = 2400, .width = 1575, .height = 615, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "tin", .index = 2, .left = 2040, .top = 2820, .width = 975, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2},

    // The second grit chamber, a wall alone. Its dark grey fill colour is never drawn, as the fill is transparent.
    ShapeRow{.name = "ike", .index = 37, .left = 2160, .top = 3300, .width = 1395, .height = 435, .fillColor = 0x00404040, .borderWidth = 2},

    // The bar screen and the screenings conveyor, with its chute and rungs.
    LineRow{.name = "jin", .index = 0, .x1 = 2640, .y1 = 2280, .x2 = 2220, .y2 = 2820, .borderWidth = 2},
    LineRow{.name = "jin", .index = 1, .x1 = 2460, .y1 = 2280, .x2 = 2040, .y2 = 2820, .borderWidth = 2},
    LineRow{.name = "jin", .index = 2, .x1 = 2460, .y1 = 780, .x2 = 2460, .y2 = 2280, .borderWidth = 2},
    LineRow{.name = "jin", .index = 3, .x1 = 2640, .y1 = 600, .x2 = 2640, .y2 = 2280, .borderWidth = 2},
    LineRow{.name = "jin", .index = 4, .x1 = 2640, .y1 = 600, .x2 = 1680, .y2 = 600, .borderWidth = 2},
    LineRow{.name = "jin", .index = 5, .x1 = 2460, .y1 = 780, .x2 = 1860, .y2 = 780, .borderWidth = 2},
    LineRow{.name = "jin", .index = 6, .x1 = 1680, .y1 = 600, .x2 = 1680, .y2 = 1080, .borderWidth = 2},
    LineRow{.name = "jin", .index = 7, .x1 = 1860, .y1 = 1080, .x2 = 1860, .y2 = 780, .borderWidth = 2},
    LineRow{.name = "jin", .index = 8, .x1 = 1740, .y1 = 1260, .x2 = 1560, .y2 = 1020, .borderWidth = 2},
    LineRow{.name = "jin", .index = 9, .x1 = 1800, .y1 = 1260, .x2 = 1980, .y2 = 1020, .borderWidth = 2},
    LineRow{.name = "jin", .index = 10, .x1 = 1860, .y1 = 1260, .x2 = 1680, .y2 = 1260, .borderColor = 0x00C0C0C0, .borderWidth = 6},
    LineRow{.name = "jin", .index = 11, .x1 = 1860, .y1 = 1140, .x2 = 1680, .y2 = 1140, .borderColor = 0x00C0C0C0, .borderWidth = 6},
    LineRow{.name = "jin", .index = 12, .x1 = 2340, .y1 = 2700, .x2 = 2160, .y2 = 2700, .borderWidth = 2},
    LineRow{.name = "jin", .index = 13, .x1 = 2400, .y1 = 2580, .x2 = 2220, .y2 = 2580, .borderWidth = 2},
    LineRow{.name = "jin", .index = 14, .x1 = 2580, .y1 = 2400, .x2 = 2400, .y2 = 2400, .borderWidth = 2},
    LineRow{.name = "jin", .index = 15, .x1 = 2640, .y1 = 2280, .x2 = 2460, .y2 = 2280, .borderWidth = 2},
    LineRow{.name = "jin", .index = 16, .x1 = 2640, .y1 = 1860, .x2 = 2460, .y2 = 1860, .borderWidth = 2},
    LineRow{.name = "jin", .index = 17, .x1 = 2640, .y1 = 1500, .x2 = 2460, .y2 = 1500, .borderWidth = 2},
    LineRow{.name = "jin", .index = 18, .x1 = 2640, .y1 = 1140, .x2 = 2460, .y2 = 1140, .borderWidth = 2},
    LineRow{.name = "jin", .index = 19, .x1 = 2640, .y1 = 840, .x2 = 2460, .y2 = 840, .borderWidth = 2},
    LineRow{.name = "jin", .index = 20, .x1 = 2340, .y1 = 780, .x2 = 2340, .y2 = 600, .borderWidth = 2},
    LineRow{.name = "jin", .index = 21, .x1 = 1980, .y1 = 780, .x2 = 1980, .y2 = 600, .borderWidth = 2},
    LineRow{.name = "jin", .index = 22, .x1 = 1860, .y1 = 900, .x2 = 1680, .y2 = 900, .borderWidth = 2},

    // The screenings: squares on the screen, ovals on the conveyor, in the order they travel.
    ShapeRow{.name = "sisa", .index = 0, .left = 2100, .top = 2700, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 1, .left = 2220, .top = 2580, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 2, .left = 2340, .top = 2460, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 3, .left = 2460, .top = 2280, .width = 135, .height = 135, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 4, .left = 2460, .top = 1920, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 5, .left = 2460, .top = 1560, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 6, .left = 2460, .top = 1200, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 7, .left = 2460, .top = 900, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 8, .left = 2400, .top = 600, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 9, .left = 2040, .top = 600, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 10, .left = 1680, .top = 600, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    ShapeRow{.name = "sisa", .index = 11, .left = 1680, .top = 960, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},

    // The screenings truck, waiting under the screenings chute with its cab to the left.
    FrameRow{.name = "hanF", .index = 1, .left = 1020, .top = 1320, .width = 1335, .height = 735, .backColor = 0x00FFC0FF, .borderStyle = 0},
    ShapeRow{.name = "han", .index = 4, .frame = 1, .left = 780, .top = 420, .width = 255, .height = 375, .shape = 3, .fillStyle = 0},
    ShapeRow{.name = "han", .index = 5, .frame = 1, .left = 240, .top = 420, .width = 255, .height = 375, .shape = 3, .fillStyle = 0},
    ShapeRow{.name = "han", .index = 6, .frame = 1, .left = 180, .top = 120, .width = 255, .height = 435, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C000},
    ShapeRow{.name = "han", .index = 7, .frame = 1, .left = 360, .top = 420, .width = 735, .height = 135, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C000},
    ShapeRow{.name = "han", .index = 8, .frame = 1, .left = 420, .top = 180, .width = 615, .height = 255, .shape = 4, .fillStyle = 0, .fillColor = 0x0000C000},

    // The grit lift: shaft, top run, down leg, chute and the grit lying in the chute.
    LineRow{.name = "tisa", .index = 0, .x1 = 2820, .y1 = 600, .x2 = 2820, .y2 = 2820, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 1, .x1 = 3000, .y1 = 780, .x2 = 3000, .y2 = 2820, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 2, .x1 = 3780, .y1 = 600, .x2 = 2820, .y2 = 600, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 3, .x1 = 3600, .y1 = 780, .x2 = 3000, .y2 = 780, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 4, .x1 = 3600, .y1 = 780, .x2 = 3600, .y2 = 1140, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 5, .x1 = 3780, .y1 = 600, .x2 = 3780, .y2 = 1140, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 6, .x1 = 3480, .y1 = 1020, .x2 = 3660, .y2 = 1260, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 7, .x1 = 3900, .y1 = 1020, .x2 = 3720, .y2 = 1260, .borderWidth = 2},
    LineRow{.name = "tisa", .index = 8, .x1 = 3540, .y1 = 1140, .x2 = 3780, .y2 = 1140, .borderColor = 0x000040C0, .borderWidth = 6},
    LineRow{.name = "tisa", .index = 9, .x1 = 3600, .y1 = 1260, .x2 = 3780, .y2 = 1260, .borderColor = 0x000040C0, .borderWidth = 6},

    // The grit lift's pump, two circles centred on (2917.5, 1507.5).
    ShapeRow{.name = "po", .index = 0, .left = 2820, .top = 1380, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF8080, .borderWidth = 2},
    ShapeRow{.name = "po", .index = 1, .left = 2760, .top = 1320, .width = 315, .height = 375, .shape = 3, .fillStyle = 0, .fillColor = 0x00FFC0C0, .borderWidth = 2},

    // The two grit lumps: the lower one on the grit at the foot of the shaft, the upper one above the pump.
    ShapeRow{.name = "tinsa", .index = 0, .left = 2820, .top = 2640, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0},
    ShapeRow{.name = "tinsa", .index = 1, .left = 2820, .top = 1140, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0},

    // The grit truck, waiting under the grit chute with its cab to the right.
    FrameRow{.name = "hanF", .index = 0, .left = 3120, .top = 1320, .width = 1215, .height = 735, .backColor = 0x00FFC0FF, .borderStyle = 0},
    ShapeRow{.name = "han", .index = 0, .frame = 0, .left = 240, .top = 420, .width = 735, .height = 135, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C000},
    ShapeRow{.name = "han", .index = 1, .frame = 0, .left = 900, .top = 120, .width = 255, .height = 435, .shape = 4, .fillStyle = 0, .fillColor = 0x00C0C000},
    ShapeRow{.name = "han", .index = 2, .frame = 0, .left = 300, .top = 360, .width = 255, .height = 435, .shape = 3, .fillStyle = 0},
    ShapeRow{.name = "han", .index = 3, .frame = 0, .left = 840, .top = 360, .width = 255, .height = 435, .shape = 3, .fillStyle = 0},
    ShapeRow{.name = "han", .index = 9, .frame = 0, .left = 300, .top = 180, .width = 615, .height = 255, .shape = 4, .fillStyle = 0, .fillColor = 0x00008000},

    // The sewage pump at the right end of the first grit chamber, centred on (3457.5, 2827.5).
    ShapeRow{.name = "po", .index = 2, .left = 3360, .top = 2700, .width = 195, .height = 255, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF00FF, .borderWidth = 2},
    ShapeRow{.name = "po", .index = 3, .left = 3300, .top = 2640, .width = 315, .height = 375, .shape = 3, .fillStyle = 0, .fillColor = 0x00FF80FF, .borderWidth = 2},

    // The rising main: right from the pump, up, and right into the distribution tank.
    LineRow{.name = "kan", .index = 0, .x1 = 3600, .y1 = 2760, .x2 = 4620, .y2 = 2760, .borderWidth = 2},
    LineRow{.name = "kan", .index = 1, .x1 = 3600, .y1 = 2940, .x2 = 4800, .y2 = 2940, .borderWidth = 2},
    LineRow{.name = "kan", .index = 2, .x1 = 4620, .y1 = 2760, .x2 = 4620, .y2 = 1080, .borderWidth = 2},
    LineRow{.name = "kan", .index = 3, .x1 = 4800, .y1 = 2940, .x2 = 4800, .y2 = 1260, .borderWidth = 2},
    LineRow{.name = "kan", .index = 4, .x1 = 4620, .y1 = 1080, .x2 = 5040, .y2 = 1080, .borderWidth = 2},
    LineRow{.name = "kan", .index = 5, .x1 = 5040, .y1 = 1260, .x2 = 4800, .y2 = 1260, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 0, .left = 3600, .top = 2760, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 1, .left = 3900, .top = 2760, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 2, .left = 4200, .top = 2760, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 3, .left = 4500, .top = 2760, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 4, .left = 4620, .top = 2460, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 5, .left = 4620, .top = 2160, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 6, .left = 4620, .top = 1860, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 7, .left = 4620, .top = 1560, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 8, .left = 4620, .top = 1260, .width = 195, .height = 315, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 9, .left = 4620, .top = 1080, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 10, .left = 4860, .top = 1080, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The distribution tank.
    ShapeRow{.name = "ike", .index = 0, .left = 5040, .top = 1020, .width = 675, .height = 735, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 1, .left = 5040, .top = 1200, .width = 675, .height = 555, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The stubs to trains 2, 3 and 4 under the distribution tank.
    LineRow{.name = "kan", .index = 10, .x1 = 5580, .y1 = 1740, .x2 = 5580, .y2 = 2160, .borderWidth = 2},
    LineRow{.name = "kan", .index = 11, .x1 = 5400, .y1 = 1740, .x2 = 5400, .y2 = 2160, .borderWidth = 2},
    LineRow{.name = "kan", .index = 12, .x1 = 5220, .y1 = 1740, .x2 = 5220, .y2 = 2160, .borderWidth = 2},

    // The pipe from the final settling tank: down, then left into the distribution tank.
    LineRow{.name = "kan", .index = 109, .x1 = 5700, .y1 = 1020, .x2 = 5940, .y2 = 1020, .borderWidth = 2},
    LineRow{.name = "kan", .index = 110, .x1 = 5700, .y1 = 1200, .x2 = 6120, .y2 = 1200, .borderWidth = 2},
    LineRow{.name = "kan", .index = 111, .x1 = 5940, .y1 = 1020, .x2 = 5940, .y2 = 780, .borderWidth = 2},
    LineRow{.name = "kan", .index = 112, .x1 = 6120, .y1 = 1200, .x2 = 6120, .y2 = 780, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 181, .left = 5940, .top = 780, .width = 195, .height = 255, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 182, .left = 5940, .top = 1020, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 183, .left = 5760, .top = 1020, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 184, .left = 5640, .top = 1020, .width = 135, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The primary settling tank: inlet pipe, water, wall and sludge hopper.
    LineRow{.name = "kan", .index = 6, .x1 = 5700, .y1 = 1560, .x2 = 6300, .y2 = 1560, .borderWidth = 2},
    LineRow{.name = "kan", .index = 7, .x1 = 5700, .y1 = 1740, .x2 = 6300, .y2 = 1740, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 16, .left = 5640, .top = 1560, .width = 315, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 17, .left = 5940, .top = 1560, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 18, .left = 6120, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 2, .left = 6300, .top = 1560, .width = 1275, .height = 555, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 3, .left = 6300, .top = 1380, .width = 1275, .height = 735, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 4, .left = 6300, .top = 2100, .width = 375, .height = 255, .fillStyle = 0, .fillColor = 0x000040C0, .borderWidth = 2},

    // Its scraper: sprockets top left, top right, bottom right, bottom left; the chain clockwise from the top run.
    ShapeRow{.name = "kaki", .index = 0, .left = 6840, .top = 1560, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    ShapeRow{.name = "kaki", .index = 1, .left = 7260, .top = 1560, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    ShapeRow{.name = "kaki", .index = 2, .left = 7260, .top = 1800, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    ShapeRow{.name = "kaki", .index = 3, .left = 6720, .top = 1800, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    LineRow{.name = "kan", .index = 13, .x1 = 6960, .y1 = 1620, .x2 = 7320, .y2 = 1620, .borderWidth = 2},
    LineRow{.name = "kan", .index = 14, .x1 = 7440, .y1 = 1980, .x2 = 7440, .y2 = 1620, .borderWidth = 2},
    LineRow{.name = "kan", .index = 15, .x1 = 6780, .y1 = 2040, .x2 = 7380, .y2 = 2040, .borderWidth = 2},
    LineRow{.name = "kan", .index = 16, .x1 = 6720, .y1 = 1920, .x2 = 6840, .y2 = 1680, .borderColor = 0x00FFFFFF, .borderWidth = 2},

    // The aeration tank with its inlet pipe.
    LineRow{.name = "kan", .index = 8, .x1 = 7560, .y1 = 1560, .x2 = 8160, .y2 = 1560, .borderWidth = 2},
    LineRow{.name = "kan", .index = 9, .x1 = 7560, .y1 = 1740, .x2 = 8160, .y2 = 1740, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 19, .left = 7560, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 20, .left = 7800, .top = 1560, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 21, .left = 7980, .top = 1560, .width = 195, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 5, .left = 8160, .top = 1380, .width = 1755, .height = 1095, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 6, .left = 8160, .top = 1560, .width = 1755, .height = 915, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The blower: body in three slices, a black base, the air pipe to the floor and the bubbles, lowest first.
    ShapeRow{.name = "bw", .index = 0, .left = 7980, .top = 780, .width = 135, .height = 315, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 1, .left = 8100, .top = 780, .width = 135, .height = 315, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 2, .left = 8220, .top = 780, .width = 135, .height = 315, .fillStyle = 0, .fillColor = 0x00808080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 3, .left = 7860, .top = 1080, .width = 615, .height = 135, .fillStyle = 0, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 4, .left = 8340, .top = 840, .width = 195, .height = 135, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 5, .left = 8520, .top = 840, .width = 135, .height = 1395, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 6, .left = 8520, .top = 2220, .width = 315, .height = 135, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 7, .left = 8760, .top = 2220, .width = 195, .height = 135, .shape = 3, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 8, .left = 8940, .top = 2160, .width = 135, .height = 135, .shape = 3, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 9, .left = 9060, .top = 1980, .width = 195, .height = 195, .shape = 3, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "bw", .index = 10, .left = 9060, .top = 1680, .width = 255, .height = 315, .shape = 3, .fillStyle = 0, .fillColor = 0x00E0E0E0, .borderStyle = 0, .borderWidth = 2},

    // The final settling tank: inlet pipe, sludge hopper, wall and water.
    LineRow{.name = "kan", .index = 23, .x1 = 9900, .y1 = 1740, .x2 = 10500, .y2 = 1740, .borderWidth = 2},
    LineRow{.name = "kan", .index = 24, .x1 = 9900, .y1 = 1560, .x2 = 10500, .y2 = 1560, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 22, .left = 9840, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 23, .left = 10080, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 24, .left = 10260, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 7, .left = 10500, .top = 2100, .width = 375, .height = 255, .fillStyle = 0, .fillColor = 0x000040C0, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 8, .left = 10500, .top = 1380, .width = 1275, .height = 735, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 9, .left = 10500, .top = 1560, .width = 1275, .height = 555, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // Its scraper: sprockets bottom left, bottom right, top right, top left. The top run starts
    // black rather than window text, and the slanted left side starts lit white.
    ShapeRow{.name = "kaki", .index = 4, .left = 10920, .top = 1800, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    ShapeRow{.name = "kaki", .index = 5, .left = 11460, .top = 1800, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    ShapeRow{.name = "kaki", .index = 6, .left = 11460, .top = 1560, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    ShapeRow{.name = "kaki", .index = 7, .left = 11040, .top = 1560, .width = 195, .height = 255, .shape = 3, .borderWidth = 2},
    LineRow{.name = "kan", .index = 17, .x1 = 11160, .y1 = 1620, .x2 = 11520, .y2 = 1620, .borderColor = 0x00000000, .borderWidth = 2},
    LineRow{.name = "kan", .index = 18, .x1 = 11640, .y1 = 1620, .x2 = 11640, .y2 = 1980, .borderWidth = 2},
    LineRow{.name = "kan", .index = 19, .x1 = 11580, .y1 = 2040, .x2 = 11040, .y2 = 2040, .borderWidth = 2},
    LineRow{.name = "kan", .index = 20, .x1 = 10920, .y1 = 1920, .x2 = 11040, .y2 = 1680, .borderColor = 0x00FFFFFF, .borderWidth = 2},

    // The chlorine mixing tank with its inlet pipe.
    LineRow{.name = "kan", .index = 21, .x1 = 11760, .y1 = 1740, .x2 = 12360, .y2 = 1740, .borderWidth = 2},
    LineRow{.name = "kan", .index = 22, .x1 = 11760, .y1 = 1560, .x2 = 12360, .y2 = 1560, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 25, .left = 11700, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 26, .left = 11940, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 27, .left = 12180, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 10, .left = 12360, .top = 1380, .width = 555, .height = 735, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 11, .left = 12360, .top = 1560, .width = 555, .height = 555, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},

    // The hypochlorite tank and its dosing line, yellow at the tank and olive on to the mixing tank.
    ShapeRow{.name = "ike", .index = 12, .left = 12840, .top = 420, .width = 375, .height = 555, .borderWidth = 2},
    ShapeRow{.name = "ike", .index = 13, .left = 12840, .top = 540, .width = 375, .height = 435, .fillStyle = 0, .fillColor = 0x0000FFFF, .borderStyle = 0, .borderWidth = 2},
    LineRow{.name = "kan", .index = 25, .x1 = 12780, .y1 = 840, .x2 = 12540, .y2 = 840, .borderColor = 0x0000FFFF, .borderWidth = 2},
    LineRow{.name = "kan", .index = 26, .x1 = 12540, .y1 = 840, .x2 = 12540, .y2 = 1080, .borderColor = 0x0000C0C0, .borderWidth = 2},
    LineRow{.name = "kan", .index = 27, .x1 = 12540, .y1 = 1080, .x2 = 12540, .y2 = 1320, .borderColor = 0x0000C0C0, .borderWidth = 2},
    LineRow{.name = "kan", .index = 28, .x1 = 12540, .y1 = 1380, .x2 = 12540, .y2 = 1620, .borderColor = 0x0000C0C0, .borderWidth = 2},

    // The discharge pipe, ending at the river photograph.
    LineRow{.name = "kan", .index = 29, .x1 = 12900, .y1 = 1560, .x2 = 14100, .y2 = 1560, .borderWidth = 2},
    LineRow{.name = "kan", .index = 30, .x1 = 12900, .y1 = 1740, .x2 = 14100, .y2 = 1740, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 28, .left = 12900, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 29, .left = 13140, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 30, .left = 13380, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 31, .left = 13620, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ShapeRow{.name = "od", .index = 32, .left = 13860, .top = 1560, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF8080, .borderStyle = 0, .borderWidth = 2},
    ImageRow{.name = "Image1", .left = 14100, .top = 420, .width = 2040, .height = 1830, .picture = PictureId::River, .stretch = true},
};
// clang-format on

} // namespace

// Returns every row of the water line as one read-only span over a static array, valid for the
// whole run. Line, shape, frame and image rows are mixed in one sequence and grouped by plant
// part. A row's place says nothing of its index: od 177 comes before od 0, and kan 109 to 112 sit
// among much lower numbers. Lookups must therefore go by name and index. In this table each name
// and index pair appears only once, and Image1 has no index. Truck parts follow their FrameRow:
// han 4 to 8 carry frame 1, and han 0 to 3 and 9 carry frame 0.
std::span<const Row> waterLineRows()
{
    // Frame offsets work like this: han 6, at left 180 and top 120 in frame 1, whose hanF sits at
    // (1020, 1320), lands at (1200, 1440) on the sheet. The first od block of the two inflows, the
    // rising main and the inlets to the primary settling, aeration, final settling and mixing
    // tanks starts blue (od 11, 177, 0, 16, 19, 22, 25). The return pipe od 181 to 184 and the
    // discharge od 28 to 32 start all light blue. Pipe blocks overlap their neighbours: od 11
    // spans 900 to 1215 and od 12 starts at 1200, which leaves 15 units shared.
    return kRows;
}

} // namespace tarnim
