/*
 * Enters the interfaces, metamodels, models and metamodel factory of this namespace into the class
 * registry in one call. MetamodelFactory resolves class names only through that registry, so a
 * metamodel class that is not registered cannot be made from its name.
 */
#include "os/ui/mvc/model/ModelClasses.h"

#include "os/ui/mvc/model/CollectionMetamodel.h"
#include "os/ui/mvc/model/CollectionModel.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/ContentModel.h"
#include "os/ui/mvc/model/FrameMetamodel.h"
#include "os/ui/mvc/model/FrameModel.h"
#include "os/ui/mvc/model/ICollectionMetamodel.h"
#include "os/ui/mvc/model/ICollectionModel.h"
#include "os/ui/mvc/model/IContentMetamodel.h"
#include "os/ui/mvc/model/IContentModel.h"
#include "os/ui/mvc/model/IFrameMetamodel.h"
#include "os/ui/mvc/model/IFrameModel.h"
#include "os/ui/mvc/model/IItemMetamodel.h"
#include "os/ui/mvc/model/IItemModel.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/model/IModel.h"
#include "os/ui/mvc/model/IViewMetamodel.h"
#include "os/ui/mvc/model/IViewModel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/model/ItemModel.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/mvc/model/MetamodelFactory.h"
#include "os/ui/mvc/model/Model.h"
#include "os/ui/mvc/model/ViewMetamodel.h"
#include "os/ui/mvc/model/ViewModel.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

void registerModelClasses()
{
    // A new class needs an entry here besides its RT_DEFINE_CLASS record. Within each half the
    // interfaces come before the classes, and a base class before the ones derived from it, as
    // ContentMetamodel before ViewMetamodel; keep that order when adding one.
    rt::registerClasses<IMetamodel, IItemMetamodel, IContentMetamodel, IViewMetamodel, ICollectionMetamodel,
                        IFrameMetamodel, Metamodel, ItemMetamodel, ContentMetamodel, ViewMetamodel, CollectionMetamodel,
                        FrameMetamodel, MetamodelFactory, IModel, IItemModel, IContentModel, IViewModel, IFrameModel,
                        ICollectionModel, Model, ItemModel, ContentModel, ViewModel, FrameModel, CollectionModel>();
}

} // namespace os::ui::mvc::model
