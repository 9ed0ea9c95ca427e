#include "rt/CollectionClasses.h"

#include "rt/ArrayCollection.h"
#include "rt/ArrayList.h"
#include "rt/Class.h"
#include "rt/IList.h"
#include "rt/ListCollectionView.h"
#include "rt/Sort.h"

namespace rt {

void registerCollectionClasses()
{
    registerClasses<IList, ArrayList, ListCollectionView, ArrayCollection, Sort>();
}

} // namespace rt
