// The stacking order of the window's drawn elements: the first entry lies on top. The clocks
// draw nothing and stand in their own table.
// NOTE: The order of the entries is important. It follows no simpler rule (neither lines above
// shapes nor small above large), so it is data: the window builds its elements in this order
// and draws the windowless ones from the last entry to the first. A range {"od", 184, 181}
// stands for its members one at a time, from the first index written to the last.

#include "sheet/layout/layoutrow.h"

namespace tarnim {
namespace {

// clang-format off
constexpr OrderEntry kOrder[] = {
    // The truck frames, each followed by its parts. Frames lie above every other element.
    {"hanF", 1}, {"han", 8}, {"han", 4}, {"han", 5}, {"han", 7}, {"han", 6},
    {"hanF", 0}, {"han", 9}, {"han", 3, 0},
    {"hanF", 2}, {"han", 14, 10},
    // The windowless elements, top first.
    {"setumei2"}, {"sui", 2, 0}, {"hp"}, {"tai"}, {"setumei"}, {"setu", 31, 0}, {"n", 41},
    {"kan", 111}, {"kan", 112}, {"kan", 109}, {"kan", 110}, {"od", 184, 181}, {"n", 40}, {"n", 39},
    {"tinsa", 5}, {"sisa", 12}, {"od", 172}, {"Shape1"}, {"n", 38, 33}, {"od", 176}, {"od", 175},
    {"tinsa", 4}, {"od", 174}, {"od", 173}, {"n", 32}, {"n", 31}, {"od", 170, 166},
    {"kan", 108, 105}, {"tinsa", 3}, {"tinsa", 2}, {"jin", 24}, {"jin", 23}, {"kan", 104, 101},
    {"ike", 58}, {"n", 30}, {"kan", 100, 98}, {"ike", 59}, {"kan", 96}, {"kan", 95}, {"kan", 97},
    {"kan", 94}, {"od", 165, 151}, {"n", 29}, {"od", 150, 148}, {"kan", 93}, {"kan", 92},
    {"ike", 57, 48}, {"n", 28}, {"kan", 90}, {"kan", 91}, {"kan", 87}, {"kan", 88},
    {"od", 146, 141}, {"n", 27}, {"ike", 47, 43}, {"ike", 40, 42}, {"po", 11, 8}, {"kan", 65},
    {"kan", 66}, {"od", 98}, {"kan", 86}, {"kan", 85}, {"od", 140, 106}, {"kan", 89},
    {"kan", 84, 81}, {"od", 105, 103}, {"ike", 39}, {"ike", 38}, {"kan", 54}, {"n", 26, 23},
    {"kan", 68}, {"kan", 67}, {"kan", 64}, {"kan", 63}, {"kan", 61}, {"kan", 62}, {"od", 102, 99},
    {"od", 97, 91}, {"kan", 80}, {"kan", 79}, {"od", 90, 88}, {"kan", 73}, {"kan", 74},
    {"od", 87, 85}, {"po", 6}, {"po", 7}, {"ike", 37}, {"kan", 75}, {"kan", 71}, {"od", 84},
    {"od", 83}, {"kan", 69}, {"kan", 70}, {"kan", 72}, {"od", 82, 78}, {"od", 76, 72},
    {"kan", 78, 76}, {"ike", 36, 31}, {"od", 71}, {"ike", 30}, {"kan", 60}, {"kan", 56},
    {"kan", 57}, {"kan", 59}, {"ike", 16}, {"ike", 29}, {"kan", 52}, {"kan", 53}, {"od", 70, 68},
    {"kan", 55}, {"od", 67, 62}, {"kan", 51, 49}, {"kan", 42}, {"od", 61, 58}, {"kan", 48},
    {"kan", 47}, {"kan", 45}, {"kan", 46}, {"kan", 44}, {"kan", 43}, {"od", 57, 49}, {"kan", 58},
    {"ike", 28, 26}, {"n", 22}, {"ike", 24}, {"n", 17}, {"ike", 22, 20}, {"kan", 41}, {"kan", 38},
    {"kan", 37}, {"kan", 40}, {"kan", 39}, {"od", 47, 44}, {"od", 42}, {"od", 40}, {"kan", 36},
    {"kan", 35}, {"kaku", 4, 0}, {"ike", 23}, {"ike", 19, 17}, {"po", 4}, {"po", 5}, {"ike", 14},
    {"kan", 34, 31}, {"Image1"}, {"kan", 30}, {"kan", 29}, {"n", 16}, {"kan", 28, 25}, {"ike", 12},
    {"kan", 17}, {"kan", 18}, {"kaki", 6}, {"od", 27, 25}, {"ike", 10}, {"kan", 19}, {"kan", 20},
    {"od", 24}, {"ike", 8}, {"od", 23}, {"od", 22}, {"ike", 7}, {"kan", 24, 21}, {"n", 14},
    {"kaki", 7}, {"kaki", 5}, {"kaki", 4}, {"bw", 10}, {"n", 13}, {"bw", 9, 0}, {"kan", 16, 13},
    {"kaki", 3, 0}, {"n", 11}, {"kan", 12, 10}, {"n", 8}, {"jin", 22, 12}, {"kan", 9, 6},
    {"ike", 4}, {"n", 5, 0}, {"p", 3}, {"p", 2}, {"p", 0}, {"p", 1}, {"od", 14}, {"kan", 4},
    {"kan", 5}, {"od", 10}, {"kan", 3, 0}, {"tinsa", 1}, {"po", 2}, {"po", 3}, {"po", 0}, {"po", 1},
    {"tinsa", 0}, {"tisa", 7, 1}, {"sisa", 3, 1}, {"tisa", 0}, {"tin", 0}, {"tin", 2}, {"jin", 9},
    {"jin", 8}, {"jin", 11}, {"jin", 10}, {"jin", 7, 2}, {"sisa", 0}, {"jin", 1}, {"jin", 0},
    {"tin", 1}, {"tisa", 8}, {"tisa", 9}, {"sisa", 11, 4}, {"od", 0}, {"od", 9, 1}, {"od", 13, 11},
    {"n", 6}, {"n", 7}, {"od", 16}, {"ike", 0}, {"ike", 1}, {"od", 17, 21}, {"ike", 5}, {"ike", 3},
    {"ike", 2}, {"n", 10}, {"n", 9}, {"ike", 6}, {"n", 12}, {"ike", 11}, {"ike", 9}, {"ike", 13},
    {"n", 15}, {"od", 28, 32}, {"ike", 15}, {"od", 33, 39}, {"od", 43}, {"od", 41}, {"n", 19},
    {"n", 20}, {"od", 48}, {"n", 21}, {"n", 18}, {"ike", 25}, {"od", 77}, {"od", 147},
    {"od", 180, 177},
};
// clang-format on

} // namespace

std::span<const OrderEntry> stackingOrder()
{
    return kOrder;
}

std::vector<OrderPlace> expandOrder(std::span<const OrderEntry> order)
{
    std::vector<OrderPlace> places;
    for (const OrderEntry &entry : order) {
        if (entry.last == kNoIndex) {
            places.push_back({ entry.name, entry.index });
            continue;
        }
        const int step = entry.last >= entry.index ? 1 : -1;
        for (int i = entry.index;; i += step) {
            places.push_back({ entry.name, i });
            if (i == entry.last)
                break;
        }
    }
    return places;
}

Layout sheetLayout()
{
    return { clockRows(), { waterLineRows(), sludgeLineRows(), captionRows(), explanationRows() }, stackingOrder() };
}

} // namespace tarnim
