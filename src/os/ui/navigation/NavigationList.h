#pragma once

#include "os/ui/mvc/view/CollectionList.h"

#include <cstdint>

namespace os::ui::navigation {

// A list of navigation entries that opens them. It fills itself from the
// application model: on the first "applicationModelComplete" it hears (its
// controller follows that phase once), a list with a `uri` and no
// `dataProvider` takes the entries below the entry path that the `uri`
// names ("menu": the children of the top-level entry "menu"); a list that
// was given a `dataProvider` keeps it. One frame after its creation it opens
// every entry of its own items marked `auto` (children are not visited),
// once; entries that arrive later are not opened by themselves.
//
// Opening an entry (navigate): an entry without a `target` takes the
// list's and keeps it; then its action runs. The list listens to its own
// "itemClick" (raised by its rows), so a tap on a row opens the row's entry;
// any other data opens nothing.
//
// `navigationLevel` is the depth of the list in a nested presentation (0 at
// the top), `navigationDepth` how many levels show their children (a row
// shows them while the level is below the depth), `indent` how far a level
// sits in from the one above (its rows' title bars are indented by level
// times indent). Each is announced by "propertyChange". The rows are
// NavigationListItemRenderers.
//
// The deferred opening is bound to the list: a list gone before the next
// frame opens nothing.
class NavigationList : public mvc::view::CollectionList {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");

    NavigationList();
    ~NavigationList() override;

    std::uint32_t navigationLevel() const { return m_navigationLevel; }
    void setNavigationLevel(std::uint32_t level);
    std::uint32_t navigationDepth() const { return m_navigationDepth; }
    void setNavigationDepth(std::uint32_t depth);
    std::uint32_t indent() const { return m_indent; }
    void setIndent(std::uint32_t indent);

    // Opens an entry (an INavigation); anything else is ignored.
    void navigate(const rt::Value& entry);
    // The list's own "itemClick": navigates to the event's data.
    void itemClick(const rt::EventPtr& event);

    // A list nested inside a row leaves its entries to be opened by taps:
    // the list that shows the parent entry is the one that opens `auto`
    // entries.
    void setOpensAutoEntries(bool opens) { m_opensAutoEntries = opens; }

protected:
    virtual void autoOpen();
    virtual void applicationModelCompleteHandler(const rt::EventPtr& event);
    virtual void creationCompleteHandler(const rt::EventPtr& event);

private:
    std::uint32_t m_navigationLevel = 0;
    std::uint32_t m_navigationDepth = 1;
    std::uint32_t m_indent = 16;
    bool m_opensAutoEntries = true;
};

using NavigationListPtr = std::shared_ptr<NavigationList>;

} // namespace os::ui::navigation
