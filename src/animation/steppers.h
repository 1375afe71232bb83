#pragma once

namespace tarnim {

class FlowSheet;

/// The clocks that step a highlight along runs of elements: pipes, pumps, machines, the mixer
/// shaft, the bubbles and the turning rake. Binds their `Timer` events on construction.
class Steppers {
public:
    explicit Steppers(FlowSheet &sheet);

private:
    FlowSheet &m_sheet;
};

} // namespace tarnim
