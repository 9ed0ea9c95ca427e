/*
 * Stacks an action bar and a clipped content group by hand, in measure() and updateDisplayList().
 * Whether the bar counts is read from its includeInLayout() on each pass, and the state name's
 * ending decides whether the content starts below the bar or behind it. Both children must exist
 * before either method runs.
 */
#include "tk/skins/ViewNavigatorSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/ActionBar.h"
#include "tk/states/State.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(ViewNavigatorSkin, "tk.skins::ViewNavigatorSkin", b)
{
    b.base<Skin>();
}

ViewNavigatorSkin::ViewNavigatorSkin()
{
    // The layout tests only for the "AndOverlay" ending; the other four states share one
    // arrangement.
    std::vector<StatePtr> states;
    for (const char* name :
         {"normal", "disabled", "landscape", "portrait", "landscapeAndOverlay", "portraitAndOverlay"})
        states.push_back(rt::make<State>(QString::fromLatin1(name)));
    setStates(std::move(states));
}

ViewNavigatorSkin::~ViewNavigatorSkin() = default;

void ViewNavigatorSkin::createChildren()
{
    Skin::createChildren();
    m_contentGroup = rt::make<Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    m_contentGroup->setMinWidth(0);
    m_contentGroup->setMinHeight(0);
    // Keeps views that are larger than the group, or moved partly outside it, from painting over
    // the rest of the skin.
    m_contentGroup->setClipAndEnableScrolling(true);
    addElement(m_contentGroup);
    // Over the content, so that an overlaid bar stays on top.
    m_actionBar = rt::make<ActionBar>();
    m_actionBar->setId(QStringLiteral("actionBar"));
    addElement(m_actionBar);
}

void ViewNavigatorSkin::measure()
{
    Skin::measure();
    const bool bar = m_actionBar->includeInLayout();
    const double barHeight = bar ? m_actionBar->getPreferredBoundsHeight() : 0;
    // Bar and content share the width, so the wider one counts, while their heights add up. A bar
    // left out of the layout contributes nothing to either.
    setMeasuredWidth(
        std::max(m_contentGroup->getPreferredBoundsWidth(), bar ? m_actionBar->getPreferredBoundsWidth() : 0));
    setMeasuredHeight(m_contentGroup->getPreferredBoundsHeight() + barHeight);
}

void ViewNavigatorSkin::updateDisplayList(double width, double height)
{
    // Placed by hand below: the group layout would fight it.
    UIComponent::updateDisplayList(width, height);
    const bool bar = m_actionBar->includeInLayout();
    // Capped at the skin's height: a bar that prefers 56 in a skin 40 high gets 40, and the
    // content below it gets 0.
    const double barHeight = bar ? std::min(height, m_actionBar->getPreferredBoundsHeight()) : 0;
    m_actionBar->setLayoutBoundsSize(width, barHeight);
    m_actionBar->setLayoutBoundsPosition(0, 0);
    const bool overlay = currentState().endsWith(QStringLiteral("AndOverlay"));
    // In a skin 480 high with a bar of 56, the content is 424 high from y = 56, or in an overlay
    // state 480 high from y = 0 with the bar over its top.
    const double top = overlay ? 0 : barHeight;
    m_contentGroup->setLayoutBoundsSize(width, std::max(0.0, height - top));
    m_contentGroup->setLayoutBoundsPosition(0, top);
}

} // namespace tk
