#include "sheet/flowsheet.h"

#include "sheet/layout/layoutrow.h"
#include "clock/timerservice.h"

#include <QtGlobal>

#include <cstdio>
#include <map>
#include <string>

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

/// Every drawn row and clock of the table, by name and index.
std::map<RowKey, const Row *> rowsByName(const Layout &layout)
{
    std::map<RowKey, const Row *> rows;
    for (auto area : layout.areas) {
        for (const Row &row : area) {
            std::visit([&](const auto &r) {
                int index = kNoIndex;
                if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, TimerRow>)
                    index = r.index;
                rows[{ r.name, index }] = &row;
            },
                row);
        }
    }
    return rows;
}

Font toFont(const LabelFont &font)
{
    Font result;
    result.points = font.points;
    result.italic = font.italic;
    result.underline = font.underline;
    result.face = QString::fromUtf8(font.face);
    result.weight = font.weight;
    result.charset = font.charset;
    return result;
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
    std::map<QString, ElementArray<Shape> *> shapeArrays = {
        { "han", &han }, { "od", &od }, { "tinsa", &tinsa }, { "sisa", &sisa }, { "ike", &ike },
        { "po", &po }, { "kaku", &kaku }, { "kaki", &kaki }, { "bw", &bw }, { "tin", &tin },
    };
    std::map<QString, Single<Shape> *> shapes = { { "setumei2", &setumei2 }, { "Shape1", &Shape1 } };
    std::map<QString, ElementArray<Line> *> lineArrays = {
        { "kan", &kan }, { "jin", &jin }, { "p", &p }, { "tisa", &tisa },
    };
    std::map<QString, ElementArray<Label> *> labelArrays = { { "setu", &setu }, { "n", &n } };
    std::map<QString, Single<Label> *> labels = { { "hp", &hp }, { "tai", &tai }, { "setumei", &setumei } };
    std::map<QString, ElementArray<Image> *> imageArrays = { { "sui", &sui } };
    std::map<QString, Single<Image> *> images = { { "Image1", &Image1 } };
    std::map<QString, Single<Timer> *> timers = {
        { "suiT2", &suiT2 }, { "suiT1", &suiT1 }, { "hanT4", &hanT4 }, { "hanT3", &hanT3 },
        { "odT20", &odT20 }, { "odT19", &odT19 }, { "odT18", &odT18 }, { "daT", &daT },
        { "odT17", &odT17 }, { "odT16", &odT16 }, { "odT15", &odT15 }, { "odT14", &odT14 },
        { "odT13", &odT13 }, { "odT12", &odT12 }, { "poT4", &poT4 }, { "gyoT", &gyoT },
        { "skakuT3", &skakuT3 }, { "skakuT2", &skakuT2 }, { "nouT", &nouT }, { "odT11", &odT11 },
        { "odT10", &odT10 }, { "odT9", &odT9 }, { "odT8", &odT8 }, { "skakuT", &skakuT },
        { "odT7", &odT7 }, { "poT3", &poT3 }, { "kakuT", &kakuT }, { "jiaT", &jiaT },
        { "bwT2", &bwT2 }, { "bwT", &bwT }, { "hanT2", &hanT2 }, { "odT6", &odT6 },
        { "odT5", &odT5 }, { "odT4", &odT4 }, { "odT3", &odT3 }, { "poT2", &poT2 },
        { "poT1", &poT1 }, { "odT2", &odT2 }, { "odT1", &odT1 }, { "hanT1", &hanT1 },
    };

    const std::map<RowKey, const Row *> rows = rowsByName(layout);
    auto place = [&](const char *name, int index) {
        const auto found = rows.find({ name, index });
        if (found == rows.end())
            return; // An area of the sheet that is not in the table; the table test names it.
        const QString qname = QString::fromLatin1(name);
        std::visit([&](const auto &row) {
            using R = std::decay_t<decltype(row)>;
            if constexpr (std::is_same_v<R, ShapeRow>) {
                Frame *frame = row.frame == kNoIndex ? nullptr : &hanF(row.frame);
                auto shape = std::make_unique<Shape>(*this, qname, index, frame);
                shape->m_left = row.left;
                shape->m_top = row.top;
                shape->m_width = row.width;
                shape->m_height = row.height;
                shape->m_shape = row.shape.value_or(shape->m_shape);
                shape->m_fillStyle = row.fillStyle.value_or(shape->m_fillStyle);
                shape->m_fillColor = row.fillColor.value_or(shape->m_fillColor);
                shape->m_borderStyle = row.borderStyle.value_or(shape->m_borderStyle);
                shape->m_borderColor = row.borderColor.value_or(shape->m_borderColor);
                shape->m_borderWidth = row.borderWidth.value_or(shape->m_borderWidth);
                shape->m_backColor = row.backColor.value_or(shape->m_backColor);
                shape->m_visible = row.visible.value_or(shape->m_visible);
                if (index == kNoIndex)
                    shapes.at(qname)->set(shape.get());
                else
                    shapeArrays.at(qname)->insert(index, shape.get());
                if (frame)
                    frame->m_children.push_back(shape.get());
                else
                    m_windowless.push_back(shape.get());
                m_elements.push_back(std::move(shape));
            } else if constexpr (std::is_same_v<R, LineRow>) {
                auto line = std::make_unique<Line>(*this, qname, index);
                line->m_x1 = row.x1;
                line->m_y1 = row.y1;
                line->m_x2 = row.x2;
                line->m_y2 = row.y2;
                line->m_borderColor = row.borderColor.value_or(line->m_borderColor);
                line->m_borderWidth = row.borderWidth.value_or(line->m_borderWidth);
                line->m_visible = row.visible.value_or(line->m_visible);
                lineArrays.at(qname)->insert(index, line.get());
                m_windowless.push_back(line.get());
                m_elements.push_back(std::move(line));
            } else if constexpr (std::is_same_v<R, LabelRow>) {
                auto label = std::make_unique<Label>(*this, qname, index);
                label->m_caption = row.caption ? QString::fromUtf8(row.caption) : QString();
                label->m_left = row.left;
                label->m_top = row.top;
                label->m_width = row.width;
                label->m_laidOutWidth = row.width;
                label->m_height = row.height;
                if (row.font)
                    label->m_font = toFont(*row.font);
                label->m_foreColor = row.foreColor.value_or(label->m_foreColor);
                label->m_backStyle = row.backStyle.value_or(label->m_backStyle);
                label->m_backColor = row.backColor.value_or(label->m_backColor);
                label->m_borderStyle = row.borderStyle.value_or(label->m_borderStyle);
                label->m_autoSize = row.autoSize.value_or(label->m_autoSize);
                label->m_visible = row.visible.value_or(label->m_visible);
                label->m_mousePointer = row.mousePointer.value_or(label->m_mousePointer);
                label->m_mouseIcon = m_pictures.get(row.mouseIcon);
                label->relayout();
                if (index == kNoIndex)
                    labels.at(qname)->set(label.get());
                else
                    labelArrays.at(qname)->insert(index, label.get());
                m_windowless.push_back(label.get());
                m_elements.push_back(std::move(label));
            } else if constexpr (std::is_same_v<R, ImageRow>) {
                auto image = std::make_unique<Image>(*this, qname, index);
                image->m_left = row.left;
                image->m_top = row.top;
                image->m_width = row.width;
                image->m_height = row.height;
                // NOTE: The mascot's shown image gets an object of its own, so at start it never
                // shares the open mouth's object (nor the closed one's, which is allowed either way).
                image->m_picture = qname == QLatin1String("sui") && index == 0 ? m_pictures.fresh(row.picture)
                                                                                : m_pictures.get(row.picture);
                image->m_visible = row.visible.value_or(image->m_visible);
                image->m_stretch = row.stretch.value_or(image->m_stretch);
                if (index == kNoIndex)
                    images.at(qname)->set(image.get());
                else
                    imageArrays.at(qname)->insert(index, image.get());
                m_windowless.push_back(image.get());
                m_elements.push_back(std::move(image));
            } else if constexpr (std::is_same_v<R, FrameRow>) {
                auto frame = std::make_unique<Frame>(*this, qname, index);
                frame->m_left = row.left;
                frame->m_top = row.top;
                frame->m_width = row.width;
                frame->m_height = row.height;
                frame->m_backColor = row.backColor.value_or(frame->m_backColor);
                frame->m_borderStyle = row.borderStyle.value_or(frame->m_borderStyle);
                hanF.insert(index, frame.get());
                m_frames.push_back(frame.get());
                m_elements.push_back(std::move(frame));
            } else {
                auto timer = std::make_unique<Timer>(*this, qname);
                timer->m_interval = row.interval;
                timer->m_enabled = row.enabled.value_or(true);
                timer->m_row = int(m_timers.size());
                timers.at(qname)->set(timer.get());
                m_timers.push_back(timer.get());
                m_elements.push_back(std::move(timer));
            }
        },
            *found->second);
    };

    for (const OrderEntry &entry : layout.order) {
        if (entry.last == kNoIndex) {
            place(entry.name, entry.index);
            continue;
        }
        const int step = entry.last >= entry.index ? 1 : -1;
        for (int i = entry.index;; i += step) {
            place(entry.name, i);
            if (i == entry.last)
                break;
        }
    }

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
