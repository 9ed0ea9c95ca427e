#pragma once

#include "os/ui/mvc/view/ItemRenderer.h"

namespace os::ui::control {
class Button;
}

namespace os::ui::navigation {

class NavigationBar;

// A row of a NavigationBar: one `button` over the whole row, with the
// toolkit row's hover and selection background behind it. At each new entry
// the button shows the entry's `label` unless the owning bar's style
// "labelVisible" is false, and takes the entry's `icon` as its "icon" style
// unless "iconVisible" is false (unset counts as true). A tap on the button
// makes the owning bar raise an ActionEvent "itemClick" whose data is the
// entry.
//
// States: "normal", "hovered", "selected", "normalAndShowCaret",
// "hoveredAndShowCaret" and "selectedAndShowCaret", starting in "normal".
// `navigationBar` is the owner when it is a NavigationBar (null otherwise);
// writing it sets the owner, held weakly. The row owns its button.
class NavigationBarItemRenderer : public mvc::view::ItemRenderer {
    RT_OBJECT
public:
    NavigationBarItemRenderer();
    ~NavigationBarItemRenderer() override;

    const std::shared_ptr<control::Button>& button() const { return m_button; }
    std::shared_ptr<NavigationBar> navigationBar() const;
    void setNavigationBar(const std::shared_ptr<NavigationBar>& bar);

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void buttonClickHandler(const rt::EventPtr& event);
    void showEntry();

    std::shared_ptr<control::Button> m_button;
};

using NavigationBarItemRendererPtr = std::shared_ptr<NavigationBarItemRenderer>;

} // namespace os::ui::navigation
