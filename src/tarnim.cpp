/*
 * The sheet is declared first, so it exists before the parts that bind its handlers.
 */
#include "tarnim.h"

namespace tarnim {

Tarnim::Tarnim(TimerService &timers, PictureStore &pictures, UrlOpener &opener)
    : m_sheet(timers, pictures)
    , m_animation(m_sheet)
    , m_explanations(m_sheet)
    , m_homepage(m_sheet, opener)
{
}

} // namespace tarnim
