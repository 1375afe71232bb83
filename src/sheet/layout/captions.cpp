// The captions of the flow sheet, its title, the homepage label and the legend. None of them
// changes while the window is open. Every caption is transparent: it stands on whatever lies
// beneath its box, and the pink background colour the rows carry is never seen.

#include "sheet/layout/layoutrow.h"

namespace tarnim {
namespace {

// clang-format off
constexpr Row kRows[] = {
    // Facilities and flows. The underlined captions name a facility and explain it on hover.
    LabelRow{.name = "n", .index = 0, .caption = "下水流入ユルカ,ロクサ", .left = 0, .top = 2040, .width = 915, .height = 615, .font = LabelFont{.points = 9.75f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 1, .caption = "下水流入ユルカ,メルテ,カナビ", .left = 60, .top = 3120, .width = 855, .height = 675, .font = LabelFont{.points = 9.75f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 2, .caption = "第一沈砂池", .left = 2220, .top = 3000, .width = 1275, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 3, .caption = "第二沈砂池", .left = 2220, .top = 3420, .width = 1275, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 4, .caption = "し渣搬出", .left = 1680, .top = 300, .width = 975, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 5, .caption = "沈砂搬出", .left = 2820, .top = 300, .width = 975, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 6, .caption = "汚水ポンプ.", .left = 3600, .top = 2520, .width = 975, .height = 255, .font = LabelFont{.points = 9.75f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 7, .caption = "分水槽", .left = 5040, .top = 780, .width = 675, .height = 195, .font = LabelFont{.points = 9.75f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 8, .caption = "最初沈殿池", .left = 6360, .top = 1080, .width = 1275, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 9, .caption = "２系", .left = 5460, .top = 2160, .width = 195, .height = 435, .font = LabelFont{.points = 9.75f}, .backStyle = 0, .backColor = 0x00FFC0FF},
    LabelRow{.name = "n", .index = 10, .caption = "３系", .left = 5280, .top = 2160, .width = 195, .height = 435, .font = LabelFont{.points = 9.75f}, .backStyle = 0, .backColor = 0x00FFC0FF},
    LabelRow{.name = "n", .index = 11, .caption = "４系", .left = 5100, .top = 2160, .width = 195, .height = 435, .font = LabelFont{.points = 9.75f}, .backStyle = 0, .backColor = 0x00FFC0FF},
    LabelRow{.name = "n", .index = 12, .caption = "エアレーションタンク", .left = 8700, .top = 960, .width = 1275, .height = 375, .font = LabelFont{.points = 9, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 13, .caption = "ブロワ", .left = 7980, .top = 540, .width = 525, .height = 180, .font = LabelFont{.points = 9, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 14, .caption = "最終沈殿池", .left = 10560, .top = 1140, .width = 1275, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 15, .caption = "塩素滅菌設備", .left = 11340, .top = 540, .width = 1440, .height = 225, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 16, .caption = "混和池", .left = 12600, .top = 1140, .width = 720, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "n", .index = 17, .caption = "重力濃縮槽", .left = 3900, .top = 3240, .width = 1275, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 18, .caption = "機械濃縮機", .left = 8220, .top = 3480, .width = 1275, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 19, .caption = "返送汚泥", .left = 9480, .top = 2520, .width = 975, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 20, .caption = "余剰汚泥", .left = 10800, .top = 3000, .width = 1035, .height = 255, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 21, .caption = "放流", .left = 13620, .top = 1740, .width = 480, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "n", .index = 22, .caption = "凝集剤注入", .left = 8880, .top = 3060, .width = 1200, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "n", .index = 23, .caption = "一次消化槽", .left = 5640, .top = 5220, .width = 1200, .height = 225, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 24, .caption = "二次消化槽", .left = 8640, .top = 4980, .width = 1200, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "n", .index = 25, .caption = "脱硫棟", .left = 10860, .top = 4260, .width = 720, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99},
    LabelRow{.name = "n", .index = 26, .caption = "ガスタンク", .left = 12060, .top = 4200, .width = 1035, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "n", .index = 27, .caption = "加温ボイラー", .left = 13500, .top = 4380, .width = 1305, .height = 225, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 28, .caption = "汚泥脱水機", .left = 10260, .top = 7020, .width = 1200, .height = 225, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 29, .caption = "汚泥乾燥機", .left = 12240, .top = 6840, .width = 1200, .height = 225, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 30, .caption = "凝集剤注入", .left = 9960, .top = 6480, .width = 1200, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "n", .index = 31, .caption = "乾燥汚泥搬出", .left = 13380, .top = 7680, .width = 1440, .height = 225, .font = LabelFont{.points = 11.25f, .underline = true}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::FacilityPointer},
    LabelRow{.name = "n", .index = 32, .caption = "堆肥舎", .left = 15540, .top = 7380, .width = 720, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    // The pipe from the final settling tank into the distribution tank.
    LabelRow{.name = "n", .index = 41, .caption = "二沈より", .left = 5760, .top = 600, .width = 765, .height = 195, .font = LabelFont{.points = 9.75f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    // The title, centred over the sheet, and the homepage label in the top right corner.
    LabelRow{.name = "tai", .caption = "ミルナ川流域下水道浄化センターフローシート", .left = 5550, .top = 60, .width = 6165, .height = 315, .font = LabelFont{.points = 15.75f, .italic = true}, .foreColor = 0x00FF0000, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    LabelRow{.name = "hp", .caption = "homepage", .left = 16020, .top = 60, .width = 1125, .height = 240, .font = LabelFont{.points = 12, .italic = true, .underline = true}, .foreColor = 0x00FFFF00, .backStyle = 0, .autoSize = true, .mousePointer = 99, .mouseIcon = PictureId::HomepagePointer},
    // The legend box: an unfilled rectangle whose only style of its own is its thick border.
    ShapeRow{.name = "Shape1", .left = 12780, .top = 2280, .width = 4335, .height = 1815, .borderWidth = 3},
    // Legend, left column: each swatch followed by the caption to its right.
    ShapeRow{.name = "od", .index = 172, .left = 12960, .top = 2400, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00FF0000, .borderStyle = 0, .borderWidth = 2},
    LabelRow{.name = "n", .index = 33, .caption = "流入汚水、水処理系", .left = 13320, .top = 2400, .width = 2085, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    ShapeRow{.name = "od", .index = 173, .left = 12960, .top = 2820, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0, .borderWidth = 2},
    LabelRow{.name = "n", .index = 34, .caption = "生、活性汚泥", .left = 13320, .top = 2820, .width = 1365, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    ShapeRow{.name = "od", .index = 174, .left = 12960, .top = 3240, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00004080, .borderStyle = 0, .borderWidth = 2},
    LabelRow{.name = "n", .index = 35, .caption = "濃縮、消化、脱水汚泥", .left = 13320, .top = 3240, .width = 2250, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    ShapeRow{.name = "tinsa", .index = 4, .left = 12960, .top = 3660, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00404040, .borderStyle = 0},
    LabelRow{.name = "n", .index = 36, .caption = "乾燥汚泥", .left = 13320, .top = 3660, .width = 960, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    // Legend, right column. Its second row stands 60 twips higher than the left one.
    ShapeRow{.name = "od", .index = 175, .left = 15420, .top = 2400, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x00C0E0FF, .borderStyle = 0, .borderWidth = 2},
    LabelRow{.name = "n", .index = 37, .caption = "消化ガス", .left = 15840, .top = 2400, .width = 930, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    ShapeRow{.name = "od", .index = 176, .left = 15420, .top = 2760, .width = 255, .height = 195, .fillStyle = 0, .fillColor = 0x000000FF, .borderStyle = 0, .borderWidth = 2},
    LabelRow{.name = "n", .index = 38, .caption = "蒸気", .left = 15840, .top = 2760, .width = 480, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    ShapeRow{.name = "sisa", .index = 12, .left = 15780, .top = 3240, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x00C0C0C0, .borderStyle = 0},
    LabelRow{.name = "n", .index = 39, .caption = "し渣", .left = 16080, .top = 3240, .width = 420, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
    ShapeRow{.name = "tinsa", .index = 5, .left = 15780, .top = 3660, .width = 195, .height = 195, .shape = 2, .fillStyle = 0, .fillColor = 0x000040C0, .borderStyle = 0},
    LabelRow{.name = "n", .index = 40, .caption = "沈砂", .left = 16080, .top = 3660, .width = 480, .height = 225, .font = LabelFont{.points = 11.25f}, .backStyle = 0, .backColor = 0x00FFC0FF, .autoSize = true},
};
// clang-format on

} // namespace

// Hands out the table as a span over static storage, without copying, so the Row pointers that
// rowsByName collects while the sheet is built point at rows that outlive the build. A row is
// found by its name and index pair; the n captions are numbered by that index, not by their place
// here, so 33 to 40 sit with their legend swatches and 41 stands apart.
std::span<const Row> captionRows()
{
    // For a fixed box such as n 2, 第一沈砂池 at 1275 by 255 twips with no border, Label::relayout
    // wraps the caption to the box's pixel width. While the lines times the pitch exceed the box's
    // pixel height, it retries with the letters condensed, in steps of three from 97 percent as
    // far as 76. For an AutoSize row such as n 13, ブロワ, the 525 twips given only bound the
    // condensing, from 99 percent down to 75. The label then takes the caption's own one-line
    // width and height and keeps its left and top.
    return kRows;
}

} // namespace tarnim
