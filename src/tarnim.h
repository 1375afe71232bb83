#pragma once

#include "animation/plantanimation.h"
#include "explain/explanations.h"
#include "sheet/flowsheet.h"
#include "window/homepagelink.h"
#include "window/urlopener.h"

namespace tarnim {

/// The whole program without its window: the sheet built from the layout, with every handler
/// bound. The program backs it with real clocks and the desktop; tests with virtual ones.
class Tarnim {
public:
    Tarnim(TimerService &timers, PictureStore &pictures, UrlOpener &opener);

    FlowSheet &sheet() { return m_sheet; }
    PlantAnimation &animation() { return m_animation; }
    Explanations &explanations() { return m_explanations; }

private:
    FlowSheet m_sheet;
    PlantAnimation m_animation;
    Explanations m_explanations;
    HomepageLink m_homepage;
};

} // namespace tarnim
