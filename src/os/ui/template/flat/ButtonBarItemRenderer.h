#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class MouseEvent;
class Rect;
class SolidColor;
} // namespace tk

namespace os::ui::template_::flat {

// A segment of the flat segmented bar, filling its cell: a solid
// `background` and the item's label over it. "normal": the segment's own
// fill (white) and blue text; "selected": a blue fill and white text. A
// click raises "itemClick" with the item on the bar.
class ButtonBarItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static constexpr std::uint32_t NORMAL_FILL = 0xFFFFFF;
    static constexpr std::uint32_t BLUE = 0x007AFF;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    ButtonBarItemRenderer();
    ~ButtonBarItemRenderer() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& backgroundFill() const { return m_fill; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void show(bool selected);
    void clickHandler(const std::shared_ptr<tk::MouseEvent>& event);

    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_fill;
};

} // namespace os::ui::template_::flat
