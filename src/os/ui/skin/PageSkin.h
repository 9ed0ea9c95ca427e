#pragma once

#include "os/ui/skin/ViewSkin.h"

namespace os::ui::skin {

// The plain look of `Page`: the view skin with the list area on the left
// of the content area and the side area on its right, in one row between
// the head and the foot. Both are skinnable containers ("listGroup",
// "sideGroup") that show the page's list and side content with its layouts
// and skin classes; an area without content takes no room, and in
// "minimized" neither shows. The states are the view skin's.
class PageSkin : public ViewSkin {
    RT_OBJECT
public:
    PageSkin();
    ~PageSkin() override;

protected:
    void createChildren() override;
    tk::UIComponentPtr createContentArea(const tk::GroupPtr& containerGroup) override;
    void commitProperties() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void showAreas();

    tk::GroupPtr m_row;
    std::shared_ptr<tk::SkinnableContainer> m_listGroup;
    std::shared_ptr<tk::SkinnableContainer> m_sideGroup;
    bool m_minimized = false;
};

} // namespace os::ui::skin
