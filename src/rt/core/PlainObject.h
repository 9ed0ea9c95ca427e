#pragma once

#include "rt/core/DynamicProperties.h"
#include "rt/core/Object.h"

#include <initializer_list>
#include <utility>

namespace rt {

// The plain dynamic record (an instance of the class "Object" itself): ad hoc
// keys in insertion order.
class PlainObject : public Object {
public:
    PlainObject() = default;
    PlainObject(std::initializer_list<std::pair<QString, Value>> entries);

    static std::shared_ptr<PlainObject> create(std::initializer_list<std::pair<QString, Value>> entries = {});

    Value get(const QString& name) const { return readProperty(name); }
    void set(const QString& name, const Value& value) { writeProperty(name, value); }
    qsizetype size() const;
};

using PlainObjectPtr = std::shared_ptr<PlainObject>;

} // namespace rt
