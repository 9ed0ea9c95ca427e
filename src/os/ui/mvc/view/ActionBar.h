#pragma once

#include "tk/controls/ActionBar.h"

namespace os::ui::mvc::view {

// The framework's action bar: the toolkit bar with an `icon`, a
// `contentGroup` skin part shown only while one of the three contents has
// an element to show, and its own default skin (`ActionBarSkin`, set as the
// "skinClass" style each time the resources are applied, unless a style
// names a skin). It spans the full width of its container.
//
// The toolkit bar takes its button look from the style
// "defaultButtonAppearance"; while it handles a change of all styles, of
// "styleName" or of that style, the style reads the first word of the bar's
// style name, and afterwards its own value again.
//
// The views that show the bar fill and clear it; the bar holds its parts as
// any toolkit bar does (the elements strongly, as a display list does).
class ActionBar : public tk::ActionBar {
    RT_OBJECT
public:
    ActionBar();
    ~ActionBar() override;

    const rt::Value& icon() const { return m_icon; }
    // Announced with "propertyChange"; the very same value changes nothing.
    void setIcon(const rt::Value& icon);

    // The skin the bar names for itself: `ActionBarSkin`.
    virtual rt::Value defaultSkinClass() const;
    // Sets the "skinClass" style to defaultSkinClass() unless a skin class is set.
    virtual void postConstruct();
    virtual void preDestroy() {}

    void styleChanged(const QString& styleProp) override;

protected:
    void resourcesChanged() override;
    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    // Shows the content group while a part has an element in layout, or a visible one.
    void validateContentGroup();

    rt::Value m_icon = rt::Value::null();
    bool m_styleChanging = false;
};

using ActionBarPtr = std::shared_ptr<ActionBar>;

} // namespace os::ui::mvc::view
