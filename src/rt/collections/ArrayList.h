#pragma once

#include "rt/amf/IExternalizable.h"
#include "rt/collections/IList.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace rt {

class CollectionEvent;

// The bindable list whose storage is an array: `source` is that very array,
// so changes made through the list reach it (and whoever else holds it).
// Changes made to the array directly are not announced. It travels as its
// array. The list contract is a virtual base so that subclasses can fulfil
// contracts that extend it.
class ArrayList : public Object, public virtual IList, public IExternalizable, public DelegatingEventDispatcher {
    RT_OBJECT
public:
    // A null source stands for a new empty array.
    explicit ArrayList(ArrayPtr source = nullptr);
    static std::shared_ptr<ArrayList> create(ArrayPtr source = nullptr);

    const ArrayPtr& source() const { return m_source; }
    // Replaces the storage and announces a reset.
    virtual void setSource(ArrayPtr source);

    int length() const override;
    Value getItemAt(int index, int prefetch = 0) const override;
    int getItemIndex(const Value& item) const override;
    Value setItemAt(const Value& item, int index) override;
    void addItem(const Value& item) override;
    void addItemAt(const Value& item, int index) override;
    // Appends the items in order, announced as one addition at the old end.
    void addItems(const ValueList& items);
    Value removeItemAt(int index) override;
    void removeAll() override;
    void itemUpdated(const Value& item, const Value& property = {}, const Value& oldValue = {},
                     const Value& newValue = {}) override;
    ArrayPtr toArray() const override;

    // The items joined by ",", as the array prints.
    QString toString() const override;

    void writeExternal(IDataOutput& output) const override;
    void readExternal(IDataInput& input) override;

protected:
    // Sends a "collectionChange" event, only when someone listens.
    void notify(const QString& kind, int location = -1, ValueList items = {});

private:
    ArrayPtr m_source;
};

using ArrayListPtr = std::shared_ptr<ArrayList>;

} // namespace rt
