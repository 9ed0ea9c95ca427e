/*
 * Hands the runtime the class records of the list components, the item renderers and their two
 * interfaces through one call that names them all.
 */
#include "tk/lists/ListsClasses.h"

#include "rt/core/Class.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/IItemRenderer.h"
#include "tk/lists/IItemRendererOwner.h"
#include "tk/lists/ItemRenderer.h"
#include "tk/lists/LabelItemRenderer.h"
#include "tk/lists/List.h"
#include "tk/lists/Scroller.h"

namespace tk {

void registerListsClasses()
{
    rt::registerClasses<DataGroup, IItemRenderer, IItemRendererOwner, ItemRenderer, LabelItemRenderer, List,
                        Scroller>();
}

} // namespace tk
