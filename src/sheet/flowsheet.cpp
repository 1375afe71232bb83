#include "sheet/flowsheet.h"

#include "clock/timerservice.h"
#include "sheet/layout/layoutrow.h"

#include <QtGlobal>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace tarnim {

void failMissingElement(const QString &name, int index)
{
    // NOTE: Every name and index a handler uses exists; reaching here is a programming error,
    // reported in every build rather than read out of bounds.
    if (index < 0)
        qFatal("tarnim: no element %s in the layout", qPrintable(name));
    qFatal("tarnim: no element %s(%d) in the layout", qPrintable(name), index);
}

namespace {

using RowKey = std::pair<std::string, int>;

/// Every drawn row of the table, by name and index.
std::map<RowKey, const Row *> rowsByName(const Layout &layout)
{
    std::map<RowKey, const Row *> rows;
    for (auto area : layout.areas) {
        for (const Row &row : area)
            std::visit([&](const auto &r) { rows[{ r.name, r.index }] = &row; }, row);
    }
    return rows;
}

} // namespace

FlowSheet::FlowSheet(TimerService &timers, PictureStore &pictures)
    : FlowSheet(timers, pictures, sheetLayout())
{
}

FlowSheet::FlowSheet(TimerService &timers, PictureStore &pictures, const Layout &layout)
    : m_timerService(timers)
    , m_pictures(pictures)
{
    // Every clock answers to its name, also where a smaller table leaves it out.
    for (const TimerRow &row : clockRows())
        (this->*row.clock).setName(QString::fromLatin1(row.name));
    build(layout);
}

FlowSheet::~FlowSheet()
{
    // No tick may reach a handler once the window is gone.
    for (Timer *timer : m_timers) {
        if (timer->enabled())
            m_timerService.stop(*timer);
    }
}

void FlowSheet::build(const Layout &layout)
{
    for (const TimerRow &row : layout.clocks)
        addClock(row);

    const std::map<RowKey, const Row *> rows = rowsByName(layout);
    for (const OrderPlace &place : expandOrder(layout.order)) {
        const auto found = rows.find({ place.name, place.index });
        if (found == rows.end())
            continue; // An area of the sheet that is not in the table; the table test names it.
        std::visit([&](const auto &row) { add(row); }, *found->second);
    }
    arrangePaintOrder();
}

template<typename T, typename R, typename... Args>
T &FlowSheet::make(const R &row, Args &&...args)
{
    auto element = std::make_unique<T>(*this, row, std::forward<Args>(args)...);
    T &made = *element;
    m_elements.push_back(std::move(element));
    m_names.place(row.name, row.index, made);
    return made;
}

void FlowSheet::add(const ShapeRow &row)
{
    Frame *frame = row.frame == kNoIndex ? nullptr : &hanF(row.frame);
    Shape &shape = make<Shape>(row, frame);
    if (frame)
        frame->adopt(shape);
    else
        m_windowless.push_back(&shape);
}

void FlowSheet::add(const LineRow &row)
{
    m_windowless.push_back(&make<Line>(row));
}

void FlowSheet::add(const LabelRow &row)
{
    m_windowless.push_back(&make<Label>(row, m_pictures.get(row.mouseIcon)));
}

void FlowSheet::add(const ImageRow &row)
{
    // NOTE: The mascot's shown image gets an object of its own, so at start it never shares the
    // open mouth's object (nor the closed one's, which is allowed either way).
    const bool ownObject = row.name == std::string_view("sui") && row.index == 0;
    m_windowless.push_back(&make<Image>(row, ownObject ? m_pictures.fresh(row.picture) : m_pictures.get(row.picture)));
}

void FlowSheet::add(const FrameRow &row)
{
    m_frames.push_back(&make<Frame>(row));
}

void FlowSheet::addClock(const TimerRow &row)
{
    auto clock = std::make_unique<Timer>(*this, row, int(m_timers.size()));
    Timer &timer = *clock;
    m_elements.push_back(std::move(clock));
    (this->*row.clock).set(&timer);
    m_timers.push_back(&timer);
}

void FlowSheet::arrangePaintOrder()
{
    std::vector<Element *> drawn(m_windowless.rbegin(), m_windowless.rend());
    drawn.insert(drawn.end(), m_frames.begin(), m_frames.end());
    for (Element *element : drawn) {
        element->m_paintSlot = int(m_paintOrder.size());
        m_paintOrder.push_back(element);
        m_paintBoxes.push_back(element->pixelBox());
    }
    m_boxStale.assign(m_paintOrder.size(), false);
}

const std::vector<QRect> &FlowSheet::paintBoxes() const
{
    for (std::size_t slot = 0; slot < m_boxStale.size(); ++slot) {
        if (m_boxStale[slot]) {
            m_paintBoxes[slot] = m_paintOrder[slot]->pixelBox();
            m_boxStale[slot] = false;
        }
    }
    return m_paintBoxes;
}

Element *FlowSheet::find(const QString &name, int index) const
{
    for (const auto &element : m_elements) {
        if (element->name() == name && element->index() == index)
            return element.get();
    }
    return nullptr;
}

void FlowSheet::startTimers()
{
    for (Timer *timer : m_timers) {
        if (timer->enabled())
            m_timerService.start(*timer);
    }
}

void FlowSheet::runHandler(const std::function<void()> &handler)
{
    ++m_handlerDepth;
    handler();
    --m_handlerDepth;
    if (m_handlerDepth == 0)
        flushDamage();
}

void FlowSheet::addDamage(const QRect &area)
{
    m_damage.add(area);
}

Damage FlowSheet::takeDamage()
{
    Damage damage;
    std::swap(damage, m_damage);
    return damage;
}

void FlowSheet::flushDamage()
{
    if (m_damage.isEmpty())
        return;
    // Swapped rather than moved, so that both lists keep their room from frame to frame.
    std::swap(m_flushing, m_damage);
    m_damage.clear();
    if (m_repaint)
        m_repaint(m_flushing);
}

} // namespace tarnim
