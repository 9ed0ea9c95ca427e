#pragma once

#include "os/ui/mvc/model/IMetamodel.h"

namespace os::ui::mvc::model {

// The description of an item: a metamodel with the class name of the item's view.
class IItemMetamodel : public virtual IMetamodel {
    RT_INTERFACE
public:
    virtual QString classifier() const = 0;
    virtual void setClassifier(const QString& classifier) = 0;
};

} // namespace os::ui::mvc::model
