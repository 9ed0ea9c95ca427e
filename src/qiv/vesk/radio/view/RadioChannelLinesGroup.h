#pragma once

#include "tk/containers/HGroup.h"

#include <cstdint>
#include <vector>

namespace tk {
class SolidColorStroke;
}

namespace qiv::vesk::radio::view {

// The dial under a channel's name: LINES upright lines side by side, every
// fifth one long, all drawn with one solid stroke in `linecolor`
// (bindable: a change announces "propertyChange" and recolours them).
class RadioChannelLinesGroup : public tk::HGroup {
    RT_OBJECT
public:
    static constexpr int LINES = 15;
    static constexpr std::uint32_t LINE_COLOR = 0x91713E;
    static constexpr double LONG_LINE = 24;
    static constexpr double SHORT_LINE = 14;

    RadioChannelLinesGroup();
    ~RadioChannelLinesGroup() override;

    std::uint32_t linecolor() const { return m_linecolor; }
    void setLinecolor(std::uint32_t color);
    const std::shared_ptr<tk::SolidColorStroke>& stroke() const { return m_stroke; }

private:
    std::uint32_t m_linecolor = LINE_COLOR;
    std::shared_ptr<tk::SolidColorStroke> m_stroke;
};

} // namespace qiv::vesk::radio::view
