#pragma once

#include "os/ui/mvc/model/IContentModel.h"
#include "os/ui/mvc/model/ItemModel.h"

namespace os::ui::mvc::model {

// The model of a component that holds items; its metamodel is a content metamodel unless a factory says otherwise.
class ContentModel : public ItemModel, public virtual IContentModel {
    RT_OBJECT
public:
    ContentModel();
    ~ContentModel() override;

protected:
    // A new ContentMetamodel.
    rt::Value createDefaultMetamodel() const override;
};

using ContentModelPtr = std::shared_ptr<ContentModel>;

} // namespace os::ui::mvc::model
