#pragma once

#include <cstdint>
#include <limits>

namespace tarnim {

/// A tick counter that counts up forever without overflowing. It holds k after k ticks and wraps
/// to 0 only on reaching the largest multiple of its run length that fits in 32 bits, so
/// `counter mod runLength` runs through the same sequence across the wrap.
class StepCounter {
public:
    explicit constexpr StepCounter(std::int32_t runLength)
        : m_wrap(std::numeric_limits<std::int32_t>::max() / runLength * runLength)
    {
    }

    constexpr std::int32_t value() const { return m_value; }
    /// Counts one tick.
    constexpr void advance()
    {
        // NOTE: Compare before adding: value + 1 never exceeds the wrap, which fits in 32 bits.
        m_value = (m_value + 1 == m_wrap) ? 0 : m_value + 1;
    }
    /// The value at which the counter goes back to 0.
    constexpr std::int32_t wrap() const { return m_wrap; }
    /// Puts the counter at `value` (tests start it just below the wrap).
    constexpr void setValue(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_wrap;
    std::int32_t m_value = 0;
};

} // namespace tarnim
