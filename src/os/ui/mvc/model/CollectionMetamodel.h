#pragma once

#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/ICollectionMetamodel.h"

namespace os::ui::mvc::model {

// The description of a list: a content metamodel in every respect.
class CollectionMetamodel : public ContentMetamodel, public virtual ICollectionMetamodel {
    RT_OBJECT
public:
    CollectionMetamodel();
    ~CollectionMetamodel() override;
};

using CollectionMetamodelPtr = std::shared_ptr<CollectionMetamodel>;

} // namespace os::ui::mvc::model
