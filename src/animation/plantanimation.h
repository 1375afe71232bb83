#pragma once

#include "animation/movers.h"
#include "animation/steppers.h"

namespace tarnim {

/// Everything that animates the plant: binds the handlers of the 38 animation clocks.
class PlantAnimation {
public:
    explicit PlantAnimation(FlowSheet &sheet);

    Steppers &steppers() { return m_steppers; }
    Movers &movers() { return m_movers; }

private:
    Steppers m_steppers;
    Movers m_movers;
};

} // namespace tarnim
