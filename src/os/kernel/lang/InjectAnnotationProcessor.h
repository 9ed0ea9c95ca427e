#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "rt/ioc/IApplicationContextAware.h"

namespace os::kernel::lang {

// Sets the properties annotated "Inject" of an object to objects of the
// application context. Runtime inherits it; nothing in the system calls
// inject(), so the step stays dormant.
class InjectAnnotationProcessor : public event::OnDemandEventDispatcher,
                                  public virtual rt::ioc::IApplicationContextAware {
    RT_OBJECT
public:
    InjectAnnotationProcessor();
    ~InjectAnnotationProcessor() override;

    // A singleton of its own, distinct from the Runtime.
    static std::shared_ptr<InjectAnnotationProcessor> getInstance();

    // Empty until set.
    rt::ioc::IApplicationContextPtr applicationContext() override;
    void setApplicationContext(rt::ioc::IApplicationContextPtr context) override;

    // Every property annotated "Inject" is set to the context object named
    // like the property; without the argument "byName", the one object of
    // the property's declared class is taken instead when the context has
    // exactly one.
    void inject(const rt::ObjectPtr& object);

protected:
    rt::ioc::IApplicationContextPtr m_applicationContext;
};

} // namespace os::kernel::lang
