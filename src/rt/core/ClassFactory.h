#pragma once

#include "rt/core/IFactory.h"

namespace rt {

// The toolkit's class factory: makes instances of one generator class and
// assigns the entries of `properties` onto every instance it makes.
class ClassFactory : public Object, public virtual IFactory {
    RT_OBJECT
public:
    explicit ClassFactory(const Class* generator = nullptr);

    const Class* generator() const { return m_generator; }
    void setGenerator(const Class* generator) { m_generator = generator; }
    // An object whose keys are assigned onto each new instance; null for none.
    const Value& properties() const { return m_properties; }
    void setProperties(const Value& properties) { m_properties = properties; }

    // A new instance of the generator made without arguments, with the
    // properties assigned; null without a generator.
    Value newInstance() override;

protected:
    // Assigns every entry of `properties` onto the target under its name.
    void assignProperties(const Value& target) const;

private:
    const Class* m_generator;
    Value m_properties = Value::null();
};

using ClassFactoryPtr = std::shared_ptr<ClassFactory>;

} // namespace rt
