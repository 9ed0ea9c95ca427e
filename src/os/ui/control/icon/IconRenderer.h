#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Label;
class Rect;
} // namespace tk

namespace os::ui::control {
class Icon;
}

namespace os::ui::control::icon {

// A list row of an icon and a caption: the item's `icon` (anything an
// Icon's `source` takes) on the left, its `label` beside it, and a thin
// separator along the bottom.
class IconRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static constexpr double PADDING = 10;
    static constexpr double GAP = 8;
    static constexpr double ICON_SIZE = 24;

    IconRenderer();
    ~IconRenderer() override;

    const std::shared_ptr<Icon>& icon() const { return m_icon; }
    const std::shared_ptr<tk::Label>& labelText() const { return m_label; }

protected:
    void createChildren() override;
    void dataChanged() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<Icon> m_icon;
    std::shared_ptr<tk::Label> m_label;
    std::shared_ptr<tk::Rect> m_separator;
};

} // namespace os::ui::control::icon
