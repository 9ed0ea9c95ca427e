#pragma once

#include "tk/containers/Panel.h"

namespace tk {
class MouseEvent;
}

namespace os::ui::container {

// A titled container that folds to its title bar and minimises by clicks: a
// click on the skin's "titleBarGroup" toggles `collapsed` and then raises
// "titleBarClick"; a click on its "iconButton" toggles `minimized`, raises
// "iconClick" and stops there (a title bar holding the button never sees
// it). Both are ActionEvents without data, raised after the toggle. The
// panel toggles on every click; `collapsible` and `minimizable` are held for
// the skin. `label` is another name for the title.
//
// Skin state: "minimized" over "collapsed" over the base panel's states.
// Skin parts, none required: the base's "titleDisplay", "contentGroup" and
// "controlBarGroup", "iconButton" (a button) and "titleBarGroup" (a group).
// It has no controller: a plain container with its own state.
class Panel : public tk::Panel {
    RT_OBJECT
public:
    static inline const QString TITLE_BAR_CLICK = QStringLiteral("titleBarClick");
    static inline const QString ICON_CLICK = QStringLiteral("iconClick");

    Panel();
    ~Panel() override;

    // Each announced with "propertyChange" on a real change.
    const rt::Value& icon() const { return m_icon; }
    void setIcon(const rt::Value& icon);
    const QString& badge() const { return m_badge; }
    void setBadge(const QString& badge);
    bool collapsible() const { return m_collapsible; }
    void setCollapsible(bool collapsible);
    bool minimizable() const { return m_minimizable; }
    void setMinimizable(bool minimizable);
    bool collapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    bool minimized() const { return m_minimized; }
    void setMinimized(bool minimized);
    const QString& label() const { return title(); }
    void setLabel(const QString& label);

    QString getCurrentSkinState() const override;

    // Sets the default skin as the "skinClass" style unless one is named.
    virtual void postConstruct();
    virtual void preDestroy() {}

protected:
    virtual rt::Value defaultSkinClass() const;
    virtual void titleBarGroupClickHandler(const std::shared_ptr<tk::MouseEvent>& event);
    virtual void iconButtonClickHandler(const std::shared_ptr<tk::MouseEvent>& event);

    void resourcesChanged() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    // The skin shows the icon and the badge: it measures and draws again.
    void skinContentChanged();
    // The click handler of a part (invalid for parts clicked through).
    rt::Listener partClickListener(const QString& partName);

    rt::Value m_icon;
    QString m_badge;
    bool m_collapsible = false;
    bool m_minimizable = false;
    bool m_collapsed = false;
    bool m_minimized = false;
};

using PanelPtr = std::shared_ptr<Panel>;

} // namespace os::ui::container
