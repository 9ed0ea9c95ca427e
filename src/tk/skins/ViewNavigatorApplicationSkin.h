#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class ViewNavigator;

// The standard look of ViewNavigatorApplication: the "navigator" part,
// sized to the whole skin at every layout. Only its size is set there, so
// a navigator moved aside (a slide) stays where it was moved.
class ViewNavigatorApplicationSkin : public Skin {
    RT_OBJECT
public:
    ViewNavigatorApplicationSkin();
    ~ViewNavigatorApplicationSkin() override;

    const std::shared_ptr<ViewNavigator>& navigator() const { return m_navigator; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    // The navigator the skin shows: a ViewNavigator with the id "navigator".
    virtual std::shared_ptr<ViewNavigator> createNavigator();

private:
    std::shared_ptr<ViewNavigator> m_navigator;
};

} // namespace tk
