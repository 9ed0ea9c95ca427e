/*
 * Registers the metamodel interface with the runtime; the list of implemented interfaces repeats
 * the C++ base list in the header and has to change together with it.
 */
#include "os/ui/mvc/model/IMetamodel.h"

namespace os::ui::mvc::model {

RT_DEFINE_INTERFACE(IMetamodel, "os.ui.mvc.model::IMetamodel", b)
{
    b.implements<kernel::lang::IDataObject>()
        .implements<kernel::data::IMetadata>()
        .implements<kernel::lang::INameAware>()
        .implements<kernel::lang::IUriAware>()
        .implements<kernel::lang::IProfileAware>()
        .implements<layout::IConstrainable>()
        .implements<view::IStyleable>();
}

} // namespace os::ui::mvc::model
