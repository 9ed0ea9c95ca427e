#pragma once

#include "rt/core/Object.h"

namespace rt {

// Base of objects that answer property access themselves. Every access to a
// name that the class does not declare goes to a hook: read, write, presence
// test, delete, and the call of an undeclared method. Enumeration walks the
// index hooks: nextNameIndex(0) gives the first position, each position the
// next one, and 0 ends the walk; nextName and nextValue read the name and the
// value at a position. Declared accessors, variables and methods keep their
// ordinary meaning.
//
// Other code reaches a proxy through the object protocol (readProperty,
// writeProperty, containsProperty, hasOwnProperty, deleteKey, keys,
// invokeMethod), so that a proxy stands wherever an object does; keys() is
// the enumeration walk.
//
// A hook that a subclass does not override raises IllegalOperationError.
// Hooks may change the proxy (a handler made on first use), so they are not
// const even where the protocol entry that calls them is.
class Proxy : public Object {
    RT_OBJECT
public:
    Value readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const Value& value) override;
    bool containsProperty(const QString& name) const override;
    bool hasOwnProperty(const QString& name) const override;
    bool deleteKey(const QString& name) override;
    QStringList keys() const override;
    Value invokeMethod(const QString& name, const ValueList& args) override;

protected:
    Proxy() = default;

    virtual Value getProperty(const QString& name);
    virtual void setProperty(const QString& name, const Value& value);
    virtual bool hasProperty(const QString& name);
    virtual bool deleteProperty(const QString& name);
    virtual Value callProperty(const QString& name, const ValueList& args);
    virtual int nextNameIndex(int index);
    virtual Value nextName(int index);
    virtual Value nextValue(int index);

    // The class declares an accessor, a variable or a method of that name.
    bool declares(const QString& name) const;

private:
    Proxy* hooks() const { return const_cast<Proxy*>(this); }
};

using ProxyPtr = std::shared_ptr<Proxy>;

} // namespace rt
