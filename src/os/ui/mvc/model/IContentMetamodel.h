#pragma once

#include "os/ui/mvc/model/IItemMetamodel.h"

namespace os::ui::mvc::model {

// The description of a component that holds items: its layout by name, and its items as children.
class IContentMetamodel : public virtual IItemMetamodel {
    RT_INTERFACE
public:
    virtual QString layout() const = 0;
    virtual void setLayout(const QString& layout) = 0;
};

} // namespace os::ui::mvc::model
