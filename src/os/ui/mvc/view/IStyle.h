#pragma once

#include "os/ui/mvc/view/IStyleable.h"

namespace os::ui::mvc::view {

// A look with a name (in a theme's list of named styles) and properties that
// components copy onto themselves.
class IStyle : public virtual IStyleable {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual rt::Value properties() const = 0;
    virtual void setProperties(const rt::Value& properties) = 0;
};

using IStylePtr = std::shared_ptr<IStyle>;

} // namespace os::ui::mvc::view
