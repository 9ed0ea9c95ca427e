// The class records of this folder's interfaces.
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
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(ICollectionMetamodel, "os.ui.mvc.model::ICollectionMetamodel", b)
{
    // Collections branch off at content, beside views and not below them, so this record alone
    // does not make a collection metamodel an IViewMetamodel.
    b.implements<IContentMetamodel>();
}

RT_DEFINE_INTERFACE(ICollectionModel, "os.ui.mvc.model::ICollectionModel", b)
{
    // The model interfaces follow the same tree as the metamodels: from here the chain runs over
    // IContentModel and IItemModel to IModel.
    b.implements<IContentModel>();
}

RT_DEFINE_INTERFACE(IContentMetamodel, "os.ui.mvc.model::IContentMetamodel", b)
{
    b.implements<IItemMetamodel>();
}

RT_DEFINE_INTERFACE(IContentModel, "os.ui.mvc.model::IContentModel", b)
{
    b.implements<IItemModel>();
}

RT_DEFINE_INTERFACE(IFrameMetamodel, "os.ui.mvc.model::IFrameMetamodel", b)
{
    // Only the direct parent is named; content, item and IMetamodel follow through
    // IViewMetamodel's own record.
    b.implements<IViewMetamodel>();
}

RT_DEFINE_INTERFACE(IFrameModel, "os.ui.mvc.model::IFrameModel", b)
{
    b.implements<IViewModel>();
}

RT_DEFINE_INTERFACE(IItemMetamodel, "os.ui.mvc.model::IItemMetamodel", b)
{
    b.implements<IMetamodel>();
}

RT_DEFINE_INTERFACE(IItemModel, "os.ui.mvc.model::IItemModel", b)
{
    b.implements<IModel>();
}

RT_DEFINE_INTERFACE(IMetamodel, "os.ui.mvc.model::IMetamodel", b)
{
    // The root of the metamodel interfaces: a contract added or removed here changes what the
    // item, content, view, frame and collection metamodels count as.
    b.implements<kernel::lang::IDataObject>()
        .implements<kernel::data::IMetadata>()
        .implements<kernel::lang::INameAware>()
        .implements<kernel::lang::IUriAware>()
        .implements<kernel::lang::IProfileAware>()
        .implements<layout::IConstrainable>()
        .implements<view::IStyleable>();
}

RT_DEFINE_INTERFACE(IModel, "os.ui.mvc.model::IModel", b)
{
    // IMetamodelAware enters at the root, so each more special model interface is metamodel-aware
    // too. Name, URI, profile and style are declared on IMetamodel, not here.
    b.implements<kernel::lang::IDataObject>().implements<view::IMetamodelAware>();
}

RT_DEFINE_INTERFACE(IViewMetamodel, "os.ui.mvc.model::IViewMetamodel", b)
{
    b.implements<IContentMetamodel>();
}

RT_DEFINE_INTERFACE(IViewModel, "os.ui.mvc.model::IViewModel", b)
{
    b.implements<IContentModel>();
}

} // namespace os::ui::mvc::model
