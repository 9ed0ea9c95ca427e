#pragma once

#include "rt/core/WeakRef.h"
#include "tk/containers/SkinnableContainer.h"

namespace tk {

class View;

// What the navigators have in common (the stack navigator now, the tabbed
// one later): an active flag that a parent navigator switches as it selects
// its children, the view shown, a label and an icon for the parent's tab
// bar, and the skin states by orientation: "portrait" / "landscape", with
// "AndOverlay" while the active view lays the controls over its content,
// "disabled" while not enabled, "normal" while off stage.
class ViewNavigatorBase : public SkinnableContainer {
    RT_OBJECT
public:
    ViewNavigatorBase();
    ~ViewNavigatorBase() override;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The view shown, or null.
    virtual std::shared_ptr<View> activeView() const { return nullptr; }

    const QString& label() const { return m_label; }
    void setLabel(const QString& label) { m_label = label; }
    const rt::Value& icon() const { return m_icon; }
    void setIcon(const rt::Value& icon) { m_icon = icon; }
    ViewNavigatorBase* parentNavigator() const;
    void setParentNavigator(ViewNavigatorBase* parent);

    // The active view's overlayControls (false without one).
    bool overlayControls() const;

    QString getCurrentSkinState() const override;

protected:
    // The active flag changed.
    virtual void activeChanged() {}
    void stageChanged(StageRoot* oldStage) override;

private:
    void stageResized(const rt::EventPtr& event);

    bool m_active = true;
    QString m_label;
    rt::Value m_icon;
    rt::WeakRef<ViewNavigatorBase> m_parentNavigator;
};

} // namespace tk
