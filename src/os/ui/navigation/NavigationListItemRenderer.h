#pragma once

#include "os/ui/mvc/view/ItemRenderer.h"

namespace os::ui::container {
class Panel;
}

namespace os::ui::navigation {

class NavigationList;

// A row of a NavigationList: a collapsible `panel` whose title bar shows the
// entry's `label`, `icon` and `badge`, and inside it `list`, a nested
// NavigationList of the entry's `children`. The row spans its list's width
// and paints no hover or selection background of its own.
//
// `childrenVisible` is worked out again at each new entry: true exactly
// when the entry has at least one child and the owning list's
// `navigationLevel` is below its `navigationDepth`. While it is true the
// nested list shows the children one level deeper (its level is the owner's
// plus one; depth and indent are the owner's); while false it is out of the
// layout and empty. The nested list opens a tapped child into the owner's
// target as it is at the tap, and leaves `auto` entries alone. The panel's title bar is
// indented by the owner's level times its `indent`.
//
// At each layout pass the owner's styles "itemBackgroundColor" and
// "itemBackgroundAlpha", when they are numbers, become the panel's
// "titleBarBackgroundColor" and "titleBarBackgroundAlpha"; otherwise the
// panel keeps its own. A tap on the title bar (which also folds or unfolds
// the panel) makes the owning list raise an ActionEvent "itemClick" whose
// data is the entry.
//
// `navigationList` is the owner when it is a NavigationList (null
// otherwise); writing it sets the owner, held weakly as every owner is.
// The row owns its panel and nested list.
class NavigationListItemRenderer : public mvc::view::ItemRenderer {
    RT_OBJECT
public:
    NavigationListItemRenderer();
    ~NavigationListItemRenderer() override;

    void setData(const rt::Value& data) override;

    const std::shared_ptr<container::Panel>& panel() const { return m_panel; }
    const std::shared_ptr<NavigationList>& list() const { return m_list; }
    bool childrenVisible() const { return m_childrenVisible; }
    void setChildrenVisible(bool visible);
    std::shared_ptr<NavigationList> navigationList() const;
    void setNavigationList(const std::shared_ptr<NavigationList>& list);

protected:
    void createChildren() override;
    void dataChanged() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void titleBarClickHandler(const rt::EventPtr& event);
    void nestedItemClickHandler(const rt::EventPtr& event);
    // The entry onto the panel and the nested list.
    void showEntry();
    void showChildren();

    std::shared_ptr<container::Panel> m_panel;
    std::shared_ptr<NavigationList> m_list;
    bool m_childrenVisible = false;
    bool m_childrenChanged = false;
};

using NavigationListItemRendererPtr = std::shared_ptr<NavigationListItemRenderer>;

} // namespace os::ui::navigation
