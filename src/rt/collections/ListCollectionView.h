#pragma once

#include "rt/collections/IList.h"
#include "rt/collections/Sort.h"
#include "rt/core/Function.h"
#include "rt/events/DelegatingEventDispatcher.h"

#include <functional>
#include <optional>

namespace rt {

class CollectionEvent;

// A view over a list, with an optional sort and filter. Changes made through
// the view reach the underlying list; the list's changes reach the view's
// listeners, in the view's own positions.
//
// A new sort or filter takes effect at the next refresh(). While one is in
// effect the view keeps its own order of the list's items; the list itself
// keeps its order.
//
// The view reads like an array by index: "0", "1", ... and "length".
class ListCollectionView : public Object, public IList, public DelegatingEventDispatcher {
    RT_OBJECT
public:
    using Filter = std::function<bool(const Value& item)>;

    explicit ListCollectionView(IListPtr list = nullptr);
    ~ListCollectionView() override;
    static std::shared_ptr<ListCollectionView> create(IListPtr list = nullptr);

    // The underlying list: all items in its own order, unsorted and unfiltered.
    const IListPtr& list() const { return m_list; }
    virtual void setList(IListPtr list);

    const SortPtr& sort() const { return m_sort; }
    void setSort(SortPtr sort) { m_sort = std::move(sort); }
    // Called with the item; the item stays in the view when it answers true.
    const std::shared_ptr<Function>& filterFunction() const { return m_filter; }
    void setFilterFunction(std::shared_ptr<Function> filter) { m_filter = std::move(filter); }
    void setFilterFunction(Filter filter);

    // Applies the current sort and filter and announces a refresh.
    virtual bool refresh();

    int length() const override;
    Value getItemAt(int index, int prefetch = 0) const override;
    int getItemIndex(const Value& item) const override;
    Value setItemAt(const Value& item, int index) override;
    void addItem(const Value& item) override;
    // While sorted, the item goes to the end of the list and to its place in
    // the sort in the view.
    void addItemAt(const Value& item, int index) override;
    Value removeItemAt(int index) override;
    // Removes the items in view (all of them without a filter) from the list.
    void removeAll() override;
    void itemUpdated(const Value& item, const Value& property = {}, const Value& oldValue = {},
                     const Value& newValue = {}) override;
    ArrayPtr toArray() const override;
    bool contains(const Value& item) const { return getItemIndex(item) >= 0; }

    Value readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const Value& value) override;
    bool containsProperty(const QString& name) const override;
    bool hasOwnProperty(const QString& name) const override;
    QStringList keys() const override;
    // The items joined by ",", as an array prints.
    QString toString() const override;

protected:
    void notify(const QString& kind, int location = -1, ValueList items = {}, int oldLocation = -1);

private:
    bool isLocal() const { return m_local.has_value(); }
    bool passesFilter(const Value& item) const;
    // The view's position for an item entering it (the list's item at listIndex).
    qsizetype entryIndex(const Value& item, int listIndex) const;
    int localIndexOf(const Value& item) const;
    void onListChange(const std::shared_ptr<CollectionEvent>& event);
    void applyAdd(const CollectionEvent& event);
    void applyRemove(const CollectionEvent& event);
    void applyReplace(const CollectionEvent& event);
    void applyUpdate(const CollectionEvent& event);
    void rebuild();

    IListPtr m_list;
    SortPtr m_sort;
    std::shared_ptr<Function> m_filter;
    // The view's own order of the list's items, while a sort or filter is in effect.
    std::optional<ValueList> m_local;
};

using ListCollectionViewPtr = std::shared_ptr<ListCollectionView>;

} // namespace rt
