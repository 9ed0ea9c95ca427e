#pragma once

#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::kernel::lang {
class Binding;
}

namespace os::ui::mvc::adapter {

// Drives a list of kernel Bindings between a controller's view and model:
// every operation applies to each binding in list order.
class IBindingAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    using BindingPtr = std::shared_ptr<kernel::lang::Binding>;

    virtual rt::ArrayPtr bindings() const = 0;
    virtual void setBindings(const rt::ArrayPtr& bindings) = 0;
    virtual BindingPtr binding() const = 0;
    virtual void setBinding(const BindingPtr& binding) = 0;
    virtual void invalidateInput() = 0;
    virtual void validateInput() = 0;
    virtual void updateInput() = 0;
    virtual void invalidateOutput() = 0;
    virtual void validateOutput() = 0;
    virtual void updateOutput() = 0;
    virtual void bind() = 0;
    virtual void unbind() = 0;
};

} // namespace os::ui::mvc::adapter
