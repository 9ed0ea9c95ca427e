#include "rt/core/PlainObject.h"

namespace rt {

PlainObject::PlainObject(std::initializer_list<std::pair<QString, Value>> entries)
{
    for (const auto& [name, value] : entries)
        dynamicProperties().insert(name, value);
}

std::shared_ptr<PlainObject> PlainObject::create(std::initializer_list<std::pair<QString, Value>> entries)
{
    return std::make_shared<PlainObject>(entries);
}

qsizetype PlainObject::size() const
{
    const auto* d = dynamicPropertiesIfAny();
    return d ? d->size() : 0;
}

} // namespace rt
