/*
 * Keeps a collection view and an array tied together through an ArrayList: construction and
 * setSource() wrap the array in a new list, and source() looks through the current list to get the
 * array back. Only the array is written out, so a sort or filter is not part of what travels.
 */
#include "rt/collections/ArrayCollection.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(ArrayCollection, "rt.collections::ArrayCollection", b)
{
    b.base<ListCollectionView>()
        .implements<IExternalizable>()
        .property("source", &ArrayCollection::source, &ArrayCollection::setSource)
        .factory([](const ValueList& args) -> ObjectPtr {
            return make<ArrayCollection>(args.empty() ? nullptr : args[0].as<Array>());
        });
}

ArrayCollection::ArrayCollection(ArrayPtr source) : ListCollectionView(ArrayList::create(std::move(source))) {}

std::shared_ptr<ArrayCollection> ArrayCollection::create(ArrayPtr source)
{
    return make<ArrayCollection>(std::move(source));
}

std::shared_ptr<ArrayCollection> ArrayCollection::of(std::initializer_list<Value> items)
{
    return create(Array::of(items));
}

ArrayPtr ArrayCollection::source() const
{
    // The cast gives null both for a list of another kind and for no list.
    const auto arrayList = std::dynamic_pointer_cast<ArrayList>(list());
    return arrayList ? arrayList->source() : nullptr;
}

void ArrayCollection::setSource(ArrayPtr source)
{
    setList(ArrayList::create(std::move(source)));
}

void ArrayCollection::writeExternal(IDataOutput& output) const
{
    const ArrayPtr array = source();
    // A list that is no ArrayList travels as an array of its items, and a missing list as an empty
    // array.
    output.writeObject(array ? Value(array) : Value(list() ? list()->toArray() : Array::create()));
}

void ArrayCollection::readExternal(IDataInput& input)
{
    // By way of setSource(), a null becomes a new empty array and listeners hear a reset.
    setSource(input.readObject().as<Array>());
}

} // namespace rt
