#pragma once

#include "rt/collections/IList.h"
#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"

#include <map>
#include <vector>

namespace rt {
class CollectionEvent;
}

namespace tk {

class IItemRendererOwner;

// A group whose elements show the items of a list. Its elements are the
// items: numElements() counts them and getElementAt(i) answers the renderer
// of item i (null while it has none).
//
// Renderers: an item that is a component is shown as it is; otherwise
// itemRendererFunction (called with the item) or else itemRenderer names
// what makes its renderer: a class, a class name, a class factory with
// preset properties, or a factory function. An item with none gets an empty
// placeholder, so that indexes keep matching.
//
// Under a layout that does not place elements virtually, every item has its
// renderer, made at the commit after the list changes, in item order. Under
// a virtual layout (LinearLayout with useVirtualLayout), renderers exist only
// for the items the layout asks for (those in view): the others give theirs
// back to a pool, hidden, from which the next item needing a renderer of the
// same kind takes one. A renderer taken for another item is set up again
// (updateRenderer) and validated before the layout reads its size.
//
// Setting a renderer up: the rendererUpdateDelegate (a list) does it when
// there is one; otherwise the data group becomes the renderer's owner and
// gives an item renderer its index and label (the item as text), then the
// item as `data` when it differs from the one the renderer shows.
class DataGroup : public Group {
    RT_OBJECT
public:
    DataGroup();
    ~DataGroup() override;

    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& list);
    const rt::Value& itemRenderer() const { return m_itemRenderer; }
    void setItemRenderer(const rt::Value& renderer);
    const rt::Value& itemRendererFunction() const { return m_itemRendererFunction; }
    void setItemRendererFunction(const rt::Value& function);
    // The item whose renderer sizes the rows not made yet (the first item when unset).
    const rt::Value& typicalItem() const { return m_typicalItem; }
    void setTypicalItem(const rt::Value& item);
    // Forgets the typical size, so that the next layout measures it again.
    void invalidateTypicalItem();

    // The owner that sets renderers up (held weakly; null: the data group does it).
    IItemRendererOwner* rendererUpdateDelegate() const;
    void setRendererUpdateDelegate(const std::shared_ptr<rt::Object>& owner);

    void styleChanged(const QString& styleProp) override;

    // --- Elements are items
    int numElements() const override;
    IVisualElementPtr getElementAt(int index) const override;
    // The index of the item a renderer shows (-1 for other objects).
    int getElementIndex(const IVisualElementPtr& element) const override;
    int indexOfRenderer(const DisplayObject* renderer) const;
    // The item a renderer shows (undefined for other objects).
    rt::Value itemOf(const DisplayObject* renderer) const;
    // The renderers that show items now, in item order.
    std::vector<std::pair<int, UIComponentPtr>> activeRenderers() const;

    // --- Virtual layout
    // The renderer of the item at an index, made or taken from the pool when
    // it has none (and validated); null outside the list.
    IVisualElementPtr getVirtualElementAt(int index) override;
    ILayoutElement* layoutElementAt(int index) const override;
    void startVirtualLayout() override;
    void endVirtualLayout() override;
    QSizeF typicalElementSize() override;
    // The layout places only the items in view.
    bool virtualLayoutActive() const;

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    // Renderers come and go with the items: the layout hears of items, not of children.
    void childAdded(DisplayObject* child) override;
    void childRemoving(DisplayObject* child, int index) override;

    // Sets a renderer up for the item at an index (see the class comment).
    virtual void updateRenderer(const UIComponentPtr& renderer, int index, const rt::Value& item);

private:
    struct Active {
        UIComponentPtr renderer;
        // What made it (renderers of one kind share a pool); null for items shown as they are.
        const void* kind = nullptr;
        bool isItem = false;
        bool stale = false;
        std::uint64_t pass = 0;
    };

    void collectionChanged(const std::shared_ptr<rt::CollectionEvent>& event);
    void itemsAdded(int location, int count);
    void itemsRemoved(int location, int count);
    void itemMoved(int from, int to);
    void rendererSourceChanged();
    // Index changes and their layout notices.
    void shiftActive(int from, int delta);
    // Follows a switch of the layout to or from virtual placement, then makes
    // the renderers that a non-virtual layout needs.
    void syncVirtualMode();
    void createMissingRenderers();

    // The renderer for an item, made or recycled; `fresh` tells whether it
    // must be set up (new, recycled, or its item changed).
    Active& ensureRenderer(int index, rt::Value& item, bool& fresh);
    // `index`: the item's (-1 for the typical item).
    Active makeRenderer(const rt::Value& item, int index);
    rt::Value rendererSourceFor(const rt::Value& item) const;
    static const void* kindOf(const rt::Value& source);
    void release(Active& entry);
    void releaseAll();
    // Every item gets its renderer, children in item order (no virtual layout).
    void createAllRenderers();

    rt::IListPtr m_dataProvider;
    rt::Value m_itemRenderer;
    rt::Value m_itemRendererFunction;
    rt::Value m_typicalItem;
    rt::WeakRef<IItemRendererOwner> m_delegate;

    std::map<int, Active> m_active;
    std::vector<std::pair<const void*, UIComponentPtr>> m_free;
    std::uint64_t m_pass = 0;
    bool m_inVirtualPass = false;
    bool m_virtual = false;
    bool m_renderersInvalid = false;
    bool m_missingRenderers = false;
    bool m_typicalSizeValid = false;
    QSizeF m_typicalSize;
};

using DataGroupPtr = std::shared_ptr<DataGroup>;

} // namespace tk
