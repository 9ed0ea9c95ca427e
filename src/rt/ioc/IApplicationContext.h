#pragma once

#include "rt/events/IEventDispatcher.h"

#include <QStringList>

#include <memory>

namespace rt::ioc {

// The container's application-context contract: objects by id, made from
// their definitions on first request and kept (each is a singleton).
class IApplicationContext : public virtual IEventDispatcher {
    RT_INTERFACE
public:
    // The object of that id; `args` go to its constructor when it is made.
    // An id without definition raises ObjectDefinitionNotFoundError, a class
    // name that does not resolve ClassNotFoundError; nothing is kept then.
    virtual Value getObject(const QString& id, const ValueList& args = {}) = 0;
    virtual bool containsObject(const QString& id) const = 0;
    // Ids of the definitions whose class is `type`, derives from it or
    // implements it, in document order. Classes that do not resolve are left out.
    virtual QStringList getObjectNamesForType(const Class& type) const = 0;
    // Every defined id, in document order.
    virtual QStringList objectDefinitionNames() const = 0;
};

using IApplicationContextPtr = std::shared_ptr<IApplicationContext>;

} // namespace rt::ioc
