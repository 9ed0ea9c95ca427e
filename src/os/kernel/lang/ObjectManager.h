#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IObjectManager.h"

namespace os::kernel::lang {

// Looks objects up in the kernel's application context.
class ObjectManager : public rt::Object, public IObjectManager {
    RT_OBJECT
public:
    static std::shared_ptr<ObjectManager> getInstance();

    // The context object "objectFactory", looked up on first use and kept once found.
    IFactoryPtr objectFactory();

    // What the application context of Core answers for the id; its failures
    // (no such definition, not loaded yet, a class that does not resolve)
    // reach the caller.
    rt::Value getObject(const QString& id, const rt::ValueList& args = {}) override;
    // The data type the type manager makes for the name creates the object
    // (with the data); without one, the object factory does (without them).
    rt::Value createObject(const QString& type, const rt::Value& data = rt::Value()) override;

private:
    IFactoryPtr m_objectFactory;
};

} // namespace os::kernel::lang
