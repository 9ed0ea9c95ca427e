#pragma once

#include "os/kernel/core/ISelection.h"
#include "rt/collections/ArrayList.h"

namespace rt {
class CollectionEvent;
}

namespace os::kernel::core {

// A selection stored in an array (the one handed in, not a copy). Every
// change of its contents, whatever its kind, is also announced on the
// selection itself as a SelectionEvent "selection" that carries it.
class Selection : public rt::ArrayList, public virtual ISelection {
    RT_OBJECT
public:
    explicit Selection(rt::ArrayPtr source = nullptr);
    static std::shared_ptr<Selection> create(rt::ArrayPtr source = nullptr);

    void addAll(const rt::IListPtr& list) override;
    void addAllAt(const rt::IListPtr& list, int index) override;
    bool removeItem(const rt::Value& item) override;
    bool isSelected(const rt::Value& item) const override;

    rt::Value selectedItem() const override;
    // An empty selection gets the item; otherwise it replaces the first one
    // and the others stay.
    void setSelectedItem(const rt::Value& item) override;
    rt::VectorPtr selectedItems() const override;
    // Removes every item, then adds those of the vector in order.
    void setSelectedItems(const rt::VectorPtr& items) override;

private:
    void onCollectionChange(const std::shared_ptr<rt::CollectionEvent>& event);
};

using SelectionPtr = std::shared_ptr<Selection>;

} // namespace os::kernel::core
