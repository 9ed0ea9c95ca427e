#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IType.h"
#include "os/kernel/lang/ITypeManager.h"
#include "rt/events/DelegatingEventDispatcher.h"

#include <QHash>

namespace os::kernel::lang {

class Type;

// Keeps one shared Type per primitive classification and makes the types of
// every other one: the built-in ones itself, the rest through the application
// context's "typeFactory". It dispatches nothing itself; its dispatcher is
// there so that bindings can listen to it.
class TypeManager : public rt::Object, public virtual ITypeManager, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    TypeManager();
    ~TypeManager() override;

    static std::shared_ptr<TypeManager> getInstance();

    static const std::shared_ptr<Type>& STRING_TYPE();
    static const std::shared_ptr<Type>& BOOLEAN_TYPE();
    static const std::shared_ptr<Type>& INTEGER_TYPE();
    static const std::shared_ptr<Type>& LONG_TYPE();
    static const std::shared_ptr<Type>& SHORT_TYPE();
    static const std::shared_ptr<Type>& DOUBLE_TYPE();
    static const std::shared_ptr<Type>& FLOAT_TYPE();
    static const std::shared_ptr<Type>& DATE_TYPE();

    // Classification to type, built on first read: the fourteen built-in ones.
    rt::Value dataTypes() override;
    // Classification to shared type, for the eight primitive ones.
    rt::Value primitiveTypes() override;

    bool isPrimitiveType(const QString& classification) const override;
    // Number, int, String, Date and Boolean; uint and every other class are not.
    bool isPrimitiveClass(const rt::Class* type) const override;
    bool isPrimitiveClassName(const QString& name) const override;
    // The shared type for a primitive classification, a new one for the other
    // built-in ones, otherwise the type factory's product (null when it has none).
    ITypePtr createDataType(const QString& classification, const QString& name = QString(),
                            const rt::ValueList& args = {}) override;
    // The type for the element's "classification", loaded from the element. A
    // primitive classification gives a fresh Type: loading into the shared one
    // would change the type for every later user.
    ITypePtr createDataTypeXML(const rt::XmlPtr& xml) override;

    // An object of a plain class as an XML element, steered by the "Xml"
    // annotations of its class and members (or by `table`); `name` overrides
    // the element name. See XmlSerializer.
    rt::XmlPtr serialize(const rt::Value& value, const QString& name = QString(),
                         const rt::Value& table = rt::Value()) override;
    // The value read from an element, of `type` or else of the serialisable
    // class that the element names.
    rt::Value deserialize(const rt::XmlPtr& element, const rt::Class* type = nullptr,
                          const rt::Value& table = rt::Value()) override;

    // "{ key : value , ... }" for an object's keys and values.
    static QString hashToString(const rt::Value& object);

private:
    // The context's "typeFactory", fetched on first use and kept once found.
    IFactoryPtr typeFactory();

    IFactoryPtr m_typeFactory;
    rt::Value m_dataTypes;
    rt::Value m_primitiveTypes;
};

using TypeManagerPtr = std::shared_ptr<TypeManager>;

} // namespace os::kernel::lang
