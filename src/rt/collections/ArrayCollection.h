#pragma once

#include "rt/collections/ArrayList.h"
#include "rt/amf/IExternalizable.h"
#include "rt/collections/ListCollectionView.h"

namespace rt {

// A collection view over an ArrayList of `source`: changes made through the
// collection reach that array. It travels as its array.
class ArrayCollection : public ListCollectionView, public IExternalizable {
    RT_OBJECT
public:
    // A null source stands for a new empty array.
    explicit ArrayCollection(ArrayPtr source = nullptr);
    static std::shared_ptr<ArrayCollection> create(ArrayPtr source = nullptr);
    static std::shared_ptr<ArrayCollection> of(std::initializer_list<Value> items);

    // The array under the list; null when the list is no ArrayList.
    ArrayPtr source() const;
    // A new ArrayList over the array becomes the list.
    void setSource(ArrayPtr source);

    void writeExternal(IDataOutput& output) const override;
    void readExternal(IDataInput& input) override;
};

using ArrayCollectionPtr = std::shared_ptr<ArrayCollection>;

} // namespace rt
