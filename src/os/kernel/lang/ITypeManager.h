/*
 * Declares the contract for classifying types, creating them by name or from XML, and turning
 * values into XML and back. Implementations are also event dispatchers.
 */
#pragma once

#include "rt/core/Object.h"
#include "rt/events/IEventDispatcher.h"
#include "rt/xml/Xml.h"

namespace os::kernel::lang {

// A forward declaration is enough, because IType appears only inside shared pointers; a caller
// that uses the returned type must include IType.h itself.
class IType;

// The process-wide authority on data types.
class ITypeManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual rt::Value dataTypes() = 0;
    virtual rt::Value primitiveTypes() = 0;
    // The three tests ask the same question of different keys: a classification, a class record
    // and a class name.
    virtual bool isPrimitiveType(const QString& classification) const = 0;
    virtual bool isPrimitiveClass(const rt::Class* type) const = 0;
    virtual bool isPrimitiveClassName(const QString& name) const = 0;
    virtual std::shared_ptr<IType> createDataType(const QString& classification, const QString& name = QString(),
                                                  const rt::ValueList& args = {}) = 0;
    virtual std::shared_ptr<IType> createDataTypeXML(const rt::XmlPtr& xml) = 0;
    virtual rt::XmlPtr serialize(const rt::Value& value, const QString& name = QString(),
                                 const rt::Value& table = rt::Value()) = 0;
    virtual rt::Value deserialize(const rt::XmlPtr& element, const rt::Class* type = nullptr,
                                  const rt::Value& table = rt::Value()) = 0;
};

using ITypeManagerPtr = std::shared_ptr<ITypeManager>;

} // namespace os::kernel::lang
