#pragma once

#include "rt/core/DynamicProperties.h"
#include "rt/core/Object.h"

#include <initializer_list>
#include <utility>

namespace rt {

// The plain dynamic record (an instance of the class "Object" itself): ad hoc
// keys in insertion order.
//
// The class "Object" declares no member, so a plain record reads and writes
// its keys without asking the class (subclasses with a class of their own go
// the general way).
class PlainObject : public Object {
public:
    PlainObject() = default;
    PlainObject(std::initializer_list<std::pair<QString, Value>> entries);

    static std::shared_ptr<PlainObject> create(std::initializer_list<std::pair<QString, Value>> entries = {});

    Value get(const QString& name) const { return readProperty(name); }
    void set(const QString& name, const Value& value) { writeProperty(name, value); }
    qsizetype size() const;

    // For builders of records (parsers): room for `count` keys, and a key
    // written as a plain record's key, without a class lookup or a copy;
    // appendKey for a key the record does not have yet (the builder knows).
    void reserveKeys(qsizetype count) { dynamicProperties().reserve(count); }
    void setKey(QString&& name, Value&& value) { dynamicProperties().insert(std::move(name), std::move(value)); }
    void appendKey(QString&& name, Value&& value) { dynamicProperties().append(std::move(name), std::move(value)); }

    Value readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const Value& value) override;
    bool containsProperty(const QString& name) const override;
    bool hasOwnProperty(const QString& name) const override;

private:
    // An instance of "Object" itself, which declares no member (checked once,
    // should members ever be declared on it).
    bool isPlainRecord() const;
};

using PlainObjectPtr = std::shared_ptr<PlainObject>;

} // namespace rt
