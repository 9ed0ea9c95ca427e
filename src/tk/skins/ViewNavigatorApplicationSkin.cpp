/*
 * Fills the skin with a single navigator, which createChildren() obtains from a virtual factory
 * method and the layout then resizes on each pass.
 */
#include "tk/skins/ViewNavigatorApplicationSkin.h"

#include "rt/core/Class.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/navigators/ViewNavigatorApplication.h"

namespace tk {

RT_DEFINE_CLASS(ViewNavigatorApplicationSkin, "tk.skins::ViewNavigatorApplicationSkin", b)
{
    b.base<Skin>().property("navigator", &ViewNavigatorApplicationSkin::navigator);
}

ViewNavigatorApplicationSkin::ViewNavigatorApplicationSkin() = default;
ViewNavigatorApplicationSkin::~ViewNavigatorApplicationSkin() = default;

std::shared_ptr<ViewNavigator> ViewNavigatorApplicationSkin::createNavigator()
{
    auto navigator = rt::make<ViewNavigator>();
    // The id is given here and not in createChildren(), so an override must set it itself. It must
    // also return an object, since the layout uses the navigator unchecked.
    navigator->setId(ViewNavigatorApplication::NAVIGATOR);
    return navigator;
}

void ViewNavigatorApplicationSkin::createChildren()
{
    Skin::createChildren();
    m_navigator = createNavigator();
    addElement(m_navigator);
}

void ViewNavigatorApplicationSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    // Runs after the inherited layout, so this size is the one that stands.
    m_navigator->setLayoutBoundsSize(width, height);
}

} // namespace tk
