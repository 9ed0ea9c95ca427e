#pragma once

#include "rt/collections/IList.h"
#include "tk/lists/List.h"

namespace tk {
class TileLayout;
}

namespace qiv::vesk::components {

// The two-tab switch that content pages put above their lower list: a list
// of the host's entries (`list`) laid out as equal tiles side by side,
// drawn by CommentBarItemRenderer, transparent and never scrolling; the
// first tab starts selected.
//
// After every click anywhere on the bar (a tab, the selected tab again, the
// empty area) the bar dispatches the ActionEvent "itemClick" with null
// data; the list has moved its selection to the tapped tab by then, so the
// host reads `selectedIndex` or `selectedItem`.
class CommentBar : public tk::List {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");

    CommentBar();
    ~CommentBar() override;

    const rt::IListPtr& list() const { return m_list; }
    void setList(const rt::IListPtr& list);

protected:
    void updateDisplayList(double width, double height) override;

private:
    void clickHandler(const rt::EventPtr& event);

    rt::IListPtr m_list;
    std::shared_ptr<tk::TileLayout> m_tiles;
};

} // namespace qiv::vesk::components
