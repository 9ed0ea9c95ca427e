#pragma once

#include "rt/core/DynamicProperties.h"
#include "rt/core/Value.h"

#include <QStringList>

#include <memory>

namespace rt {

class Class;

// Declares a framework class to the class registry: put it in the class body
// and define it in the source file with RT_DEFINE_CLASS.
#define RT_OBJECT                                                                                                      \
public:                                                                                                                \
    static const ::rt::Class& staticClass();                                                                           \
    const ::rt::Class& getClass() const override;                                                                      \
                                                                                                                       \
private:

// Interfaces are abstract C++ classes (not rt::Object) with a class record of
// their own so that "implements" can be tested and named. Declared beside
// RT_OBJECT so that an interface header needs no more than this header; the
// source file defines it with RT_DEFINE_INTERFACE (rt/core/Class.h).
#define RT_INTERFACE                                                                                \
public:                                                                                             \
    static const ::rt::Class& staticClass();                                                        \
                                                                                                    \
private:

// Root of every framework class. Objects live in std::shared_ptr; references
// back to an owner are weak. An object can be told apart from a dead one
// through its life token even before a shared_ptr owns it (listeners that a
// constructor registers rely on this).
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static const Class& staticClass();
    virtual const Class& getClass() const;
    // Qualified name in the runtime form "a.b::C" (a typed vector adds its element type).
    virtual QString qualifiedClassName() const;

    // --- Property protocol: declared accessors and fields of the class first,
    // then the ad hoc keys of a dynamic object. Proxies override these.
    virtual Value readProperty(const QString& name) const;
    virtual void writeProperty(const QString& name, const Value& value);
    // "Has a property of that name": a declared member or a key.
    virtual bool containsProperty(const QString& name) const;
    // An own property: a declared accessor or variable, or a key.
    virtual bool hasOwnProperty(const QString& name) const;
    virtual bool deleteKey(const QString& name);
    // The enumerable keys, in insertion order.
    virtual QStringList keys() const;
    // Calls a method (a declared one, or a function value held under that name).
    virtual Value invokeMethod(const QString& name, const ValueList& args);

    virtual QString toString() const;
    // The primitive used when this object meets a primitive in loose equality
    // (undefined: the object never equals a primitive).
    virtual Value primitiveValue() const;
    // Loose equality with another object (identity unless a class says otherwise).
    virtual bool looseEqualsObject(const Object& other) const;

    bool isDynamic() const;

    // Weak token that expires with the object.
    std::weak_ptr<void> lifeToken() const;

    template <class T = Object>
    std::shared_ptr<T> self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T = Object>
    std::shared_ptr<const T> self() const
    {
        return std::static_pointer_cast<const T>(shared_from_this());
    }
    // This object as a value (null when no shared_ptr owns it yet).
    Value toValue() const;

protected:
    // Ad hoc keys of a dynamic object (held in place: most records have some,
    // and an empty table allocates nothing).
    DynamicProperties& dynamicProperties() { return m_dynamic; }
    const DynamicProperties* dynamicPropertiesIfAny() const { return &m_dynamic; }

private:
    DynamicProperties m_dynamic;
    mutable std::shared_ptr<char> m_lifeToken;
};

// Creates a framework object in shared ownership.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace rt
