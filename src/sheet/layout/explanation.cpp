// The explanation elements: the box that shows the text of the facility under the pointer,
// the hidden labels that hold those texts, the frame that blinks around the box and the
// mascot beside it. All of them start hidden.

#include "sheet/layout/layoutrow.h"

namespace tarnim {
namespace {

// clang-format off
constexpr Row kRows[] = {
    // The frame around the explanation box. Its fill is never drawn: the frame is its thick
    // yellow border alone, and that border is what blinks.
    ShapeRow{.name = "setumei2", .left = 1680, .top = 5940, .width = 4935, .height = 2355, .fillColor = 0x00FFFFFF, .borderColor = 0x0080FFFF, .borderWidth = 10, .visible = false},
    // The mascot. Only sui(0) is ever shown; sui(1) (mouth open) and sui(2) (mouth closed)
    // hold the two pictures that it takes in turn.
    ImageRow{.name = "sui", .index = 0, .left = 60, .top = 7680, .width = 1275, .height = 1155, .picture = PictureId::MascotClosed, .visible = false, .stretch = true},
    ImageRow{.name = "sui", .index = 1, .left = 1980, .top = 8340, .width = 615, .height = 555, .picture = PictureId::MascotOpen, .visible = false, .stretch = true},
    ImageRow{.name = "sui", .index = 2, .left = 2640, .top = 8580, .width = 495, .height = 435, .picture = PictureId::MascotClosed, .visible = false, .stretch = true},
    // The explanation box. Its caption is written on hover; its pale cyan is never painted.
    LabelRow{.name = "setumei", .left = 1740, .top = 6060, .width = 4755, .height = 2115, .font = LabelFont{.points = 14.25f}, .backStyle = 0, .backColor = 0x00FFFFC0, .borderStyle = 1, .visible = false},
    // The texts, setu(i) for the caption n(i). They are only read, never shown. They stand in
    // rows of fifteen, 240 twips apart, at the left edge of the sheet; the ten holders that
    // belong to no facility stay empty.
    LabelRow{.name = "setu", .index = 0, .caption = "[下水流入]：第1、第2沈砂池へ4市町村から約70,000m3／日流入します。", .left = 0, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 1, .caption = "[下水流入]：第1、第2沈砂池へ4市町村から約70,000m3／日流入します。", .left = 240, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 2, .caption = "［沈砂池］：家庭等から流入した下水は、まず沈砂池で大きなごみを取り除き、土砂を沈ませます。下水道管は自然流下を基本としているので、沈砂池は地下の深いところにあり、ここから汚水ポンプで分水槽へ送ります。", .left = 480, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 3, .caption = "［沈砂池］：家庭等から流入した下水は、まず沈砂池で大きなごみを取り除き、土砂を沈ませます。下水道管は自然流下を基本としているので、沈砂池は地下の深いところにあり、ここから汚水ポンプで分水槽へ送ります。", .left = 720, .top = 4020, .width = 255, .height = 225, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 4, .caption = "[し渣搬出]：大きなごみはスクリーンで除去して、一般廃棄物（可燃ごみ）として搬出します。", .left = 960, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 5, .caption = "[沈砂搬出]：重たい土砂類を沈めて一般廃棄物（埋立）として搬出します。", .left = 1200, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 6, .caption = "[汚水ポンプ]：流入水を処理するため分水槽へ送ります。（第1沈砂池5台、第2沈砂池3台）", .left = 1440, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 7, .caption = "[分水槽]：沈砂池から流入した汚水を1～4系水処理系へ分水します。", .left = 1680, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 8, .caption = "[最初沈殿池]：流入水をゆっくり流し、小さなごみを沈殿させた生汚泥（濃度約1.6%）を重力濃縮槽へ送ります。", .left = 1920, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 9, .left = 2160, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 10, .left = 2400, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 11, .left = 2640, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 12, .caption = "[エアレーションタンク]：活性汚泥を加えて、空気を吹き込み、長時間かき混ぜることで下水中の有機分を分解し、沈みやすくします。", .left = 2880, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 13, .caption = "[ブロワ]：エアレーションタンク内の微生物が下水中の有機物を分解するさせるための空気を送ります。", .left = 3120, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 14, .caption = "[最終沈殿池]：活性汚泥をゆっくりと底に沈めて、きれいな水だけを塩素混和池へ流します。沈んだ活性汚泥（濃度約0.4%）はエアレーションタンクに戻りますが（返送汚泥）、余剰分（余剰汚泥）は機械濃縮機へ送り処理します。", .left = 3360, .top = 4020, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 15, .caption = "[塩素滅菌設備]：次亜塩素酸ナトリウム（滅菌剤）を注入し、ミルナ川へ放流します。", .left = 0, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 16, .left = 240, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 17, .caption = "[重力濃縮槽]：汚泥（生汚泥）をゆっくり沈めて、量を減らします（濃度約2.8%）。", .left = 480, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 18, .caption = "[機械濃縮機]：余剰汚泥（活性汚泥）に凝集剤を添加し、遠心濃縮機の遠心力で濃縮し、量を減らします（濃度約5.6%）。", .left = 720, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 19, .caption = "[返送汚泥]：曝気槽内での汚泥濃度を維持するため活性汚泥をエアレーションタンクへ返送します。", .left = 960, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 20, .caption = "[余剰汚泥]：汚れを食べた微生物が増殖して発生する活性汚泥の内、余剰分を処理するため引抜きます。", .left = 1200, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 21, .left = 1440, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 22, .left = 1680, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 23, .caption = "[消化槽]：濃縮汚泥を30日間の嫌気性消化で汚泥量を減量化し、加温ボイラーの燃料となるメタンガスを発生させます。", .left = 1920, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 24, .left = 2160, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 25, .left = 2400, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 26, .left = 2640, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 27, .caption = "[加温ボイラー]：消化槽で発生したメタンガスを燃料として蒸気を発生し、消化槽内の加温や脱水ケーキの乾燥に使用します。", .left = 2880, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 28, .caption = "[汚泥脱水機]：消化汚泥（濃度約1.3%）に凝集剤を添加して脱水機（遠心、ベルトプレス、スクリュープレス）により水分濃度を約82%とさせ、汚泥乾燥機へ送ります。", .left = 3120, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 29, .caption = "[汚泥乾燥機]：加温ボイラーによる蒸気により、脱水汚泥から水分濃度約40％の乾燥汚泥を作ります。約3,500t/年", .left = 3360, .top = 4200, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 30, .left = 0, .top = 4380, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
    LabelRow{.name = "setu", .index = 31, .caption = "[乾燥汚泥搬出]：乾燥汚泥は堆肥舎へ運搬し、麦稈や牛糞と混合して農地還元します。", .left = 240, .top = 4380, .width = 255, .height = 195, .backColor = 0x00FFC0FF, .borderStyle = 1, .visible = false},
};
// clang-format on

} // namespace

// Hands the window the 37 explanation rows: the frame setumei2, the three sui pictures, the box
// setumei and the 32 holders setu(0) to setu(31). sheetLayout() lists this area last of the four.
// Row order here does not matter, because stackingOrder() places setumei2 first among the
// windowless elements, then sui(2) down to sui(0), and later setumei and setu(31) down to setu(0).
// The frame therefore lies above the mascot, and both lie above the box and the holders. The frame
// is 60 twips wider than the box on the left and 120 on each other side: 1680 against 1740, and
// 6615 against 6495 on the right.
std::span<const Row> explanationRows()
{
    // The array converts to a span of const rows whose length comes from the array itself, so rows
    // added to or removed from kRows need no change here. The view points into storage that lasts
    // for the whole program, and callers cannot change the rows through it. kRows sits in an
    // unnamed namespace, so this function is the only way to reach it. The holders follow one
    // pattern: setu(i) has left = 240 × (i mod 15) and top = 4020 + 180 × (i / 15). For setu(17),
    // 17 mod 15 = 2 gives left 480, and 17 / 15 = 1 gives top 4200, which matches its row.
    return kRows;
}

} // namespace tarnim
