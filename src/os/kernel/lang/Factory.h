#pragma once

#include "os/kernel/lang/IFactory.h"
#include "rt/core/ClassFactory.h"

namespace os::kernel::lang {

// The framework's general factory. It makes objects from its `type` (a
// class, another factory, a cloneable prototype, a function, or a plain value
// answered as it is), or, without one, from its `types` table, whose entry
// for the first argument of create() names the class to make.
//
// Every object of the application-context XML is one, configured with a
// `types` dictionary from key to qualified class name; properties that
// accept a factory wrap a plain value into one.
class Factory : public rt::ClassFactory, public virtual IFactory {
    RT_OBJECT
public:
    // Sets `type` by the rules of setType, then `object`.
    explicit Factory(const rt::Value& type = rt::Value(), const rt::Value& object = rt::Value());

    // What a property that accepts a factory stores: an IFactory as it is,
    // anything else (null included) wrapped in a new Factory.
    static IFactoryPtr asFactory(const rt::Value& factory);

    const rt::Value& type() const { return m_type; }
    // A text names a class (empty text clears `type`; an unknown name raises
    // ClassNotFoundError); a dictionary or a simple value (number, text,
    // Boolean, date, array) becomes `types` and leaves `type` as it was; any
    // other value becomes `type`. A class also becomes the generator.
    void setType(const rt::Value& type);
    // Key to class or qualified class name: a dictionary or any object with keyed entries.
    const rt::Value& types() const { return m_types; }
    void setTypes(const rt::Value& types) { m_types = types; }
    // The receiver with which a function `type` is called.
    const rt::Value& object() const { return m_object; }
    void setObject(const rt::Value& object) { m_object = object; }
    // Called after each creation with a present result: the result first,
    // then the arguments that were not used as key.
    const rt::Value& handler() const { return m_handler; }
    void setHandler(const rt::Value& handler) { m_handler = handler; }

    rt::Value create(const rt::ValueList& args = {}) override;
    // create() without arguments.
    rt::Value newInstance() override { return create(); }

private:
    rt::Value createFromType(const rt::ValueList& args) const;
    // The class of the table's entry for the key (a name is resolved and put
    // back as the class); null when the entry is none or not a class.
    const rt::Class* classForKey(const rt::Value& key);

    rt::Value m_type = rt::Value::null();
    rt::Value m_types = rt::Value::null();
    rt::Value m_object = rt::Value::null();
    rt::Value m_handler = rt::Value::null();
};

using FactoryPtr = std::shared_ptr<Factory>;

} // namespace os::kernel::lang
