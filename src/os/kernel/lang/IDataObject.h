/*
 * Extends the hierarchical object with two parts, data and context, each set up by the same trio:
 * a classification, a factory and a creation method. The context itself is read and replaced
 * through IContextAware.
 */
#pragma once

#include "os/kernel/data/IDataAware.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IHierarchicalObject.h"

namespace os::kernel::lang {

// A hierarchical object with data and context parts.
class IDataObject : public virtual IHierarchicalObject, public virtual data::IDataAware, public virtual IContextAware {
    RT_INTERFACE
public:
    virtual QString dataClassification() const = 0;
    virtual void setDataClassification(const QString& classification) = 0;
    virtual IFactoryPtr dataFactory() const = 0;
    // Takes any runtime value, while dataFactory() returns an IFactoryPtr, so implementations must
    // bridge the two.
    virtual void setDataFactory(const rt::Value& factory) = 0;
    virtual rt::Value createData() = 0;
    virtual QString contextClassification() const = 0;
    virtual void setContextClassification(const QString& classification) = 0;
    virtual IFactoryPtr contextFactory() const = 0;
    virtual void setContextFactory(const rt::Value& factory) = 0;
    virtual rt::Value createContext() = 0;
};

} // namespace os::kernel::lang
