/*
 * Builds the steppers and movers on one sheet, each binding its clocks' handlers.
 */
#include "animation/plantanimation.h"

namespace tarnim {

PlantAnimation::PlantAnimation(FlowSheet &sheet)
    : m_steppers(sheet)
    , m_movers(sheet)
{
}

} // namespace tarnim
