#pragma once

#include "os/kernel/lang/IDataObject.h"
#include "os/ui/mvc/view/IMetamodelAware.h"

namespace os::ui::mvc::model {

// The record a controller holds for its component: the kernel data object
// (data, context, metadata, properties) with the component's metamodel.
class IModel : public virtual kernel::lang::IDataObject, public virtual view::IMetamodelAware {
    RT_INTERFACE
public:
    virtual QString metamodelClassification() const = 0;
    virtual void setMetamodelClassification(const QString& classification) = 0;
    virtual kernel::lang::IFactoryPtr metamodelFactory() const = 0;
    virtual void setMetamodelFactory(const rt::Value& factory) = 0;
    virtual rt::Value createMetamodel() = 0;
};

using IModelPtr = std::shared_ptr<IModel>;

} // namespace os::ui::mvc::model
