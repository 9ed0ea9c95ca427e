#pragma once

#include "os/kernel/module/IModule.h"

namespace os::kernel::core {

// The running application, as its modules and controllers see it. The
// classLoader, classification and domain changes are announced by
// "propertyChange", the others by "profileChange", "bootstrapChange",
// "serverChange" and "stateChange".
class IApplication : public virtual module::IModule {
    RT_INTERFACE
public:
    virtual rt::Value classLoader() const = 0;
    virtual void setClassLoader(const rt::Value& classLoader) = 0;
    virtual QString classification() const = 0;
    virtual void setClassification(const QString& classification) = 0;
    virtual QString domain() const = 0;
    virtual void setDomain(const QString& domain) = 0;
    virtual QString profile() const = 0;
    virtual void setProfile(const QString& profile) = 0;
    virtual rt::Value bootstrap() const = 0;
    virtual void setBootstrap(const rt::Value& bootstrap) = 0;
    virtual rt::Value server() const = 0;
    virtual void setServer(const rt::Value& server) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
};

} // namespace os::kernel::core
