/*
 * Registers the list's metamodel with the runtime; its behaviour is inherited from the content
 * metamodel, and only its type differs.
 */
#include "os/ui/mvc/model/CollectionMetamodel.h"

#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(CollectionMetamodel, "os.ui.mvc.model::CollectionMetamodel", b)
{
    b.base<ContentMetamodel>().implements<ICollectionMetamodel>();
}

CollectionMetamodel::CollectionMetamodel() = default;
CollectionMetamodel::~CollectionMetamodel() = default;

} // namespace os::ui::mvc::model
