/*
 * Builds a ruler-like row of lines that share one stroke object, so a single colour change on it
 * reaches them all.
 */
#include "qiv/vesk/radio/view/RadioChannelLinesGroup.h"

#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Line.h"

namespace qiv::vesk::radio::view {

RadioChannelLinesGroup::RadioChannelLinesGroup() : m_stroke(rt::make<tk::SolidColorStroke>(LINE_COLOR, 2))
{
    setGap(6);
    setVerticalAlign(QStringLiteral("bottom"));
    for (int i = 0; i < LINES; ++i) {
        auto line = rt::make<tk::Line>();
        // Indices 0, 5 and 10 are long and the other twelve short; bottom alignment stands them on
        // one base.
        line->setYTo(i % 5 == 0 ? LONG_LINE : SHORT_LINE);
        line->setStroke(m_stroke);
        addElement(line);
    }
}

RadioChannelLinesGroup::~RadioChannelLinesGroup() = default;

void RadioChannelLinesGroup::setLinecolor(std::uint32_t color)
{
    if (assign(m_linecolor, color, QStringLiteral("linecolor")))
        m_stroke->setColor(color);
}

} // namespace qiv::vesk::radio::view
