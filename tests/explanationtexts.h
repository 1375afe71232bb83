#pragma once

// The explanation of each facility, as `setu(i)` holds it for the caption `n(i)`: the program's
// own texts, written down once here for every suite that checks them.

#include <array>

namespace tarnim::test {

struct Explanation {
    int index;            ///< Of the caption `n` and its text holder `setu`.
    const char *facility; ///< What the caption names, for the rows of a test.
    const char *text;     ///< UTF-8, exactly as shown.
};

// clang-format off
inline constexpr std::array<Explanation, 22> kExplanations = {{
    { 0, "sewage inflow, first inflow pipe", "[下水流入]：第1、第2沈砂池へ4市町村から約70,000m3／日流入します。" },
    { 1, "sewage inflow, second inflow pipe", "[下水流入]：第1、第2沈砂池へ4市町村から約70,000m3／日流入します。" },
    { 2, "first grit chamber", "［沈砂池］：家庭等から流入した下水は、まず沈砂池で大きなごみを取り除き、土砂を沈ませます。下水道管は自然流下を基本としているので、沈砂池は地下の深いところにあり、ここから汚水ポンプで分水槽へ送ります。" },
    { 3, "second grit chamber", "［沈砂池］：家庭等から流入した下水は、まず沈砂池で大きなごみを取り除き、土砂を沈ませます。下水道管は自然流下を基本としているので、沈砂池は地下の深いところにあり、ここから汚水ポンプで分水槽へ送ります。" },
    { 4, "carry-out of screenings", "[し渣搬出]：大きなごみはスクリーンで除去して、一般廃棄物（可燃ごみ）として搬出します。" },
    { 5, "carry-out of grit", "[沈砂搬出]：重たい土砂類を沈めて一般廃棄物（埋立）として搬出します。" },
    { 6, "sewage pump", "[汚水ポンプ]：流入水を処理するため分水槽へ送ります。（第1沈砂池5台、第2沈砂池3台）" },
    { 7, "distribution tank", "[分水槽]：沈砂池から流入した汚水を1～4系水処理系へ分水します。" },
    { 8, "primary settling tank", "[最初沈殿池]：流入水をゆっくり流し、小さなごみを沈殿させた生汚泥（濃度約1.6%）を重力濃縮槽へ送ります。" },
    { 12, "aeration tank", "[エアレーションタンク]：活性汚泥を加えて、空気を吹き込み、長時間かき混ぜることで下水中の有機分を分解し、沈みやすくします。" },
    { 13, "blower", "[ブロワ]：エアレーションタンク内の微生物が下水中の有機物を分解するさせるための空気を送ります。" },
    { 14, "final settling tank", "[最終沈殿池]：活性汚泥をゆっくりと底に沈めて、きれいな水だけを塩素混和池へ流します。沈んだ活性汚泥（濃度約0.4%）はエアレーションタンクに戻りますが（返送汚泥）、余剰分（余剰汚泥）は機械濃縮機へ送り処理します。" },
    { 15, "chlorine disinfection", "[塩素滅菌設備]：次亜塩素酸ナトリウム（滅菌剤）を注入し、ミルナ川へ放流します。" },
    { 17, "gravity thickener", "[重力濃縮槽]：汚泥（生汚泥）をゆっくり沈めて、量を減らします（濃度約2.8%）。" },
    { 18, "mechanical thickener", "[機械濃縮機]：余剰汚泥（活性汚泥）に凝集剤を添加し、遠心濃縮機の遠心力で濃縮し、量を減らします（濃度約5.6%）。" },
    { 19, "return sludge", "[返送汚泥]：曝気槽内での汚泥濃度を維持するため活性汚泥をエアレーションタンクへ返送します。" },
    { 20, "excess sludge", "[余剰汚泥]：汚れを食べた微生物が増殖して発生する活性汚泥の内、余剰分を処理するため引抜きます。" },
    { 23, "primary digester", "[消化槽]：濃縮汚泥を30日間の嫌気性消化で汚泥量を減量化し、加温ボイラーの燃料となるメタンガスを発生させます。" },
    { 27, "heating boiler", "[加温ボイラー]：消化槽で発生したメタンガスを燃料として蒸気を発生し、消化槽内の加温や脱水ケーキの乾燥に使用します。" },
    { 28, "sludge dewatering machine", "[汚泥脱水機]：消化汚泥（濃度約1.3%）に凝集剤を添加して脱水機（遠心、ベルトプレス、スクリュープレス）により水分濃度を約82%とさせ、汚泥乾燥機へ送ります。" },
    { 29, "sludge dryer", "[汚泥乾燥機]：加温ボイラーによる蒸気により、脱水汚泥から水分濃度約40％の乾燥汚泥を作ります。約3,500t/年" },
    { 31, "carry-out of dried sludge", "[乾燥汚泥搬出]：乾燥汚泥は堆肥舎へ運搬し、麦稈や牛糞と混合して農地還元します。" },
}};
// clang-format on

/// The explanation held for the caption `n(index)`; nullptr where the caption names no facility.
constexpr const char *explanationOf(int index)
{
    for (const Explanation &explanation : kExplanations) {
        if (explanation.index == index)
            return explanation.text;
    }
    return nullptr;
}

} // namespace tarnim::test
