#include "steppers.h"

#include "window/flowsheet.h"

namespace tarnim {

Steppers::Steppers(FlowSheet &sheet)
    : m_sheet(sheet)
{
}

} // namespace tarnim
