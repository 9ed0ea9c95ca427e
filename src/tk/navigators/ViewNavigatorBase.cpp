/*
 * Keeps the active flag, the weak link to a parent navigator and a skin state that follows the
 * stage's orientation. Activation, a change of stage and a stage resize each invalidate the skin
 * state, and getCurrentSkinState then works it out afresh from the enabled flag, the stage and the
 * active view.
 */
#include "tk/navigators/ViewNavigatorBase.h"

#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"
#include "tk/navigators/View.h"

namespace tk {

RT_DEFINE_CLASS(ViewNavigatorBase, "tk.navigators::ViewNavigatorBase", b)
{
    b.base<SkinnableContainer>()
        .property("isActive", &ViewNavigatorBase::isActive)
        .property("activeView", &ViewNavigatorBase::activeView)
        .property("label", &ViewNavigatorBase::label, &ViewNavigatorBase::setLabel)
        .property("icon", &ViewNavigatorBase::icon, &ViewNavigatorBase::setIcon)
        .property("overlayControls", &ViewNavigatorBase::overlayControls);
}

ViewNavigatorBase::ViewNavigatorBase() = default;

// The stage holds the resize listener weakly: nothing to undo here.
ViewNavigatorBase::~ViewNavigatorBase() = default;

void ViewNavigatorBase::setActive(bool active)
{
    // An unchanged flag stops here, so activeChanged runs only on a real switch.
    if (!assign(m_active, active))
        return;
    invalidateSkinState();
    activeChanged();
}

ViewNavigatorBase* ViewNavigatorBase::parentNavigator() const
{
    return m_parentNavigator.get();
}

void ViewNavigatorBase::setParentNavigator(ViewNavigatorBase* parent)
{
    // Held weakly, so a child does not keep its parent alive.
    m_parentNavigator = rt::WeakRef<ViewNavigatorBase>(parent);
}

bool ViewNavigatorBase::overlayControls() const
{
    const auto view = activeView();
    return view && view->overlayControls();
}

QString ViewNavigatorBase::getCurrentSkinState() const
{
    if (!enabled())
        return QStringLiteral("disabled");
    // Must come before the orientation is read: off stage there is no object to ask.
    if (!stage())
        return QStringLiteral("normal");
    // "portrait" becomes "portraitAndOverlay" while the active view overlays its controls.
    QString state = stage()->orientation();
    if (overlayControls())
        state += QStringLiteral("AndOverlay");
    return state;
}

void ViewNavigatorBase::stageChanged(StageRoot* oldStage)
{
    SkinnableContainer::stageChanged(oldStage);
    // The listener added to the old stage came from an earlier call, so removal relies on this one
    // naming the same object and method.
    const rt::Listener listener(this, &ViewNavigatorBase::stageResized);
    if (oldStage)
        oldStage->removeEventListener(QStringLiteral("resize"), listener);
    if (StageRoot* now = stage())
        now->addEventListener(QStringLiteral("resize"), listener);
    invalidateSkinState();
}

void ViewNavigatorBase::stageResized(const rt::EventPtr& /*event*/)
{
    // The orientation may have turned.
    invalidateSkinState();
}

} // namespace tk
