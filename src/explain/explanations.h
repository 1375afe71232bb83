#pragma once

#include <array>

namespace tarnim {

class FlowSheet;

/// The captions `n(i)` that name a facility of the plant: they carry the underline and the
/// question-mark pointer, and `setu(i)` holds their explanation. Every other caption ignores
/// the pointer.
inline constexpr std::array<int, 22> kFacilityIndices = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, // inflows, grit chambers, pump, distribution and primary tanks
    12, 13, 14, 15,            // aeration, blower, final settling, chlorination
    17, 18, 19, 20,            // thickeners, return and excess sludge
    23,                        // digester
    27, 28, 29,                // boiler, dewatering, dryer
    31,                        // carry-out of the dried sludge
};

/// Whether the caption `n(index)` names a facility (an exact match, no range test).
constexpr bool isFacility(int index)
{
    for (int facility : kFacilityIndices) {
        if (facility == index)
            return true;
    }
    return false;
}

/// The facility explanations: binds the `MouseMove` events of the captions `n` and of the
/// window, and the clocks of the blinking frame (`suiT2`) and the talking mascot (`suiT1`).
class Explanations {
public:
    explicit Explanations(FlowSheet &sheet);

private:
    /// `MouseMove` of `n`: a facility caption shows its text in the box and starts both clocks.
    void hover(int index);
    /// The window's `MouseMove`: hides the box, the frame and the mascot and stops both clocks.
    void leave();
    /// `Timer` of `suiT2`: shows the frame and turns its border on or off.
    void blinkFrame();
    /// `Timer` of `suiT1`: shows the mascot and gives it the other mouth.
    void talk();

    FlowSheet &m_sheet;
};

} // namespace tarnim
