#pragma once

#include "rt/core/Array.h"
#include "rt/collections/IList.h"

namespace os::kernel::core {

// A list of selected items: the observable list contract plus adding and
// removing several items at once and the first item and all items as
// properties.
class ISelection : public virtual rt::IList {
    RT_INTERFACE
public:
    // Appends every item of the other list, in its order.
    virtual void addAll(const rt::IListPtr& list) = 0;
    // Inserts every item of the other list, in its order, from the index on.
    virtual void addAllAt(const rt::IListPtr& list, int index) = 0;
    // True when the item was there (and is now removed).
    virtual bool removeItem(const rt::Value& item) = 0;
    virtual bool isSelected(const rt::Value& item) const = 0;

    // The first item; null when the selection is empty.
    virtual rt::Value selectedItem() const = 0;
    virtual void setSelectedItem(const rt::Value& item) = 0;
    // All items, in order, as a new vector of objects.
    virtual rt::VectorPtr selectedItems() const = 0;
    virtual void setSelectedItems(const rt::VectorPtr& items) = 0;
};

using ISelectionPtr = std::shared_ptr<ISelection>;

} // namespace os::kernel::core
