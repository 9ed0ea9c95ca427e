#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Line;
}

namespace os::ui::control {

// One command of an ItemMenuList: its `label` as text, then a separator
// line, left to right, over the list's full height; no background of its own.
class ItemMenuListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    ItemMenuListItemRenderer();
    ~ItemMenuListItemRenderer() override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::Line> m_separator;
};

} // namespace os::ui::control
