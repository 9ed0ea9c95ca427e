#pragma once

#include "rt/core/Object.h"

namespace rt {

// A value held without owning it: an object is held weakly (it reads as null
// once it has died), any other value as it is. For references back to an
// owner or a host, which must not keep it alive.
class WeakValue {
public:
    WeakValue() = default;
    WeakValue(const Value& value) { *this = value; }

    WeakValue& operator=(const Value& value)
    {
        if (value.isObject()) {
            m_object = value.toObject();
            m_primitive = Value();
            m_isObject = true;
        } else {
            m_object.reset();
            m_primitive = value;
            m_isObject = false;
        }
        return *this;
    }

    Value get() const
    {
        if (!m_isObject)
            return m_primitive;
        return Value(m_object.lock());
    }

private:
    std::weak_ptr<Object> m_object;
    Value m_primitive;
    bool m_isObject = false;
};

} // namespace rt
