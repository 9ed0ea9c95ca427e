#pragma once

#include "os/ui/mvc/view/View.h"
#include "qiv/vesk/core/view/ActionBarLook.h"

namespace tk {
class Label;
}

namespace qiv::vesk::core::view {

// The base of every app screen pushed over the home screen: the app's action
// bar (ActionBarLook) with a back button that runs closeView() and a title
// that shows the view's `label` (which falls back to `title`), copied once
// at creation complete; a later label change leaves the title text.
//
// Its four instance styles (instanceStyles()) are set over the style sheet
// when the view initialises; a subclass that answers its own table replaces
// the four as a whole. The broadcast shortcut's two click handlers open the
// listener-report composer; the base attaches them to nothing.
//
// Lifetime: the view owns its bar controls; closing goes through the view
// manager, which hands the view to its navigator.
class SubView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    SubView();
    ~SubView() override;

    const std::shared_ptr<os::ui::control::LinkButton>& btn() const { return m_btn; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

    void initialize() override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    // Closes the view through the view manager; the back button's action.
    virtual void closeView();
    virtual actionbar::Styles instanceStyles() const { return actionbar::defaultStyles(); }
    virtual void view1_creationCompleteHandler(const rt::EventPtr& event);
    void linkbutton1_clickHandler(const rt::EventPtr& event);
    void group_clickHandler(const rt::EventPtr& event);
    virtual void educationClick() {}

private:
    void backClickHandler(const rt::EventPtr& event);

    std::shared_ptr<os::ui::control::LinkButton> m_btn;
    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace qiv::vesk::core::view
