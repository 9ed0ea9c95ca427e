/*
 * Registers the collection types in one call, with the interface and the view class listed ahead
 * of the classes built on them.
 */
#include "rt/collections/CollectionClasses.h"

#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/collections/IList.h"
#include "rt/collections/ListCollectionView.h"
#include "rt/collections/Sort.h"

namespace rt {

void registerCollectionClasses()
{
    registerClasses<IList, ArrayList, ListCollectionView, ArrayCollection, Sort>();
}

} // namespace rt
