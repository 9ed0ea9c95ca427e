#pragma once

namespace rt {

// Registers the observable lists and collection views (IList, ArrayList,
// ListCollectionView, ArrayCollection, Sort) so that they can be found by name.
void registerCollectionClasses();

} // namespace rt
