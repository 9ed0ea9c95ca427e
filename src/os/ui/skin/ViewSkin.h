#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class SkinnableContainer;
}

namespace os::ui::mvc::view {
class ActionBar;
}

namespace os::ui::skin {

// The plain look of `View`: a main group of the action bar, the head, the
// content area (`containerGroup`, holding the toolkit's `contentGroup`) and
// the foot, one above the other; the home and layer groups behind it and the
// cover and editor groups over it, each filling the view. The head and foot
// groups are skinnable containers that show the view's head and foot
// content with its layouts and skins; the home, layer and cover groups show
// its home, layer and cover content. In the state "minimized" only the bar
// shows. States "normal", "disabled" (at half opacity), "configure",
// "build", "minimized", "content", "view" and "page".
class ViewSkin : public tk::Skin {
    RT_OBJECT
public:
    ViewSkin();
    ~ViewSkin() override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<mvc::view::ActionBar> m_actionBar;
    tk::GroupPtr m_mainGroup;
    tk::GroupPtr m_containerGroup;
    tk::GroupPtr m_contentGroup;
    std::shared_ptr<tk::SkinnableContainer> m_headGroup;
    std::shared_ptr<tk::SkinnableContainer> m_footGroup;
    tk::GroupPtr m_homeGroup;
    tk::GroupPtr m_layerGroup;
    tk::GroupPtr m_coverGroup;
    tk::GroupPtr m_editorGroup;
};

} // namespace os::ui::skin
